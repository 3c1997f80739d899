// Scatter plots on plain and recentred planes: the windows and shifts the
// recenterable plane chooses, its shifted mapping and labels, the dots, and
// regression model curves drawn over the built chart.

#include "charttesting.h"
#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mscatterplot.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "math/mexpression.h"
#include "stats/mregression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace mchart_scatter_test {

namespace {

const QColor kBlack(0, 0, 0);
constexpr int kBlueBgr = 16711680;

// A plane of 2880 by 2880 page units whose element names start with "P", the prefix that the label
// tests search for. The default y range reaches 0, so only x can shift unless a test passes its
// own y range.
std::unique_ptr<MRecenterableGeometryGraph> recentred(double xMin, double xMax, double yMin = 0, double yMax = 10,
                                                      int wholeSteps = 1)
{
    return std::make_unique<MRecenterableGeometryGraph>(xMin, xMax, yMin, yMax, 2880, 2880, 0, 1, 0, 1,
                                                        CString("P"), 1, 1, wholeSteps);
}

// Projects p onto the line through a and b and clamps the foot to the segment, so beyond an end
// the distance is to that end point. With a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3,
// clamped to 1, and the result is 5.
double distanceToSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    // This is the squared length, which is what the projection divides by. When a and b coincide
    // it is 0, and t = 0 then measures the distance to a.
    const double len = dx * dx + dy * dy;
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Takes the nearest segment over all polylines in the shape, so a curve drawn in several pieces
// works too. Without any segment the result stays at the largest double, which makes the callers'
// upper bounds fail instead of passing on an empty curve.
double distanceToCurve(const MPoint& p, const MShape& curve)
{
    double best = std::numeric_limits<double>::max();
    for (MSimplePolyLine* line : leavesOf<MSimplePolyLine>(curve)) {
        MPoint a, b;
        for (int i = 0; line->pointAt(i, a) && line->pointAt(i + 1, b); ++i)
            best = std::min(best, distanceToSegment(p, a, b));
    }
    return best;
}

} // namespace

TEST(RecenterableGraphTest, WindowsAndShifts)
{
    struct Case
    {
        double dataMin, dataMax;
        int xMin, xMax;
        double shift;
    };
    // The shift is added to the data to get window coordinates. For 2003..2012 a shift of -2002
    // gives 1..10, inside the window 0..11 with one unit spare at each end. For -2012..-2003 a
    // shift of 2013 gives 1..10 as well. The equal values 2005 widen to 2005..2006, which become
    // 1..2 in the window 0..3.
    const Case cases[] = {
        { 2003, 2012, 0, 11, -2002 },
        { -3, 5, -3, 5, 0 },
        { 0, 5, 0, 5, 0 },
        // The snapped window [0, 4] reaches 0: no shift.
        { 1, 3, 0, 4, 0 },
        { -2012, -2003, 0, 11, 2013 },
        // Equal values get one unit of width first and do not loop.
        { 2005, 2005, 0, 3, -2004 },
    };
    for (const Case& c : cases) {
        auto graph = recentred(c.dataMin, c.dataMax);
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        graph->getRange(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMin, c.xMin) << c.dataMin;
        EXPECT_EQ(xMax, c.xMax) << c.dataMin;
        EXPECT_EQ(graph->xShift(), c.shift) << c.dataMin;
        EXPECT_EQ(graph->yShift(), 0);
        EXPECT_TRUE(graph->isUsable());
    }
}

TEST(RecenterableGraphTest, ShiftedAxisIsRelabelledWithTheDataValues)
{
    auto graph = recentred(2003, 2012);
    MShape* xAxis = graph->xAxis();
    ASSERT_NE(xAxis, nullptr);
    EXPECT_TRUE(leavesOf<MSimplePolygon>(*xAxis).isEmpty()) << "no arrowheads";
    EXPECT_EQ(xAxis->style().color(), 0x646464);
    EXPECT_EQ(xAxis->style().width(), 8);
    QList<MLabel*> labels;
    graph->collectLabels(labels);
    int years = 0;
    for (MLabel* label : labels) {
        const QString name = QString::fromUtf8(label->name().constData());
        if (!name.startsWith("P x = "))
            continue;
        // Dropping the six characters of "P x = " and cutting at the next space leaves the data
        // value, not the window coordinate.
        const int year = name.mid(6).section(' ', 0, 0).toInt();
        EXPECT_GE(year, 2003) << name.toStdString();
        EXPECT_LE(year, 2013) << name.toStdString();
        // The label's name holds the data value while its position follows the window: 2013 is
        // window unit 11 and lies at the far end, 2880. The year 2002 would fall on the origin and
        // must have no label.
        EXPECT_NEAR(label->position().x, (year - 2002) * 2880.0 / 11, 0.01) << name.toStdString();
        EXPECT_EQ(label->anchor(), 12);
        ++years;
    }
    // The loop skips labels with other names, so without this count the test would pass even if no
    // x label existed.
    EXPECT_GE(years, 2);
}

TEST(RecenterableGraphTest, MappingAppliesTheShiftAndNoShiftDrawsLikeThePlainPlane)
{
    auto graph = recentred(2003, 2012, 0, 10);
    MPoint p(2005, 4);
    graph->pointToPageInPlace(&p);
    // 2005 - 2002 is 3 of the 11 window units, about 785.5 page units; y has no shift, so 4 of 10
    // units give 1152. The conversion back must undo the shift too.
    expectNear(p, MPoint(3 * 2880.0 / 11, 4 * 2880.0 / 10), 1e-9);
    MPoint back = graph->pointToGraph(&p);
    expectNear(back, MPoint(2005, 4), 1e-9);
    EXPECT_NEAR(graph->xLengthToPage(2004), 2 * 2880.0 / 11, 1e-9);
    // containsXY expects data values: 2010 becomes 8 and lies inside 0..11, while 2020 becomes 18
    // and lies outside.
    const double inside[2] = { 2010, 5 };
    const double outside[2] = { 2020, 5 };
    EXPECT_TRUE(graph->containsXY(&inside[0], &inside[1]));
    EXPECT_FALSE(graph->containsXY(&outside[0], &outside[1]));

    // The ranges include 0 on both axes, so nothing shifts, and the drawing must equal that of a
    // plain plane built with the same arguments.
    auto unshifted = recentred(-3, 5, -2, 6);
    MGeometryGraph plain(-3, 5, -2, 6, 2880, 2880, 0, 1, 0, 1, CString("P"), 1, 1, 1);
    EXPECT_EQ(unshifted->fingerprint(), plain.fingerprint());
    EXPECT_EQ(unshifted->elementCount(), plain.elementCount());
}

TEST(RecenterableGraphTest, FunctionsWithoutExactlyOneVariableAreNotPlotted)
{
    auto graph = recentred(2003, 2012, 4000, 4030);
    const int before = graph->elementCount();
    // The constant has no variable and the next expression has two. Both must be refused without
    // adding an element or disturbing the shift already chosen.
    const MExpression constant(5);
    EXPECT_EQ(graph->plotFunction(&constant, 0, 0, MCurveOptions()), nullptr);
    const MExpression two("x+y");
    EXPECT_EQ(graph->plotFunction(&two, 0, 0, MCurveOptions()), nullptr);
    EXPECT_EQ(graph->elementCount(), before);
    EXPECT_EQ(graph->xShift(), -2002);
}

TEST(ScatterPlotTest, ListsMustMatchAndDotsLandOnTheShiftedPlane)
{
    // Five x values against four y values: build must fail and leave the chart empty. A single
    // pair is refused as well, although its lists match.
    MScatterPlot unequal(QList<double>{ 1, 2, 3, 4, 5 }, QList<double>{ 1, 2, 3, 4 }, kBlack);
    EXPECT_FALSE(unequal.build());
    EXPECT_EQ(unequal.elementCount(), 0);
    MScatterPlot single(QList<double>{ 1 }, QList<double>{ 1 }, kBlack);
    EXPECT_FALSE(single.build());

    QList<double> xs, ys;
    for (int year = 2003; year <= 2012; ++year) {
        xs.append(year);
        ys.append(year % 7);
    }
    MScatterPlot plot(xs, ys, kBlack);
    plot.xFromData = true;
    plot.connectPoints = true;
    ASSERT_TRUE(plot.build());
    auto* graph = dynamic_cast<MRecenterableGeometryGraph*>(plot.axes());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->xShift(), -2002);
    auto* dots = findNamedAs<MShape>(plot, "Dots");
    auto* line = findNamedAs<MSimplePolyLine>(plot, "Connecting Line");
    ASSERT_TRUE(dots && line);
    ASSERT_EQ(dots->elementCount(), 10);
    ASSERT_EQ(line->rawPointCount(), 10);
    auto* first = dynamic_cast<MPointElement*>(dots->elementAt(0));
    auto* second = dynamic_cast<MPointElement*>(dots->elementAt(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->style().width(), 80);
    // Neighbouring years are one window unit apart, about 261.8 page units. Comparing differences
    // keeps the check independent of where the chart as a whole is placed.
    EXPECT_NEAR(second->point().x - first->point().x, 2880.0 / 11, 1e-6);
    // The first dot is one unit right of the y axis.
    auto* yAxis = dynamic_cast<MLineSegment*>(plot.elementAt(1));
    // The axis was fetched by its index among the chart's elements, so a change in the order in
    // which build adds them makes the cast fail here.
    ASSERT_NE(yAxis, nullptr);
    EXPECT_NEAR(first->point().x - yAxis->startPoint().x, 2880.0 / 11, 1e-6);
}

TEST(ScatterPlotTest, ModelCurvesPassThroughPointsOnTheLine)
{
    struct Case
    {
        int firstX;
        bool fromData;
    };
    // The three runs are years far from 0, small values without the data-driven axes, and a range
    // wholly below 0.
    const Case cases[] = { { 2003, true }, { 1, false }, { -12, true } };
    for (const Case& c : cases) {
        QList<double> xs, ys;
        for (int i = 0; i < 10; ++i) {
            xs.append(c.firstX + i);
            // The samples lie exactly on y = 2x + 1, so the fitted line has to pass through each
            // dot, and any distance found comes from mapping or rounding.
            ys.append(2 * (c.firstX + i) + 1);
        }
        MScatterPlot plot(xs, ys, kBlack);
        plot.xFromData = c.fromData;
        plot.yFromData = c.fromData;
        ASSERT_TRUE(plot.build());
        // The regression takes the y list first, then the x list.
        MLinearRegression model(&ys, &xs);
        ASSERT_TRUE(model.isFitted());
        const int before = plot.elementCount();
        MShape* curve = plot.addModelCurve(model, kBlueBgr);
        ASSERT_NE(curve, nullptr) << c.firstX;
        EXPECT_GT(plot.elementCount(), before);
        // The curve must end up among the chart's own elements, as the grown count shows, and not
        // stay behind in the axes object.
        EXPECT_EQ(plot.axes()->elementCount(), 0);
        for (MPointElement* dot : leavesOf<MPointElement>(*findNamedAs<MShape>(plot, "Dots")))
            EXPECT_LE(distanceToCurve(dot->point(), *curve), 2) << c.firstX;
    }
    // This chart is never built, so even a well-fitted model must give no curve.
    MTwoAxisChart bare(QList<double>{ 1, 2 }, CString("Bare"));
    QList<double> xs{ 1, 2, 3 }, ys{ 3, 5, 7 };
    MLinearRegression model(&ys, &xs);
    EXPECT_EQ(bare.addModelCurve(model, kBlueBgr), nullptr);
}

TEST(ScatterPlotPaintingTest, ScatterPlotMatchesItsReference)
{
    QList<double> xs, ys;
    for (int i = 0; i < 8; ++i) {
        xs.append(2001 + i);
        // The term with i % 3 adds 0, 0.5 or 1 in turn, so the dots scatter around the fitted line
        // instead of lying on it: the first values are 3, 4.3, 5.6 and 5.4.
        ys.append(3 + i * 0.8 + (i % 3) * 0.5);
    }
    MScatterPlot plot(xs, ys, kBlack);
    plot.xFromData = true;
    plot.title = CString("Scatter");
    ASSERT_TRUE(plot.build());
    MLinearRegression model(&ys, &xs);
    ASSERT_NE(plot.addModelCurve(model, kBlueBgr), nullptr);
    expectMatchesReferenceIn("geometry/references", paintedImage(plot, 280, 290, kChartOrigin), "scatterplot.png");
}

TEST(RecenterableGraphTest, ShiftedVerticalAxisGetsLabelsLeftOfIt)
{
    auto graph = recentred(0, 10, 4007, 4025);
    EXPECT_EQ(graph->xShift(), 0);
    ASSERT_LT(graph->yShift(), 0);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(yMin, 0);
    // The data value at the bottom of the window, where the shifted coordinate is 0. The window
    // from here must still cover 4007..4025.
    const double start = -graph->yShift();
    EXPECT_LE(start, 4007);
    EXPECT_GE(start + yMax, 4025);
    MShape* yAxis = graph->yAxis();
    ASSERT_NE(yAxis, nullptr);
    EXPECT_TRUE(leavesOf<MSimplePolygon>(*yAxis).isEmpty());
    QList<MLabel*> labels;
    graph->collectLabels(labels);
    int count = 0;
    for (MLabel* label : labels) {
        const QString name = QString::fromUtf8(label->name().constData());
        if (!name.startsWith("P y = "))
            continue;
        const double value = name.mid(6).section(' ', 0, 0).toDouble();
        EXPECT_GT(value, start) << name.toStdString();
        EXPECT_EQ(label->anchor(), 0x42);
        EXPECT_NEAR(label->position().x, -20, 1e-9);
        // The height is the value's share of the window plus a fixed 18 units: a value halfway up
        // the window has its label at 1440 + 18 = 1458.
        EXPECT_NEAR(label->position().y, (value - start) * 2880.0 / yMax + 18, 1e-6) << name.toStdString();
        ++count;
    }
    EXPECT_GE(count, 2);
}

TEST(ScatterPlotTest, ModelCurveOverALineGraphChartUsesItsOffset)
{
    // Points named by category start at graph x = 0, while the model counts
    // samples from 1: the chart's x offset of 1 maps one to the other.
    QList<double> ys{ 3, 5, 7, 9, 11 };
    MLineGraphChart chart(ys, kBlack);
    chart.categoryNames = QStringList{ "a", "b", "c", "d", "e" };
    ASSERT_TRUE(chart.build());
    // The first dot stands at graph x = 0 with the value 3, which the model 2x + 1 reaches at x =
    // 1. Without the offset the curve would show 1 there and miss the dot by two graph units.
    EXPECT_EQ(chart.xOffset, 1);
    MLinearRegression model(&ys, nullptr);
    ASSERT_TRUE(model.isFitted());
    MShape* curve = chart.addModelCurve(model, kBlueBgr);
    ASSERT_NE(curve, nullptr);
    const QList<MPointElement*> dots = leavesOf<MPointElement>(*findNamedAs<MShape>(chart, "Line Plot 1 Dots"));
    ASSERT_EQ(dots.size(), 5);
    for (MPointElement* dot : dots)
        EXPECT_LE(distanceToCurve(dot->point(), *curve), 2) << dot->name().constData();
}

}  // namespace mchart_scatter_test
