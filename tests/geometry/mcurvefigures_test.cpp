// Bezier figures, spirals and polyline figures: names, arrowheads along the
// curve, labels at anchors, how spirals are cut into segments, and reloads
// that keep the curve as element 0.

#include "geometrytesting.h"

#include "geometry/mbezierfigure.h"
#include "geometry/mlabel.h"
#include "geometry/mpolyline.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"

#include "math/pointgeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mcurvefigures_test {

namespace {

// The head must not be null, as it is used unchecked. The answer is the polygon's first point, the
// same corner that pointingOf reads as index 0.
MPoint tipOf(const MSimplePolygon* head)
{
    MPoint tip;
    head->firstPoint(tip);
    return tip;
}

// The direction the arrowhead points: from its notch to its tip.
MVector pointingOf(const MSimplePolygon* head)
{
    // The notch is read at index 3, so the head needs at least four points, with the tip first.
    // Scaling to length one drops the arrowhead's size from the comparison.
    MPoint tip, notch;
    head->pointAt(0, tip);
    head->pointAt(3, notch);
    return MVector(notch, tip).normalized();
}

} // namespace

TEST(MBezierFigureTest, NamesAndArrowsAlongTheCurve)
{
    MBezierFigure figure(CString("N"));
    // The given name goes to the curve as it is, while the figure and its arrows build theirs on
    // "N Group".
    EXPECT_EQ(figure.name(), CString("N Group"));
    ASSERT_EQ(figure.elementCount(), 1);
    EXPECT_EQ(figure.curve()->name(), CString("N"));
    // The curve leaves its start straight towards +y, so a start arrow that points out of it must
    // face (0, -1).
    figure.appendSegment(MPoint(0, 0), MPoint(0, 100), MPoint(100, 200), MPoint(300, 200));
    const MSimplePolygon* start = figure.addStartArrow(1);
    const MSimplePolygon* end = figure.addEndArrow(1);
    EXPECT_EQ(start->name(), CString("N Group Start Arrow"));
    EXPECT_EQ(end->name(), CString("N Group End Arrow"));
    expectNear(tipOf(start), MPoint(0, 0), 0, "start tip");
    expectNear(pointingOf(start), MVector(0, -1), 1e-9, "out of the curve");
    double dx, dy;
    // The derivative at 0.8 is a multiple of 0.04*(0, 100) + 0.32*(100, 100) + 0.64*(200, 0) =
    // (160, 36), which has length 164. The head therefore faces about (0.976, 0.220); the tangent
    // at the very end would give (1, 0) and fail.
    bezierTangent(MPoint(0, 0), MPoint(0, 100), MPoint(100, 200), MPoint(300, 200), 0.8, dx, dy);
    expectNear(pointingOf(end), MVector(dx, dy).normalized(), 1e-9, "along the derivative at 0.8");

    // A first control point on the start: minus the derivative at 0.1.
    MBezierFigure bent{ CString() };
    // With both first points equal the derivative at 0 is zero and has no direction. At 0.1 it is
    // a multiple of 0.18*(100, 0) + 0.01*(0, 100) = (18, 1), so the start arrow faces along (-18,
    // -1).
    bent.appendSegment(MPoint(0, 0), MPoint(0, 0), MPoint(100, 0), MPoint(100, 100));
    bezierTangent(MPoint(0, 0), MPoint(0, 0), MPoint(100, 0), MPoint(100, 100), 0.1, dx, dy);
    expectNear(pointingOf(bent.addStartArrow(1)), MVector(-dx, -dy).normalized(), 1e-9, "repeated control point");
}

TEST(MBezierFigureTest, AnchorLabelsStandOutsideBendsAndAcrossStraightRuns)
{
    // Braces matter here: with round brackets this line would declare a function instead of a
    // figure.
    MBezierFigure figure{ CString() };
    // A corner at (100, 0), then a straight run through (200, 0).
    figure.appendSegment(MPoint(0, 0), MPoint(50, 0), MPoint(100, -50), MPoint(100, 0));
    figure.appendSegment(MPoint(100, 0), MPoint(100, 50), MPoint(150, 0), MPoint(200, 0));
    figure.appendSegment(MPoint(200, 0), MPoint(250, 0), MPoint(300, 50), MPoint(300, 100));
    const MLabel label = textLabel("k");
    // The curve sets off towards +x, so the label lands 10 units back from the start, at x = -10.
    const MLabel* first = figure.labelAnchor(0, label, 0, kPlaceCentreToward, CString("first"));
    expectNear(first->position(), MPoint(-10, 0), 1e-9, "beyond the start");
    // Both handles at (200, 0) lie on the x axis, so neither side is the outside of a bend; the
    // label goes square to the run, on the -y side.
    const MLabel* straight = figure.labelAnchor(2, label, 0, kPlaceCentreToward, CString());
    expectNear(straight->position(), MPoint(200, -10), 1e-9, "across the run");
    const MLabel* last = figure.labelLastAnchor(label, 0, kPlaceCentreToward, CString());
    expectNear(last->position(), MPoint(300, 110), 1e-9, "beyond the end");
    // Three segments share their inner ends, which leaves anchors 0 to 3. The indices 4 and -1 lie
    // just outside and yield null instead of a label.
    EXPECT_EQ(figure.labelAnchor(4, label, 0, 40, CString()), nullptr);
    EXPECT_EQ(figure.labelAnchor(-1, label, 0, 40, CString()), nullptr);
}

TEST(MBezierFigureTest, ControlPointsShowAsDotsAndDashes)
{
    MBezierFigure figure{ CString() };
    figure.appendSegment(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    figure.showControlPoints();
    // The curve, then three dots and two dashed lines, then the last dot.
    EXPECT_EQ(figure.elementCount(), 1 + 5 + 1);
    // Index 0 is the curve, so these indices depend on the order in which the helpers are added.
    // Line style 1 at index 4 is the dashed one.
    EXPECT_EQ(figure.elementAt(2)->style().color(), 0x00FF00);
    EXPECT_EQ(figure.elementAt(4)->style().lineStyle(), 1);
}

TEST(MSpiralTest, QuarterTurnsAndTheRest)
{
    struct Case
    {
        double start;
        double end;
        double r0;
        double r1;
        int segments;
    };
    // The count is the sweep divided by 90, rounded up, in either direction: 100 and 90.5 degrees
    // both need 2. A negative radius, an empty sweep, an infinite one or one of 3601 degrees gives
    // no segments, while 3600 still gives 40.
    const Case cases[] = {
        { 0, 720, 180, 2100, 8 }, { 90, 0, 500, 500, 1 }, { 0, 100, 500, 500, 2 }, { 0, 90.5, 500, 600, 2 },
        { 0, 90, -1, 500, 0 },    { 30, 30, 500, 500, 0 }, { 0, 3600, 10, 20, 40 }, { 0, 3601, 10, 20, 0 },
        { 0, qInf(), 10, 20, 0 },
    };
    for (const Case& c : cases) {
        const MSpiral spiral(c.start, c.end, c.r0, c.r1, CString("S"));
        EXPECT_EQ(spiral.segmentCount(), c.segments) << c.start << " " << c.end;
        if (c.segments > 0) {
            // Neighbouring segments share an end point, so each adds three points to the first
            // one: 8 segments make 25.
            EXPECT_EQ(spiral.curve()->rawPointCount(), 3 * c.segments + 1);
        }
    }
    // The radius grows evenly with the angle: (2100 - 180) / 8 = 240 for each quarter turn. End
    // points sit at multiples of 3, so index 3 is at 90 degrees with radius 420 and index 24
    // closes the last segment.
    const MSpiral grow(0, 720, 180, 2100, CString());
    expectNear(grow.curve()->pointAt(0), MPoint(180, 0), 1e-9, "start");
    expectNear(grow.curve()->pointAt(24), MPoint(2100, 0), 1e-6, "end");
    expectNear(grow.curve()->pointAt(3), MPoint(0, 180 + 240), 1e-6, "a quarter turn later");
}

TEST(MSpiralTest, EqualRadiiMakeCircularArcs)
{
    const MSpiral quarter(90, 0, 1000, 1000, CString());
    const MSimpleBezierFigure& curve = *quarter.curve();
    expectNear(curve.pointAt(0), MPoint(0, 1000), 1e-9, "clockwise from the top");
    expectNear(curve.pointAt(3), MPoint(1000, 0), 1e-9, "to the right");
    // The middle of the segment lies on the circle.
    double x = 0, y = 0;
    const MPoint p[4] = { curve.pointAt(0), curve.pointAt(1), curve.pointAt(2), curve.pointAt(3) };
    // At parameter 0.5 the four points weigh 1, 3, 3 and 1 eighths. Handles of about 552.28 put
    // the middle near (707.1, 707.1), at distance 1000; another handle length would miss the
    // circle.
    x = (p[0].x + 3 * p[1].x + 3 * p[2].x + p[3].x) / 8;
    y = (p[0].y + 3 * p[1].y + 3 * p[2].y + p[3].y) / 8;
    EXPECT_NEAR(std::hypot(x, y), 1000, 1e-6);
}

TEST(MPolyLineFigureTest, PointsArrowsAndReload)
{
    MPolyLine line(CString("Curve"));
    EXPECT_EQ(line.name(), CString("Curve Group"));
    line.addPoint(MPoint(0, 0));
    EXPECT_EQ(line.addStartArrow(1), nullptr); // one point gets no arrow
    line.addPoint(MPoint(100, 0));
    // The heap point is handed over here and the test does not delete it afterwards.
    line.adoptPoint(new MPoint(200, 0));
    line.addPoint(MPoint(200, 100));
    EXPECT_EQ(line.pointCount(), 4);
    // At (100, 0) the angle is 180 degrees, above the limit of 179, so that point goes. The right
    // angle at (200, 0) stays.
    line.removeStraightPoints(179);
    EXPECT_EQ(line.pointCount(), 3);
    const MSimplePolygon* start = line.addStartArrow(1);
    const MSimplePolygon* end = line.addEndArrow(1);
    EXPECT_TRUE(start->name().isEmpty());
    // Unlike the Bezier figure's start tip, which lies on the curve's end, this tip stands 17.5
    // further out along the end leg.
    expectNear(tipOf(start), MPoint(-17.5, 0), 1e-9, "beyond the first point");
    expectNear(tipOf(end), MPoint(200, 117.5), 1e-9, "beyond the last point");
    MPoint first;
    EXPECT_TRUE(line.firstPoint(first));

    const std::unique_ptr<MPolyLine> back = roundTrip(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->elementCount(), line.elementCount());
    // The pointers are compared, not the contents: the accessor must lead to the loaded element,
    // not to a separate line left over from construction.
    EXPECT_EQ(back->polyLine(), back->elementAt(0));
    EXPECT_EQ(back->pointCount(), 3);
    const std::unique_ptr<MSpiral> spiral = roundTrip(MSpiral(0, 360, 100, 200, CString("S")));
    ASSERT_TRUE(spiral);
    EXPECT_EQ(spiral->elementCount(), 1);
    EXPECT_EQ(spiral->curve(), spiral->elementAt(0));
    EXPECT_EQ(spiral->segmentCount(), 4);
}

}  // namespace mcurvefigures_test
