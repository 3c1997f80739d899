/*
 * Checks plane geometry helpers and a sign comparison of expressions against values worked out by
 * hand. Points go through expectPoint, which allows 1e-9 on each coordinate because trigonometry
 * and perspective division round. The tests share no state.
 */
#include "math/pointgeometry.h"

#include "math/mexpression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pointgeometry_test {

namespace {

void expectPoint(const MPoint& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST(PointGeometryTest, RotationCombinationAndMidpoint)
{
    // The point lies 1 to the right of the centre, so +90 degrees takes it to (1, 2) and -90 to
    // (1, 0): positive angles turn from +x towards +y.
    expectPoint(rotatePointAbout(MPoint(2, 1), MPoint(1, 1), 90), 1, 2);
    expectPoint(rotatePointAbout(MPoint(2, 1), MPoint(1, 1), -90), 1, 0);
    // The weights apply to each coordinate: 0.25 * 4 + 0.75 * 0 = 1 and 0.25 * 8 + 0.75 * 4 = 5.
    expectPoint(combinePoints(0.25, 0.75, MPoint(4, 8), MPoint(0, 4)), 1, 5);
    expectPoint(midpoint(MPoint(1, 2), MPoint(3, -6)), 2, -2);
    EXPECT_NEAR(angleBetween(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1)), 90, 1e-12);
    // The second arm is about 0.006 degrees off a straight line, hence the wider tolerance.
    EXPECT_NEAR(angleBetween(MPoint(1, 0), MPoint(0, 0), MPoint(-1, -0.0001)), 180, 0.01);
    EXPECT_NEAR(pointDistance(MPoint(0, 0), MPoint(3, 4)), 5, 1e-12);
}

TEST(PointGeometryTest, Projection)
{
    expectPoint(perspectivePoint(100, 200, 0), 100, 200);
    // Height 4500 scales by 9000 / (9000 - 4500) = 2.
    expectPoint(perspectivePoint(100, 200, 4500), 200, 400);
    // No turn: only the perspective of the height.
    expectPoint(projectPoint(MPoint(90, 90), 0, 0, 0), 90, 90);
    // Turned 90 degrees about the x axis, y takes the height and z the negated y.
    const MPoint turned = projectPoint(MPoint(0, 100), 50, 90, 0);
    expectPoint(turned, 0, 9000.0 * 50 / (9000 + 100));
    // About the y axis, x takes the height.
    const MPoint side = projectPoint(MPoint(100, 0), 30, 0, 90);
    expectPoint(side, 9000.0 * 30 / (9000 + 100), 0);
    const MPoint lifted = projectCoordinates(0, 100, 20, 30, 90, 0);
    expectPoint(lifted, turned.x, turned.y);
}

TEST(PointGeometryTest, GridSnapping)
{
    // Halves go towards +infinity: 25 becomes 30 but -25 becomes -20.
    expectPoint(snapPointToGrid(MPoint(25, -25), 10, 10), 30, -20);
    expectPoint(snapPointToGrid(MPoint(24, -26), 10, 10), 20, -30);
    expectPoint(snapPointToGrid(MPoint(0, 0), 10, 10), 0, 0);
    // A step of 0 leaves that coordinate alone, while 7.3 / 0.5 = 14.6 rounds to 15 steps, or 7.5.
    expectPoint(snapPointToGrid(MPoint(7.3, 7.3), 0, 0.5), 7.3, 7.5);
}

TEST(PointGeometryTest, BezierTangentAndBounds)
{
    const MPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    double dx = 0, dy = 0;
    // At t = 0 the tangent is 3 (p1 - p0), which is (0, 300); it is not scaled to unit length.
    bezierTangent(p0, p1, p2, p3, 0, dx, dy);
    EXPECT_DOUBLE_EQ(dx, 0);
    EXPECT_DOUBLE_EQ(dy, 300);
    bezierTangent(p0, p1, p2, p3, 0.5, dx, dy);
    EXPECT_DOUBLE_EQ(dx, 150);
    EXPECT_DOUBLE_EQ(dy, 0);
    double minX, maxX, minY, maxY;
    bezierBounds(p0, p1, p2, p3, minX, maxX, minY, maxY, 4);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 100);
    EXPECT_DOUBLE_EQ(minY, 0);
    // The curve's top at t = 0.5 is 75.
    EXPECT_DOUBLE_EQ(maxY, 75);
    // With 0 as the last argument just the end points count, so the arch between them is missed.
    bezierBounds(p0, p1, p2, p3, minX, maxX, minY, maxY, 0);
    EXPECT_DOUBLE_EQ(maxY, 0);
    EXPECT_DOUBLE_EQ(maxX, 100);
}

TEST(PointGeometryTest, ExpressionSigns)
{
    const MExpression minusHalf(kExpressionQuotient, MExpression(-1), MExpression(2));
    EXPECT_TRUE(expressionsHaveSameSign(minusHalf, MExpression(-3)));
    EXPECT_FALSE(expressionsHaveSameSign(minusHalf, MExpression(3)));
    EXPECT_TRUE(expressionsHaveSameSign(MExpression(0), MExpression(0.0)));
    // An expression without a numeric value has no sign, so x does not even match itself; the
    // quotient by 0 fails in the same way.
    EXPECT_FALSE(expressionsHaveSameSign(MExpression("x"), MExpression("x")));
    const MExpression divideByZero(kExpressionQuotient, MExpression(1), MExpression(0));
    EXPECT_FALSE(expressionsHaveSameSign(divideByZero, MExpression(1)));
}

}  // namespace pointgeometry_test
