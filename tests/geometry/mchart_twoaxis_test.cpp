// Line graph charts, bar graphs and histograms: the plane each makes, its
// curves, bars and labels, the crowding rules and the size proposals.

#include "charttesting.h"
#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mtwoaxischarts.h"

#include "stats/mrealworlddata.h"
#include "util/textutilities.h"

#include <gtest/gtest.h>

namespace mchart_twoaxis_test {

namespace {

const QColor kBlue(0, 0, 255);

QString textOf(const MLabel& label)
{
    return QString::fromUtf8(label.content().toSourceText().constData());
}

} // namespace

// The arguments are the smallest and the largest value. Equal ends, as in 5 and 5, still give a
// usable width of 1 rather than 0, which could not be divided by.
TEST(HistogramTest, NiceBinWidths)
{
    const double cases[][3] = { { 0, 100, 10 }, { 0, 37, 2 }, { 0, 9, 1 }, { 0, 400, 50 }, { 0, 1e9, 5000000 },
                                { 5, 5, 1 } };
    for (const auto& c : cases)
        EXPECT_EQ(MHistogram::niceBinWidth(c[0], c[1]), c[2]) << c[1];
}

// A value on an edge belongs to the bin on its right: 0 and 5 fall into the first bin, 10 into the
// second and 20 into the third. That is why the last edge is 30, although no value lies above 20.
TEST(HistogramTest, CountsBarsAndEdgeLabels)
{
    for (bool cumulative : { false, true }) {
        MHistogram histogram(QList<double>{ 0, 5, 10, 20 }, kBlue);
        histogram.binWidth = 10;
        histogram.cumulative = cumulative;
        ASSERT_TRUE(histogram.build());
        // Bars are 960 wide (3 bins over 2 inches); heights in plane units
        // of 2880 / top.
        const int top = cumulative ? 4 : 2;
        // Indexed by the cumulative flag. The second row holds the running sums of the first: 2, 2
        // + 1 = 3, 3 + 1 = 4.
        const int heights[2][3] = { { 2, 1, 1 }, { 2, 3, 4 } };
        for (int k = 0; k < 3; ++k) {
            auto* bar = findNamedAs<MSimplePolygon>(histogram, formatCString("Bar %i", k + 1).constData());
            auto* outline = findNamedAs<MSimplePolyLine>(histogram, formatCString("Bar Outline %i", k + 1).constData());
            ASSERT_TRUE(bar && outline) << k;
            const MIntRect b = bar->bounds();
            EXPECT_NEAR(b.right - b.left, 960, 20) << k;
            // The tallest bar fills the plane's 2880 units. Plain counts give 2880, 1440 and 1440;
            // cumulative ones give 1440, 2160 and 2880.
            EXPECT_NEAR(b.top - b.bottom, 2880.0 * heights[cumulative][k] / top, 20) << k;
            // The fill is a lighter shade of the outline's colour. Pure blue is already at full
            // brightness, so Qt lowers its saturation instead and the two still differ.
            EXPECT_EQ(bar->style().qColor(), kBlue.lighter(150));
            EXPECT_EQ(outline->style().qColor(), kBlue);
        }
        EXPECT_EQ(findNamed(histogram, "Bar 4"), nullptr);
        auto* labels = findNamedAs<MShape>(histogram, "Category Labels");
        ASSERT_NE(labels, nullptr);
        QStringList texts;
        for (int i = 0; i < labels->elementCount(); ++i)
            texts.append(textOf(*dynamic_cast<MLabel*>(labels->elementAt(i))));
        // Three bins have four edges, so there is one label more than there are bars.
        EXPECT_EQ(texts, (QStringList{ "0", "10", "20", "30" }));
        EXPECT_FALSE(histogram.tooCrowded);
    }
}

TEST(HistogramTest, AutomaticWidthCrowdingAndRefusals)
{
    QList<double> values;
    for (int i = 0; i <= 100; i += 3)
        values.append(i);
    // The steps of 3 end at 99. The added 100 lies on an edge and therefore opens an eleventh bin,
    // which is what makes two inches too narrow.
    values.append(100);
    MHistogram automatic(values, kBlue);
    EXPECT_TRUE(automatic.isTooCrowded()); // 11 bins on 2 inches: 261 < 265
    // Three inches are 4320 units, or about 392 for each of the 11 bins, well above the limit of
    // 265.
    automatic.widthInches = 3;
    EXPECT_FALSE(automatic.isTooCrowded());
    ASSERT_TRUE(automatic.build());
    // build() writes the width it chose back into the field.
    EXPECT_EQ(automatic.binWidth, 10);
    EXPECT_FALSE(automatic.tooCrowded);

    MHistogram one(QList<double>{ 3 }, kBlue);
    EXPECT_FALSE(one.build());
    EXPECT_TRUE(one.isTooCrowded());
    // A bin width that would give millions of bins is refused.
    MHistogram fine(QList<double>{ 0, 1e9 }, kBlue);
    fine.binWidth = 1;
    EXPECT_FALSE(fine.build());
    EXPECT_EQ(fine.elementCount(), 0);
}

TEST(BarGraphTest, BarsAndCrowding)
{
    struct Case
    {
        int count;
        double barWidth;
        bool crowded;
    };
    // Each value gets an equal slot and its bar takes three quarters of it: 2880 / 5 = 576 gives
    // 432, and 2880 / 30 = 96 gives 72.
    const Case cases[] = { { 5, 432, false }, { 30, 72, true } };
    for (const Case& c : cases) {
        QList<double> values;
        // The values run 1, 8, 5, 2, 9 and so on through all numbers from 1 to 10, so they are
        // well spread and the verdict depends on the number of bars.
        for (int i = 0; i < c.count; ++i)
            values.append(1 + (i * 7) % 10);
        MBarGraph graph(values, kBlue);
        EXPECT_EQ(graph.isTooCrowded(), c.crowded);
        ASSERT_TRUE(graph.build());
        EXPECT_EQ(graph.tooCrowded, c.crowded);
        auto* first = findNamedAs<MSimplePolygon>(graph, "Bar 1");
        auto* second = findNamedAs<MSimplePolygon>(graph, "Bar 2");
        ASSERT_TRUE(first && second);
        EXPECT_NEAR(first->bounds().right - first->bounds().left, c.barWidth, 15);
        // The distance from one left edge to the next is a whole slot, gap included.
        EXPECT_NEAR(second->bounds().left - first->bounds().left, 2880.0 / c.count, 2);
        EXPECT_EQ(first->style().qColor(), kBlue);
    }
    // Values too alike.
    for (const QList<double>& values : { QList<double>{ 10, 10, 10, 11 }, QList<double>{ 2, 2, 2, 2, 2, 6 } }) {
        // The first list hardly varies; the second has a wide range, but five of its six values
        // are equal. The line graph judges both the same way.
        MBarGraph graph(values, kBlue);
        EXPECT_TRUE(graph.isTooCrowded());
        MLineGraphChart line(values, kBlue);
        EXPECT_TRUE(line.isTooCrowded());
    }
    MBarGraph short1(QList<double>{ 1 }, kBlue);
    EXPECT_FALSE(short1.build());
    // The proposed width grows with the number of values, 17/108 inch for each, so six need about
    // 0.94 inch.
    EXPECT_NEAR(MBarGraph(QList<double>{ 1, 2, 3, 4, 5, 6 }, kBlue).preferredWidthInches(), 6 * 17 / 108.0, 1e-12);
}

TEST(BarGraphTest, CategoryNamesStandUnderTheBars)
{
    MBarGraph graph(QList<double>{ 3, 5, 2 }, kBlue);
    graph.categoryNames = QStringList{ "Ann", "Bob", "Cy" };
    graph.horizontalAxisText = CString("Name");
    graph.verticalAxisText = CString("Score");
    graph.title = CString("Scores");
    ASSERT_TRUE(graph.build());
    for (int i = 0; i < 3; ++i) {
        auto* label = findNamedAs<MLabel>(graph, formatCString("Category %i", i + 1).constData());
        auto* bar = findNamedAs<MSimplePolygon>(graph, formatCString("Bar %i", i + 1).constData());
        ASSERT_TRUE(label && bar);
        EXPECT_EQ(textOf(*label), graph.categoryNames.at(i));
        // Each name is centred under its own bar; the 10 units allow for the pen and for rounding.
        EXPECT_NEAR(label->position().x, (bar->bounds().left + bar->bounds().right) / 2.0, 10);
    }
    auto* horizontal = findNamedAs<MLabel>(graph, "Horizontal Axis Label");
    auto* category = findNamedAs<MLabel>(graph, "Category 1");
    ASSERT_TRUE(horizontal && category);
    // The axis text has to clear the category names. As y grows upwards, its top must be the
    // smaller number.
    EXPECT_LT(horizontal->bounds().top, category->bounds().bottom);
    EXPECT_NE(findNamed(graph, "Vertical Axis Label"), nullptr);
    EXPECT_NE(findNamed(graph, "Chart Title Label"), nullptr);
    // After build() the plane holds no elements of its own. Labels, bars and axes are found
    // through the chart, as in the searches above, and not through axes().
    EXPECT_EQ(graph.axes()->elementCount(), 0);
}

TEST(LineGraphChartTest, PointsStartAtZeroWithNamesAndAtOneWithout)
{
    for (bool named : { true, false }) {
        MLineGraphChart chart(QList<double>{ 2, 4, 3 }, kBlue);
        if (named)
            chart.categoryNames = QStringList{ "a", "b", "c" };
        ASSERT_TRUE(chart.build());
        // The offset moves the points left: a value's place is its number counted from 1, less the
        // offset. With names the first point is at 1 - 1 = 0, on the y axis.
        EXPECT_EQ(chart.xOffset, named ? 1 : 0);
        auto* curve = findNamedAs<MSimplePolyLine>(chart, "Line Plot Curve 1");
        auto* dots = findNamedAs<MShape>(chart, "Line Plot 1 Dots");
        ASSERT_TRUE(curve && dots);
        ASSERT_EQ(dots->elementCount(), 3);
        // The plane spans x 0..2 with names, 0..3 without: one step is 1440
        // or 960, and the first point lies one step in without names.
        const double step = named ? 1440 : 960;
        auto* d1 = dynamic_cast<MPointElement*>(dots->elementAt(0));
        auto* d2 = dynamic_cast<MPointElement*>(dots->elementAt(1));
        ASSERT_TRUE(d1 && d2);
        EXPECT_EQ(d1->name(), CString("Dot 1"));
        EXPECT_NEAR(d2->point().x - d1->point().x, step, 0.01);
        auto* yAxis = findNamed(chart, "Line Graph Y-Axis");
        ASSERT_NE(yAxis, nullptr);
        const MIntRect axis = yAxis->bounds();
        // The bounds of the axis include its pen width, so the middle between left and right
        // stands for the line itself.
        EXPECT_NEAR(d1->point().x - (axis.left + axis.right) / 2.0, named ? 0 : step, 10);
        EXPECT_EQ(d1->style().width(), 80);
        EXPECT_EQ(curve->style().width(), 16);
    }
}

TEST(LineGraphChartTest, SeriesNumbersAndShortSeries)
{
    MLineGraphChart chart(QList<double>{ 1, 5, 2, 8 }, kBlue);
    chart.addSeries(QList<double>{ 7 }, QColor(255, 0, 0));
    // The first series has four values, but the shortest one decides: a single value cannot make a
    // curve, and the whole chart is refused.
    EXPECT_FALSE(chart.build()) << "the shortest series has one value";

    MLineGraphChart two(QList<double>{ 1, 5, 2, 8 }, kBlue);
    // Series may differ in length as long as each can be drawn. The extremes are taken over both:
    // 1 and 8 come from the first series, and the second lies between them.
    two.addSeries(QList<double>{ 3, 4, 6 }, QColor(255, 0, 0));
    EXPECT_EQ(two.longestSeriesLength(), 4);
    EXPECT_EQ(two.seriesMaximum(), 8);
    EXPECT_EQ(two.seriesMinimum(), 1);
    EXPECT_TRUE(two.allSeriesWhole());
    ASSERT_TRUE(two.build());
    auto* second = findNamedAs<MSimplePolyLine>(two, "Line Plot Curve 2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->style().qColor(), QColor(255, 0, 0));
    // The width follows the longest series, 100 units for each of its 4 values, turned into
    // inches.
    EXPECT_NEAR(two.preferredWidthInches(), 4 * 100 / 1440.0, 1e-12);
    EXPECT_TRUE(two.valuesReadable());
}

// The numeric tests above check places and counts; these pictures also catch changes in the
// drawing itself. The histogram's bins of 10 hold 2, 2 and 3 values.
TEST(TwoAxisChartPaintingTest, LineBarAndHistogramMatchTheirReferences)
{
    MLineGraphChart line(QList<double>{ 2, 5, 3, 6, 4 }, kBlue);
    line.title = CString("Line");
    ASSERT_TRUE(line.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(line, 280, 290, kChartOrigin), "linegraphchart.png");

    MBarGraph bars(QList<double>{ 3, 5, 2, 6 }, kBlue);
    bars.categoryNames = QStringList{ "A", "B", "C", "D" };
    bars.title = CString("Bars");
    ASSERT_TRUE(bars.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(bars, 280, 290, kChartOrigin), "bargraph.png");

    MHistogram histogram(QList<double>{ 0, 5, 10, 12, 20, 25, 27 }, kBlue);
    histogram.binWidth = 10;
    histogram.title = CString("Histogram");
    ASSERT_TRUE(histogram.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(histogram, 280, 290, kChartOrigin), "histogram.png");
}

TEST(TwoAxisChartTest, DataSetConstructorsTakeTheirTexts)
{
    MRealWorldData named;
    named.setTitle(QStringLiteral("Rainfall"));
    named.setItemLabel(QStringLiteral("Month"));
    named.setValueLabel(QStringLiteral("Millimetres"));
    named.addRow(30, QStringLiteral("May"));
    named.addRow(45, QStringLiteral("June"));
    MRealWorldData plain;
    plain.setTitle(QStringLiteral("Samples"));
    plain.appendValue(3);
    plain.appendValue(4);

    MBarGraph bars(named, kBlue);
    EXPECT_EQ(bars.title, CString("Rainfall"));
    EXPECT_EQ(bars.horizontalAxisText, CString("Month"));
    EXPECT_EQ(bars.verticalAxisText, CString("Millimetres"));
    // Names and values keep the order in which the rows were added, so each name stays with its
    // bar.
    EXPECT_EQ(bars.categoryNames, (QStringList{ "May", "June" }));
    EXPECT_EQ(bars.values(), (QList<double>{ 30, 45 }));
    EXPECT_TRUE(bars.wholeSteps);

    // Without row names the points are samples.
    MLineGraphChart line(plain, kBlue);
    EXPECT_EQ(line.horizontalAxisText, CString("Sample"));
    MBarGraph plainBars(plain, kBlue);
    EXPECT_EQ(plainBars.horizontalAxisText, CString("Sample"));

    // The chart keeps its own copy of the values.
    MRealWorldData* temporary = new MRealWorldData;
    temporary->appendValue(1);
    temporary->appendValue(2);
    MLineGraphChart kept(*temporary, kBlue);
    delete temporary;
    EXPECT_TRUE(kept.build());
}

TEST(TwoAxisChartTest, OptionsRemoveEdgeLabelsAndVerticalGridLines)
{
    MHistogram histogram(QList<double>{ 0, 5, 10, 20 }, kBlue);
    histogram.binWidth = 10;
    // Switching the edge labels off must not bring the plane's own number labels back, so both
    // kinds are checked.
    histogram.showBinEdgeLabels = false;
    ASSERT_TRUE(histogram.build());
    EXPECT_EQ(findNamed(histogram, "Category Labels"), nullptr);
    QList<MLabel*> labels;
    histogram.collectLabels(labels);
    for (MLabel* label : labels)
        EXPECT_LT(label->name().find("x = "), 0) << label->name().constData();

    for (bool keep : { true, false }) {
        MLineGraphChart chart(QList<double>{ 2, 4, 3, 5 }, kBlue);
        chart.keepWholeXGridLines = keep;
        ASSERT_TRUE(chart.build());
        int vertical = 0;
        for (MSimpleLineSegment* line : leavesOf<MSimpleLineSegment>(chart)) {
            // An index of 0 means that the name starts with this text, so other segments, such as
            // the axes and the horizontal grid lines, are not counted.
            if (line->name().find("Line Graph x = ") == 0)
                ++vertical;
        }
        if (keep)
            EXPECT_GT(vertical, 0);
        else
            EXPECT_EQ(vertical, 0);
    }
}

}  // namespace mchart_twoaxis_test
