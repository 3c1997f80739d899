// Styled text runs: style, drawing with the descender rule, HTML span
// markup, Symbol-font glyph markup, and the archive record (version 1).

#include "mfancytext.h"

#include "foundation/carchive.h"
#include "foundation/mintgeometry.h"
#include "math/mmarkuphelpers.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/textutilities.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

M_IMPLEMENT_SERIAL(MFancyText, CObject, 1)

namespace {

constexpr int kVersion = 1;
constexpr int kPlainSize = 12;
// Lies above the 57 that the QFont constructor tests for, so a bold run turned into a font and
// back is still bold.
constexpr int kBoldWeight = 75;
const char* const kTimes = "Times New Roman";

bool sameNoCase(const CString& a, const char* b)
{
    return a.compareNoCase(b) == 0;
}

// Unicode characters the Symbol font holds and their code in the font's own
// encoding, sorted by code point. The three marked entries are converted but
// do not by themselves show that a text was written in Unicode.
struct SymbolCode {
    ushort unicode;
    uchar code;
    bool marksUnicode;
};

// Searched by bisection, so a new entry must go in at its place by code point or lookups can miss.
// Codes may repeat: 0x03A9 and 0x2126 both give 0x57, so a converted text cannot be turned back
// for certain.
const SymbolCode kSymbolCodes[] = {
    { 0x00AC, 0xD8, false }, { 0x00D7, 0xB4, false }, { 0x00F7, 0xB8, false },
    { 0x0192, 0xA6, true },
    { 0x0391, 0x41, true }, { 0x0392, 0x42, true }, { 0x0393, 0x47, true }, { 0x0394, 0x44, true },
    { 0x0395, 0x45, true }, { 0x0396, 0x5A, true }, { 0x0397, 0x48, true }, { 0x0398, 0x51, true },
    { 0x0399, 0x49, true }, { 0x039A, 0x4B, true }, { 0x039B, 0x4C, true }, { 0x039C, 0x4D, true },
    { 0x039D, 0x4E, true }, { 0x039E, 0x58, true }, { 0x039F, 0x4F, true }, { 0x03A0, 0x50, true },
    { 0x03A1, 0x52, true }, { 0x03A3, 0x53, true }, { 0x03A4, 0x54, true }, { 0x03A5, 0x55, true },
    { 0x03A6, 0x46, true }, { 0x03A7, 0x43, true }, { 0x03A8, 0x59, true }, { 0x03A9, 0x57, true },
    { 0x03B1, 0x61, true }, { 0x03B2, 0x62, true }, { 0x03B3, 0x67, true }, { 0x03B4, 0x64, true },
    { 0x03B5, 0x65, true }, { 0x03B6, 0x7A, true }, { 0x03B7, 0x68, true }, { 0x03B8, 0x71, true },
    { 0x03B9, 0x69, true }, { 0x03BA, 0x6B, true }, { 0x03BB, 0x6C, true }, { 0x03BC, 0x6D, true },
    { 0x03BD, 0x6E, true }, { 0x03BE, 0x78, true }, { 0x03BF, 0x6F, true }, { 0x03C0, 0x70, true },
    { 0x03C1, 0x72, true }, { 0x03C2, 0x56, true }, { 0x03C3, 0x73, true }, { 0x03C4, 0x74, true },
    { 0x03C5, 0x75, true }, { 0x03C6, 0x66, true }, { 0x03C7, 0x63, true }, { 0x03C8, 0x79, true },
    { 0x03C9, 0x77, true }, { 0x03D1, 0x4A, true }, { 0x03D2, 0xA1, true }, { 0x03D5, 0x6A, true },
    { 0x03D6, 0x76, true },
    { 0x2022, 0xB7, true }, { 0x2026, 0xBC, true }, { 0x2032, 0xA2, true }, { 0x2033, 0xB2, true },
    { 0x2044, 0xA4, true }, { 0x2111, 0xC1, true }, { 0x2118, 0xC3, true }, { 0x211C, 0xC2, true },
    { 0x2126, 0x57, true }, { 0x2135, 0xC0, true }, { 0x2190, 0xAC, true }, { 0x2191, 0xAD, true },
    { 0x2192, 0xAE, true }, { 0x2193, 0xAF, true }, { 0x2194, 0xAB, true }, { 0x21B5, 0xBF, true },
    { 0x21D0, 0xDC, true }, { 0x21D1, 0xDD, true }, { 0x21D2, 0xDE, true }, { 0x21D3, 0xDF, true },
    { 0x21D4, 0xDB, true }, { 0x2200, 0x22, true }, { 0x2202, 0xB6, true }, { 0x2203, 0x24, true },
    { 0x2205, 0xC6, true }, { 0x2206, 0x44, true }, { 0x2207, 0xD1, true }, { 0x2208, 0xCE, true },
    { 0x2209, 0xCF, true }, { 0x220B, 0x27, true }, { 0x220F, 0xD5, true }, { 0x2211, 0xE5, true },
    { 0x2212, 0x2D, true }, { 0x2215, 0xA4, true }, { 0x2217, 0x2A, true }, { 0x221A, 0xD6, true },
    { 0x221D, 0xB5, true }, { 0x221E, 0xA5, true }, { 0x2220, 0xD0, true }, { 0x2227, 0xD9, true },
    { 0x2228, 0xDA, true }, { 0x2229, 0xC7, true }, { 0x222A, 0xC8, true }, { 0x222B, 0xF2, true },
    { 0x2234, 0x5C, true }, { 0x223C, 0x7E, true }, { 0x2245, 0x40, true }, { 0x2248, 0xBB, true },
    { 0x2260, 0xB9, true }, { 0x2261, 0xBA, true }, { 0x2264, 0xA3, true }, { 0x2265, 0xB3, true },
    { 0x2282, 0xCC, true }, { 0x2283, 0xC9, true }, { 0x2284, 0xCB, true }, { 0x2286, 0xCD, true },
    { 0x2287, 0xCA, true }, { 0x2295, 0xC5, true }, { 0x2297, 0xC4, true }, { 0x22A5, 0x5E, true },
    { 0x22C5, 0xD7, true }, { 0x2320, 0xF3, true }, { 0x2321, 0xF5, true }, { 0x2329, 0xE1, true },
    { 0x232A, 0xF1, true }, { 0x25CA, 0xE0, true }, { 0x2660, 0xAA, true }, { 0x2663, 0xA7, true },
    { 0x2665, 0xA9, true }, { 0x2666, 0xA8, true },
    { 0xF8D9, 0xD2, true }, { 0xF8DA, 0xD3, true }, { 0xF8DB, 0xD4, true },
    { 0xF8E5, 0x60, true }, { 0xF8E6, 0xBD, true }, { 0xF8E7, 0xBE, true }, { 0xF8E8, 0xE2, true },
    { 0xF8E9, 0xE3, true }, { 0xF8EA, 0xE4, true }, { 0xF8EB, 0xE6, true }, { 0xF8EC, 0xE7, true },
    { 0xF8ED, 0xE8, true }, { 0xF8EE, 0xE9, true }, { 0xF8EF, 0xEA, true }, { 0xF8F0, 0xEB, true },
    { 0xF8F1, 0xEC, true }, { 0xF8F2, 0xED, true }, { 0xF8F3, 0xEE, true }, { 0xF8F4, 0xEF, true },
    { 0xF8F5, 0xF4, true }, { 0xF8F6, 0xF6, true }, { 0xF8F7, 0xF7, true }, { 0xF8F8, 0xF8, true },
    { 0xF8F9, 0xF9, true }, { 0xF8FA, 0xFA, true }, { 0xF8FB, 0xFB, true }, { 0xF8FC, 0xFC, true },
    { 0xF8FD, 0xFD, true }, { 0xF8FE, 0xFE, true },
};

const SymbolCode* findSymbolCode(ushort unicode)
{
    const SymbolCode* end = std::end(kSymbolCodes);
    // The bisection stops at the first entry not below the character, which may be a larger one or
    // the end, so both are ruled out before the entry is returned.
    const SymbolCode* it = std::lower_bound(std::begin(kSymbolCodes), end, unicode,
                                            [](const SymbolCode& c, ushort u) { return c.unicode < u; });
    return it != end && it->unicode == unicode ? it : nullptr;
}

} // namespace

// Flags 3 are kBold and kItalic together, so a default run is bold italic, not the plain style
// that exports without a span.
MFancyText::MFancyText() : m_flags(3), m_size(kPlainSize), m_family(kTimes), m_color(0) {}

MFancyText::MFancyText(const CString& text, int flags, int size, const CString& family, int color)
    : m_text(text), m_flags(flags), m_size(size), m_family(family), m_color(color)
{
}

// Undoes the scaling of getFont: a pixel size of 240 gives size 12, and so does 250, because the
// division drops the remainder. The font must have been given a pixel size, since Qt reports -1
// for one set in points.
MFancyText::MFancyText(const CString& text, const QFont& font)
    : m_text(text), m_flags(0), m_size(std::abs(font.pixelSize() / 20)),
      m_family(CString(font.family())), m_color(0)
{
    if (font.italic())
        m_flags |= kItalic;
    if (font.underline())
        m_flags |= kUnderline;
    if (font.weight() > 57)
        m_flags |= kBold;
}

MFancyText::~MFancyText() = default;

// Sets exactly the style that isTextRepresentable looks for, so the two must change together.
MFancyText MFancyText::makeErrorText(const CString& text)
{
    return MFancyText(text, kUnderline, kPlainSize, CString(kTimes), kErrorColor);
}

bool MFancyText::isEqual(const MFancyText& other) const
{
    return m_text == other.m_text && m_flags == other.m_flags && m_size == other.m_size
        && m_family == other.m_family && m_color == other.m_color;
}

// Looks at the style alone; the text itself plays no part.
bool MFancyText::isTextRepresentable() const
{
    return m_flags == kUnderline && m_size == kPlainSize && m_color == kErrorColor && sameNoCase(m_family, kTimes);
}

// One unit of size is 20 pixels, so size 12 asks for 240. The product is formed in 64 bits because
// a size read from an archive could overflow an int. Overline is left out of the font, as draw
// paints that line itself.
QFont MFancyText::getFont() const
{
    QFont font(m_family.toQString());
    font.setPixelSize(boundedFontPixelSize(qint64(m_size) * 20));
    font.setItalic((m_flags & kItalic) != 0);
    if (m_flags & kBold)
        font.setWeight(kBoldWeight);
    font.setUnderline((m_flags & kUnderline) != 0);
    return font;
}

// An empty result means that there is no such form. canWriteMarkup and getDelimitedMarkup both
// rely on this, so a new case added here takes effect in both.
CString MFancyText::symbolMarkup(int mode) const
{
    if (m_flags != 0 || !sameNoCase(m_family, "Symbol") || m_size != kPlainSize || m_color != 0)
        return CString();
    if (mode == kMarkupShorter)
        mode = kMarkupAsciiMath;
    const bool tex = mode == kMarkupTeX;
    if (mode != kMarkupTeX && mode != kMarkupAsciiMath)
        return CString();
    if (m_text == " = ")
        return CString(tex ? " \\(\\;=\\;\\) " : "`=`");
    // The bytes are the UTF-8 form of the plus-minus sign. U+00B1 has no entry in the symbol
    // table, so convertSymbolText leaves it as it is and a loaded run still matches here.
    if (m_text == "\xC2\xB1")
        return CString(tex ? "\\(\\pm\\)" : "\xC2\xB1");
    if (m_text == "\xC2\xB1 ")
        return CString(tex ? "\\(\\pm\\:\\)" : "\xC2\xB1 ");
    return CString();
}

// Works in two passes, because U+00AC, U+00D7 and U+00F7 also fit in one byte and could already be
// font codes. A lone U+00D7 is therefore kept, while U+03B1 followed by U+00D7 becomes 0x61, 0xB4.
// A second call changes nothing, since every code written is below 0x100 and no marking entry is.
void MFancyText::convertSymbolText()
{
    const QString text = m_text.toQString();
    bool unicode = false;
    for (const QChar c : text) {
        const SymbolCode* code = findSymbolCode(c.unicode());
        if (code && code->marksUnicode) {
            unicode = true;
            break;
        }
    }
    if (!unicode)
        return;
    QString converted;
    converted.reserve(text.size());
    for (const QChar c : text) {
        const SymbolCode* code = findSymbolCode(c.unicode());
        converted.append(code ? QChar(ushort(code->code)) : c);
    }
    m_text = CString(converted);
}

MTextExtent MFancyText::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    const QFont font = getFont();
    const bool measureOnly = flags == 1;
    painter->save();
    // The colour is packed with red in the lowest byte: kErrorColor, 2799100, splits into red 252,
    // green 181 and blue 42.
    const QColor colour(m_color & 0xFF, (m_color >> 8) & 0xFF, (m_color >> 16) & 0xFF, 255);
    QPen pen = painter->pen();
    pen.setColor(colour);
    painter->setPen(pen);
    // Kept before origin is handed to drawTextRun, because the overline runs from here to the
    // later origin.x.
    const int x0 = origin.x;
    MTextExtent e = drawTextRun(painter, font, m_text.toQString(), origin, measureOnly ? 1 : 0);
    const int h = e.height();
    const char* begin = m_text.constData();
    // The test for zero is needed because strchr also finds the terminator of its string, so a
    // null character would count as a descender.
    const bool descends = std::any_of(begin, begin + m_text.getLength(),
                                      [](char c) { return c != 0 && std::strchr("gjpqy()", c) != nullptr; });
    if (descends) {
        // Trims a seventh of the height and keeps the depth: a height of 70 with depth 14 becomes
        // 60.
        e.setHeight(h - h / 7);
    } else if (!((m_flags & kItalic) && m_text.find('Q') >= 0)) {
        // Without descenders the depth goes too, so 70 with depth 14 becomes 46. The depth has to
        // be read here before the next line clears it. An italic run with a Q and no descender
        // skips both branches and keeps its full extent.
        e.setHeight(h - h / 7 - e.depth());
        e.setDepth(0);
    }
    if (!measureOnly && (m_flags & kOverline)) {
        QPen line(colour);
        line.setWidth(mulDiv(20, std::abs(font.pixelSize()), 240));
        // The line thickens with the font: 20 at the plain pixel size of 240.
        painter->setPen(line);
        // Offsets the line by 1.15 times the ascent, in whole numbers: an ascent of 200 gives 230.
        // The extent used is the one already trimmed above.
        const int y = origin.y + e.ascent() * 23 / 20;
        flushTextRuns(painter);
        painter->drawLine(x0, y, origin.x, y);
    }
    painter->restore();
    return e;
}

// Text in other families can always become a span. Symbol text holds the font's own codes, which
// would read as different characters elsewhere, so it needs a form from symbolMarkup.
bool MFancyText::canWriteMarkup(int mode) const
{
    if (!sameNoCase(m_family, "Symbol"))
        return true;
    return !symbolMarkup(mode).isEmpty();
}

CString MFancyText::getDelimitedMarkup(int mode) const
{
    if (m_text.isEmpty())
        return CString();
    const CString symbol = symbolMarkup(mode);
    // Returned without escaping, as it is finished markup already.
    if (!symbol.isEmpty())
        return symbol;
    const CString t = escapeMarkup(m_text);
    // The mask 15 covers the four style flags, so higher bits do not force a span. Past this point
    // at least one property differs from plain, which means the style below is never empty.
    if ((m_flags & 15) == 0 && sameNoCase(m_family, kTimes) && m_size == kPlainSize && m_color == 0)
        return t;
    CString style;
    if (m_flags & kBold)
        style += "font-weight:bold;";
    if (m_flags & kItalic)
        style += "font-style:italic;";
    // Both lines must share one declaration, because in CSS a second text-decoration would replace
    // the first.
    if ((m_flags & kUnderline) && (m_flags & kOverline))
        style += "text-decoration:underline overline;";
    else if (m_flags & kUnderline)
        style += "text-decoration:underline;";
    else if (m_flags & kOverline)
        style += "text-decoration:overline;";
    if (!sameNoCase(m_family, kTimes)) {
        if (sameNoCase(m_family, "Arial"))
            style += "font-family:Arial,Helvetica,sans-serif;";
        else
            style += CString("font-family:'") + styleValueMarkup(m_family) + "';";
    }
    if (m_size != kPlainSize) {
        CString number;
        // Sizes are written relative to 12, so 18 becomes 1.5em.
        number.format("%g", roundToFraction(m_size / 12.0, 100));
        number = withoutLeadingZero(number);
        style += CString("font-size:") + number + "em;";
    }
    if (m_color != 0)
        style += CString("color:") + colorName(m_color) + ";";
    // Each declaration above ends in a semicolon and the last one is dropped: bold at size 18
    // gives font-weight:bold;font-size:1.5em.
    while (style.endsWith(";"))
        style.chop(1);
    return CString("<span style=\"") + style + "\">" + t + "</span>";
}

// The two branches must handle the fields in the same order, since the record carries no field
// names.
void MFancyText::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVersion);
        ar << m_text;
        ar.writeInt32(m_flags);
        ar.writeInt32(m_size);
        ar << m_family;
        ar.writeInt32(m_color);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Checked before any field is read, because the layout of a later version is not known here.
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Fields are read into a local run and copied over at the end, so an exception part way leaves
    // this object as it was.
    MFancyText loaded;
    qint32 v = 0;
    ar >> loaded.m_text;
    ar.readInt32(v);
    loaded.m_flags = v;
    ar.readInt32(v);
    loaded.m_size = v;
    ar >> loaded.m_family;
    ar.readInt32(v);
    loaded.m_color = v;
    // Has to wait until the family is read, which comes after the text in the record.
    if (loaded.m_family == "Symbol")
        loaded.convertSymbolText();
    *this = loaded;
}
