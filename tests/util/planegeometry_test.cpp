/*
 * Pins helpers for angles, small equation systems and plot ranges at their boundaries. The angle
 * tests fix which end of each interval belongs to it, and the solver tests fix what happens to the
 * output arguments when there is no solution. Several helpers change their arguments in place, so
 * the tests set the variables again before each call that depends on them.
 */
#include "util/planegeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace planegeometry_test {

TEST(PlaneGeometryTest, NormalizingAngles)
{
    const struct
    {
        double in, normal, signedNormal;
    } cases[] = {
        { 360, 0, 0 },        { 725, 5, 5 },       { -30, 330, -30 },     { -360, 0, 0 },
        { -390, 330, -30 },   { 359.5, 359.5, -0.5 }, { 180, 180, 180 }, { 190, 190, -170 },
        { -180, 180, 180 },   { 0, 0, 0 },         { -720, 0, 0 },        { 1e9, 280, -80 },
    };
    for (const auto& c : cases) {
        // The plain form lies in [0, 360) and the signed one in (-180, 180], so -180 becomes 180
        // in both. 1e9 is 2777777 full turns plus 280, or -80 signed.
        EXPECT_DOUBLE_EQ(normalizeDegrees(c.in), c.normal) << c.in;
        EXPECT_DOUBLE_EQ(normalizeDegreesSigned(c.in), c.signedNormal) << c.in;
    }
}

TEST(PlaneGeometryTest, ReferenceAnglesAndQuadrants)
{
    EXPECT_DOUBLE_EQ(referenceAngle(150), 30);
    EXPECT_DOUBLE_EQ(referenceAngle(210), 30);
    EXPECT_DOUBLE_EQ(referenceAngle(300), 60);
    EXPECT_DOUBLE_EQ(referenceAngle(90), 90);
    EXPECT_DOUBLE_EQ(referenceAngle(-45), 45);
    const struct
    {
        double angle;
        int quadrant;
    } quadrants[] = { { 0, 1 }, { 90, 1 }, { 91, 2 }, { 180, 2 }, { 270, 3 }, { 271, 4 }, { 360, 1 }, { -1, 4 } };
    // An angle on an axis belongs to the quadrant it closes, so 90 is in 1 and 270 in 3; 360 wraps
    // to 0 first.
    for (const auto& q : quadrants)
        EXPECT_EQ(angleQuadrant(q.angle), q.quadrant) << q.angle;
    EXPECT_DOUBLE_EQ(radiansToDegrees(kPi), 180);
    EXPECT_DOUBLE_EQ(degreesToRadians(90), kPi / 2);
}

TEST(PlaneGeometryTest, SpansAndArcRadius)
{
    EXPECT_DOUBLE_EQ(angleSpan(350, 10), 20);
    EXPECT_DOUBLE_EQ(angleSpan(10, 350), 20);
    EXPECT_DOUBLE_EQ(angleSpan(0, 180), 180);
    double start = 350, end = 10;
    // Unlike angleSpan, this keeps the direction: a start beyond the end moves back one turn,
    // while 10 to 350 stays a sweep of 340.
    normalizeAngleSpan(start, end);
    EXPECT_DOUBLE_EQ(start, -10);
    EXPECT_DOUBLE_EQ(end, 10);
    start = 10;
    end = 350;
    normalizeAngleSpan(start, end);
    EXPECT_DOUBLE_EQ(start, 10);
    EXPECT_DOUBLE_EQ(end, 350);

    EXPECT_DOUBLE_EQ(arcSegmentCount(90), 170);
    EXPECT_NEAR(arcSegmentCount(20), 572.96, 0.005);
    EXPECT_DOUBLE_EQ(arcSegmentCount(5), 600);
    // Small arguments meet a cap of 600, which also covers 0.
    EXPECT_DOUBLE_EQ(arcSegmentCount(0), 600);
    EXPECT_DOUBLE_EQ(halfHypotenuse(6, 8), 5);
}

TEST(PlaneGeometryTest, LinearSystemsAndQuadratics)
{
    double x = 7, y = 7;
    // x + y = 3, x - y = 1.
    ASSERT_TRUE(solveLinear2x2(1, 1, 1, -1, 3, 1, x, y));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 1);
    x = y = 7;
    // The determinant, 1 * 4 - 2 * 2, is 0, and x keeps its old value.
    EXPECT_FALSE(solveLinear2x2(1, 2, 2, 4, 3, 6, x, y));
    EXPECT_EQ(x, 7);

    double r1 = 0, r2 = 0;
    // A double root counts once but fills both outputs.
    EXPECT_EQ(solveQuadraticReal(r1, r2, 1, -2, 1), 1);
    EXPECT_DOUBLE_EQ(r1, 1);
    EXPECT_DOUBLE_EQ(r2, 1);
    EXPECT_EQ(solveQuadraticReal(r1, r2, 1, 0, -4), 2);
    EXPECT_DOUBLE_EQ(r1, 2);
    EXPECT_DOUBLE_EQ(r2, -2);
    r1 = r2 = 9;
    // With no square term the call reports 0 roots, although x + 1 = 0 has one.
    EXPECT_EQ(solveQuadraticReal(r1, r2, 0, 1, 1), 0);
    EXPECT_EQ(solveQuadraticReal(r1, r2, 1, 0, 4), 0);
    EXPECT_EQ(r1, 9);
}

TEST(PlaneGeometryTest, SignsAndAxisRanges)
{
    EXPECT_TRUE(haveSameSign(0, 0));
    EXPECT_FALSE(haveSameSign(0, 1));
    EXPECT_TRUE(haveSameSign(-2, -3));
    EXPECT_FALSE(haveSameSign(-2, 3));
    EXPECT_TRUE(haveSameSign(1e-14, 0));

    const struct
    {
        int in[4];
        int out[4];
    } cases[] = {
        { { 0, 10, -2, 2 }, { -1, 10, -5, 5 } },
        { { -2, 2, 0, 10 }, { -5, 5, -1, 10 } },
        { { -3, 3, -3, 4 }, { -3, 3, -3, 4 } },
        { { 5, -5, 5, -5 }, { -1, 1, -1, 1 } },
        { { -2000000000, 2000000000, -1, 1 }, { -2000000000, 2000000000, -2000000000, 2000000000 } },
        { { INT_MIN, INT_MAX, -1, 1 }, { INT_MIN, INT_MAX, -INT_MAX, INT_MAX } },
    };
    for (const auto& c : cases) {
        int r[4] = { c.in[0], c.in[1], c.in[2], c.in[3] };
        // The narrower range grows to match: beside 0..10, -2..2 becomes -5..5. Reversed bounds
        // fall back to -1..1. In the last rows a span such as 4000000000 exceeds int.
        equalizeAxisRanges(r[0], r[1], r[2], r[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r[i], c.out[i]) << c.in[0] << " " << c.in[1] << " " << c.in[2] << " " << c.in[3];
    }
}

}  // namespace planegeometry_test
