/*
 * Checks the fonts handed out for text, headings, scripts and symbols, and the two ways a symbol
 * code can become text. Two pieces of state run through the tests: a default font stored in the
 * calling thread's registry record, and a process-wide switch between Symbol-font codes and
 * Unicode characters. Fonts and symbol texts depend on the switch at the moment of the call, so
 * the tests that turn it on turn it off again before they end.
 */
#include "util/fonts.h"
#include "util/mthreaddataregistry.h"

#include "support/testthread.h"

#include <QFontInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace fonts_test {

namespace {

// Restores the process-wide symbol switch when a test ends.
struct UnicodeSymbolsScope
{
    // The destructor writes false instead of a remembered value, so a scope has to start from the
    // off state, and leaving an inner scope would also switch off an outer one.
    explicit UnicodeSymbolsScope(bool on) { setUseUnicodeSymbols(on); }
    ~UnicodeSymbolsScope() { setUseUnicodeSymbols(false); }
};

} // namespace

TEST(FontsTest, DefaultFontIsOnePerThread)
{
    const QFont& font = defaultFont();
    EXPECT_EQ(font.family(), "Times New Roman");
    EXPECT_EQ(font.pixelSize(), 240);
    EXPECT_EQ(font.styleStrategy(), QFont::PreferQuality);
    EXPECT_FALSE(font.italic());
    // Addresses are compared here, not values: a second call on the same thread must return the
    // very object that the thread's record points to.
    EXPECT_EQ(&defaultFont(), &font);
    EXPECT_EQ(MThreadDataRegistry::current().forCurrentThread()->threadFont, &font);

    const QFont* other = nullptr;
    MThreadData* otherRecord = nullptr;
    const std::unique_ptr<QThread> thread = startTestThread([&] {
        other = &defaultFont();
        otherRecord = MThreadDataRegistry::current().forCurrentThread();
    });
    // The lambda writes the captured pointers on the other thread, so they are read only after
    // this wait.
    waitForTestThread(*thread);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, &font);
    EXPECT_NE(otherRecord, MThreadDataRegistry::current().forCurrentThread());
    EXPECT_EQ(*other, font);
}

TEST(FontsTest, TimesNewRomanResolvesToAnInstalledSerif)
{
    // The set-up installs a metric-compatible face for the family name.
    const QFontInfo info(defaultFont());
    EXPECT_TRUE(info.family() == "Times New Roman" || info.family() == "Liberation Serif")
        << info.family().toStdString();
}

TEST(FontsTest, DerivedFonts)
{
    // Working on a copy lets the last check on base show that the helpers return new fonts and
    // leave their argument alone. For scaledFont, 240 * 3 / 4 gives 180.
    const QFont base = defaultFont();
    EXPECT_EQ(headingFont().pixelSize(), 320);
    EXPECT_EQ(scriptFont(base).pixelSize(), 160);
    EXPECT_EQ(subscriptPixelSize(base), 140);
    EXPECT_EQ(scaledFont(base, 3, 4).pixelSize(), 180);
    EXPECT_EQ(fontPixelSize(base), 240);
    EXPECT_TRUE(italicFont(base).italic());
    EXPECT_FALSE(uprightFont(italicFont(base)).italic());
    EXPECT_FALSE(base.italic());

    const QFont symbol = symbolFont(base, true);
    EXPECT_EQ(symbol.family(), "Symbol");
    EXPECT_TRUE(symbol.italic());
    EXPECT_EQ(symbol.pixelSize(), 240);
    // The flag alone decides the slant: an italic base with false still comes out upright.
    EXPECT_FALSE(symbolFont(italicFont(base), false).italic());
    const QFont label = newSymbolFont();
    EXPECT_EQ(label.family(), "Symbol");
    EXPECT_EQ(label.pixelSize(), 140);
    EXPECT_EQ(label.styleStrategy(), QFont::PreferQuality);

    // Declared this late so that the checks above run with the switch off. From here the same
    // calls keep the text family.
    const UnicodeSymbolsScope unicode(true);
    EXPECT_EQ(symbolFont(base, false).family(), "Times New Roman");
    EXPECT_EQ(newSymbolFont().family(), "Times New Roman");
}

TEST(FontsTest, PointSizedFontHasNoPixelSize)
{
    QFont font("Times New Roman");
    font.setPointSize(12);
    // Qt reports a pixel size of -1 for a font set in points; the helper turns that into 0.
    EXPECT_EQ(fontPixelSize(font), 0);
}

TEST(FontsTest, SymbolFontTestIsCaseSensitivePrefix)
{
    struct Case { const char* family; bool symbol; } cases[] = {
        { "Symbol", true }, { "SymbolMT", true }, { "Symbol Neu", true },
        { "symbol", false }, { "Times New Roman", false }, { "MySymbol", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSymbolFont(QFont(c.family)), c.symbol) << c.family;
}

TEST(FontsTest, SymbolTextInBothModes)
{
    EXPECT_EQ(symbolText(kSymbolPi), QString("p"));
    EXPECT_EQ(symbolText(kSymbolEnDash), QString(QChar(0x2013)));
    EXPECT_EQ(symbolText(kSymbolSquareRoot), QString(QChar(0xD6)));
    EXPECT_EQ(symbolText(kSymbolMinus), QString("-"));
    EXPECT_EQ(symbolText(kSymbolCongruent), QString("@"));
    for (int code : { 0, 5, 10, 19, 46, 82, -1, 1000 })
        EXPECT_EQ(symbolText(code), "?") << code;

    const UnicodeSymbolsScope unicode(true);
    EXPECT_EQ(symbolText(kSymbolPi), QString(QChar(0x03C0)));
    EXPECT_EQ(symbolText(kSymbolEnDash), QString(QChar(0x2013)));
    EXPECT_EQ(symbolText(kSymbolMinus), QString(QChar(0x2212)));
    EXPECT_EQ(symbolText(kSymbolOmega), QString(QChar(0x03C9)));
    EXPECT_EQ(symbolText(5), "?");
}

TEST(FontsTest, SymbolCodesShowAsTheirUnicodeCharacters)
{
    // Every symbol written in Symbol-font codes reaches the glyph face as the
    // character that Unicode mode writes directly.
    const QFont symbol = symbolFont(defaultFont(), false);
    for (int code = -1; code < 90; ++code) {
        // The switch has to be set before each symbolText call. The loop also covers codes without
        // a symbol, where "?" must pass through glyphTextFor unchanged.
        setUseUnicodeSymbols(false);
        const QString coded = symbolText(code);
        setUseUnicodeSymbols(true);
        const QString unicode = symbolText(code);
        EXPECT_EQ(glyphTextFor(symbol, coded), unicode) << code;
    }
    setUseUnicodeSymbols(false);
    EXPECT_EQ(glyphTextFor(symbol, "(1]"), "(1]");
    EXPECT_EQ(glyphTextFor(defaultFont(), "pq"), "pq");
    EXPECT_EQ(glyphFontFor(symbol).family(), "Times New Roman");
    EXPECT_EQ(glyphFontFor(symbol).pixelSize(), 240);
    EXPECT_EQ(glyphFontFor(defaultFont()), defaultFont());
}

TEST(FontsTest, StyleStrategyText)
{
    EXPECT_EQ(styleStrategyText(0), "");
    EXPECT_EQ(styleStrategyText(0x40), "PreferQuality");
    // 0xC0 is 0x80 plus 0x40. The names do not follow numeric order: in the next case 0x8000 is
    // listed before 0x400.
    EXPECT_EQ(styleStrategyText(0xC0), "PreferAntialias| PreferQuality");
    EXPECT_EQ(styleStrategyText(0x8401), "PreferDefault| NoFontMerging| ForceIntegerMetrics");
}

}  // namespace fonts_test
