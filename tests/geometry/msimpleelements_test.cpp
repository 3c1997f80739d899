// The stroked elements: segments with their line computations, circles,
// Bezier ellipses and arcs with their normalised angles; transforms, bounds,
// fingerprints and what painting inks.

#include "geometrytesting.h"

#include "geometry/msimplearc.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"

#include "util/fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace msimpleelements_test {

// ---- segments -----------------------------------------------------------------------

TEST(MSimpleLineSegmentTest, LineComputations)
{
    // Runs along the positive x axis, so the expected side, distance and mirror image can be read
    // off the y coordinate.
    MSimpleLineSegment s(0, 0, 10, 0, CString());
    struct Side
    {
        MPoint p;
        bool left;
    };
    // Seen from the start towards the end, left is the side of positive y. A point exactly on the
    // line counts as not left, so the test is a strict one.
    for (const Side& c : { Side{ MPoint(5, 1), true }, Side{ MPoint(5, -1), false }, Side{ MPoint(5, 0), false } })
        EXPECT_EQ(s.isLeftOf(c.p), c.left) << c.p.x << "," << c.p.y;
    EXPECT_DOUBLE_EQ(s.distanceToLine(MPoint(40, -3)), 3); // the whole line, not only the segment
    expectNear(s.reflectPoint(MPoint(3, 4)), MPoint(3, -4), 1e-9, "reflection");
    expectNear(s.pointAt(0.25), MPoint(2.5, 0), 0, "point at");

    // The arguments are lengths added along the direction, not factors: the end goes from 10 to
    // 15, and the start then goes from 0 back to -2.
    s.extendEnd(5);
    s.extendStart(2);
    expectNear(s.startPoint(), MPoint(-2, 0), 1e-12, "extended start");
    expectNear(s.endPoint(), MPoint(15, 0), 1e-12, "extended end");
    // Equality ignores which end is the start: (-2, 0) to (15, 0) equals (15, 0) to (-2, 0). A
    // difference of 1 in one coordinate is enough to break it.
    EXPECT_TRUE(s.isEqual(MSimpleLineSegment(15, 0, -2, 0, CString())));
    EXPECT_FALSE(s.isEqual(MSimpleLineSegment(15, 0, -2, 1, CString())));
    // With both ends at one point there is no direction. The result is a zero vector, not the NaN
    // that dividing by a length of 0 would give.
    EXPECT_EQ(MSimpleLineSegment(3, 3, 3, 3, CString()).direction().length(), 0);
}

TEST(MSimpleLineSegmentTest, FingerprintsIgnoreTheDirection)
{
    EXPECT_EQ(MSimpleLineSegment(0, 0, 10, 20, CString()).fingerprint(),
              MSimpleLineSegment(10, 20, 0, 0, CString()).fingerprint());
    EXPECT_NE(MSimpleLineSegment(0, 0, 10, 20, CString()).fingerprint(),
              MSimpleLineSegment(0, 0, 10, 21, CString()).fingerprint());
    // Coordinates beyond the int range saturate instead of overflowing.
    MSimpleLineSegment huge(1e300, -1e300, qInf(), qQNaN(), CString());
    // The result is dropped on purpose, since there is no value to expect here: the call just has
    // to cope with infinity and NaN. The same goes for the bounds below, which must be reported
    // but are not compared.
    huge.fingerprint();
    int a, b, c, d;
    EXPECT_TRUE(huge.getBounds(0, 0, a, b, c, d, 0));
}

TEST(MSimpleLineSegmentTest, TransformsMoveBothEnds)
{
    MSimpleLineSegment s(100, 0, 200, 0, CString());
    // Positive angles turn counter-clockwise with y pointing up: (100, 0) goes to (0, 100). Each
    // later step starts from the point the previous one left, so the order of the transforms
    // matters.
    s.rotate(MPoint(0, 0), 90);
    expectNear(s.startPoint(), MPoint(0, 100), 1e-9, "rotated");
    // The two vectors are the images of the x and y unit vectors: (0, 100) becomes 0 * (2, 0) +
    // 100 * (1, 1) = (100, 100).
    s.mapLinear(MVector(2, 0), MVector(1, 1));
    expectNear(s.startPoint(), MPoint(100, 100), 1e-9, "mapped");
    s.scale(0.5);
    expectNear(s.startPoint(), MPoint(50, 50), 1e-9, "scaled");
    // The argument is the mirror line y = x. The start (50, 50) lies on it and therefore stays
    // where it is.
    s.applyTransform(MSimpleLineSegment(0, 0, 1, 1, CString()));
    expectNear(s.startPoint(), MPoint(50, 50), 1e-9, "on the mirror");
    s.rotate3D(0, 0, 0);
    expectNear(s.startPoint(), MPoint(50, 50), 1e-9, "seen flat");
    // The perspective factor is 2, which fits a viewer 9000 away: 9000 / (9000 - 4500). It takes
    // (50, 50) to (100, 100).
    s.rotate3D(4500, 0, 0);
    expectNear(s.startPoint(), MPoint(100, 100), 1e-9, "halfway to the viewer");
}

// ---- circles and ellipses ---------------------------------------------------------------

TEST(MSimpleCircleTest, PreciseBoundsAddHalfThePenWidth)
{
    MSimpleCircle c(100, 200, 50, CString());
    c.style().setWidth(10);
    int xMin, xMax, yMin, yMax;
    // The first two arguments shift the result: the centre x of 100 becomes 1100, so the circle
    // spans 1050 to 1150. The last argument, 0 here, leaves the pen out.
    c.getBounds(1000, 0, xMin, xMax, yMin, yMax, 0);
    EXPECT_EQ(MIntRect(xMin, yMax, xMax, yMin), MIntRect(1050, 250, 1150, 150));
    c.getBounds(1000, 0, xMin, xMax, yMin, yMax, 1);
    // With 1 as the last argument half of the pen width, 10 / 2 = 5, is added on each side: 1050
    // becomes 1045 and 250 becomes 255.
    EXPECT_EQ(MIntRect(xMin, yMax, xMax, yMin), MIntRect(1045, 255, 1155, 145));
    // The name plays no part in equality, while the radius is compared without a tolerance.
    EXPECT_TRUE(c.isEqual(MSimpleCircle(MPoint(100, 200), 50, CString("other"))));
    EXPECT_FALSE(c.isEqual(MSimpleCircle(MPoint(100, 200), 50.0000001, CString())));
}

TEST(MSimpleCircleTest, ACircleSmallerThanItsPenShowsAsADot)
{
    // Radius 20 with a pen 300 wide is painted with radius 150, so the ink
    // reaches 300 from the centre.
    MSimpleCircle c(1500, -1500, 20, CString());
    c.style().setWidth(300);
    const QImage image = paintedImage(c, 200, 200, MIntPoint());
    EXPECT_TRUE(isInked(image, 1500 + 250, -1500));
    EXPECT_FALSE(isInked(image, 1500 + 340, -1500));
}

TEST(MSimpleEllipseTest, BuiltFromCentreHeightAndWidth)
{
    // The height comes before the width: 2000 high and 1000 wide.
    MSimpleEllipse e(MPoint(0, 0), 2000, 1000, CString());
    // Unlike on a segment, pointAt takes the index of a Bezier point here, not a fraction. Point
    // 12 repeats point 0, which closes the outline.
    expectNear(e.pointAt(3), MPoint(0, 1000), 0, "top");
    expectNear(e.pointAt(6), MPoint(500, 0), 0, "right");
    expectNear(e.pointAt(12), e.pointAt(0), 0, "closed");
    EXPECT_DOUBLE_EQ(e.width(), 1000);
    EXPECT_DOUBLE_EQ(e.height(), 2000);
    int xMin, xMax, yMin, yMax;
    e.getBounds(0, 0, xMin, xMax, yMin, yMax, 0);
    EXPECT_EQ(MIntRect(xMin, yMax, xMax, yMin), MIntRect(-500, 1000, 500, -1000));

    // Points keep their geometry through transforms: turned a quarter, the
    // ellipse is as wide as it was high.
    e.rotate(MPoint(0, 0), 90);
    e.getBounds(0, 0, xMin, xMax, yMin, yMax, 0);
    EXPECT_EQ(MIntRect(xMin, yMax, xMax, yMin), MIntRect(-1000, 500, 1000, -500));
    expectNear(e.center(), MPoint(0, 0), 1e-9, "centre");
}

TEST(MSimpleEllipseTest, TangentThroughAnOutsidePoint)
{
    // A circle of radius 1000 seen from (0, 2000): the tangent touches the
    // top-right quarter at 30 degrees.
    const MSimpleEllipse circle(MPoint(0, 0), 2000, 2000, CString());
    // Starts at a value far from the answer, so the check below fails if the call does not write
    // its result.
    MPoint touch(-1, -1);
    double error = -1;
    // Quadrant 1 is the top right. The sine of the angle is radius / distance = 1000 / 2000, so
    // the angle is 30 degrees and the exact point is (1000 cos 30, 1000 sin 30) = (866, 500).
    circle.tangentPoint(1, MPoint(0, 2000), touch, error);
    expectNear(touch, MPoint(866, 500), 15, "tangent point");
    // For a quadrant that does not exist the call returns false and leaves the point as the caller
    // set it.
    MPoint untouched(7, 7);
    EXPECT_FALSE(circle.tangentPoint(5, MPoint(0, 2000), untouched, error));
    expectNear(untouched, MPoint(7, 7), 0, "no quadrant 5");
}

// ---- arcs ---------------------------------------------------------------------------------

TEST(MSimpleArcTest, AnglesAreNormalised)
{
    struct Case
    {
        double start;
        double end;
        // Asks for the shorter way round. From 10 to 350 is 340 degrees; with this set the ends
        // change places and 350 becomes -10, which leaves the 20 degrees from -10 to 10.
        bool minor;
        double storedStart;
        double storedEnd;
    };
    // Stored angles differ from the given ones by whole turns, and the stored end is not below the
    // stored start: 540 becomes 180 and 30 becomes 390, a span of 210 degrees. From 180 to -180
    // gives an empty span, not a full circle.
    const Case cases[] = {
        { 350, 10, false, -10, 10 }, { 10, 350, true, -10, 10 }, { 10, 350, false, 10, 350 },
        { 0, 90, false, 0, 90 },     { 180, -180, false, 180, 180 }, { 540, 30, false, 180, 390 },
    };
    for (const Case& c : cases) {
        const MSimpleArc arc(MPoint(0, 0), 1000, c.start, c.end, CString(), c.minor);
        EXPECT_DOUBLE_EQ(arc.startAngle(), c.storedStart) << c.start << " " << c.end;
        EXPECT_DOUBLE_EQ(arc.endAngle(), c.storedEnd) << c.start << " " << c.end;
    }
    MSimpleArc quarter(MPoint(0, 0), 1000, 0, 90);
    // Reversing gives the rest of the circle, not the same arc run backwards: 0 to 90 becomes 90
    // to 360.
    quarter.reverse();
    EXPECT_DOUBLE_EQ(quarter.startAngle(), 90);
    EXPECT_DOUBLE_EQ(quarter.endAngle(), 360);
}

TEST(MSimpleArcTest, BoundsAreSampledByWholeDegrees)
{
    // The point at 90.5 degrees (x about -9) is not sampled.
    const MSimpleArc arc(MPoint(0, 0), 1000, 0, 90.5);
    int xMin, xMax, yMin, yMax;
    ASSERT_TRUE(arc.getBounds(0, 0, xMin, xMax, yMin, yMax, 0));
    EXPECT_EQ(MIntRect(xMin, yMax, xMax, yMin), MIntRect(0, 1000, 1000, 0));
}

TEST(MSimpleArcTest, TransformsKeepTheArcCircular)
{
    MSimpleArc arc(MPoint(0, 0), 1000, 0, 90);
    // Mirroring negates the angles, and the ends then change places so that the arc still runs
    // counter-clockwise: 0 to 90 becomes -90 to 0.
    arc.applyTransform(MSimpleLineSegment(0, 0, 1, 0, CString())); // the x axis
    EXPECT_NEAR(arc.startAngle(), -90, 1e-9);
    EXPECT_NEAR(arc.endAngle(), 0, 1e-9);
    arc.rotate(MPoint(0, 0), 90);
    EXPECT_NEAR(arc.startAngle(), 0, 1e-9);
    EXPECT_NEAR(arc.endAngle(), 90, 1e-9);
    // A linear map leaves an arc as it is. The radius shows this, since tripling would give 3000;
    // the centre is the origin, which a linear map keeps in place anyway.
    arc.mapLinear(MVector(3, 0), MVector(0, 3));
    EXPECT_EQ(arc.radius(), 1000);
    expectNear(arc.center(), MPoint(0, 0), 0, "unmapped");
    // The radius does not take part in this comparison: 1000 and 5 count as equal. The angles are
    // read back from the arc because the transforms may have left rounding errors in them.
    EXPECT_TRUE(arc.isEqual(MSimpleArc(MPoint(0, 0), 5, arc.startAngle(), arc.endAngle())));
}

TEST(MSimpleArcTest, PaintingInksTheArcCounterClockwiseFromItsStart)
{
    // A quarter arc in a 3 x 3 inch image, centred in it.
    MSimpleArc arc(MPoint(2160, -2160), 1000, 0, 90);
    arc.style().setWidth(60);
    const QImage image = paintedImage(arc, 288, 288, MIntPoint());
    // About 707, which puts the three sample points exactly 1000 from the centre, on the full
    // circle. Of these the quarter arc covers just the first.
    const double d = 1000 / std::sqrt(2.0);
    EXPECT_TRUE(isInked(image, 2160 + d, -2160 + d));  // 45 degrees
    EXPECT_FALSE(isInked(image, 2160 - d, -2160 + d)); // 135 degrees
    EXPECT_FALSE(isInked(image, 2160 + d, -2160 - d)); // -45 degrees
}

TEST(MSimpleEllipseTest, PicturesForTheOnlineServiceDrawTheSameOutline)
{
    // While symbols are Unicode, upright and quarter-turned ellipses are
    // drawn as ellipse primitives (half-axes exchanged for the quarter
    // turn) and others as paths; the ink is the same either way.
    for (double turn : { 0.0, 90.0, 30.0 }) {
        MSimpleEllipse e(MPoint(1500, -1500), 1600, 800, CString());
        e.style().setWidth(45);
        e.rotate(MPoint(1500, -1500), turn);
        const QImage path = paintedImage(e, 200, 200, MIntPoint());
        // The setting is not tied to the element or the image, so it outlasts this call. The path
        // picture has to be painted before it is switched on, and it is switched off again before
        // the checks so that other tests do not inherit it.
        setUseUnicodeSymbols(true);
        const QImage primitive = paintedImage(e, 200, 200, MIntPoint());
        setUseUnicodeSymbols(false);
        int differing = 0;
        // Counts pixels whose grey differs by more than 96 of 255. Smaller differences come from
        // antialiasing along the edge and are let through; fewer than 40 of the 40000 pixels may
        // exceed the limit.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x)
                differing += std::abs(qGray(path.pixel(x, y)) - qGray(primitive.pixel(x, y))) > 96 ? 1 : 0;
        }
        EXPECT_LT(differing, 40) << turn;
        // The long axis runs across after a quarter turn.
        EXPECT_EQ(isInked(primitive, 1500 + 800, -1500), turn == 90.0) << turn;
    }
}

}  // namespace msimpleelements_test
