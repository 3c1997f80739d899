// Tables: the cell model with its setters and border rules, row and column
// metrics, and the layout into one shape of cell labels and border segments
// at the chosen anchor. Cell extents are set directly where a test is about
// the arithmetic of the layout, so that no font width enters the numbers;
// the tests that lay out real text derive their figures from measured cells.

#include "mathtesting.h"

#include "../util/paintingtesting.h"

#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mtable.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Lets failing expectations show an extent as numbers; it stands beside
// the extent's own namespace, where GoogleTest looks for it.
static void PrintTo(const MTextExtent& e, std::ostream* os)
{
    *os << e.toString().constData();
}

namespace mtable_test {

namespace {

// Outside the four anchor modes: the layout stays where it was built, the
// top edge on y = 0.
constexpr int kNoAnchor = 0;

MMathList letter(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

// An entry whose measured extent is given instead of measured.
MTableEntry* sizedEntry(MTable& table, int r, int c, const MTextExtent& extent, int padding = 0)
{
    table.ensureSize(r + 1, c + 1);
    MTableEntry* entry = table.entryAt(r, c);
    entry->extent = extent;
    entry->padding.set(padding, padding, padding, padding);
    return entry;
}

MShape* cellShape(const MShape& table, int index)
{
    return dynamic_cast<MShape*>(table.elementAt(index));
}

const MLabel* cellLabel(const MShape& table, int index)
{
    const MShape* cell = cellShape(table, index);
    return cell ? dynamic_cast<const MLabel*>(cell->elementAt(cell->elementCount() - 1)) : nullptr;
}

std::vector<const MSimpleLineSegment*> segmentsOf(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> out;
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(i)))
            out.push_back(segment);
    }
    return out;
}

} // namespace

// ---- model -------------------------------------------------------------------------

TEST(MTableTest, NewEntriesArePaddedLeftAlignedUnfilledAndBorderless)
{
    MTable table;
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.anchorMode(), kTableAnchorFirstRow);
    ASSERT_NE(table.setEntry(0, 0, letter("x")), nullptr);
    const MTableEntry* e = table.entryAt(0, 0);
    EXPECT_EQ(e->padding, MIntRect(36, 36, 36, 36));
    EXPECT_EQ(e->verticalAlignment, 1);
    EXPECT_EQ(e->horizontalAlignment, 1);
    EXPECT_EQ(e->background, 0xFFFFFF);
    for (const MElementStyle* side : { &e->border.left, &e->border.right, &e->border.top, &e->border.bottom }) {
        EXPECT_EQ(side->width(), 0);
        EXPECT_EQ(side->color(), 0);
        EXPECT_EQ(side->alpha(), 255);
        EXPECT_EQ(side->lineStyle(), 0);
    }
    // The content is measured when it is set.
    EXPECT_EQ(e->extent, letter("x").measure(nullptr));
    EXPECT_GT(e->extent.width(), 0);

    // A table whose borders were never set draws no line.
    std::unique_ptr<MShape> shape(table.buildShape());
    ASSERT_TRUE(shape);
    EXPECT_TRUE(segmentsOf(*shape).empty());
}

TEST(MTableTest, SetEntryGrowsEveryRowAndRefusesNegativeCells)
{
    MTable table;
    EXPECT_EQ(table.setEntry(-1, 0, letter("x")), nullptr);
    EXPECT_EQ(table.setEntry(0, -1, letter("x")), nullptr);
    EXPECT_EQ(table.rowCount(), 0);

    ASSERT_NE(table.setEntry(2, 3, letter("y")), nullptr);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 4);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(table.row(r).count(), 4) << r;
        EXPECT_NE(table.entryAt(r, 3), nullptr);
    }
    EXPECT_EQ(table.entryAt(2, 3)->content.toSourceText(), letter("y").toSourceText());
    EXPECT_EQ(table.entryAt(3, 0), nullptr);
    EXPECT_EQ(table.entryAt(0, 4), nullptr);
    EXPECT_EQ(table.row(7).count(), 0);
}

TEST(MTableTest, RowsAndColumnsAreViewsOntoTheTablesEntries)
{
    MTable table;
    table.setEntry(0, 2, letter("a"));
    table.setEntry(1, 0, letter("b"));
    {
        MTableColumn column = table.column(1);
        EXPECT_EQ(column.ownsEntries, 0);
        EXPECT_EQ(column.count(), 2);
        column.setRightPadding(5);
        MTableRow row = table.row(1);
        EXPECT_EQ(row.ownsEntries, 0);
        row.setTopPadding(7);
        row.setBackgroundColor(0xFAE6E6);
        MTableColumn copy(column);
        EXPECT_EQ(copy.ownsEntries, 0);
        EXPECT_EQ(copy.entryAt(0), column.entryAt(0));
    }
    // The views are gone; the entries stay and carry the changes.
    EXPECT_EQ(table.entryAt(0, 1)->padding, MIntRect(36, 36, 5, 36));
    EXPECT_EQ(table.entryAt(1, 1)->padding, MIntRect(36, 7, 5, 36));
    EXPECT_EQ(table.entryAt(1, 0)->background, 0xFAE6E6);
    EXPECT_EQ(table.entryAt(0, 0)->background, 0xFFFFFF);

    // A view does not grow (it could not free what it made).
    MTableRow view = table.row(0);
    view.ensureEntries(9);
    EXPECT_EQ(view.count(), 3);
    EXPECT_EQ(table.row(0).count(), 3);

    // A column view gives short rows the entries it needs.
    MTable ragged;
    ragged.setEntry(0, 0, letter("a"));
    ragged.setEntry(1, 2, letter("b"));
    ragged.entryAt(0, 0)->padding.set(0, 0, 0, 0);
    MTableRow first = ragged.row(0);
    EXPECT_EQ(first.count(), 3); // ensureSize gave every row three entries
    EXPECT_EQ(ragged.column(5).count(), 2);
    EXPECT_EQ(ragged.row(0).count(), 6);
}

TEST(MTableTest, TableWideSettersReachEveryEntry)
{
    MTable table;
    table.setEntry(1, 1, letter("x"));
    table.setPadding(1, 2, 3, 4);
    table.setCellAlignment(3);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(table.entryAt(r, c)->padding, MIntRect(1, 2, 3, 4));
            EXPECT_EQ(table.entryAt(r, c)->horizontalAlignment, 3);
        }
    }
    MTableRow row = table.row(0);
    row.setLeftPadding(9);
    row.setBottomPadding(8);
    EXPECT_EQ(table.entryAt(0, 1)->padding, MIntRect(9, 2, 3, 8));
    EXPECT_EQ(table.entryAt(1, 1)->padding, MIntRect(1, 2, 3, 4));
}

TEST(MTableTest, BorderSettersChooseTheSideOfTheLine)
{
    const MElementStyle style(0x0000FF, 15, 0);
    MTable table;
    table.ensureSize(2, 3);

    // Row line 0 is the top of the first row; the row count is the bottom
    // line, kept in the last row's bottoms; the count is cut at the edge.
    table.setHorizontalBorder(1, 0, 10, style);
    table.setHorizontalBorder(0, 2, 1, style);
    EXPECT_EQ(table.entryAt(0, 0)->border.top.width(), 0);
    EXPECT_EQ(table.entryAt(0, 1)->border.top, style);
    EXPECT_EQ(table.entryAt(0, 2)->border.top, style);
    EXPECT_EQ(table.entryAt(1, 0)->border.bottom, style);
    EXPECT_EQ(table.entryAt(1, 1)->border.bottom.width(), 0);
    EXPECT_EQ(table.entryAt(1, 0)->border.top.width(), 0);

    // Column line c is the left of column c; the column count is the right edge.
    table.setVerticalBorder(1, 1, 5, style);
    table.setVerticalBorder(3, 0, 2, style);
    EXPECT_EQ(table.entryAt(1, 1)->border.left, style);
    EXPECT_EQ(table.entryAt(0, 1)->border.left.width(), 0);
    EXPECT_EQ(table.entryAt(0, 2)->border.right, style);
    EXPECT_EQ(table.entryAt(1, 2)->border.right, style);

    // Guards: nothing happens for negative starts or counts below 1.
    MTable guarded;
    guarded.ensureSize(1, 1);
    guarded.setHorizontalBorder(-1, 0, 1, style);
    guarded.setHorizontalBorder(0, -1, 1, style);
    guarded.setHorizontalBorder(0, 0, 0, style);
    guarded.setVerticalBorder(0, 0, -2, style);
    guarded.setVerticalBorder(5, 0, 1, style); // a line beyond the edge: no cell
    const MTableEntry* e = guarded.entryAt(0, 0);
    EXPECT_EQ(e->border.top.width() + e->border.left.width() + e->border.right.width(), 0);

    MTable all;
    all.ensureSize(2, 2);
    all.setAllBorders(style);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const MTableEntryBorder& b = all.entryAt(r, c)->border;
            EXPECT_EQ(b.top, style);
            EXPECT_EQ(b.left, style);
            EXPECT_EQ(b.bottom.width(), r == 1 ? 15 : 0);
            EXPECT_EQ(b.right.width(), c == 1 ? 15 : 0);
        }
    }
}

TEST(MTableTest, TheWiderSideOfALineWinsAndTiesGoToTheLaterCell)
{
    struct Case
    {
        int earlierWidth; // the left cell's right, or the upper cell's bottom
        int laterWidth;   // the right cell's left, or the lower cell's top
        int expectedColour;
    };
    const int earlier = 0x111111;
    const int later = 0x222222;
    const Case cases[] = { { 3, 2, earlier }, { 2, 2, later }, { 2, 3, later }, { 0, 0, later } };
    for (const Case& c : cases) {
        MTable table;
        table.ensureSize(2, 2);
        table.entryAt(0, 0)->border.right = MElementStyle(earlier, c.earlierWidth, 0);
        table.entryAt(0, 1)->border.left = MElementStyle(later, c.laterWidth, 0);
        table.entryAt(0, 0)->border.bottom = MElementStyle(earlier, c.earlierWidth, 0);
        table.entryAt(1, 0)->border.top = MElementStyle(later, c.laterWidth, 0);
        EXPECT_EQ(table.getVerticalBorder(0, 1).color(), c.expectedColour) << c.earlierWidth << "/" << c.laterWidth;
        EXPECT_EQ(table.getHorizontalBorder(1, 0).color(), c.expectedColour) << c.earlierWidth << "/" << c.laterWidth;
    }
    // At the edges only one cell exists; outside the table neither does.
    MTable table;
    table.ensureSize(1, 1);
    table.entryAt(0, 0)->border.right = MElementStyle(earlier, 4, 0);
    table.entryAt(0, 0)->border.top = MElementStyle(later, 6, 0);
    EXPECT_EQ(table.getVerticalBorder(0, 1).width(), 4);
    EXPECT_EQ(table.getHorizontalBorder(0, 0).width(), 6);
    EXPECT_EQ(table.getVerticalBorder(3, 3), MElementStyle(0, 0, 0));
}

TEST(MTableTest, RowExtentSharesTheRoomOfCellsOffTheBaseline)
{
    struct Case
    {
        MTextExtent baseline;
        MTextExtent other;
        int otherAlignment;
        MTextExtent expected;
    };
    const Case cases[] = {
        // A centred cell 300 high over baseline cells of 200 with depth 50.
        { { 10, 200, 50 }, { 10, 300, 0 }, 2, { 0, 300, 100 } },
        // An odd remainder: the depth takes the smaller half.
        { { 10, 200, 50 }, { 10, 301, 0 }, 4, { 0, 301, 100 } },
        // A lower cell off the baseline changes nothing.
        { { 10, 200, 50 }, { 10, 120, 30 }, 3, { 0, 200, 50 } },
        // On the baseline both combine: ascent and depth each the larger.
        { { 10, 200, 50 }, { 10, 150, 80 }, 1, { 0, 230, 80 } },
    };
    for (const Case& c : cases) {
        MTable table;
        sizedEntry(table, 0, 0, c.baseline);
        sizedEntry(table, 0, 1, c.other)->verticalAlignment = c.otherAlignment;
        EXPECT_EQ(table.row(0).extent(), c.expected) << c.otherAlignment << " " << c.other.height();
    }
    // Paddings count: the height grows by top and bottom, the depth by bottom.
    MTable padded;
    MTableEntry* e = sizedEntry(padded, 0, 0, MTextExtent(50, 200, 40));
    e->padding.set(1, 2, 3, 4);
    EXPECT_EQ(e->paddedExtent(), MTextExtent(54, 206, 44));
    EXPECT_EQ(padded.row(0).extent(), MTextExtent(0, 206, 44));
    EXPECT_EQ(padded.column(0).width(), 54);
    EXPECT_EQ(MTableColumn().width(), 0);
}

TEST(MTableTest, MeasureEntriesRefreshesTheCachedExtents)
{
    MTable table;
    table.setEntry(0, 0, letter("x"));
    MTableEntry* e = table.entryAt(0, 0);
    e->content = letter("xxxx");
    const MTextExtent stale = e->extent;
    table.column(0).measureEntries();
    EXPECT_EQ(e->extent, letter("xxxx").measure(nullptr));
    EXPECT_GT(e->extent.width(), stale.width());
}

// ---- layout ------------------------------------------------------------------------

TEST(MTableLayoutTest, AnEmptyTableGivesNoShapeAndSaysSo)
{
    MTable table;
    EXPECT_EQ(table.buildShape(), nullptr);
    MMathList out(MMathObject("old"));
    table.toMathList(out);
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out.at(0)->type(), kMathObjectText);
    EXPECT_EQ(out.at(0)->toText(), CString("<Table Empty>"));
}

TEST(MTableLayoutTest, HorizontalAlignmentPlacesTheContentInItsColumn)
{
    struct Case
    {
        int alignment;
        int left;
        int right;
        int expectedX;
    };
    // The column is 101 wide (set by another cell); the content is 50 wide.
    const Case cases[] = {
        { 2, 0, 0, 25 },   // centred: the odd remainder truncates
        { 1, 0, 0, 0 },    // left
        { 3, 0, 0, 51 },   // right
        { 2, 10, 20, 20 }, // centred between the paddings: 10 + 21 / 2
        { 1, 10, 20, 10 },
        { 3, 10, 20, 31 },
    };
    for (const Case& c : cases) {
        MTable table;
        table.setAnchorMode(kNoAnchor);
        sizedEntry(table, 0, 0, MTextExtent(101, 100, 20));
        MTableEntry* e = sizedEntry(table, 1, 0, MTextExtent(50, 100, 20));
        e->horizontalAlignment = c.alignment;
        e->padding.left = c.left;
        e->padding.right = c.right;
        std::unique_ptr<MShape> shape(table.buildShape());
        ASSERT_TRUE(shape);
        const MLabel* label = cellLabel(*shape, 1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->position().x, c.expectedX) << c.alignment << " " << c.left << "/" << c.right;
        EXPECT_EQ(label->anchor(), 9);
    }
}

TEST(MTableLayoutTest, VerticalAlignmentPlacesTheContentInItsRow)
{
    struct Case
    {
        int alignment;
        double expectedTop;
    };
    // The row is 300 high with depth 100 (from the first cell); the second
    // cell's content is 100 high with depth 20; paddings 0.
    const Case cases[] = {
        { 3, 0 },    // top
        { 2, -100 }, // centred: (300 - 100) / 2 below the top
        { 4, -200 }, // bottom: its bottom on the row's bottom
        { 1, -120 }, // baseline: ascent 80 above the row's baseline at -200
    };
    for (const Case& c : cases) {
        MTable table;
        table.setAnchorMode(kNoAnchor);
        sizedEntry(table, 0, 0, MTextExtent(10, 300, 100));
        sizedEntry(table, 0, 1, MTextExtent(10, 100, 20))->verticalAlignment = c.alignment;
        std::unique_ptr<MShape> shape(table.buildShape());
        ASSERT_TRUE(shape);
        const MLabel* label = cellLabel(*shape, 1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->position().y, c.expectedTop) << c.alignment;
        EXPECT_EQ(label->position().x, 10);
    }
}

TEST(MTableLayoutTest, TwoByTwoGridWithBordersCoversItsCorners)
{
    MTable table;
    table.setAnchorMode(kNoAnchor);
    const char* letters[2][2] = { { "a", "b" }, { "c", "d" } };
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c)
            table.setEntry(r, c, letter(letters[r][c]));
    }
    table.setAllBorders(MElementStyle(0, 10, 0));
    std::unique_ptr<MShape> shape(table.buildShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->layoutMode(), 3);

    int w[2];
    for (int c = 0; c < 2; ++c)
        w[c] = 72 + std::max(letter(letters[0][c]).measure(nullptr).width(), letter(letters[1][c]).measure(nullptr).width());
    const int h0 = table.row(0).extent().height();
    const int h1 = table.row(1).extent().height();

    // Drawing order: the four cells, six horizontal, then six vertical segments.
    ASSERT_EQ(shape->elementCount(), 16);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(dynamic_cast<const MShape*>(shape->elementAt(i)), nullptr) << i;
    const std::vector<const MSimpleLineSegment*> s = segmentsOf(*shape);
    ASSERT_EQ(s.size(), 12u);
    struct Line
    {
        double x1, y1, x2, y2;
    };
    const Line expected[] = {
        // Top line of row 0, top line of row 1, then the bottom line.
        { 0, 0, double(w[0]), 0 },
        { double(w[0]), 0, double(w[0] + w[1]), 0 },
        { 0, double(-h0), double(w[0]), double(-h0) },
        { double(w[0]), double(-h0), double(w[0] + w[1]), double(-h0) },
        { 0, double(-h0 - h1), double(w[0]), double(-h0 - h1) },
        { double(w[0]), double(-h0 - h1), double(w[0] + w[1]), double(-h0 - h1) },
        // Row 0: left, inner and right lines reach 5 above the top and meet
        // row 1's without extension.
        { 0, 5, 0, double(-h0) },
        { double(w[0]), 5, double(w[0]), double(-h0) },
        { double(w[0] + w[1]), 5, double(w[0] + w[1]), double(-h0) },
        // Row 1: they reach 5 below the bottom line.
        { 0, double(-h0), 0, double(-h0 - h1 - 5) },
        { double(w[0]), double(-h0), double(w[0]), double(-h0 - h1 - 5) },
        { double(w[0] + w[1]), double(-h0), double(w[0] + w[1]), double(-h0 - h1 - 5) },
    };
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i]->startPoint().x, expected[i].x1) << i;
        EXPECT_EQ(s[i]->startPoint().y, expected[i].y1) << i;
        EXPECT_EQ(s[i]->endPoint().x, expected[i].x2) << i;
        EXPECT_EQ(s[i]->endPoint().y, expected[i].y2) << i;
        EXPECT_EQ(s[i]->style().width(), 10) << i;
    }
}

TEST(MTableLayoutTest, MixedBorderWidthsExtendByHalfTheWiderCrossingLine)
{
    MTable table;
    table.setAnchorMode(kNoAnchor);
    sizedEntry(table, 0, 0, MTextExtent(100, 100, 20));
    sizedEntry(table, 0, 1, MTextExtent(100, 100, 20));
    table.setVerticalBorder(1, 0, 1, MElementStyle(0, 4, 0));
    table.setHorizontalBorder(0, 0, 1, MElementStyle(0, 9, 0)); // above the left cell
    table.setHorizontalBorder(1, 0, 1, MElementStyle(0, 6, 0)); // above the right cell
    table.setHorizontalBorder(1, 1, 1, MElementStyle(0, 2, 0)); // under the right cell
    std::unique_ptr<MShape> shape(table.buildShape());
    const std::vector<const MSimpleLineSegment*> s = segmentsOf(*shape);
    ASSERT_EQ(s.size(), 4u);
    const MSimpleLineSegment* inner = s.back();
    EXPECT_EQ(inner->startPoint().x, 100);
    EXPECT_EQ(inner->startPoint().y, 4);    // max(9, 6) / 2
    EXPECT_EQ(inner->endPoint().y, -100 - 1); // max(0, 2) / 2
    EXPECT_EQ(inner->style().width(), 4);
}

TEST(MTableLayoutTest, AnchorModesMoveTheTableToTheBaseline)
{
    MTable probe;
    probe.setEntry(0, 0, letter("x"));
    const int letterAscent = letter("x").measure(nullptr).ascent();
    struct Case
    {
        int mode;
        int firstRowAscent;
        int totalHeight;
        int expectedShift;
    };
    const Case cases[] = {
        { -40, 300, 500, 300 }, // the first row's baseline on y = 0
        { -30, 300, 500, 500 }, // the bottom line on y = 0
        { -20, 300, 501, 250 }, // the middle, truncated
        { -50, 300, 500, letterAscent * 11 / 30 + 250 },
        { kNoAnchor, 300, 500, 0 },
        { -45, 300, 500, 0 },
    };
    for (const Case& c : cases) {
        MTable table;
        table.setAnchorMode(c.mode);
        sizedEntry(table, 0, 0, MTextExtent(10, c.firstRowAscent + 20, 20));
        sizedEntry(table, 1, 0, MTextExtent(10, c.totalHeight - c.firstRowAscent - 20, 0));
        table.setAllBorders(MElementStyle(0, 1, 0));
        std::unique_ptr<MShape> shape(table.buildShape());
        const std::vector<const MSimpleLineSegment*> s = segmentsOf(*shape);
        ASSERT_GE(s.size(), 3u);
        EXPECT_EQ(s[0]->startPoint().y, c.expectedShift) << c.mode;                 // the top line
        EXPECT_EQ(s[2]->startPoint().y, c.expectedShift - c.totalHeight) << c.mode; // the bottom line
    }
}

TEST(MTableLayoutTest, ABackgroundIsFilledUnderTheContent)
{
    MTable table;
    table.setAnchorMode(kNoAnchor);
    sizedEntry(table, 0, 0, MTextExtent(100, 80, 20))->background = 0xFAE6E6;
    sizedEntry(table, 0, 1, MTextExtent(40, 80, 20));
    table.entryAt(0, 0)->name = "cell";
    std::unique_ptr<MShape> shape(table.buildShape());
    const MShape* filled = cellShape(*shape, 0);
    const MShape* white = cellShape(*shape, 1);
    ASSERT_TRUE(filled && white);
    EXPECT_EQ(filled->name(), CString("cell"));
    ASSERT_EQ(filled->elementCount(), 2);
    const auto* fill = dynamic_cast<const MSimplePolygon*>(filled->elementAt(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_NE(dynamic_cast<const MLabel*>(filled->elementAt(1)), nullptr);
    EXPECT_EQ(fill->filled(), 1);
    EXPECT_EQ(fill->style().color(), 0xFAE6E6);
    EXPECT_EQ(fill->style().alpha(), 255);
    EXPECT_EQ(fill->style().width(), 0);
    ASSERT_EQ(fill->rawPointCount(), 4);
    const double corners[4][2] = { { 0, 0 }, { 100, 0 }, { 100, -80 }, { 0, -80 } };
    for (int i = 0; i < 4; ++i) {
        MPoint corner;
        ASSERT_TRUE(fill->pointAt(i, corner));
        EXPECT_EQ(corner.x, corners[i][0]) << i;
        EXPECT_EQ(corner.y, corners[i][1]) << i;
    }
    ASSERT_EQ(white->elementCount(), 1);
    EXPECT_NE(dynamic_cast<const MLabel*>(white->elementAt(0)), nullptr);
}

TEST(MTableLayoutTest, ShortRowsGetDefaultCells)
{
    MTable table;
    table.setEntry(0, 2, letter("a"));
    table.ensureSize(2, 0);
    ASSERT_EQ(table.row(1).count(), 0);
    std::unique_ptr<MShape> shape(table.buildShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(table.row(1).count(), 3);
    EXPECT_EQ(shape->elementCount(), 6); // six cells, no borders
}

TEST(MTableLayoutTest, TheMathListHoldsTheShapeOnItsOwnBaseline)
{
    MTable table;
    table.setEntry(0, 0, letter("x"));
    table.setEntry(1, 0, letter("y"));
    table.setAllBorders(MElementStyle(0, 10, 0));
    MMathList list;
    table.toMathList(list);
    ASSERT_EQ(list.count(), 1);
    ASSERT_EQ(list.at(0)->type(), kMathObjectShape);
    const auto* shape = static_cast<const MShape*>(list.at(0)->getObject());
    EXPECT_EQ(shape->layoutMode(), 3);
    EXPECT_TRUE(list.containsShape());

    // The first row's baseline is the line's baseline, so the bounds reach
    // the first row's ascent plus half the top border; the extent holds the
    // ink, the borders' pens a twip past the bounds besides.
    const MIntRect b = shape->bounds();
    const MIntRect ink = shape->inkBounds();
    const MTextExtent extent = list.measure(nullptr);
    EXPECT_EQ(b.top, table.row(0).extent().ascent() + 5);
    EXPECT_EQ(ink.top, b.top + 1);
    EXPECT_EQ(extent.width(), ink.right - ink.left + 1);
    EXPECT_EQ(extent.height(), ink.top - ink.bottom + 1);
    EXPECT_EQ(extent.depth(), -ink.bottom);
}

TEST(MTableLayoutTest, PaintingDrawsFillsBordersAndContentWhereTheLayoutPutsThem)
{
    constexpr int kTwipsPerPixel = 15;
    const MIntPoint drawAt(300, -1500);
    MTable table;
    table.setEntry(0, 0, letter("x"));
    table.setEntry(0, 1, letter("y"));
    table.entryAt(0, 1)->background = 0x00FF00;
    table.setAllBorders(MElementStyle(0, 30, 0));
    MMathList list;
    table.toMathList(list);
    const auto* shape = static_cast<const MShape*>(list.at(0)->getObject());
    // The line holds the figure's ink, its left edge at the pen.
    const MIntRect b = shape->inkBounds();
    const int w0 = table.column(0).width();
    const int w1 = table.column(1).width();
    const int ascent = table.row(0).extent().ascent();
    const int height = table.row(0).extent().height();

    TwipsCanvas canvas(400, 200);
    MIntPoint pen = drawAt;
    const MTextExtent extent = list.draw(canvas.get(), pen, 0);
    EXPECT_EQ(pen.x, drawAt.x + extent.width());
    const QImage& image = canvas.finish();
    auto pixel = [&](int x, int y) { return image.pixel((drawAt.x - b.left + x) / kTwipsPerPixel, -(drawAt.y + y) / kTwipsPerPixel); };
    auto dark = [&](int x, int y) { return qGray(pixel(x, y)) < 100; };

    // The top and bottom lines, the outer and inner vertical lines.
    EXPECT_TRUE(dark(w0 / 2, ascent));
    EXPECT_TRUE(dark(w0 / 2, ascent - height));
    EXPECT_TRUE(dark(0, ascent - height / 2));
    EXPECT_TRUE(dark(w0, ascent - height / 2));
    EXPECT_TRUE(dark(w0 + w1, ascent - height / 2));
    // Inside the cells: white in the first, the fill in the second (away
    // from the letter, which is drawn over the fill).
    EXPECT_EQ(QColor(pixel(w0 / 2, ascent - 60)), QColor(Qt::white));
    EXPECT_EQ(QColor(pixel(w0 + 60, ascent - 60)), QColor(0, 255, 0));
    // Some ink of each letter lies on the row's baseline band.
    int ink[2] = { 0, 0 };
    for (int c = 0; c < 2; ++c) {
        for (int x = (c ? w0 : 0) + 45; x < (c ? w0 + w1 : w0) - 45; x += kTwipsPerPixel) {
            for (int y = 30; y < 200; y += kTwipsPerPixel)
                ink[c] += dark(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(ink[0], 0);
    EXPECT_GT(ink[1], 0);
}

}  // namespace mtable_test
