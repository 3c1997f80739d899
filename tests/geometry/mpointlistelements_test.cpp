// Point-list elements: the Bezier chain's usable points, polygons and
// polylines, the shared list operations, equality, fingerprints that leave
// the points alone, and the fitting of one cubic segment through points.

#include "geometrytesting.h"

#include "geometry/bezierconstruction.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "math/pointgeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mpointlistelements_test {

namespace {

MSimplePolyLine polyLineOf(std::initializer_list<MPoint> points)
{
    MSimplePolyLine line;
    for (const MPoint& p : points)
        line.addPoint(p);
    return line;
}

// Evaluates the cubic directly from its Bernstein weights, independently of the construction
// functions under test. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
MPoint cubicAt(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    const double s = 1 - t;
    return MPoint(s * s * s * p0.x + 3 * t * s * s * p1.x + 3 * t * t * s * p2.x + t * t * t * p3.x,
                  s * s * s * p0.y + 3 * t * s * s * p1.y + 3 * t * t * s * p2.y + t * t * t * p3.y);
}

} // namespace

TEST(MSimpleBezierFigureTest, UsablePointsAreWholeSegments)
{
    // One row gives the points added and the counts expected from them. The first segment takes
    // four points and each further one three more, so six points leave two unused (4 usable, 2
    // anchors, 1 segment) while seven fill two segments. Below four points only the first counts.
    struct Case
    {
        int points;
        int usable;
        int anchors;
        int segments;
    };
    const Case cases[] = { { 0, 0, 0, 0 }, { 1, 1, 1, 0 }, { 3, 1, 1, 0 }, { 4, 4, 2, 1 }, { 6, 4, 2, 1 }, { 7, 7, 3, 2 } };
    for (const Case& c : cases) {
        MSimpleBezierFigure chain;
        for (int i = 0; i < c.points; ++i)
            chain.addPoint(MPoint(i * 100, (i % 2) * 100));
        EXPECT_EQ(chain.pointCount(), c.usable) << c.points;
        EXPECT_EQ(chain.anchorCount(), c.anchors) << c.points;
        EXPECT_EQ(chain.segmentCount(), c.segments) << c.points;
        // These receive the bounds, but only the return value is checked: they may hold nothing
        // meaningful when the chain has no whole segment.
        int a, b, d, e;
        EXPECT_EQ(chain.getBounds(0, 0, a, b, d, e, 0), c.segments > 0) << c.points;
    }
    // Six points: the bounds come from the first four only.
    MSimpleBezierFigure six;
    for (const MPoint& p : { MPoint(0, 0), MPoint(0, 0), MPoint(100, 100), MPoint(100, 100), MPoint(9000, 9000),
                             MPoint(-9000, 0) })
        six.addPoint(p);
    // The rectangle is left, top, right, bottom with y growing upwards, so the top, 100, is larger
    // than the bottom, 0. Counting the two leftover points would stretch it to 9000 and -9000.
    EXPECT_EQ(six.bounds(), MIntRect(0, 100, 100, 0));
    // pointAt reads (0, 0) where the chain has no point.
    expectNear(six.pointAt(17), MPoint(0, 0), 0, "missing point");
}

TEST(MSimpleBezierFigureTest, BuildingBySegments)
{
    MSimpleBezierFigure chain;
    chain.curveTo(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    EXPECT_EQ(chain.rawPointCount(), 0); // nothing to continue
    // Only an empty chain takes the start point, so the first call adds four points and later ones
    // three: 4 + 3 = 7, with (99, 99) dropped.
    chain.appendSegment(MPoint(0, 0), MPoint(1, 0), MPoint(2, 0), MPoint(3, 0));
    EXPECT_EQ(chain.rawPointCount(), 4);
    chain.appendSegment(MPoint(99, 99), MPoint(4, 0), MPoint(5, 0), MPoint(6, 0));
    EXPECT_EQ(chain.rawPointCount(), 7); // the start is the last point already there
    chain.curveTo(MPoint(7, 0), MPoint(8, 0), MPoint(9, 0));
    EXPECT_EQ(chain.segmentCount(), 3);

    // The chain now holds (0, 0) to (9, 0) in steps of one. The same ten points listed backwards
    // describe the same curve and must compare equal.
    MSimpleBezierFigure reversed;
    for (int i = 9; i >= 0; --i)
        reversed.addPoint(MPoint(i, 0));
    EXPECT_TRUE(chain.isEqual(reversed));
    EXPECT_TRUE(MSimpleBezierFigure().isEqual(MSimpleBezierFigure()));
}

TEST(MSimplePolygonTest, RegularPolygonRunsClockwiseFromTheOrigin)
{
    const MSimplePolygon square(4, 100, 0, CString());
    ASSERT_EQ(square.rawPointCount(), 4);
    const MPoint expected[4] = { MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0) };
    for (int i = 0; i < 4; ++i) {
        MPoint p;
        square.pointAt(i, p);
        expectNear(p, expected[i], 1e-9, "square corner");
    }
    // A vertex count of zero or less gives an empty polygon.
    EXPECT_EQ(MSimplePolygon(0, 100, 0, CString()).rawPointCount(), 0);
    EXPECT_EQ(MSimplePolygon(-3, 100, 0, CString()).rawPointCount(), 0);
}

TEST(MSimplePolygonTest, EqualityIgnoresTheOrderAndFingerprintsLeaveThePoints)
{
    MSimplePolygon a(1, CString());
    MSimplePolygon b(1, CString());
    for (const MPoint& p : { MPoint(0, 0), MPoint(10.4, -2.5), MPoint(5, 5) })
        a.addPoint(p);
    // The same three points as in a, starting at a different corner of the cycle. Equality and
    // fingerprint have to agree on this, as equal elements with different fingerprints would be
    // missed by a lookup through the fingerprint.
    for (const MPoint& p : { MPoint(5, 5), MPoint(0, 0), MPoint(10.4, -2.5) })
        b.addPoint(p);
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_EQ(a.fingerprint(), b.fingerprint());
    MPoint p;
    a.pointAt(1, p);
    expectNear(p, MPoint(10.4, -2.5), 0, "the fingerprint snaps a copy");
    // The fill flag complements the fingerprint.
    MSimplePolygon outline(0, CString());
    // copyFrom brings the fill flag along with the points, turning the 0 given above into 1. It
    // must therefore be cleared again before the two fingerprints can differ.
    outline.copyFrom(a);
    EXPECT_EQ(outline.filled(), 1);
    outline.setFilled(0);
    EXPECT_EQ(outline.fingerprint(), ~a.fingerprint());
    b.addPoint(MPoint(7, 7));
    EXPECT_FALSE(a.isEqual(b));
}

TEST(MSimplePolygonTest, TwoPointsPaintNothingButHaveBounds)
{
    MSimplePolygon line(1, CString());
    line.addPoint(MPoint(150, -150));
    line.addPoint(MPoint(1350, -1350));
    line.style().setWidth(200);
    // The segment between the two points passes straight through (750, -750) and is 200 wide, so a
    // painted stroke would ink the sampled spot. The bounds come from the points alone and do not
    // grow with the width.
    const QImage image = paintedImage(line, 100, 100, MIntPoint());
    EXPECT_FALSE(isInked(image, 750, -750));
    EXPECT_EQ(line.bounds(), MIntRect(150, -150, 1350, -1350));
}

TEST(MSimplePolyLineTest, RemoveStraightPointsKeepsCornersAndEnds)
{
    MSimplePolyLine line = polyLineOf({ MPoint(0, 0), MPoint(1, 0), MPoint(2, 0), MPoint(2, 5) });
    // The limit is an angle in degrees. At (1, 0) the line goes straight on, 180 is above 179 and
    // the point goes; at (2, 0) it turns by a right angle and the point stays.
    line.removeStraightPoints(179);
    ASSERT_EQ(line.rawPointCount(), 3);
    MPoint p;
    line.pointAt(1, p);
    expectNear(p, MPoint(2, 0), 0, "the corner stays");
    // A straight run collapses to its ends.
    MSimplePolyLine run = polyLineOf({ MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3) });
    run.removeStraightPoints(179);
    EXPECT_EQ(run.rawPointCount(), 2);
}

// The points that removing straight points one at a time keeps: each point
// against the last one kept and the next one.
std::vector<MPoint> keptOneAtATime(std::vector<MPoint> points, double limit)
{
    // The index stays put after a removal, so the next point is measured against the same kept
    // predecessor. Many small bends can thus add up until one is kept. The two ends are never
    // candidates, and lists of fewer than three points pass through unchanged.
    size_t i = 1;
    while (i + 1 < points.size()) {
        // The comparison is strict: a point whose angle equals the limit is kept.
        if (angleBetween(points[i - 1], points[i], points[i + 1]) > limit)
            points.erase(points.begin() + long(i));
        else
            ++i;
    }
    return points;
}

// Shading edges and curves: nearly straight runs with bends close to the
// limit, repeated points, corners and huge and tiny coordinates; in an
// element's list and as a run of values.
TEST(MSimplePolyLineTest, RemoveStraightPointsKeepsWhatTheOneByOneRuleKeeps)
{
    std::vector<std::vector<MPoint>> corpus;
    for (int run = 0; run < 40; ++run) {
        std::vector<MPoint> points;
        double x = 0, y = 0;
        double heading = run * 0.37;
        for (int i = 0; i < 200; ++i) {
            points.emplace_back(x, y);
            // Bends of a few tenths of a degree around the usual limit of 179.5.
            heading += ((i * 7919 + run * 104729) % 21 - 10) * 0.0009;
            // The bend just added is at most 10 * 0.0009 = 0.009 radians, about 0.52 degrees,
            // barely more than the 0.5 that a limit of 179.5 lets go, so the runs sit on both
            // sides of the decision. The 1.2 radians every 53 points make a true corner.
            if (i % 53 == 0)
                heading += 1.2;
            // Every fifth run takes tiny steps and, of the others, every seventh huge ones, to
            // show up rounding trouble in the angle test. The rest vary between 0.01 and 0.03.
            const double step = run % 5 == 0 ? 1e-9 : (run % 7 == 0 ? 1e9 : 0.01 * (1 + i % 3));
            x += step * std::cos(heading);
            y += step * std::sin(heading);
            // The next pass adds this same position again, which gives a pair of coincident points
            // with no direction between them.
            if (i % 31 == 0)
                points.emplace_back(x, y);
        }
        corpus.push_back(points);
    }
    corpus.push_back({ MPoint(0, 0), MPoint(0, 0), MPoint(0, 0) });
    corpus.push_back({ MPoint(0, 0), MPoint(1, 0) });
    // Besides the usual limits near 180 the list takes in both ends of the range and values
    // outside it, where the two ways of removing points must still agree.
    for (double limit : { 179.5, 179.0, 179.99, 90.0, 0.0, 180.0, -5.0, 200.0 }) {
        for (size_t c = 0; c < corpus.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "run " << c << ", limit " << limit);
            MSimplePolyLine line;
            for (const MPoint& p : corpus[c])
                line.addPoint(p);
            line.removeStraightPoints(limit);
            const std::vector<MPoint> expected = keptOneAtATime(corpus[c], limit);
            // The sizes are asserted first, because the loop below indexes both lists by the
            // expected size.
            ASSERT_EQ(line.rawPointCount(), int(expected.size()));
            for (size_t i = 0; i < expected.size(); ++i) {
                MPoint p;
                line.pointAt(int(i), p);
                // Compared exactly, without tolerance: removal only selects points and must not
                // recompute the ones it keeps.
                EXPECT_EQ(p.x, expected[i].x);
                EXPECT_EQ(p.y, expected[i].y);
            }
            // A run held as values keeps the same points.
            const QVector<MPoint> values =
                withoutStraightPoints(QVector<MPoint>(corpus[c].begin(), corpus[c].end()), limit);
            ASSERT_EQ(values.size(), int(expected.size()));
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(values.at(int(i)).x, expected[i].x);
                EXPECT_EQ(values.at(int(i)).y, expected[i].y);
            }
        }
    }
}

TEST(MSimplePolyLineTest, ListOperations)
{
    MSimplePolyLine a = polyLineOf({ MPoint(0, 0), MPoint(1, 0), MPoint(2, 0) });
    EXPECT_TRUE(a.isEqual(polyLineOf({ MPoint(2, 0), MPoint(1, 0), MPoint(0, 0) })));
    // Only a full reversal counts as equal for an open line. These are the same points with
    // another one in the middle, which is a different path.
    EXPECT_FALSE(a.isEqual(polyLineOf({ MPoint(1, 0), MPoint(0, 0), MPoint(2, 0) })));

    MSimplePolyLine b = polyLineOf({ MPoint(9, 9) });
    // The points are appended behind the one already in b, last first: (9, 9), (2, 0), (1, 0), (0,
    // 0). The source is left empty, so firstPoint fails on it below.
    a.movePointsTo(b, true);
    EXPECT_EQ(a.rawPointCount(), 0);
    ASSERT_EQ(b.rawPointCount(), 4);
    MPoint p;
    EXPECT_TRUE(b.lastPoint(p));
    expectNear(p, MPoint(0, 0), 0, "moved reversed");
    EXPECT_FALSE(a.firstPoint(p));
    EXPECT_FALSE(b.pointAt(4, p));
    EXPECT_FALSE(b.pointAt(-1, p));
    // The point is created with new and not deleted here: the list takes ownership of it.
    b.adoptPoint(new MPoint(5, 5));
    EXPECT_EQ(b.rawPointCount(), 5);

    // One point paints nothing.
    MSimplePolyLine single = polyLineOf({ MPoint(750, -750) });
    // The sampled spot is the point itself, and at this width even a dot would cover it.
    single.style().setWidth(300);
    EXPECT_FALSE(isInked(paintedImage(single, 100, 100, MIntPoint()), 750, -750));
}

TEST(BezierConstructionTest, ASegmentThroughAPointAlongTwoTangents)
{
    // A quarter circle of radius 1000: through its middle at t = 0.5.
    const double h = 1000 / std::sqrt(2.0);
    MPoint q0, q1, q2, q3;
    // Both tangents point along the direction of travel, so the second control lies behind the
    // end: (0, 1000) - 552.28 * (-1, 0) = (552.28, 1000). The length is 4/3 * (sqrt(2) - 1) *
    // 1000, the common approximation of a quarter circle.
    ASSERT_TRUE(bezierThroughPoint(MPoint(1000, 0), MVector(0, 1), MPoint(h, h), MVector(-1, 0), MPoint(0, 1000), 0.5,
                                   q0, q1, q2, q3));
    expectNear(cubicAt(q0, q1, q2, q3, 0.5), MPoint(h, h), 1e-9, "through the middle");
    expectNear(q1, MPoint(1000, 552.28), 0.01, "the usual control length");
    expectNear(q2, MPoint(552.28, 1000), 0.01, "the usual control length");

    // Leaving away from the end would need a negative length: refused, outs untouched.
    MPoint u0(7, 7), u1(7, 7), u2(7, 7), u3(7, 7);
    EXPECT_FALSE(bezierThroughPoint(MPoint(1000, 0), MVector(0, -1), MPoint(h, h), MVector(-1, 0), MPoint(0, 1000),
                                    0.5, u0, u1, u2, u3));
    expectNear(u1, MPoint(7, 7), 0, "untouched");
}

TEST(BezierConstructionTest, ASegmentThroughTwoPoints)
{
    const MPoint p0(0, 0), c1(100, 300), c2(400, 300), p3(500, 0);
    // Both points are taken from a known cubic at known parameters, so the construction has to
    // give back exactly the controls it was made from.
    const MPoint a = cubicAt(p0, c1, c2, p3, 0.3);
    const MPoint b = cubicAt(p0, c1, c2, p3, 0.7);
    MPoint q0, q1, q2, q3;
    ASSERT_TRUE(bezierThroughTwoPoints(p0, a, b, p3, 0.3, 0.7, q0, q1, q2, q3));
    expectNear(q1, c1, 1e-9, "first control");
    expectNear(q2, c2, 1e-9, "second control");
    // Parameters outside (0, 1) come from the chord lengths.
    ASSERT_TRUE(bezierThroughTwoPoints(p0, a, b, p3, 0, 2, q0, q1, q2, q3));
    // With equal parameters the two points give conditions with the same weights, which cannot fix
    // two controls, so the call reports failure.
    EXPECT_FALSE(bezierThroughTwoPoints(p0, a, b, p3, 0.5, 0.5, q0, q1, q2, q3));
}

}  // namespace mpointlistelements_test
