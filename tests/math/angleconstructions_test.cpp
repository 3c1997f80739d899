#include "math/angleconstructions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace angleconstructions_test {

namespace {

void expectDirection(const MVector& v, double angle)
{
    const MVector u(angle);
    EXPECT_NEAR(v.x, u.x, 1e-12) << angle;
    EXPECT_NEAR(v.y, u.y, 1e-12) << angle;
}

// The distance of P from the line through B in the direction of D, signed by
// the side, and how far along the ray it lies.
double offLine(const MPoint& p, const MPoint& b, const MPoint& d)
{
    const MVector dir = MVector(b, d).normalized();
    return dir.x * (p.y - b.y) - dir.y * (p.x - b.x);
}

double alongRay(const MPoint& p, const MPoint& b, const MPoint& d)
{
    const MVector dir = MVector(b, d).normalized();
    return dir.x * (p.x - b.x) + dir.y * (p.y - b.y);
}

} // namespace

TEST(AngleConstructionsTest, Bisectors)
{
    const MPoint o(0, 0);
    expectDirection(angleBisectorDirection(MPoint(1, 0), o, MPoint(0, 1), false), 45);
    expectDirection(angleBisectorDirection(MPoint(1, 0), o, MPoint(0, 1), true), 225);
    // The rays given the other way round: the same angle.
    expectDirection(angleBisectorDirection(MPoint(0, 1), o, MPoint(1, 0), false), 45);
    expectDirection(angleBisectorDirection(MPoint(0, 1), o, MPoint(1, 0), true), 225);
    // A straight angle keeps its turn, reflex or not.
    expectDirection(angleBisectorDirection(MPoint(1, 0), o, MPoint(-1, 0), false), 90);
    expectDirection(angleBisectorDirection(MPoint(1, 0), o, MPoint(-1, 0), true), 90);
    // Away from the origin, across the negative x axis.
    expectDirection(angleBisectorDirection(MPoint(3, 6), MPoint(5, 5), MPoint(3, 4), false), 180);
}

TEST(AngleConstructionsTest, LabelBoxSitsInTheCorner)
{
    EXPECT_NEAR(angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 300, 200, false).x, 150, 1e-9);
    EXPECT_NEAR(angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 300, 200, false).y, 100, 1e-9);
    // Odd sizes halve in integers.
    const MPoint odd = angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 301, 201, false);
    EXPECT_NEAR(odd.x, 150, 1e-9);
    EXPECT_NEAR(odd.y, 100, 1e-9);

    // Angles of many sizes and turns: the box lies inside the angle with one
    // corner on each ray.
    const MPoint b(1000, -2000);
    const int w = 400, h = 240;
    for (double start = 0; start < 360; start += 30) {
        for (double span : { 40.0, 60.0, 90.0, 135.0 }) {
            const MPoint a = b.offsetBy(MVector(start).scaledBy(1000));
            const MPoint c = b.offsetBy(MVector(start + span).scaledBy(1000));
            const MPoint centre = angleLabelCentre(a, b, c, w, h, false);
            const MPoint corners[4] = { MPoint(centre.x - w / 2, centre.y - h / 2),
                                        MPoint(centre.x + w / 2, centre.y - h / 2),
                                        MPoint(centre.x + w / 2, centre.y + h / 2),
                                        MPoint(centre.x - w / 2, centre.y + h / 2) };
            double minA = 1e9, minC = 1e9;
            for (const MPoint& p : corners) {
                // Inside: left of ray BA (counter-clockwise turn to BC) and right of BC.
                EXPECT_GE(offLine(p, b, a), -1e-6) << start << " " << span;
                EXPECT_LE(offLine(p, b, c), 1e-6) << start << " " << span;
                EXPECT_GE(alongRay(p, b, a) + alongRay(p, b, c), 0) << start << " " << span;
                minA = std::min(minA, offLine(p, b, a));
                minC = std::min(minC, -offLine(p, b, c));
            }
            EXPECT_NEAR(minA, 0, 1e-6) << start << " " << span;
            EXPECT_NEAR(minC, 0, 1e-6) << start << " " << span;
        }
    }
}

TEST(AngleConstructionsTest, ReflexLabelAndDegenerateAngles)
{
    const MPoint centre = angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 200, 200, true);
    EXPECT_LT(centre.x, 0);
    EXPECT_LT(centre.y, 0);
    // Both rays on one line: no crash, a finite place.
    const MPoint flat = angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(200, 0), 200, 100, false);
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
    const MPoint same = angleLabelCentre(MPoint(0, 0), MPoint(0, 0), MPoint(0, 0), 200, 100, false);
    EXPECT_TRUE(std::isfinite(same.x) && std::isfinite(same.y));
}

TEST(AngleConstructionsTest, BezierTangentPoints)
{
    MVector point;
    double error = -1;
    // A straight curve through Q: the first sample already matches.
    ASSERT_TRUE(findBezierTangentPoint(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3),
                                       MPoint(10, 10), point, error));
    EXPECT_EQ(error, 0);
    EXPECT_DOUBLE_EQ(point.x, 0);
    EXPECT_DOUBLE_EQ(point.y, 0);

    // A vertical tangent with Q straight above it.
    ASSERT_TRUE(findBezierTangentPoint(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0),
                                       MPoint(0, 500), point, error));
    EXPECT_DOUBLE_EQ(point.x, 0);

    // An arch seen from a point to its right, above the ground: the tangent
    // from Q touches the far side of the arch.
    const MPoint p0(0, 0), p1(0, 300), p2(300, 300), p3(300, 0), q(600, 100);
    ASSERT_TRUE(findBezierTangentPoint(p0, p1, p2, p3, q, point, error));
    EXPECT_EQ(error, 0);
    EXPECT_GT(point.x, 150);

    // A flat line never points at Q above it: the best sample is returned.
    EXPECT_FALSE(findBezierTangentPoint(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0),
                                        MPoint(100, 50), point, error));
    EXPECT_NEAR(error, 50 / (point.x - 100), 1e-12);
    EXPECT_GT(point.x, 299);
    EXPECT_NEAR(error, 0.25, 0.001);

    // A curve that is one point: no slope to compare.
    EXPECT_FALSE(findBezierTangentPoint(MPoint(5, 5), MPoint(5, 5), MPoint(5, 5), MPoint(5, 5),
                                        MPoint(50, 50), point, error));
    EXPECT_EQ(error, 100000);
}

}  // namespace angleconstructions_test
