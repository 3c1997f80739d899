/*
 * Checks small value types with hand-worked numbers: version numbers, text extents and integer
 * points and rectangles. The version tests cover printing, parsing and ordering. The extent tests
 * cover joining boxes on a common baseline and clamping at the ends of the number range, and the
 * rectangle tests cover rounding, edges and the stored bytes.
 */
#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"
#include "foundation/mversion.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <limits>

namespace smallvalues_test {

TEST(MVersionTest, Print)
{
    // Parts after the first get two digits. Trailing zero parts are dropped unless minParts asks
    // for them, and asking for 5 of the 4 parts returns an error text.
    struct Case {
        MVersion v;
        int minParts;
        const char* text;
    } cases[] = {
        { { 5, 1, 3, 0 }, 0, "5.01.03" },
        { { 5, 1, 3, 0 }, 4, "5.01.03.00" },
        { { 2, 0, 0, 0 }, 0, "2" },
        { { 2, 0, 0, 0 }, 2, "2.00" },
        { { 2, 52, 0, 0 }, 2, "2.52" },
        { { 1, 2, 3, 4 }, 0, "1.02.03.04" },
        { { 1, 2, 3, 4 }, 5, "Error MVersion::print(5) (1, 2, 3, 4)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.v.print(c.minParts), c.text);
}

TEST(MVersionTest, Parse)
{
    // A leading dot leaves the first part 0, but the empty part in "1..2" is skipped, so 2 becomes
    // the second part. Parts after the fourth are ignored, as are the blank and the letter around
    // 4.
    struct Case {
        const char* text;
        MVersion v;
    } cases[] = {
        { ".5", { 0, 5, 0, 0 } },
        { "1..2", { 1, 2, 0, 0 } },
        { "3.10.7.1.9", { 3, 10, 7, 1 } },
        { "2.52", { 2, 52, 0, 0 } },
        { " 4x.-1", { 4, -1, 0, 0 } },
        // The ends of the 32-bit range.
        { "2147483647.1", { 2147483647, 1, 0, 0 } },
        { "1.-2147483648", { 1, -2147483648, 0, 0 } },
    };
    for (const Case& c : cases) {
        MVersion v;
        EXPECT_TRUE(v.parse(c.text)) << c.text;
        EXPECT_EQ(v, c.v) << c.text;
    }
    // A part beyond the 32-bit range is no version at all (it used to wrap
    // into any value), and nothing changes.
    for (const char* text : { "", "2147483648", "1.99999999999", "1.2.3.-2147483649", "4294967298.60" }) {
        // Wrapped to 32 bits, 4294967298 would become 2 and pass for version 2.60.
        MVersion unchanged(9, 9, 9, 9);
        EXPECT_FALSE(unchanged.parse(text)) << text;
        EXPECT_EQ(unchanged, MVersion(9, 9, 9, 9)) << text;
    }
}

TEST(MVersionTest, CompareAndNumber)
{
    EXPECT_TRUE(MVersion(1, 2, 3, 4) > MVersion(1, 2, 3, 3));
    EXPECT_TRUE(MVersion(1, 2, 3, 4) <= MVersion(1, 2, 4, 0));
    EXPECT_TRUE(MVersion(1, 2, 3, 4) >= MVersion(1, 2, 3, 4));
    // 4 * 10000 + 2 * 100 + 1; the fourth part, 7, does not count.
    EXPECT_EQ(MVersion(4, 2, 1, 7).toNumber(), 40201);
    EXPECT_TRUE(MVersion().isNull());
}

TEST(MTextExtentTest, Beside)
{
    // The members are width, height and descent. Widths add up, while ascent and descent each take
    // the larger: ascents 9 and 12 with descents 3 and 8 give a height of 12 + 8 = 20.
    EXPECT_EQ(MTextExtent::beside({ 10, 12, 3 }, { 5, 20, 8 }), MTextExtent(15, 20, 8));
    EXPECT_EQ(MTextExtent::beside({ 10, 12, 3 }, { 5, 6, 0 }), MTextExtent(15, 12, 3));
    MTextExtent e(1, 10, 4);
    EXPECT_EQ(e.ascent(), 6);
    // The descent of 4 stays, so the height becomes 8 + 4.
    e.setAscent(8);
    EXPECT_EQ(e.height(), 12);
    e.grow(1, 1, 1);
    EXPECT_EQ(e, MTextExtent(2, 13, 5));
    e += MTextExtent(3, 2, 0);
    EXPECT_EQ(e, MTextExtent(5, 13, 5));
    EXPECT_EQ(e.toString(), "H:13 (8/5)  W:5");
}

TEST(MTextExtentTest, SumsSaturateAndBoundsKeepLayoutSizesSmall)
{
    const qint32 most = std::numeric_limits<qint32>::max();
    const qint32 least = std::numeric_limits<qint32>::min();
    EXPECT_EQ(MTextExtent::beside({ most, 10, 2 }, { most, 4, 1 }), MTextExtent(most, 10, 2));
    EXPECT_EQ(MTextExtent::beside({ least, 10, 2 }, { -1, 4, 1 }).width(), least);
    // Ascent is height minus descent, which here exceeds the 32-bit range and stops at its end.
    EXPECT_EQ(MTextExtent(0, most, least).ascent(), most);
    EXPECT_EQ(MTextExtent(1, -5, 3).ascent(), -8);
    const qint32 cap = MTextExtent::kMaxLayoutExtent;
    // Each member is clamped on its own, so the 7 stays.
    EXPECT_EQ(MTextExtent(most, least, 7).bounded(), MTextExtent(cap, -cap, 7));
    EXPECT_EQ(MTextExtent(120, 240, 60).bounded(), MTextExtent(120, 240, 60));
    const qint32 figure = MTextExtent::kMaxFigureExtent;
    EXPECT_EQ(MTextExtent(most, 300, least).figureBounded(), MTextExtent(figure, 300, -figure));
    // The product is formed in 64 bits, since it would overflow before figureSize could clamp it.
    EXPECT_EQ(MTextExtent::figureSize(qint64(most) * 4, -1), QSize(figure, -1));
}

TEST(MIntRectTest, CentreAndContains)
{
    // Halves round away from zero: -1.5 gives -2, and 1.5 below gives 2.
    EXPECT_EQ(MIntRect(-3, 0, 0, 0).centerX(), -2);
    EXPECT_EQ(MIntRect(1, 0, 2, 0).centerX(), 2);
    EXPECT_EQ(MIntRect(0, 4, 0, 8).centerY(), 6);
    const MIntRect r(0, 0, 10, 10);
    // The right edge is outside and the left one inside, which is why inclusive() below ends at 9.
    EXPECT_FALSE(r.contains(10, 5));
    EXPECT_TRUE(r.contains(0, 5));
    EXPECT_TRUE(MIntRect(10, 10, 0, 0).contains(0, 0)); // corners in either order
    EXPECT_EQ(r.inclusive(), MIntRect(0, 0, 9, 9));
    EXPECT_TRUE(r != MIntRect(0, 0, 10, 11));
}

TEST(MIntRectTest, ArchiveForms)
{
    const QByteArray bytes = storeWith([](CArchive& ar) { ar << MIntRect(1, 2, 3, 4) << MIntPoint(-1, 5); });
    // Six 32-bit values, low byte first, with no tag or count between them, so loading must follow
    // the same order.
    EXPECT_EQ(hexBytes(bytes), "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 FF FF FF FF 05 00 00 00");
    MIntRect r;
    MIntPoint p;
    loadWith(bytes, [&](CArchive& ar) { ar >> r >> p; });
    EXPECT_EQ(r, MIntRect(1, 2, 3, 4));
    EXPECT_EQ(p, MIntPoint(-1, 5));
    MIntPoint q(QPoint(2, 3));
    q += MIntPoint(1, 1);
    EXPECT_EQ(q.toQPointF(), QPointF(3, 4));
}

}  // namespace smallvalues_test
