// Curves on the plane: pieces, clipping onto the border, arrowheads, start
// refinement, marks and asymptotes, the two straight-line plotters, and
// what a failed plot leaves behind (nothing).

#include "geometrytesting.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolyline.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mlinearequation.h"
#include "math/mpiecewisefunction.h"
#include "math/msimpleinterval.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <cstring>

namespace mgeometrygraph_plot_test {

namespace {

// Plots functions, linear equations, equation lines and a piecewise function on small planes and
// checks the element trees that result. Most tests follow one path: build a graph with plane(),
// hand an expression text to plot(), then walk the returned shape with pieces() and polygonsIn()
// to reach its polylines and arrowheads. Points come back in page units, so expected graph
// coordinates are multiplied by kUnit before they are compared. The tests never delete a shape
// they get from a graph and read it only while that graph is in scope.
constexpr double kUnit = 144; // page units per graph unit on the test plane

// -10..10 both ways on 2 x 2 inches, without furniture.
MGeometryGraph plane()
{
    // 2880 page units across 20 graph units give the 144 of kUnit. A change to the range or the
    // size here also needs kUnit changed, and the range is written out again as 10 in onBorder().
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
}

// The int switches count as set when they are not zero, so a test can write 1, 0, 1. The domain
// goes into the options as a pointer, so the interval must live until the call returns.
MShape* plot(MGeometryGraph& graph, const char* text, int ofX = 1, int marks = 0, int vertical = 0,
             int horizontal = 0, const MSimpleInterval* domain = nullptr)
{
    const MExpression e(text);
    MCurveOptions curve;
    curve.ofX = ofX != 0;
    curve.markBreaks = marks != 0;
    curve.verticalAsymptotes = vertical != 0;
    curve.horizontalAsymptote = horizontal != 0;
    curve.domain = domain;
    return graph.plotFunction(&e, 0xFF0000, 0x0000FF, curve);
}

// Looks at direct children only and keeps their order in the shape. The tests rely on that order
// running from left to right when they take parts[0] and parts[1].
QList<MPolyLine*> pieces(const MShape& curve)
{
    QList<MPolyLine*> out;
    for (int i = 0; i < curve.elementCount(); ++i) {
        if (auto* p = dynamic_cast<MPolyLine*>(curve.elementAt(i)))
            out << p;
    }
    return out;
}

// Descends into nested shapes, because arrowheads are children of the polyline pieces and not of
// the curve itself. A count over a whole curve therefore includes the heads of each piece.
int polygonsIn(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (dynamic_cast<MSimplePolygon*>(shape.elementAt(i)))
            ++n;
        if (auto* sub = dynamic_cast<MShape*>(shape.elementAt(i)))
            n += polygonsIn(*sub);
    }
    return n;
}

// It is enough that one coordinate is at 10 or -10 in graph units; the other is not looked at. A
// page point (1440, 300) passes because 1440 / 144 = 10.
bool onBorder(const MPoint& page)
{
    const double x = page.x / kUnit;
    const double y = page.y / kUnit;
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return near(std::abs(x), 10) || near(std::abs(y), 10);
}

} // namespace

TEST(CurvePlottingTest, AReciprocalGivesTwoPiecesEndingOnTheBorderWithArrowheads)
{
    MGeometryGraph graph = plane();
    MShape* curve = plot(graph, "1/x");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), "Curve");
    // Only the axes come before it.
    EXPECT_EQ(graph.elementAt(2), curve);
    const QList<MPolyLine*> parts = pieces(*curve);
    ASSERT_EQ(parts.size(), 2);
    for (MPolyLine* part : parts) {
        EXPECT_EQ(part->name(), "Group");
        MPoint first, last;
        // Both calls fill their argument and return whether they could, so a piece without points
        // stops the test here instead of comparing default points.
        ASSERT_TRUE(part->firstPoint(first) && part->lastPoint(last));
        EXPECT_TRUE(onBorder(first)) << first.x << "," << first.y;
        EXPECT_TRUE(onBorder(last)) << last.x << "," << last.y;
        // One arrowhead for each end, since both ends of a piece leave the plane.
        EXPECT_EQ(polygonsIn(*part), 2);
        EXPECT_EQ(part->polyLine()->style().width(), 20);
        EXPECT_EQ(part->polyLine()->style().color(), 0xFF0000);
    }
    // The left piece leaves through the bottom, the right one enters from the top.
    MPoint leftEnd, rightStart;
    parts[0]->lastPoint(leftEnd);
    parts[1]->firstPoint(rightStart);
    // 1/x reaches -10 at x = -0.1, so the left piece must be cut there. Its y is exact because the
    // cut is on the border, while its x gets a tolerance of 0.005 graph units.
    EXPECT_NEAR(leftEnd.y, -10 * kUnit, 1e-9);
    EXPECT_NEAR(rightStart.y, 10 * kUnit, 1e-9);
    // The crossing lies on the chord between two samples.
    EXPECT_NEAR(leftEnd.x, -0.1 * kUnit, 0.005 * kUnit);
}

TEST(CurvePlottingTest, ASquareRootStartsAtTheEdgeOfItsDomainWithOneArrow)
{
    // One edge lies on a whole unit and the other does not. Both must be found to within 1e-6
    // graph units, so the start has to be refined and not merely taken near the edge.
    for (const char* f : { "sqrt(x - 2)", "sqrt(x - 2.03)" }) {
        // strcmp compares the characters; comparing the two pointers would depend on whether the
        // compiler merges equal literals.
        const double edge = std::strcmp(f, "sqrt(x - 2)") == 0 ? 2 : 2.03;
        MGeometryGraph graph = plane();
        MShape* curve = plot(graph, f);
        ASSERT_NE(curve, nullptr) << f;
        const QList<MPolyLine*> parts = pieces(*curve);
        ASSERT_EQ(parts.size(), 1) << f;
        MPoint first, last;
        parts[0]->firstPoint(first);
        parts[0]->lastPoint(last);
        EXPECT_NEAR(first.x / kUnit, edge, 1e-6) << f;
        EXPECT_NEAR(last.x / kUnit, 10, 1e-9) << f;
        // One arrowhead, after the polyline: at the right end.
        EXPECT_EQ(polygonsIn(*parts[0]), 1) << f;
        // Element 0 of a piece is its polyline, so the first arrowhead is element 1.
        MSimplePolygon* head = dynamic_cast<MSimplePolygon*>(parts[0]->elementAt(1));
        ASSERT_NE(head, nullptr);
        const MIntRect box = head->bounds();
        // The left side of the head must lie beyond 9 * 144 = 1296 page units, which puts the
        // whole head in the last graph unit before the right border.
        EXPECT_GT(box.left, 9 * kUnit) << f;
    }
}

TEST(CurvePlottingTest, StepFunctionsHaveNoArrowheadsAndJumpsAreMarked)
{
    MGeometryGraph graph = plane();
    // Taken before plotting, so that it is also the index at which the curve must appear.
    const int before = graph.elementCount();
    MShape* curve = plot(graph, "floor(x)", 1, 1);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(polygonsIn(*curve), 0);
    const QList<MPolyLine*> parts = pieces(*curve);
    // Over -10..10 floor(x) has twenty steps one unit wide, with values from -10 to 9. The lowest
    // lies on the bottom border itself, and the bound leaves room for one step to be absent.
    EXPECT_GE(parts.size(), 19);
    for (MPolyLine* part : parts) {
        MPoint a, b;
        part->firstPoint(a);
        part->lastPoint(b);
        // Each piece is flat.
        EXPECT_NEAR(a.y, b.y, 1e-9);
    }
    // Marks follow the curve in the list.
    EXPECT_GT(graph.elementCount(), before + 1);
    EXPECT_EQ(graph.elementAt(before), curve);
}

TEST(CurvePlottingTest, ConstantsDrawHorizontalOrVerticalLines)
{
    struct Case {
        int ofX;
        bool vertical;
    };
    // With ofX at 0 the expression gives x as a function of y, so the same text "3" draws x = 3
    // instead of y = 3.
    for (const Case c : { Case{ 1, false }, Case{ 0, true } }) {
        MGeometryGraph graph = plane();
        MShape* curve = plot(graph, "3", c.ofX);
        ASSERT_NE(curve, nullptr);
        const QList<MPolyLine*> parts = pieces(*curve);
        ASSERT_EQ(parts.size(), 1);
        MPoint a, b;
        parts[0]->firstPoint(a);
        parts[0]->lastPoint(b);
        // Straight stretches keep only their ends.
        EXPECT_EQ(parts[0]->pointCount(), 2);
        // The points run with rising values of the free variable: upwards for x = 3, rightwards
        // for y = 3.
        if (c.vertical) {
            expectNear(a, MPoint(3 * kUnit, -10 * kUnit), 1e-9, "bottom");
            expectNear(b, MPoint(3 * kUnit, 10 * kUnit), 1e-9, "top");
        } else {
            expectNear(a, MPoint(-10 * kUnit, 3 * kUnit), 1e-9, "left");
            expectNear(b, MPoint(10 * kUnit, 3 * kUnit), 1e-9, "right");
        }
    }
}

TEST(CurvePlottingTest, AFailedPlotLeavesTheGraphAsItWas)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString("F"), 1, 1, 0);
    const int before = graph.elementCount();
    // Lies wholly to the right of the plane, which ends at 10, so the domain and the plane share
    // no stretch to draw.
    const MSimpleInterval outsideDomain(20, 1, 30, 1);
    // Each text fails for its own reason: a second variable, values of at least 50 that stay above
    // the plane, a root of a negative number for every x, and a division by zero for every x.
    for (const char* f : { "x + y", "x^2 + 50", "sqrt(-1 - x^2)", "1/(x - x)" }) {
        // Marks and both kinds of asymptote are switched on so that one left behind by a failed
        // plot would show up in the element count.
        EXPECT_EQ(plot(graph, f, 1, 1, 1, 1), nullptr) << f;
        EXPECT_EQ(graph.elementCount(), before) << f;
    }
    EXPECT_EQ(plot(graph, "x", 1, 0, 0, 0, &outsideDomain), nullptr);
    EXPECT_EQ(graph.elementCount(), before);
}

TEST(CurvePlottingTest, ValuesThatOverflowAreGapsNotPoints)
{
    MGeometryGraph graph = plane();
    // At x = 10 the power is 10^1000, far past the largest double of about 1.8 * 10^308. The curve
    // has already left through the top near x = 1.06, where 10^(x^3) reaches 15.
    MShape* curve = plot(graph, "10^(x^3) - 5");
    ASSERT_NE(curve, nullptr);
    for (MPolyLine* part : pieces(*curve)) {
        for (int i = 0; i < part->pointCount(); ++i) {
            MPoint p;
            part->polyLine()->pointAt(i, p);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_LE(std::abs(p.y), 10 * kUnit + 1e-6);
        }
    }
}

TEST(CurvePlottingTest, ADomainNarrowsTheCurveAndTightensTheSampling)
{
    MGeometryGraph whole = plane();
    MGeometryGraph half = plane();
    const MSimpleInterval right(0, 1, 10, 1);
    MShape* a = plot(whole, "sin(x*57.29577951308232)");
    MShape* b = plot(half, "sin(x*57.29577951308232)", 1, 0, 0, 0, &right);
    // The two plots differ only in their domain. At equal spacing half the range would keep about
    // half the points, so the three quarters asked for below can be reached only with denser
    // samples.
    ASSERT_TRUE(a && b);
    MPoint first;
    pieces(*b)[0]->firstPoint(first);
    EXPECT_NEAR(first.x, 0, 1e-9);
    // Twice the samples over half the range, before thinning.
    EXPECT_GT(pieces(*b)[0]->pointCount(), pieces(*a)[0]->pointCount() * 3 / 4);
}

TEST(CurvePlottingTest, AsymptotesAreDashedArrowsInTheMarkColour)
{
    MGeometryGraph graph = plane();
    // The denominator is zero at x = 1, and the leading coefficients 2 and 1 give the horizontal
    // asymptote y = 2.
    MShape* curve = plot(graph, "(2x + 1)/(x - 1)", 1, 0, 1, 1);
    ASSERT_NE(curve, nullptr);
    MShape* group = nullptr;
    MShape* horizontal = nullptr;
    // plot() returns only the curve, so the asymptotes have to be looked up by name among the
    // graph's own elements.
    for (int i = 0; i < graph.elementCount(); ++i) {
        auto* s = dynamic_cast<MShape*>(graph.elementAt(i));
        if (s && s->name() == "Discontinuities")
            group = s;
        if (s && s->name() == "Horizontal Asymptote Group")
            horizontal = s;
    }
    ASSERT_NE(group, nullptr);
    ASSERT_NE(horizontal, nullptr);
    auto* vertical = dynamic_cast<MLineSegment*>(group->elementAt(0));
    ASSERT_NE(vertical, nullptr);
    expectNear(vertical->startPoint(), MPoint(kUnit, -10 * kUnit), 1e-9, "vertical");
    EXPECT_EQ(vertical->segment()->style().lineStyle(), kLineDash);
    EXPECT_EQ(vertical->segment()->style().width(), 16);
    EXPECT_EQ(vertical->segment()->style().color(), 0x0000FF);
    EXPECT_EQ(polygonsIn(*vertical), 2);
    // The horizontal asymptote is itself a line segment element, whereas the vertical one sits
    // inside a group.
    auto* line = dynamic_cast<MLineSegment*>(horizontal);
    ASSERT_NE(line, nullptr);
    expectNear(line->startPoint(), MPoint(-10 * kUnit, 2 * kUnit), 1e-9, "horizontal");
    EXPECT_EQ(line->segment()->name(), "Horizontal Asymptote");

    // Above the plane: no line; on its top edge: a line on the border.
    MGeometryGraph high = plane();
    // The asymptotes are y = 11 and y = 10 on a plane that ends at 10. Both plots go onto the same
    // graph, so one line in total is expected.
    ASSERT_NE(plot(high, "(11x)/(x - 1)", 1, 0, 0, 1), nullptr);
    ASSERT_NE(plot(high, "(10x)/(x - 1)", 1, 0, 0, 1), nullptr);
    int lines = 0;
    for (int i = 0; i < high.elementCount(); ++i)
        lines += high.elementAt(i)->name() == "Horizontal Asymptote Group";
    EXPECT_EQ(lines, 1);
}

TEST(CurvePlottingTest, ARemovableHoleGetsOneOpenCircle)
{
    MGeometryGraph graph = plane();
    // Away from x = 2 the quotient equals x + 2, so the hole is at (2, 4).
    ASSERT_NE(plot(graph, "(x^2 - 4)/(x - 2)", 1, 1, 0, 0), nullptr);
    MShape* group = nullptr;
    for (int i = 0; i < graph.elementCount(); ++i) {
        if (graph.elementAt(i)->name() == "Discontinuities")
            group = dynamic_cast<MShape*>(graph.elementAt(i));
    }
    ASSERT_NE(group, nullptr);
    // Two elements make up a single circle, so a hole marked twice would fail here. The first is
    // the point element that carries the position.
    ASSERT_EQ(group->elementCount(), 2);
    auto* fill = dynamic_cast<MPointElement*>(group->elementAt(0));
    ASSERT_NE(fill, nullptr);
    expectNear(fill->point(), MPoint(2 * kUnit, 4 * kUnit), 1e-6, "hole");
}

TEST(CurvePlottingTest, LinearEquationsPlotThroughTheFunctionPlotter)
{
    // The coefficients stand for ax + by = c, so 2, 0, 6 is 2x = 6. The end points are in graph
    // units and are scaled when compared; 0, 0, 5 says 0 = 5 and has no line.
    struct Case {
        int a, b, c;
        bool drawn;
        MPoint first, last;
    };
    const Case cases[] = {
        { 0, 0, 5, false, {}, {} },
        { 2, 0, 6, true, MPoint(3, -10), MPoint(3, 10) }, // x = 3
        { 0, 2, 6, true, MPoint(-10, 3), MPoint(10, 3) }, // y = 3
        { 1, 1, 0, true, MPoint(-10, 10), MPoint(10, -10) },
    };
    for (const Case& c : cases) {
        MGeometryGraph graph = plane();
        const MLinearEquation line(c.a, c.b, c.c, 0);
        MShape* curve = graph.plotLinearEquation(&line, 0x00FF00, 0.01, nullptr);
        ASSERT_EQ(curve != nullptr, c.drawn) << c.a << " " << c.b << " " << c.c;
        if (!curve)
            continue;
        MPoint a, b;
        const QList<MPolyLine*> parts = pieces(*curve);
        ASSERT_EQ(parts.size(), 1);
        parts[0]->firstPoint(a);
        parts[0]->lastPoint(b);
        expectNear(a, MPoint(c.first.x * kUnit, c.first.y * kUnit), 1e-6, "first");
        expectNear(b, MPoint(c.last.x * kUnit, c.last.y * kUnit), 1e-6, "last");
        EXPECT_EQ(parts[0]->polyLine()->style().color(), 0x00FF00);
    }
}

// A line makes its own plane: axes and grid as the flags say, the line over
// the whole range in the caller's colour; no line leaves the plane alone.
TEST(CurvePlottingTest, ALineMakesItsOwnPlaneInItsColour)
{
    const MLinearEquation diagonal(1, -1, 0, 0); // y = x
    // makeGraph() hands over a plane that the caller must delete, hence the unique_ptr.
    const std::unique_ptr<MGeometryGraph> plane(
        diagonal.makeGraph(1.4 * 1440, 1.4 * 1440, 0xFF0000, -5, 5, -5, 5, MAxesOptions().withoutNumberLabels(),
                           CString()));
    ASSERT_NE(plane, nullptr);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    plane->getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(QList<int>({ xMin, xMax, yMin, yMax }), QList<int>({ -5, 5, -5, 5 }));
    // The line is added after the axes and the grid, so it is the last element.
    auto* curve = dynamic_cast<MShape*>(plane->elementAt(plane->elementCount() - 1));
    ASSERT_NE(curve, nullptr);
    const QList<MPolyLine*> parts = pieces(*curve);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0]->polyLine()->style().color(), 0xFF0000);

    // 0 = 1 has no solutions. A plane still comes back, and with the same options it must hold
    // exactly one element fewer than the plane with a line.
    const MLinearEquation none(0, 0, 1, 0);
    const std::unique_ptr<MGeometryGraph> bare(
        none.makeGraph(1.4 * 1440, 1.4 * 1440, 0xFF0000, -5, 5, -5, 5, MAxesOptions().withoutNumberLabels(),
                       CString()));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->elementCount(), plane->elementCount() - 1);
}

TEST(CurvePlottingTest, EquationLinesAreOneClippedSegmentWithArrows)
{
    struct Case {
        const char* text;
        bool drawn;
        MPoint a, b;
    };
    // The drawn lines are clipped to the plane: y = 2x reaches 10 at x = 5 and so ends there. Of
    // the others, x = 12 and y = x + 30 miss the plane, as the latter runs from 20 to 40, and the
    // rest are not straight lines in x and y.
    const Case cases[] = {
        { "y = x", true, MPoint(-10, -10), MPoint(10, 10) },
        { "y = 2x", true, MPoint(-5, -10), MPoint(5, 10) },
        { "x = 4", true, MPoint(4, -10), MPoint(4, 10) },
        { "2y = -6", true, MPoint(-10, -3), MPoint(10, -3) },
        { "x = 12", false, {}, {} },
        { "y = x^2", false, {}, {} },
        { "t = 3", false, {}, {} },
        { "y = x + 30", false, {}, {} },
        { "x + y + z = 1", false, {}, {} },
    };
    for (const Case& c : cases) {
        MGeometryGraph graph = plane();
        const int before = graph.elementCount();
        MShape* line = graph.plotEquationLine(MEquation(c.text));
        ASSERT_EQ(line != nullptr, c.drawn) << c.text;
        if (!line) {
            EXPECT_EQ(graph.elementCount(), before) << c.text;
            continue;
        }
        auto* segment = dynamic_cast<MLineSegment*>(line);
        ASSERT_NE(segment, nullptr);
        MPoint a = segment->startPoint();
        MPoint b = segment->endPoint();
        // The segment may run either way, so its ends are ordered by x and, for a vertical line,
        // by y. For x = 4 this puts (4, -10) first.
        if (b.x < a.x || (b.x == a.x && b.y < a.y))
            swapPoints(a, b);
        expectNear(a, MPoint(c.a.x * kUnit, c.a.y * kUnit), 1e-6, c.text);
        expectNear(b, MPoint(c.b.x * kUnit, c.b.y * kUnit), 1e-6, c.text);
        EXPECT_EQ(segment->segment()->style().width(), 20);
        EXPECT_EQ(polygonsIn(*segment), 2);
    }
}

TEST(CurvePlottingTest, APiecewiseFunctionPlotsEachPieceWithItsEndMarks)
{
    MGeometryGraph graph = plane();
    const int before = graph.elementCount();
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(CString("piecewise [x + 2] if [x < 1], [-x] if [x >= 1]")));
    // The plotted elements are not taken from a result here but read from the graph, starting at
    // the count saved before the call.
    f.plot(graph, 0x00AA00);
    QList<MShape*> curves;
    QList<MPointElement*> dots;
    QList<MShape*> circles;
    for (int i = before; i < graph.elementCount(); ++i) {
        MGeometryElement* e = graph.elementAt(i);
        // The name is tested first because a curve is a shape too and would otherwise end up among
        // the circles.
        if (e->name() == "Curve")
            curves << static_cast<MShape*>(e);
        else if (auto* dot = dynamic_cast<MPointElement*>(e))
            dots << dot;
        else if (auto* s = dynamic_cast<MShape*>(e))
            circles << s;
    }
    ASSERT_EQ(curves.size(), 2);
    // The first piece ends open at (1, 3), the second starts closed at (1, -1).
    ASSERT_EQ(circles.size(), 1);
    auto* fill = dynamic_cast<MPointElement*>(circles[0]->elementAt(0));
    ASSERT_NE(fill, nullptr);
    expectNear(fill->point(), MPoint(kUnit, 3 * kUnit), 1e-6, "open end");
    ASSERT_EQ(dots.size(), 1);
    expectNear(dots[0]->point(), MPoint(kUnit, -kUnit), 1e-6, "closed end");
    EXPECT_EQ(dots[0]->style().color(), 0x00AA00);
    MPoint last;
    pieces(*curves[0])[0]->lastPoint(last);
    // The curve needs to come only within 0.2 graph units of the break, whereas the marks above
    // must be on it to 1e-6 page units.
    EXPECT_NEAR(last.x, kUnit, 0.2 * kUnit);
    EXPECT_EQ(pieces(*curves[1])[0]->polyLine()->style().color(), 0x00AA00);
}

}  // namespace mgeometrygraph_plot_test
