// The element style: its stored form byte for byte, the pen words that
// setPenStyle makes, the pen it builds (thickness factor, dashes, caps,
// joins), its names, and reading older and newer records.

#include "geometrytesting.h"

#include "foundation/carchive.h"
#include "math/melementstyle.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

namespace melementstyle_test {

namespace {

// Puts the line-thickness factor back after a test changes it.
class ThicknessFactor
{
public:
    // The old factor is read before the body sets the new one; the other way round the destructor
    // would restore the test's own value. The factor is shared state, so a leftover would change
    // pen widths in later tests.
    explicit ThicknessFactor(double factor) : m_previous(lineThicknessFactor()) { setLineThicknessFactor(factor); }
    ~ThicknessFactor() { setLineThicknessFactor(m_previous); }

private:
    double m_previous;
};

} // namespace

TEST(MElementStyleTest, DefaultStyleHasItsFixedStoredForm)
{
    const MElementStyle style;
    // Five little-endian integers of four bytes: version 2, colour 0, width 10, pen word 0x2000
    // and alpha 255. Saved files depend on this order.
    EXPECT_EQ(hexBytes(storedForm(style)), QByteArray("02 00 00 00 00 00 00 00 0A 00 00 00 00 20 00 00 FF 00 00 00"));
    EXPECT_EQ(style.describe(), CString("10 x Black x Solid-Round-Miter"));

    MElementStyle changed(0x0000FF, 15, 3);
    changed.setColor(QColor(1, 2, 3, 77));
    const std::unique_ptr<MElementStyle> copy = roundTrip(changed);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isEqual(changed));
    // Alpha is checked by itself, so that its loss shows whatever isEqual compares.
    EXPECT_EQ(copy->alpha(), 77);
}

TEST(MElementStyleTest, SetPenStyleTakesLineStylesAndWholeWords)
{
    struct Case
    {
        int code;
        int word;
        const char* name;
    };
    // The low nibble is the line style, the next-but-one the cap (0 round, 1 square, 2 flat) and
    // the top one the join (0 round, 1 bevel, 2 miter). Codes 0 to 4 and 7 are line styles and
    // gain 0x2200, flat and miter; -1 gives 0x2000. Other values, such as 5, are stored as whole
    // words, even where no name fits.
    const Case cases[] = {
        { 0, 0x2200, "Solid-Flat-Miter" },  { 1, 0x2201, "Dash-Flat-Miter" },  { 4, 0x2204, "DashDotDot-Flat-Miter" },
        { 7, 0x2207, "BigDash-Flat-Miter" }, { -1, 0x2000, "Solid-Round-Miter" }, { 0x2100, 0x2100, "Solid-Square-Miter" },
        { 5, 5, "Style?-Round-Round" },      { 0x3F06, 0x3F06, "Style?-Endcap?-Join?" },
    };
    for (const Case& c : cases) {
        MElementStyle style;
        style.setPenStyle(c.code);
        EXPECT_EQ(style.penWord(), c.word) << c.code;
        EXPECT_EQ(style.penName(), CString(c.name)) << c.code;
    }
}

TEST(MElementStyleTest, PenWidthsFollowTheThicknessFactorTruncated)
{
    MElementStyle style(0, 15, 0);
    EXPECT_EQ(style.buildPen().width(), 15);
    EXPECT_EQ(style.buildPen(40).width(), 40); // an override wins
    {
        const ThicknessFactor thinner(0.75);
        // 10 * 0.75 = 7.5 is cut to 7, not rounded to 8.
        EXPECT_EQ(MElementStyle(0, 10, 0).buildPen().width(), 7);
    }
    {
        // The factor is clamped where it scales: 0.5 to 4.
        const ThicknessFactor absurd(100);
        EXPECT_EQ(MElementStyle(0, 10, 0).buildPen().width(), 40);
        // The guard above still restores the earlier factor, since it remembers the value from
        // before both direct calls.
        setLineThicknessFactor(0.01);
        EXPECT_EQ(MElementStyle(0, 10, 0).buildPen().width(), 5);
        // NaN fails every ordered comparison, so an ordinary clamp could let it through to the
        // integer conversion. The width must come out as if the factor were 1.
        setLineThicknessFactor(qQNaN());
        EXPECT_EQ(MElementStyle(0, 10, 0).buildPen().width(), 10);
    }
    // A width read from a damaged file draws as the thinnest pen.
    EXPECT_EQ(MElementStyle(0, -8, 0).buildPen().width(), 0);
}

TEST(MElementStyleTest, PensTakeDashesCapsAndJoinsFromThePenWord)
{
    struct Case
    {
        int word;
        Qt::PenStyle style;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
    };
    // Square caps lengthen a dash by half the pen width at both ends, which eats into the gaps.
    // Styles 1, 2 and 4 therefore get flat caps, while 3 and solid lines keep the cap in the word.
    const Case cases[] = {
        { 0x2101, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin },        // square caps of dashes become flat
        { 0x2102, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin },
        { 0x2103, Qt::DashDotLine, Qt::SquareCap, Qt::MiterJoin },   // dash-dot keeps them
        { 0x2104, Qt::DashDotDotLine, Qt::FlatCap, Qt::MiterJoin },
        { 0x1000, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin },
        { 0x0100, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin },
    };
    for (const Case& c : cases) {
        MElementStyle style;
        style.setPenStyle(c.word);
        const QPen pen = style.buildPen();
        EXPECT_EQ(pen.style(), c.style) << std::hex << c.word;
        EXPECT_EQ(pen.capStyle(), c.cap) << std::hex << c.word;
        EXPECT_EQ(pen.joinStyle(), c.join) << std::hex << c.word;
        // The cap is replaced in the built pen alone, so building a pen does not alter what would
        // be saved.
        EXPECT_EQ(style.penWord(), c.word) << "the stored word stays";
    }
    MElementStyle big;
    big.setPenStyle(7);
    const QPen pen = big.buildPen();
    EXPECT_EQ(pen.style(), Qt::CustomDashLine);
    // Qt counts dash patterns in pen widths: at the default width of 10 this means dashes of 50
    // and gaps of 40.
    EXPECT_EQ(pen.dashPattern(), (QVector<qreal>{ 5, 4 }));
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);

    // An unlisted nibble keeps what the previous build left.
    big.setPenStyle(0x2206);
    // The same object has to be used here, because the result depends on the pen built before it.
    // Building is thus not independent of earlier calls.
    EXPECT_EQ(big.buildPen().style(), Qt::CustomDashLine);
}

TEST(MElementStyleTest, ColourNames)
{
    struct Case
    {
        int colour;
        int alpha;
        const char* name;
    };
    // Red is in the lowest byte: 0x123456 reads as red 0x56 = 86, green 0x34 = 52, blue 0x12 = 18.
    // A plain name needs full opacity, so red at alpha 128 is written out in numbers.
    const Case cases[] = {
        { 0x0000FF, 255, "Red" },           { 0xFF0000, 255, "Blue" },           { 0x2AB5FD, 255, "Orange" },
        { 0x0000FF, 128, "RGBA(255, 0, 0, 128)" }, { 0x123456, 255, "RGBA(86, 52, 18, 255)" },
    };
    for (const Case& c : cases) {
        MElementStyle style;
        style.setColor(c.colour, c.alpha);
        EXPECT_EQ(style.colorName(), CString(c.name)) << c.colour;
        EXPECT_EQ(style.color(), c.colour);
    }
    MElementStyle clamped;
    // Alpha outside 0 to 255 is moved to the nearer limit and does not wrap round.
    clamped.setColor(0x0000FF, 999);
    EXPECT_EQ(clamped.alpha(), 255);
    clamped.setColor(0x0000FF, -3);
    EXPECT_EQ(clamped.alpha(), 0);
}

TEST(MElementStyleTest, OlderRecordsLoadOpaqueAndNewerOnesAreRefused)
{
    MElementStyle style;
    // A version 1 record ends after the pen word. Alpha must then be 255, and nothing may be read
    // beyond the 16 bytes.
    ASSERT_TRUE(loadInto(style, fromHex("01 00 00 00 FF 00 00 00 0C 00 00 00 01 22 00 00")));
    EXPECT_EQ(style.color(), 0xFF);
    EXPECT_EQ(style.alpha(), 255);
    EXPECT_EQ(style.width(), 12);
    EXPECT_EQ(style.penWord(), 0x2201);

    bool refused = false;
    // Apart from its version 3 the record has the valid version 2 layout, so the version alone can
    // cause the refusal.
    loadWith(fromHex("03 00 00 00 FF 00 00 00 0C 00 00 00 01 22 00 00 FF 00 00 00"), [&](CArchive& ar) {
        try {
            MElementStyle newer;
            newer.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

TEST(MElementStyleTest, StoredWidthsLoadWithinZeroToAnInch)
{
    struct Case {
        const char* widthBytes;
        int loaded;
    };
    // The byte rows are 12, the lowest integer, -1 and the highest integer. Negative widths load
    // as 0 and too large ones as the maximum, and the load itself still succeeds.
    const Case cases[] = {
        {"0C 00 00 00", 12},
        {"00 00 00 80", 0},
        {"FF FF FF FF", 0},
        {"FF FF FF 7F", MElementStyle::kMaxStoredWidth},
    };
    for (const Case& c : cases) {
        MElementStyle style;
        const QString record = QStringLiteral("02 00 00 00 FF 00 00 00 %1 01 22 00 00 FF 00 00 00").arg(QLatin1String(c.widthBytes));
        ASSERT_TRUE(loadInto(style, fromHex(record.toLatin1().constData()))) << c.widthBytes;
        EXPECT_EQ(style.width(), c.loaded) << c.widthBytes;
    }
}

TEST(MElementStyleTest, AssignFromItselfChangesNothing)
{
    MElementStyle style(0x00AA00, 33, 2);
    const MElementStyle before(style);
    style.assign(style);
    EXPECT_TRUE(style.isEqual(before));
    // Scaling rounds the stored width, whereas buildPen truncates the drawn one; swapping the two
    // rules would change results by one unit.
    style.scaleWidth(1.5);
    EXPECT_EQ(style.width(), 50); // 49.5 rounds away from zero
}

}  // namespace melementstyle_test
