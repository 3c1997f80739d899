// The page cursor: column widths, placing blocks beside, below and on new
// pages (equal values fit), the probes that do not move it, and the
// fractional page count.

#include "questions/mpagecursor.h"

#include <gtest/gtest.h>

namespace mpagecursor_test {

namespace {

// A page whose content area is 10080 wide and 14400 high: x from 1080 to
// 11160, y from -720 down to the floor at -15120.
MPageCursor letterCursor()
{
    MPageCursor cursor;
    EXPECT_TRUE(cursor.setPage(QSize(12240, 15840), MIntRect(1080, 720, 1080, 720)));
    return cursor;
}

struct Place
{
    MIntPoint position;
    int width;
    int opened;
};

Place place(MPageCursor& cursor, int width, int height, int mode)
{
    QSize size(width, height);
    Place result{};
    result.opened = cursor.placeBlock(size, result.position, MColumnMode(mode));
    result.width = size.width();
    return result;
}

} // namespace

TEST(PageCursorTest, DefaultAndChosenPages)
{
    MPageCursor cursor;
    cursor.newPage();
    cursor.setDefaultPage();
    EXPECT_EQ(cursor.pageWidth(), 11520);
    EXPECT_EQ(cursor.pageHeight(), 15120);
    EXPECT_EQ(cursor.leftMargin(), 720);
    EXPECT_EQ(cursor.topMargin(), 720);
    EXPECT_EQ(cursor.rightMargin(), 720);
    EXPECT_EQ(cursor.bottomMargin(), 720);
    EXPECT_EQ(cursor.currentPage(), 1);
    EXPECT_EQ(cursor.rowTop(), -720);
    EXPECT_EQ(cursor.lowest(), -720);
    EXPECT_EQ(cursor.x(), 720);

    ASSERT_TRUE(cursor.setPage(QSize(12240, 15840), MIntRect(100, 200, 300, 400)));
    EXPECT_EQ(cursor.rowTop(), -200);
    EXPECT_EQ(cursor.lowest(), -200);
    EXPECT_EQ(cursor.x(), 100);
    EXPECT_EQ(cursor.floor(), 400 - 15840);

    // A negative size is refused and changes nothing; an empty one is a page.
    for (const QSize& size : { QSize(-1, 15840), QSize(12240, -1) }) {
        EXPECT_FALSE(cursor.setPage(size, MIntRect(0, 0, 0, 0)));
        EXPECT_EQ(cursor.pageWidth(), 12240);
        EXPECT_EQ(cursor.x(), 100);
    }
    EXPECT_TRUE(cursor.setPage(QSize(0, 0), MIntRect(0, 0, 0, 0)));

    // Values no real page has (a damaged file) are bounded to 100 inches, so
    // that the layout's sums stay in range.
    ASSERT_TRUE(cursor.setPage(QSize(INT32_MAX, 15840), MIntRect(INT32_MIN, INT32_MAX, -5, INT32_MAX)));
    EXPECT_EQ(cursor.pageWidth(), 144000);
    EXPECT_EQ(cursor.leftMargin(), -144000);
    EXPECT_EQ(cursor.topMargin(), 144000);
    EXPECT_EQ(cursor.rightMargin(), -5);
    EXPECT_EQ(cursor.contentWidth(), 144000 + 144000 + 5);
    QSize block(0, 100);
    MIntPoint at;
    EXPECT_EQ(cursor.placeBlock(block, at, MColumnMode::OwnWidth), 1) << "no content height: every block opens a page";
}

TEST(PageCursorTest, ColumnWidthByMode)
{
    struct Case
    {
        int mode;
        int blockWidth;
        int column;
    };
    const Case cases[] = {
        { 0, 0, 5040 },      // 10080 / 4320 = 2 columns
        { 0, -50, 5040 },    // no width of its own counts as 4320
        { 0, 3000, 3360 },   // three columns
        { 0, 20000, 10080 }, // wider than the content: one column
        { 0, 10080, 10080 },
        { 1, 100, 10080 },
        { 2, 100, 5040 },
        { 3, 100, 3360 },
        { 7, 2500, 2520 }, // other modes behave as 0: four columns
    };
    for (const Case& c : cases) {
        MPageCursor cursor = letterCursor();
        EXPECT_EQ(place(cursor, c.blockWidth, 100, c.mode).width, c.column) << c.mode << " " << c.blockWidth;
    }
    // Odd content widths truncate.
    MPageCursor odd;
    odd.setPage(QSize(10001, 15840), MIntRect(0, 0, 0, 0));
    EXPECT_EQ(place(odd, 0, 100, 2).width, 5000);
    EXPECT_EQ(place(odd, 0, 100, 3).width, 3333);
}

TEST(PageCursorTest, BlocksGoBesideThenBelowThenOnANewPage)
{
    MPageCursor cursor = letterCursor();
    Place a = place(cursor, 0, 1000, 0);
    EXPECT_EQ(a.position, MIntPoint(1080, -720));
    Place b = place(cursor, 0, 3000, 0);
    EXPECT_EQ(b.position, MIntPoint(1080 + 5040, -720)) << "its right edge lands on the right margin and stays";
    EXPECT_EQ(cursor.lowest(), -3720);
    Place c = place(cursor, 0, 500, 0);
    EXPECT_EQ(c.position, MIntPoint(1080, -3720)) << "the next row starts at the lowest block";
    EXPECT_EQ(cursor.rowTop(), -3720);
    EXPECT_EQ(cursor.x(), 1080 + 5040);
    EXPECT_EQ(c.opened, 0);

    // A full-width block in mode 1 does not fit beside, so it opens a row.
    Place d = place(cursor, 0, 200, 1);
    EXPECT_EQ(d.position, MIntPoint(1080, -4220));
    EXPECT_EQ(cursor.lowest(), -4420);
}

TEST(PageCursorTest, EqualValuesFitAtTheFloor)
{
    // Beside: exactly as tall as the space down to the floor stays; one twip
    // more opens a new page without trying a new row.
    for (int extra : { 0, 1 }) {
        MPageCursor cursor = letterCursor();
        place(cursor, 0, 100, 0);
        const Place beside = place(cursor, 0, 14400 + extra, 0);
        EXPECT_EQ(beside.opened, extra) << extra;
        EXPECT_EQ(cursor.currentPage(), 1 + extra);
        EXPECT_EQ(beside.position, extra ? MIntPoint(1080, -720) : MIntPoint(6120, -720));
        EXPECT_EQ(cursor.lowest(), extra ? -720 - 14401 : -15120);
    }
    // Below: a block that does not fit beside goes to a new row when its
    // bottom reaches the floor at most, else to a new page.
    for (int extra : { 0, 1 }) {
        MPageCursor cursor = letterCursor();
        place(cursor, 0, 4400, 1);
        const Place below = place(cursor, 0, 10000 + extra, 1);
        EXPECT_EQ(below.opened, extra) << extra;
        EXPECT_EQ(below.position, extra ? MIntPoint(1080, -720) : MIntPoint(1080, -5120));
        EXPECT_EQ(cursor.x(), 1080 + 10080);
    }
}

TEST(PageCursorTest, ABlockTallerThanThePageRunsPastTheFloor)
{
    MPageCursor cursor = letterCursor();
    place(cursor, 0, 100, 1);
    const Place tall = place(cursor, 0, 20000, 1);
    EXPECT_EQ(tall.opened, 1);
    EXPECT_EQ(tall.position, MIntPoint(1080, -720));
    EXPECT_EQ(cursor.lowest(), -20720);
    EXPECT_EQ(cursor.rowTop(), -720);
    // Whatever follows goes to the next page again.
    EXPECT_EQ(place(cursor, 0, 100, 1).opened, 1);
    EXPECT_EQ(cursor.currentPage(), 3);
}

TEST(PageCursorTest, ProbesLeaveTheCursorWhereItIs)
{
    MPageCursor cursor = letterCursor();
    place(cursor, 0, 14000, 0);
    const MPageCursor before = cursor;
    auto unchanged = [&] {
        EXPECT_EQ(cursor.currentPage(), before.currentPage());
        EXPECT_EQ(cursor.rowTop(), before.rowTop());
        EXPECT_EQ(cursor.lowest(), before.lowest());
        EXPECT_EQ(cursor.x(), before.x());
    };
    QSize fits(0, 400);
    EXPECT_TRUE(cursor.fitsOnPage(fits, MColumnMode::OwnWidth));
    EXPECT_EQ(fits.width(), 5040) << "the size still takes the column width";
    unchanged();
    QSize tooTall(0, 14401);
    EXPECT_FALSE(cursor.fitsOnPage(tooTall, MColumnMode::OwnWidth));
    unchanged();

    // The probe of height 180 still fits beside; a full-width block does not.
    EXPECT_FALSE(cursor.needsNewRow());
    const QSize wide(10080, 100);
    EXPECT_FALSE(cursor.staysInRow(&wide));
    const QSize narrow(5040, 100);
    EXPECT_TRUE(cursor.staysInRow(&narrow));
    unchanged();
    place(cursor, 0, 100, 0);
    EXPECT_TRUE(cursor.needsNewRow()) << "the row is full";
}

TEST(PageCursorTest, FractionalPages)
{
    MPageCursor cursor = letterCursor();
    EXPECT_DOUBLE_EQ(cursor.fractionalPages(), 0.0);
    place(cursor, 0, 7200, 1);
    EXPECT_DOUBLE_EQ(cursor.fractionalPages(), 0.5);
    cursor.newPage();
    EXPECT_DOUBLE_EQ(cursor.fractionalPages(), 1.0);
    EXPECT_EQ(cursor.x(), 1080);
    place(cursor, 0, 3600, 1);
    EXPECT_DOUBLE_EQ(cursor.fractionalPages(), 1.25);

    // Margins that leave no content height count pages without dividing by zero.
    MPageCursor flat;
    flat.setPage(QSize(12240, 1440), MIntRect(720, 720, 720, 720));
    EXPECT_DOUBLE_EQ(flat.fractionalPages(), 0.0);
    place(flat, 0, 100, 1);
    EXPECT_DOUBLE_EQ(flat.fractionalPages(), 2.0) << "the block opened page 2 and uses it";

    cursor.invalidate();
    EXPECT_EQ(cursor.pageWidth(), 0);
    EXPECT_EQ(cursor.pageHeight(), 0);
    EXPECT_EQ(cursor.rowTop(), -1);
    EXPECT_EQ(cursor.lowest(), -1);
    EXPECT_EQ(cursor.x(), -1);
}

}  // namespace mpagecursor_test
