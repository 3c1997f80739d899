/*
 * Checks how copies of a graph are placed on a printed page: the orientation, the choice of
 * printable rectangle, then the grid of origins. Rectangles are in inches, while extents, page
 * sizes and origins count 1440 units to the inch. An origin lies on a copy's baseline and y falls
 * down the page, so each expected y takes the ascent off the copy's top edge.
 */
#include "customquestions/mgraphpaperlayout.h"

#include <gtest/gtest.h>

TEST(GraphPaperLayoutTest, LandscapeOnlyForWideLowGraphs)
{
    // Both limits are strict: the width must exceed 11520 (8 inches) and the height must stay
    // below it, so 11521 x 11519 turns the page and 12000 x 11520 does not.
    const struct {
        int w, h;
        bool landscape;
    } cases[] = {
        {11521, 11519, true}, {20000, 2000, true}, {11520, 2000, false},
        {12000, 11520, false}, {2000, 20000, false}, {0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(graphPaperWantsLandscape(MTextExtent(c.w, c.h, 0)), c.landscape) << c.w << " x " << c.h;
}

TEST(GraphPaperLayoutTest, TrustsThePaintedRectangleThenTheFirstThenAGenericOne)
{
    const QRectF good(0.25, 0.25, 8.0, 10.5);
    const QRectF otherGood(0.5, 0.5, 7.5, 10.0);
    // A side of 3.0 still passes below, so 2.99 is just too small.
    const QRectF narrow(0.25, 0.25, 2.99, 10.0);
    const QRectF low(0.25, 0.25, 8.0, 0.0);
    CString warning = "stale";
    warning = CString();

    EXPECT_EQ(chooseGraphPaperRect(good, otherGood, &warning), good);
    EXPECT_TRUE(warning.isEmpty());
    EXPECT_EQ(chooseGraphPaperRect(QRectF(0, 0, 3.0, 3.0), good, &warning), QRectF(0, 0, 3.0, 3.0));
    EXPECT_TRUE(warning.isEmpty());

    EXPECT_EQ(chooseGraphPaperRect(narrow, otherGood, &warning), otherGood);
    EXPECT_EQ(warning, CString("MGraphDialog::printGraphs() - Printer returned a bad paint rect.  Using original value."));

    warning = CString();
    EXPECT_EQ(chooseGraphPaperRect(low, narrow, &warning), QRectF(0.25, 0.25, 8.0, 10.0));
    EXPECT_EQ(warning, CString("MGraphDialog::printGraphs() - Printer returned two bad paint rects.  Using generic value."));
}

TEST(GraphPaperLayoutTest, AsManyAsFitOnAnEightByTenPage)
{
    const MTextExtent extent(2000, 2000, 300);
    // Seven rows would take 14000 of the 14400 units and leave no room for gaps of 200, so six
    // remain. Each copy is centred in a cell of 2304 x 2400, hence the offsets 152 and 200.
    const MGraphPaperLayout layout = layOutGraphPaper(QRectF(0.25, 0.25, 8.0, 10.0), extent, true);
    EXPECT_EQ(layout.pageWidth, 11520);
    EXPECT_EQ(layout.pageHeight, 14400);
    EXPECT_EQ(layout.columns, 5);
    EXPECT_EQ(layout.rows, 6);
    ASSERT_EQ(layout.origins.count(), 30);
    const int a = extent.ascent();
    EXPECT_EQ(layout.origins.at(0), MIntPoint(152, -200 - a));
    // Column by column, top to bottom: the second copy is under the first.
    EXPECT_EQ(layout.origins.at(1), MIntPoint(152, -2400 - 200 - a));
    EXPECT_EQ(layout.origins.at(6), MIntPoint(2304 + 152, -200 - a));
    EXPECT_EQ(layout.origins.at(29), MIntPoint(4 * 2304 + 152, -5 * 2400 - 200 - a));
    // Neighbouring copies keep the gap.
    EXPECT_GE(layout.origins.at(6).x - layout.origins.at(0).x - extent.width(), 200);
}

TEST(GraphPaperLayoutTest, OneCopyWhenNothingMoreFits)
{
    const MTextExtent huge(20000, 20000, 0);
    const MGraphPaperLayout many = layOutGraphPaper(QRectF(0.25, 0.25, 8.0, 10.0), huge, true);
    EXPECT_EQ(many.columns, 1);
    EXPECT_EQ(many.rows, 1);
    ASSERT_EQ(many.origins.count(), 1);
    // The differences are negative, so the copy overhangs opposite edges equally: x is -4240 and y
    // is 2800 - 20000 = -17200.
    EXPECT_EQ(many.origins.at(0), MIntPoint((11520 - 20000) / 2, -(14400 - 20000) / 2 - 20000));
}

TEST(GraphPaperLayoutTest, OneGraphIsCentredOnThePage)
{
    const MTextExtent extent(3001, 2001, 501);
    // 8.5 x 11 inches round to 12240 x 15840.
    const MGraphPaperLayout layout = layOutGraphPaper(QRectF(0, 0, 8.5, 11.0), extent, false);
    EXPECT_EQ(layout.pageWidth, 12240);
    EXPECT_EQ(layout.pageHeight, 15840);
    ASSERT_EQ(layout.origins.count(), 1);
    // Each half is taken separately in integers: 6120 - 1500 = 4620, where halving the difference
    // would give 4619. The final 1500 is the ascent, 2001 - 501.
    EXPECT_EQ(layout.origins.at(0), MIntPoint(12240 / 2 - 3001 / 2, 2001 / 2 - 15840 / 2 - 1500));
}
