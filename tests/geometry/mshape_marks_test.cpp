// Figure marks and sizing: arrowheads, right-angle brackets, concentric
// angle arcs, labels placed at a vertex, in an angle or along a direction,
// and scaling to limits.

#include "geometrytesting.h"

#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "math/pointgeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mshape_marks_test {

namespace {

// pointAt writes into its second argument and counts from 0, unlike the vertices of the larger
// polygon class, which count from 1.
std::vector<MPoint> pointsOf(const MSimplePolygon& polygon)
{
    std::vector<MPoint> points;
    for (int i = 0; i < polygon.rawPointCount(); ++i) {
        MPoint p;
        polygon.pointAt(i, p);
        points.push_back(p);
    }
    return points;
}

} // namespace

TEST(MShapeMarksTest, ArrowheadsAreSweptBackFilledPolygons)
{
    MShape shape;
    // The direction vector has length 2 while the half-size head below uses length 1, yet the
    // distances depend only on the size argument: the vector is used for its direction alone.
    const MSimplePolygon* head = shape.addArrowhead(MPoint(0, 0), MVector(2, 0), 1, CString());
    const std::vector<MPoint> p = pointsOf(*head);
    // The tip comes first, then one flank, the notch at -64 and the other flank mirrored in y. The
    // barbs at -87.58 lie behind the notch, which gives the swept-back look.
    const MPoint expected[6] = { MPoint(0, 0),      MPoint(-52.87, -15.16), MPoint(-87.58, -30.62),
                                 MPoint(-64, 0),    MPoint(-87.58, 30.62),  MPoint(-52.87, 15.16) };
    ASSERT_EQ(p.size(), 6u);
    for (int i = 0; i < 6; ++i)
        expectNear(p[size_t(i)], expected[i], 0.01, "arrowhead point");
    EXPECT_EQ(head->filled(), 1);
    EXPECT_EQ(head->style().penWord(), 0x2100);
    EXPECT_EQ(head->style().width(), 10);
    EXPECT_EQ(head->style().color(), 0);

    // Half the size halves every distance from the tip; the tip stays.
    const std::vector<MPoint> half =
        pointsOf(*shape.addArrowhead(MPoint(100, 100), MVector(1, 0), 0.5, CString("half")));
    // Point 1 as an example: x is 100 - 52.87 / 2 = 73.565 and y is 100 - 15.16 / 2 = 92.42.
    for (int i = 0; i < 6; ++i)
        expectNear(half[size_t(i)], MPoint(100 + expected[i].x / 2, 100 + expected[i].y / 2), 0.01, "half size");
    // No direction: the head collapses onto its tip.
    for (const MPoint& q : pointsOf(*shape.addArrowhead(MPoint(5, 5), MVector(0, 0), 1, CString())))
        expectNear(q, MPoint(5, 5), 0, "collapsed");
}

TEST(MShapeMarksTest, RightAngleBracketsHaveTwoLegs)
{
    MShape shape;
    // The arms are 500 and 800 long, but both legs are set 70 from the vertex, so the bracket's
    // size follows from the factor 0.5 and not from the arm lengths.
    MShape* bracket = shape.addRightAngleBracket(MPoint(500, 0), MPoint(0, 0), MPoint(0, 800), 0.5, 0x0000FF,
                                                 CString("R"));
    ASSERT_EQ(bracket->elementCount(), 2);
    const auto* one = static_cast<const MSimpleLineSegment*>(bracket->elementAt(0));
    const auto* two = static_cast<const MSimpleLineSegment*>(bracket->elementAt(1));
    EXPECT_EQ(bracket->name(), CString("R"));
    EXPECT_EQ(one->name(), CString("R Part 1"));
    // The first leg starts on the first arm and ends at the inner corner; the second starts on the
    // other arm. The colour is read from the second leg to show that it reaches both parts.
    expectNear(one->startPoint(), MPoint(70, 0), 1e-9, "part 1 start");
    expectNear(one->endPoint(), MPoint(70, 70), 1e-9, "corner");
    expectNear(two->startPoint(), MPoint(0, 70), 1e-9, "part 2 start");
    EXPECT_EQ(two->style().color(), 0x0000FF);
}

TEST(MShapeMarksTest, AngleArcsAreSpreadOrStackedByTheirStep)
{
    struct Case
    {
        int count;
        double radius;
        std::vector<double> radii;
    };
    // Three arcs in a radius of 300 spread from half of it outwards in steps of 75. At 600 the
    // same spread would need steps of 150, but the arcs are stacked 90 apart inward from the outer
    // one: 600, 510, 420. A count of 0 draws nothing and returns 0.
    const Case cases[] = {
        { 3, 300, { 150, 225, 300 } },
        { 3, 600, { 420, 510, 600 } },
        { 1, 0, { 170 } }, // 36000 / (pi x 90) is clamped up to 170
        { 0, 300, {} },
    };
    for (const Case& c : cases) {
        MShape shape;
        // The return value is the outermost radius, which is also the last element since the arcs
        // are added from the inside out.
        const double outer = shape.addAngleArcs(c.count, MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), c.radius,
                                                false, 1.0, CString("A"), 0x0000FF);
        ASSERT_EQ(shape.elementCount(), int(c.radii.size())) << c.count << " " << c.radius;
        EXPECT_DOUBLE_EQ(outer, c.radii.empty() ? 0 : c.radii.back());
        for (size_t k = 0; k < c.radii.size(); ++k) {
            const auto* arc = static_cast<const MSimpleArc*>(shape.elementAt(int(k)));
            EXPECT_DOUBLE_EQ(arc->radius(), c.radii[k]);
            EXPECT_EQ(arc->style().color(), 0x0000FF);
            // Numbers are added to the name when there are several arcs, giving A 1, A 2 and A 3;
            // a single arc keeps the plain name.
            CString name("A");
            if (c.count > 1)
                name.format("A %i", int(k) + 1);
            EXPECT_EQ(arc->name(), name);
        }
    }
}

TEST(MShapeMarksTest, AngleArcsTakeTheSideAskedFor)
{
    struct Case
    {
        MPoint b;
        bool reflex;
        double start;
        double end;
    };
    // The first ray points along the x axis, at 0 degrees. For b at 90 degrees the plain angle
    // runs from 0 to 90 and the reflex one covers the other 270 degrees, from 90 to 360. With b
    // straight below, the quarter turn is written from -90 to 0, so a start angle may be negative.
    const Case cases[] = {
        { MPoint(0, 1000), false, 0, 90 },
        { MPoint(0, 1000), true, 90, 360 },
        { MPoint(0, -1000), false, -90, 0 },   // the template's span is 270: exchanged
        { MPoint(-1000, 0), true, 0, 180 },    // a straight angle keeps its direction
        { MPoint(-1000, 0), false, 0, 180 },
    };
    for (const Case& c : cases) {
        MShape shape;
        shape.addAngleArcs(1, MPoint(1000, 0), MPoint(0, 0), c.b, 300, c.reflex, 1.0, CString(), 0);
        const auto* arc = static_cast<const MSimpleArc*>(shape.elementAt(0));
        EXPECT_DOUBLE_EQ(arc->startAngle(), c.start) << c.b.y << " " << c.reflex;
        EXPECT_DOUBLE_EQ(arc->endAngle(), c.end) << c.b.y << " " << c.reflex;
    }
}

TEST(MShapeMarksTest, LabelsPlacedByTheirMode)
{
    const MLabel label = textLabel("A");
    const MIntPoint size = label.size();
    // Half the diagonal is the radius of the circle around the label's box. Moving the centre out
    // by that much clears the vertex in whichever direction the label goes.
    const double halfDiagonal = std::sqrt(double(size.x) * size.x + double(size.y) * size.y) / 2;
    MShape shape;
    // At the vertex of a right angle, outside it, centred.
    const MLabel* vertex = shape.addPointLabelAt(label, MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 5,
                                                 kPlaceCentred, CString("V"), false);
    EXPECT_EQ(vertex->name(), CString("V"));
    EXPECT_EQ(vertex->anchor(), 0x44);
    // The angle opens towards (1, 1), so outside is the opposite direction. The distance adds the
    // 5 passed in and a fixed gap of 10 to the half diagonal.
    const MVector out = MVector(-1, -1).normalized().scaledBy(halfDiagonal + 5 + 10);
    expectNear(vertex->position(), MPoint(out.x, out.y), 1e-9, "vertex label");

    // Along a direction with the anchor chosen from it.
    const MLabel* along = shape.addLabelAlong(label, MPoint(0, 0), MVector(0, 2), 20, kPlaceChosenAnchor, CString());
    // The direction's length of 2 has no effect: y is the half diagonal plus the 20 passed in plus
    // the gap of 10.
    expectNear(along->position(), MPoint(0, halfDiagonal + 30), 1e-9, "along");
    EXPECT_EQ(along->anchor(), 0x24);
    // The default mode centres the label on a point pushed toward the direction.
    const MLabel* pushed = shape.addLabelAlong(label, MPoint(0, 0), MVector(1, 0), 20, kPlaceCentreToward, CString());
    EXPECT_EQ(pushed->anchor(), 0x80);
    // In this mode the position is just 20 + 10 = 30, without the half diagonal. The box itself
    // lies further along the direction, which is why its centre is beyond 30 while its y stays at
    // 0.
    expectNear(pushed->position(), MPoint(30, 0), 1e-9, "pushed");
    EXPECT_GT(pushed->centerPoint().x, 30);
    EXPECT_NEAR(pushed->centerPoint().y, 0, 1e-9);

    // Inside an angle: the label's box fits between the rays.
    const MLabel* inside = shape.addAngleLabelAt(label, MPoint(3000, 0), MPoint(0, 0), MPoint(0, 3000), 0,
                                                 kPlaceInAngle, CString("in"), false, false);
    const MIntRect b = inside->bounds();
    // The rays follow the positive axes, so lying between them means no negative coordinates; one
    // unit is allowed for the integer bounds. The upper limit on left keeps the label close to the
    // vertex.
    EXPECT_GE(b.left, -1);
    EXPECT_GE(b.bottom, -1);
    EXPECT_LT(b.left, 30);
    EXPECT_EQ(shape.elementCount(), 4);
}

TEST(MShapeMarksTest, ShrinkingToLimitsNeverEnlarges)
{
    struct Case
    {
        double width;
        double expectedWidth;
    };
    for (const Case& c : { Case{ 3999, 2880 }, Case{ 1999, 2000 } }) {
        MShape shape;
        shape.addElement(new MSimpleLineSegment(0, 0, c.width, 100, CString()));
        // A limit of 0 is switched off, so only the width limit of 2880 applies. A width of 3999
        // is brought down to it, while 1999 is under it and stays as it was, within the tolerance
        // of 1.
        shape.shrinkToLimits(0, 0, 2880);
        EXPECT_NEAR(shape.size().x, c.expectedWidth, 1) << c.width;
    }
    MShape square;
    square.addElement(new MSimpleLineSegment(0, 0, 999, 999, CString()));
    // Now the area is limited: about 1000 x 1000 down to 250000 is a factor of 1/4, hence half of
    // each side, 500.
    square.shrinkToLimits(250000, 0, 0);
    EXPECT_NEAR(square.size().x, 500, 1);
    // The scaleTo calls set a size in both directions and build on one another: the height goes up
    // from 500 to 2000, and the area of 4000000 then comes down to 1000000, a side of 1000.
    square.scaleToHeight(2000);
    EXPECT_NEAR(square.size().y, 2000, 1);
    square.scaleToArea(1000000);
    EXPECT_NEAR(square.size().x, 1000, 1);
}

}  // namespace mshape_marks_test
