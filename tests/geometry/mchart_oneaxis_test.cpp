// Box-and-whisker plots and dot plots: quartiles, whiskers and outliers on
// the number line, stacked dots, the crowding rules, and their pictures.

#include "charttesting.h"
#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mlinegraph.h"
#include "geometry/moneaxischarts.h"
#include "geometry/mpointelement.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/msimplelinesegment.h"

#include "geometry/mlabel.h"

#include "util/textutilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mchart_oneaxis_test {

namespace {

// The number line the plot of these values is built on, to map values the
// same way before the chart is aligned.
MShape* lineGraphOf(const MShape& chart)
{
    return findNamedAs<MShape>(chart, "Line Graph");
}

// The x of the value on the chart's line, after alignment: the line's own
// page x moved by the shift that the alignment gave its axis segment.
double alignedX(const MShape& chart, const MLineGraph& line, double value)
{
    auto* axis = findNamed(chart, "Axis");
    const MIntRect moved = axis->bounds();
    MShape* fresh = line.buildAxis(0, 255, 10, 0);
    const MIntRect original = findNamed(*fresh, "Axis")->bounds();
    delete fresh;
    return line.toPageX(value) + (moved.left - original.left);
}

} // namespace

TEST(BoxWhiskersPlotTest, QuartilesWhiskersAndOutliers)
{
    struct Case
    {
        QList<double> values;
        int showOutliers;
        double q1, q2, q3, low, high;
        QList<double> outliers;
    };
    const Case cases[] = {
        { { 1, 2, 3, 4 }, 1, 1.5, 2.5, 3.5, 1, 4, {} },
        { { 1, 2, 3, 4, 5, 30 }, 1, 2, 3.5, 5, 1, 5, { 30 } },
        { { 1, 2, 3, 4, 5, 30 }, 0, 2, 3.5, 5, 1, 30, {} },
        // An outlier that occurs twice is drawn once.
        { { 40, 1, 2, 2, 3, 3, 4, 4, 5, 40 }, 1, 2, 3.5, 5, 1, 5, { 40 } },
    };
    for (const Case& c : cases) {
        MBoxWhiskersPlot plot(c.values);
        plot.showOutliers = c.showOutliers;
        ASSERT_TRUE(plot.build());
        MShape* axis = lineGraphOf(plot);
        ASSERT_NE(axis, nullptr);
        int lo = 1 << 30, hi = -(1 << 30);
        for (double v : c.values) {
            lo = std::min(lo, int(std::floor(v)));
            hi = std::max(hi, int(std::ceil(v)));
        }
        const MLineGraph line(lo, hi, 2.0);
        auto x = [&](double v) { return alignedX(plot, line, v); };

        auto* box = findNamedAs<MRectangle>(plot, "Box");
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->bounds().left, x(c.q1), 20);
        EXPECT_NEAR(box->bounds().right, x(c.q3), 20);
        auto* median = findNamedAs<MSimpleLineSegment>(plot, "Median");
        ASSERT_NE(median, nullptr);
        EXPECT_NEAR(median->startPoint().x, x(c.q2), 0.01);
        auto* left = findNamedAs<MSimpleLineSegment>(plot, "Left Whisker");
        auto* right = findNamedAs<MSimpleLineSegment>(plot, "Right Whisker");
        ASSERT_TRUE(left && right);
        EXPECT_NEAR(left->endPoint().x, x(c.low), 0.01);
        EXPECT_NEAR(right->endPoint().x, x(c.high), 0.01);
        EXPECT_NEAR(findNamedAs<MPointElement>(plot, "Min Value")->point().x, x(c.low), 0.01);
        EXPECT_NEAR(findNamedAs<MPointElement>(plot, "Max Value")->point().x, x(c.high), 0.01);
        // Whiskers and dots sit halfway up the box, which stands 72 above
        // the line's shape.
        EXPECT_NEAR(left->startPoint().y, (box->bounds().top + box->bounds().bottom) / 2.0, 20);
        for (int i = 0; i < c.outliers.size() + 1; ++i) {
            auto* dot = findNamedAs<MPointElement>(plot, formatCString("Outlier %i", i + 1).constData());
            if (i == c.outliers.size()) {
                EXPECT_EQ(dot, nullptr);
                break;
            }
            ASSERT_NE(dot, nullptr);
            EXPECT_NEAR(dot->point().x, x(c.outliers.at(i)), 0.01);
        }
    }
}

TEST(BoxWhiskersPlotTest, TooFewOrEqualValuesAndCrowding)
{
    MBoxWhiskersPlot three(QList<double>{ 1, 2, 3 });
    EXPECT_FALSE(three.build());
    EXPECT_EQ(three.elementCount(), 0);

    // All the same whole number: the line is widened to one unit.
    MBoxWhiskersPlot same(QList<double>{ 4, 4, 4, 4 });
    EXPECT_TRUE(same.build());
    EXPECT_NE(findNamed(same, "Box"), nullptr);
    EXPECT_TRUE(same.tooCrowded);

    struct Case
    {
        QList<double> values;
        bool crowded;
    };
    const Case cases[] = {
        // Quartiles within one unit of each other: the cut differences are 0.
        { { 10, 10.2, 10.4, 10.6, 10.8, 11 }, true },
        { { 0, 2, 4, 6, 8, 10, 12, 14 }, false },
        // Q2 - Q1 of 1 unit on a 2-inch line over 100 units is 29 page units.
        { { 0, 40, 41, 42, 43, 100 }, true },
    };
    for (const Case& c : cases) {
        MBoxWhiskersPlot plot(c.values);
        ASSERT_TRUE(plot.build());
        EXPECT_EQ(plot.tooCrowded, c.crowded) << c.values.at(1);
    }
}

TEST(BoxWhiskersPlotTest, LabelsAndAlignment)
{
    MBoxWhiskersPlot plot(QList<double>{ 1, 2, 3, 4, 5, 30 });
    plot.title = CString("Ages");
    plot.horizontalAxisText = CString("Years");
    plot.verticalAxisText = CString("Unused");
    ASSERT_TRUE(plot.build());
    EXPECT_NE(findNamed(plot, "Chart Title Label"), nullptr);
    EXPECT_NE(findNamed(plot, "Horizontal Axis Label"), nullptr);
    EXPECT_EQ(findNamed(plot, "Vertical Axis Label"), nullptr);
    EXPECT_EQ(plot.layoutMode(), kLayoutOwnBaseline);
    // Aligned: the top-left corner is at x = 0.
    EXPECT_EQ(plot.bounds().left, 0);
}

TEST(DotPlotTest, EqualValuesStackUpwards)
{
    MDotPlot plot(QList<double>{ 5, 2, 2, 2 });
    ASSERT_TRUE(plot.build());
    const QList<MPointElement*> dots = leavesOf<MPointElement>(plot);
    ASSERT_EQ(dots.size(), 4);
    // The axis is y = 0 of the line's shape before alignment; the shift of
    // the alignment is the axis segment's.
    auto* axis = findNamedAs<MGeometryElement>(plot, "Axis");
    const MIntRect a = axis->bounds();
    const double axisY = (a.top + a.bottom) / 2.0;
    const double heights[] = { 162, 387, 612 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(dots.at(i)->point().y - axisY, heights[i], 1) << i;
        EXPECT_EQ(dots.at(i)->point().x, dots.at(0)->point().x);
        EXPECT_EQ(dots.at(i)->style().width(), 180);
    }
    EXPECT_NEAR(dots.at(3)->point().y - axisY, 162, 1);
    // Line 2..5 over 2 inches: 3 units are 2880 page units.
    EXPECT_NEAR(dots.at(3)->point().x - dots.at(0)->point().x, 2880, 0.01);
}

TEST(DotPlotTest, RequiredLengthAndCrowding)
{
    QList<double> oneToTen;
    for (int i = 1; i <= 10; ++i)
        oneToTen.append(i);
    EXPECT_DOUBLE_EQ(MDotPlot(oneToTen).requiredLengthInches(), 1.40625);

    struct Case
    {
        QList<double> values;
        double width;
        bool crowded;
    };
    const Case cases[] = {
        // One stack of 5s: the line runs 5..6, span 1.
        { { 5, 5, 5 }, 2.0, false },
        { { 5, 5, 5 }, 0.1, true },
        // 9 units on 1 inch: 160 < 195.
        { oneToTen, 1.0, true },
        { oneToTen, 1.40625, false },
        { {}, 2.0, true },
    };
    for (const Case& c : cases) {
        MDotPlot plot(c.values);
        plot.widthInches = c.width;
        EXPECT_EQ(plot.isTooCrowded(), c.crowded) << c.width;
        if (c.values.isEmpty()) {
            EXPECT_FALSE(plot.build());
            continue;
        }
        ASSERT_TRUE(plot.build());
        EXPECT_EQ(plot.tooCrowded, c.crowded);
    }
}

TEST(DotPlotTest, CategoryNamesStandUnderTheLine)
{
    MDotPlot plot(QList<double>{ 1, 2, 2, 3 });
    plot.categoryNames = QStringList{ "low", "mid", "high" };
    plot.horizontalAxisText = CString("Level");
    ASSERT_TRUE(plot.build());
    QList<MLabel*> labels;
    plot.collectLabels(labels);
    // Three category labels and the axis text; no number labels.
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels.last()->name(), CString("Horizontal Axis Label"));
}

TEST(OneAxisChartPaintingTest, BoxPlotAndDotPlotMatchTheirReferences)
{
    MBoxWhiskersPlot box(QList<double>{ 1, 2, 3, 4, 5, 9, 20 });
    box.title = CString("Box");
    ASSERT_TRUE(box.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(box, 300, 150, kChartOrigin), "boxplot.png");

    MDotPlot dots(QList<double>{ 1, 2, 2, 3, 3, 3, 5 });
    dots.title = CString("Dots");
    ASSERT_TRUE(dots.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(dots, 300, 140, kChartOrigin), "dotplot.png");
}

}  // namespace mchart_oneaxis_test
