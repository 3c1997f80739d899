/*
 * Builds the fonts for text and math and turns symbol codes into characters those fonts can show.
 * One table serves both directions: a process-wide switch picks its Symbol-font or Unicode column
 * when text is written, and the same rows help turn Symbol-font codes back into Unicode for
 * drawing. Derived fonts are changed copies, so the per-thread default font keeps its state except
 * while a scoped style strategy is set on it. A symbol's text and font must be made under the same
 * switch setting, or a code meant for one face is shown in the other.
 */
#include "fonts.h"

#include "mthreaddataregistry.h"

#include <QHash>

#include <atomic>

namespace {

// Relaxed order is enough because no other data is published through this flag; a reader needs
// just an untorn value.
std::atomic<bool> g_useUnicodeSymbols { false };

const char* const kTextFamily = "Times New Roman";
// Serves both as the family given to symbol fonts and as the prefix isSymbolFont tests, so the two
// stay in step.
const char* const kSymbolFamily = "Symbol";
// Faces that show the Unicode form of Symbol-font text, best first.
const char* const kSymbolGlyphFamilies[] = { "Times New Roman", "DejaVu Serif" };

// Read forwards by symbolText (code to character) and backwards by buildSymbolEncoding
// (symbolFontCode to unicode). Rows that share a symbolFontCode must therefore agree on unicode,
// as the two ellipsis rows do; otherwise the later row wins.
struct SymbolEntry
{
    int code;
    ushort unicode;
    ushort symbolFontCode;
};

// The en dash has the same value in both columns, so it comes through the conversion to Unicode
// unchanged.
const SymbolEntry kSymbols[] = {
    { kSymbolEnDash, 0x2013, 0x2013 },      { kSymbolSquareRoot, 0x221A, 0xD6 },
    { kSymbolLessOrEqual, 0x2264, 0xA3 },   { kSymbolGreaterOrEqual, 0x2265, 0xB3 },
    { kSymbolPlus, 0x002B, 0x2B },          { kSymbolMinus, 0x2212, 0x2D },
    { kSymbolEquals, 0x003D, 0x3D },        { kSymbolGreater, 0x003E, 0x3E },
    { kSymbolLess, 0x003C, 0x3C },          { kSymbolDotOperator, 0x22C5, 0xD7 },
    { kSymbolTimes, 0x00D7, 0xB4 },         { kSymbolDivide, 0x00F7, 0xB8 },
    { kSymbolVerticalLine, 0x23D0, 0xBD },  { kSymbolPi, 0x03C0, 0x70 },
    { kSymbolAlmostEqual, 0x2248, 0xBB },   { kSymbolTheta, 0x03B8, 0x71 },
    { kSymbolInfinity, 0x221E, 0xA5 },      { kSymbolAlpha, 0x03B1, 0x61 },
    { kSymbolBeta, 0x03B2, 0x62 },          { kSymbolGamma, 0x03B3, 0x67 },
    { kSymbolDelta, 0x03B4, 0x64 },         { kSymbolEpsilon, 0x03B5, 0x65 },
    { kSymbolZeta, 0x03B6, 0x7A },          { kSymbolEta, 0x03B7, 0x68 },
    { kSymbolIota, 0x03B9, 0x69 },          { kSymbolKappa, 0x03BA, 0x6B },
    { kSymbolLambda, 0x03BB, 0x6C },        { kSymbolMu, 0x03BC, 0x6D },
    { kSymbolNu, 0x03BD, 0x6E },            { kSymbolXi, 0x03BE, 0x78 },
    { kSymbolOmicron, 0x03BF, 0x6F },       { kSymbolRho, 0x03C1, 0x72 },
    { kSymbolSigma, 0x03C3, 0x73 },         { kSymbolTau, 0x03C4, 0x74 },
    { kSymbolUpsilon, 0x03C5, 0x75 },       { kSymbolPhi, 0x03C6, 0x66 },
    { kSymbolChi, 0x03C7, 0x63 },           { kSymbolPsi, 0x03C8, 0x79 },
    { kSymbolOmega, 0x03C9, 0x76 },         { kSymbolCapitalSigma, 0x03A3, 0x53 },
    { kSymbolEllipsis, 0x2026, 0xBC },      { kSymbolEllipsisAlt, 0x2026, 0xBC },
    { kSymbolRightArrow, 0x2192, 0xAE },    { kSymbolNotEqual, 0x2260, 0xB9 },
    { kSymbolIntegral, 0x222B, 0xF2 },      { kSymbolCapitalDelta, 0x0394, 0x44 },
    { kSymbolCongruent, 0x2245, 0x40 },
};

// The Symbol font's encoding, as far as the program writes it: the letters
// (Greek in that font), the codes of the symbol table above and the other
// mathematical signs of its upper half. Codes not listed show as themselves
// (digits, brackets, punctuation).
QHash<ushort, ushort> buildSymbolEncoding()
{
    // Indexed by letter - 'A', not in Greek alphabetical order: 'C' is index 2 and gives U+03A7,
    // capital chi.
    static const ushort kUpper[26] = {
        0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
        0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
        0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,
    };
    static const ushort kLower[26] = {
        0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
        0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
        0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
    };
    static const ushort kOther[][2] = {
        { 0x22, 0x2200 }, { 0x24, 0x2203 }, { 0x27, 0x220B }, { 0x2A, 0x2217 },
        { 0x2D, 0x2212 }, { 0x40, 0x2245 }, { 0x5C, 0x2234 }, { 0x5E, 0x22A5 },
        { 0x7E, 0x223C }, { 0xA1, 0x03D2 }, { 0xA2, 0x2032 }, { 0xA3, 0x2264 },
        { 0xA4, 0x2044 }, { 0xA5, 0x221E }, { 0xA6, 0x0192 }, { 0xA7, 0x2663 },
        { 0xA8, 0x2666 }, { 0xA9, 0x2665 }, { 0xAA, 0x2660 }, { 0xAB, 0x2194 },
        { 0xAC, 0x2190 }, { 0xAD, 0x2191 }, { 0xAE, 0x2192 }, { 0xAF, 0x2193 },
        { 0xB0, 0x00B0 }, { 0xB1, 0x00B1 }, { 0xB2, 0x2033 }, { 0xB3, 0x2265 },
        { 0xB4, 0x00D7 }, { 0xB5, 0x221D }, { 0xB6, 0x2202 }, { 0xB7, 0x2022 },
        { 0xB8, 0x00F7 }, { 0xB9, 0x2260 }, { 0xBA, 0x2261 }, { 0xBB, 0x2248 },
        { 0xBC, 0x2026 }, { 0xBD, 0x23D0 }, { 0xBE, 0x23AF }, { 0xBF, 0x21B5 },
        { 0xC0, 0x2135 }, { 0xC1, 0x2111 }, { 0xC2, 0x211C }, { 0xC3, 0x2118 },
        { 0xC4, 0x2297 }, { 0xC5, 0x2295 }, { 0xC6, 0x2205 }, { 0xC7, 0x2229 },
        { 0xC8, 0x222A }, { 0xC9, 0x2283 }, { 0xCA, 0x2287 }, { 0xCB, 0x2284 },
        { 0xCC, 0x2282 }, { 0xCD, 0x2286 }, { 0xCE, 0x2208 }, { 0xCF, 0x2209 },
        { 0xD0, 0x2220 }, { 0xD1, 0x2207 }, { 0xD5, 0x220F }, { 0xD6, 0x221A },
        { 0xD7, 0x22C5 }, { 0xD8, 0x00AC }, { 0xD9, 0x2227 }, { 0xDA, 0x2228 },
        { 0xDB, 0x21D4 }, { 0xDC, 0x21D0 }, { 0xDD, 0x21D1 }, { 0xDE, 0x21D2 },
        { 0xDF, 0x21D3 }, { 0xE0, 0x25CA }, { 0xE1, 0x2329 }, { 0xE5, 0x2211 },
        { 0xF1, 0x232A }, { 0xF2, 0x222B },
    };
    QHash<ushort, ushort> map;
    for (int i = 0; i < 26; ++i) {
        map.insert(ushort('A' + i), kUpper[i]);
        map.insert(ushort('a' + i), kLower[i]);
    }
    // QHash::insert replaces an existing value, so the order of these loops matters. The letters
    // first give 'v' U+03D6; the last loop changes it to U+03C9, which 'w' gives as well.
    for (const auto& pair : kOther)
        map.insert(pair[0], pair[1]);
    // The symbol table's own codes decide where they differ from the font's
    // encoding: omega is written as 'v'.
    for (const SymbolEntry& e : kSymbols)
        map.insert(e.symbolFontCode, e.unicode);
    return map;
}

// The static is built once, on first use, even when several threads arrive together, and is only
// read afterwards, so lookups need no lock.
const QHash<ushort, ushort>& symbolEncoding()
{
    static const QHash<ushort, ushort> map = buildSymbolEncoding();
    return map;
}

QFont withPixelSize(const QFont& font, int pixelSize)
{
    QFont f(font);
    // A font cannot be smaller than one unit; a zero size would be ignored.
    f.setPixelSize(qMax(1, pixelSize));
    return f;
}

} // namespace

bool useUnicodeSymbols()
{
    return g_useUnicodeSymbols.load(std::memory_order_relaxed);
}

void setUseUnicodeSymbols(bool on)
{
    g_useUnicodeSymbols.store(on, std::memory_order_relaxed);
}

// The switch is read at the match: kSymbolPi gives U+03C0 when it is on and 'p' (0x70) when it is
// off. That 'p' looks like pi only in a font from symbolFont or newSymbolFont made in the same
// mode.
QString symbolText(int code)
{
    for (const SymbolEntry& e : kSymbols)
        if (e.code == code)
            return QString(QChar(useUnicodeSymbols() ? e.unicode : e.symbolFontCode));
    return QStringLiteral("?");
}

// Made on a thread's first call and then kept in that thread's record, which holds the pointer
// from then on. Later calls return the same object, so a reference also sees a strategy set
// through MScopedDefaultFontStrategy, while a copy does not.
const QFont& defaultFont()
{
    MThreadData* record = MThreadDataRegistry::current().forCurrentThread();
    if (!record->threadFont) {
        auto* font = new QFont(QString::fromLatin1(kTextFamily));
        font->setPixelSize(kDefaultFontPixelSize);
        font->setStyleStrategy(QFont::PreferQuality);
        record->threadFont = font;
    }
    return *record->threadFont;
}

MScopedDefaultFontStrategy::MScopedDefaultFontStrategy()
    : m_saved(defaultFont().styleStrategy())
{
}

// Writes to the font of the thread it runs on, so the object must end on the thread that created
// it. Nested scopes unwind correctly because each restores what it found.
MScopedDefaultFontStrategy::~MScopedDefaultFontStrategy()
{
    set(m_saved);
}

void MScopedDefaultFontStrategy::set(QFont::StyleStrategy strategy)
{
    // Called for its side effect: it creates the thread's font if there is none yet, so the
    // pointer used next is not null.
    defaultFont();
    MThreadDataRegistry::current().forCurrentThread()->threadFont->setStyleStrategy(strategy);
}

// Inherits the default font's current style strategy, including one set for the duration of a
// scope.
QFont headingFont()
{
    return withPixelSize(defaultFont(), kHeadingFontPixelSize);
}

QFont italicFont(const QFont& font)
{
    QFont f(font);
    f.setStyle(QFont::StyleItalic);
    return f;
}

QFont uprightFont(const QFont& font)
{
    QFont f(font);
    f.setStyle(QFont::StyleNormal);
    return f;
}

// Size, weight and strategy come from the given font. With the switch on the family is the text
// family, so isSymbolFont is false for the result and its text, already Unicode, is not converted
// again.
QFont symbolFont(const QFont& font, bool italic)
{
    QFont f(font);
    f.setFamily(QString::fromLatin1(useUnicodeSymbols() ? kTextFamily : kSymbolFamily));
    f.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    return f;
}

// Starts from a fresh QFont rather than defaultFont(), so a scoped style strategy does not reach
// it.
QFont newSymbolFont()
{
    QFont f(QString::fromLatin1(useUnicodeSymbols() ? kTextFamily : kSymbolFamily));
    f.setPixelSize(kLabelSymbolFontPixelSize);
    f.setStyleStrategy(QFont::PreferQuality);
    return f;
}

// Two thirds of the size, multiplied before dividing to keep precision: 240 gives 1920 / 12 = 160.
// A font sized in points counts as 0 and comes out at 1.
QFont scriptFont(const QFont& font)
{
    return withPixelSize(font, 8 * fontPixelSize(font) / 12);
}

// The quotient is cut to a whole number: 240 scaled by 1/7 gives 34. A zero denominator returns
// the font unchanged, and results below 1 become 1.
QFont scaledFont(const QFont& font, int numerator, int denominator)
{
    if (denominator == 0)
        return font;
    return withPixelSize(font, numerator * fontPixelSize(font) / denominator);
}

int fontPixelSize(const QFont& font)
{
    return qMax(0, font.pixelSize());
}

// 240 gives 1680 / 12 = 140. Unlike scriptFont, the result has no lower limit of 1 and can be 0.
int subscriptPixelSize(const QFont& font)
{
    return 7 * fontPixelSize(font) / 12;
}

// A prefix test, so longer family names that begin with "Symbol" count too, while "symbol" in
// lower case does not.
bool isSymbolFont(const QFont& font)
{
    return font.family().startsWith(QLatin1String(kSymbolFamily), Qt::CaseSensitive);
}

// Names follow the table's order, not the bit order, and bits outside the table are left out.
// 0x0042 collects "| PreferBitmap| PreferQuality", and dropping the first two characters leaves
// "PreferBitmap| PreferQuality"; 0 gives an empty text.
QString styleStrategyText(int strategy)
{
    static const struct
    {
        int bit;
        const char* text;
    } kBits[] = {
        { 0x0001, "| PreferDefault" },   { 0x0002, "| PreferBitmap" },
        { 0x0004, "| PreferDevice" },    { 0x0008, "| PreferOutline" },
        { 0x0010, "| ForceOutline" },    { 0x0100, "| NoAntialias" },
        { 0x0080, "| PreferAntialias" }, { 0x0200, "| OpenGLCompatible" },
        { 0x8000, "| NoFontMerging" },   { 0x0020, "| PreferMatch" },
        { 0x0040, "| PreferQuality" },   { 0x0400, "| ForceIntegerMetrics" },
    };
    QString text;
    for (const auto& b : kBits)
        if (strategy & b.bit)
            text += QLatin1String(b.text);
    if (!text.isEmpty())
        text.remove(0, 2);
    return text;
}

// The result no longer has a Symbol family, so glyphTextFor must be given the original font; with
// this one it would return the codes unconverted.
QFont glyphFontFor(const QFont& font)
{
    if (!isSymbolFont(font))
        return font;
    // Made once: a symbol font's every run asks for it.
    static const QStringList families = [] {
        QStringList list;
        for (const char* family : kSymbolGlyphFamilies)
            list << QString::fromLatin1(family);
        return list;
    }();
    QFont f(font);
    f.setFamily(families.first());
    f.setFamilies(families);
    return f;
}

QChar symbolCodeToUnicode(QChar code)
{
    const auto& map = symbolEncoding();
    const auto it = map.constFind(code.unicode());
    return it == map.constEnd() ? code : QChar(*it);
}

// Each code becomes exactly one character, so length and positions match the input. Convert a text
// only once: 0xB4 becomes U+00D7 (times), and a second pass would read that as code 0xD7 and turn
// it into U+22C5 (dot).
QString glyphTextFor(const QFont& font, const QString& text)
{
    if (!isSymbolFont(font))
        return text;
    // Most runs (digits, signs) map to themselves: the text is copied
    // only from the first code that maps to another.
    QString mapped(text);
    for (int i = 0; i < text.size(); ++i) {
        const QChar code = text.at(i);
        const QChar unicode = symbolCodeToUnicode(code);
        if (unicode != code)
            mapped[i] = unicode;
    }
    return mapped;
}
