// What every chart shares: its title and axis labels, category labels under
// a plane or a number line, the readability test of the vertical axis, and
// its stored form (a plain shape of its elements).

#include "charttesting.h"
#include "geometrytesting.h"

#include "geometry/mchart.h"
#include "geometry/mcharttables.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mlinegraph.h"
#include "geometry/moneaxischarts.h"
#include "geometry/mscatterplot.h"
#include "geometry/msimplelinesegment.h"

#include "stats/mrealworlddata.h"

#include "foundation/carchive.h"
#include "util/textutilities.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>

namespace mchart_test {

namespace {

// A chart holding one segment from (0, 0) to (2000, -1000): its bounds are
// that box (widened by the pen).
MChart segmentChart()
{
    // The bounds are known numbers, so the tests can work out label positions from them. The
    // segment is allocated here and handed to the chart.
    MChart chart(QList<double>{ 1, 2, 3 }, CString("Test Chart"));
    chart.addElement(new MSimpleLineSegment(0, 0, 2000, -1000, CString("Segment")));
    return chart;
}

} // namespace

TEST(ChartTest, AxisLabelsSitAroundOneBoxAndAnEmptyTitleAddsNothing)
{
    MChart chart = segmentChart();
    // Taken before any label is added, since labels widen the bounds. Both axis labels have to use
    // this one box: if the vertical label were placed by the bounds after the horizontal one, its
    // centre would slip down.
    const MIntRect box = chart.bounds();
    chart.horizontalAxisText = CString("Values");
    chart.verticalAxisText = CString("Counts");
    chart.addAxisLabels();
    // The title is empty here, so no title label may appear, not even one without text.
    EXPECT_EQ(findNamed(chart, "Chart Title Label"), nullptr);

    auto* horizontal = findNamedAs<MLabel>(chart, "Horizontal Axis Label");
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->anchor(), 12);
    // Centred across the box and 90 units below its bottom edge.
    expectNear(horizontal->position(), MPoint(boxCentre(box.left, box.right), box.bottom - 90), 0.001);

    auto* vertical = findNamedAs<MLabel>(chart, "Vertical Axis Label");
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->anchor(), 36);
    EXPECT_EQ(vertical->rotation(), 90);
    // Turned by 90 degrees, 90 units left of the box and centred on its height.
    expectNear(vertical->position(), MPoint(box.left - 90, boxCentre(box.top, box.bottom)), 0.001);

    // Without a title the chart stands on the 12-point text line; with one,
    // on the title's.
    MChart untitled = segmentChart();
    MChart titled12 = segmentChart();
    titled12.title = CString("T");
    // Both charts have the same segment, so equal tops after finishAlignment() mean that they were
    // moved to the same line. The title size is set before the call because the line depends on
    // it.
    untitled.finishAlignment();
    titled12.titleFontSize = 12;
    titled12.finishAlignment();
    EXPECT_EQ(untitled.bounds().top, titled12.bounds().top);
    EXPECT_EQ(untitled.layoutMode(), kLayoutOwnBaseline);
}

TEST(ChartTest, TitleAndUnturnedVerticalLabelUseTheirAnchors)
{
    MChart chart = segmentChart();
    chart.title = CString("Title");
    chart.verticalAxisText = CString("Side");
    // Left, top, right and bottom, with the top above the bottom as y grows upwards. A box passed
    // in takes the place of the chart's own bounds, so the segment plays no part in these
    // positions.
    const MIntRect box(100, 500, 1101, -300);
    MLabel* title = chart.addTitleLabel(&box);
    // False leaves the label unturned. It stands at 100 - 90 = 10 across and at the middle height,
    // (500 - 300) / 2 = 100; the title stands 100 above the top, at 600.
    MLabel* side = chart.addVerticalAxisLabel(&box, false);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(title->name(), CString("Chart Title Label"));
    EXPECT_EQ(title->anchor(), 36);
    // (100 + 1101) / 2 = 600.5 rounds away from zero.
    expectNear(title->position(), MPoint(601, 600), 0.001);
    EXPECT_EQ(side->anchor(), 66);
    EXPECT_EQ(side->rotation(), 0);
    expectNear(side->position(), MPoint(10, 100), 0.001);
    // The label's right edge sits on its point.
    EXPECT_NEAR(side->bounds().right, 10, 20);
}

// One name that does not fit its space turns all of them, so the labels stay alike. Turning
// changes the rotation and the anchor but not the point a label hangs from.
TEST(ChartTest, CategoryLabelsTurnTogetherWhenOneIsTooWide)
{
    struct Case
    {
        QStringList names;
        bool turned;
    };
    const Case cases[] = {
        { { "A", "B", "C" }, false },
        { { "A", "A very long category name", "C" }, true },
    };
    for (const Case& c : cases) {
        MTwoAxisChart chart(QList<double>{ 1, 2, 3 }, CString("Chart"));
        // The plane runs from 0 to 4 over 2880 units, which gives the 720 units per step used
        // below.
        chart.setAxesGraph(new MGeometryGraph(0, 4, 0, 4, 2880, 2880, 0, 1, 0, 1, CString("Plane"), 1, 1, 0));
        chart.addCategoryLabels(1, 3, &c.names);
        // The labels are put into one shape inside the plane, not directly into the chart.
        auto* shape = findNamedAs<MShape>(*chart.axes(), "Category Labels");
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->elementCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* label = dynamic_cast<MLabel*>(shape->elementAt(i));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->name(), formatCString("Category %i", i + 1));
            EXPECT_EQ(label->rotation(), c.turned ? 90 : 0) << i;
            EXPECT_EQ(label->anchor(), c.turned ? 66 : 12) << i;
            // One unit is 720 page units; labels hang 120 under the axis.
            expectNear(label->position(), MPoint(720 * (i + 1), -120), 0.001);
        }
        // The plane's x number labels are gone.
        QList<MLabel*> labels;
        chart.axes()->collectLabels(labels);
        // find() gives a negative index when the text is absent. The plane's number labels carry
        // "x = " in their names, so a label left over under the category names would fail here.
        for (MLabel* label : labels)
            EXPECT_LT(label->name().find("x = "), 0);
        // Too few names: nothing happens.
        MTwoAxisChart other(QList<double>{ 1 }, CString("Chart"));
        other.setAxesGraph(new MGeometryGraph(0, 4, 0, 4, 2880, 2880, 0, 1, 0, 1, CString("Plane"), 1, 1, 0));
        const int before = other.axes()->elementCount();
        // Five labels are asked for but three names are given; the plane must keep its elements,
        // number labels included, rather than be labelled in part.
        other.addCategoryLabels(1, 5, &c.names);
        EXPECT_EQ(other.axes()->elementCount(), before);
    }
}

TEST(ChartTest, CategoryNamesReplaceNumberLabelsOnlyWhenTheyFitTheLine)
{
    struct Case
    {
        QList<double> values;
        QStringList names;
        bool replaced;
    };
    // Names replace the numbers when the values are whole and there is one name for each. 2.5
    // breaks the first condition in the second case, and two names for three values break the
    // second in the last case.
    const Case cases[] = {
        { { 1, 2, 3 }, { "one", "two", "three" }, true },
        { { 1, 2.5, 3 }, { "one", "two", "three" }, false },
        { { 1, 2, 3 }, { "one", "two" }, false },
    };
    for (const Case& c : cases) {
        MChart chart(c.values, CString("Chart"));
        chart.categoryNames = c.names;
        MLineGraph line(1, 3, 2.0);
        chart.addElement(line.buildAxis(0, 255, 10, 0));
        const int numberLabels = chart.countLabels();
        // Without number labels on the axis there would be nothing to replace, and the cases that
        // expect no change would pass without testing anything.
        ASSERT_GT(numberLabels, 1);
        chart.replaceNumberLabelsWithCategories(line);
        QList<MLabel*> labels;
        chart.collectLabels(labels);
        if (!c.replaced) {
            EXPECT_EQ(labels.size(), numberLabels);
            continue;
        }
        ASSERT_EQ(labels.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(labels.at(i)->anchor(), 12);
            // The line's own mapping gives the place of 1, 2 and 3, so a label has to stand under
            // its value, 120 units below the axis.
            expectNear(labels.at(i)->position(), MPoint(line.toPageX(1 + i), -120), 0.001);
        }
    }
}

TEST(ChartTest, MoveLabelsTakesThemFromEveryDepth)
{
    MChart chart(QList<double>{ 1 }, CString("Chart"));
    // One label sits a level down and one directly in the chart, so the move has to search nested
    // shapes as well.
    auto* inner = new MShape(CString("Inner"));
    inner->addElement(new MLabel("a", MPoint(), 0x44, CString("A")));
    chart.addElement(inner);
    chart.addElement(new MLabel("b", MPoint(), 0x44, CString("B")));
    chart.addElement(new MSimpleLineSegment(0, 0, 10, 10, CString("S")));
    EXPECT_EQ(chart.countLabels(), 2);
    MShape target;
    chart.moveLabelsTo(&target);
    EXPECT_EQ(chart.countLabels(), 0);
    // The target gets both labels side by side, without the shape that held the first one. The
    // chart keeps two elements: the segment and the inner shape, which stays although it is now
    // empty.
    EXPECT_EQ(target.elementCount(), 2);
    EXPECT_EQ(chart.elementCount(), 2);
}

TEST(ChartTest, ValuesReadableOnGridLinesOrWholeValuesOnSmallSteps)
{
    // Planes whose y grid step is 2 and 5.
    std::unique_ptr<MGeometryGraph> step2;
    std::unique_ptr<MGeometryGraph> step5;
    // The plane picks its own grid step, so the test tries growing ranges until it meets one with
    // step 2 and one with step 5, and keeps the first of each. If the rule for steps changes, the
    // assertion after the loop stops the test.
    for (int top = 2; top <= 400 && (!step2 || !step5); ++top) {
        auto graph = std::make_unique<MGeometryGraph>(0, 4, 0, top, 2880, 2880, 0, 1, 0, 1, CString("P"), 1, 1, 1);
        if (graph->yGridStep() == 2 && !step2)
            step2 = std::move(graph);
        else if (graph->yGridStep() == 5 && !step5)
            step5 = std::move(graph);
    }
    ASSERT_TRUE(step2 && step5);
    struct Case
    {
        const MGeometryGraph* graph;
        QList<double> values;
        bool readable;
    };
    // Values on grid lines are readable at either step. Between the lines, whole values pass on
    // step 2 (1, 3, 7) but not on step 5 (1, 2, 3), and 1.5 fails even on step 2.
    const Case cases[] = {
        { step2.get(), { 2, 4, 6 }, true },
        { step5.get(), { 1, 2, 3 }, false },
        { step2.get(), { 1, 3, 7 }, true },
        { step2.get(), { 1.5, 3 }, false },
        { step5.get(), { 5, 10, 20 }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(valuesFitGraphSteps(*c.graph, c.values), c.readable) << c.values.first();
}

// Storing turns the chart into a plain shape: the loaded object has the class record of MShape.
// The title survives as the label it was made into, one of two elements beside the segment, not as
// a chart field.
TEST(ChartTest, AStoredChartComesBackAsAPlainShapeOfItsElements)
{
    MChart chart = segmentChart();
    chart.title = CString("Stored");
    chart.addTitleLabel();
    QByteArray bytes;
    {
        // The inner block ends the archive and its buffer before the bytes are read again. The
        // archive is declared last and so destroyed first, while its buffer still exists.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, kArchiveStore);
        ar.WriteObject(&chart);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    std::unique_ptr<CObject> loaded(ar.ReadObject(MShape::classRecord()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getRuntimeClass(), MShape::classRecord());
    auto* shape = dynamic_cast<MShape*>(loaded.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->elementCount(), chart.elementCount());
    EXPECT_EQ(shape->fingerprint(), chart.fingerprint());
    EXPECT_TRUE(shape->isEquivalent(chart));
}

TEST(ChartTest, BuildersRefuseValuesThatAreNotFiniteNumbers)
{
    // NaN compares false with any number, so a test such as "larger than the maximum" lets it
    // through; it needs a check of its own, apart from the infinities.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : { nan, inf, -inf }) {
        // The bad value sits in the middle, where looking at the first and last value would miss
        // it, and the list is long enough that its length is no reason to refuse it.
        const QList<double> values{ 1, 2, bad, 4, 5, 6 };
        MBoxWhiskersPlot box(values);
        MDotPlot dots(values);
        MStemAndLeafPlot stems(values);
        MFrequencyTable table(values);
        MLineGraphChart line(values, Qt::black);
        MBarGraph bars(values, Qt::black);
        MHistogram histogram(values, Qt::black);
        // Only one of the two lists is bad; a finite partner does not save the plot.
        MScatterPlot scatter(values, QList<double>{ 1, 2, 3, 4, 5, 6 }, Qt::black);
        EXPECT_FALSE(box.build());
        EXPECT_FALSE(dots.build());
        EXPECT_TRUE(dots.isTooCrowded());
        EXPECT_FALSE(stems.build());
        EXPECT_TRUE(stems.isTooCrowded());
        EXPECT_FALSE(table.build());
        EXPECT_FALSE(line.build());
        EXPECT_FALSE(bars.build());
        EXPECT_FALSE(histogram.build());
        EXPECT_FALSE(scatter.build());
        // A refused build must leave nothing half made in the chart. The list type is spelled out
        // because the eight charts have different classes and share MShape as their base.
        for (const MShape* chart : std::initializer_list<const MShape*>{ &box, &dots, &stems, &table, &line, &bars,
                                                                        &histogram, &scatter })
            EXPECT_EQ(chart->elementCount(), 0) << chart->name().constData();
    }
}

// The chart title wins when the data set has one; otherwise the plain title is used. The value
// label becomes the horizontal axis text in both cases, and the gaps differ by chart: 160 above a
// dot plot, 140 above a table.
TEST(ChartTest, OneAxisChartsAndFrequencyTablesTakeTheDataSetsChartTitle)
{
    for (bool withChartTitle : { true, false }) {
        MRealWorldData data;
        data.setTitle(QStringLiteral("Pets"));
        if (withChartTitle)
            data.setChartTitle(QStringLiteral("Pets per home"));
        data.setValueLabel(QStringLiteral("Pets"));
        data.appendValue(1);
        data.appendValue(3);
        const CString expected(withChartTitle ? "Pets per home" : "Pets");
        MDotPlot dots(data);
        EXPECT_EQ(dots.title, expected);
        EXPECT_EQ(dots.horizontalAxisText, CString("Pets"));
        EXPECT_EQ(dots.titleGap, 160);
        EXPECT_EQ(dots.horizontalLabelGap, 72);
        MFrequencyTable table(data);
        EXPECT_EQ(table.title, expected);
        EXPECT_EQ(table.horizontalAxisText, CString("Pets"));
        EXPECT_EQ(table.titleGap, 140);
    }
}

}  // namespace mchart_test
