/*
 * Checks how expression trees are turned into numbers, and the queries and rewrites that rest on
 * those numbers. Small helpers build the trees node by node instead of parsing text, so a case
 * controls exactly which shape is evaluated, such as a quotient node against a decimal. In these
 * tests evaluate returns 1 and writes the value, or returns 0 when there is none, so the return
 * code has to be checked before the value is used. Later tests cover a size measure, rounding,
 * conversion to fractions, sign and integer proofs, and the removal of absolute values. Several of
 * those calls change the tree they are called on.
 */
#include "treetesting.h"
#include "math/mexpression.h"

#include "math/mexpvector.h"
#include "util/planegeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace mexpression_evaluate_test {

namespace {

MExpression num(double x)
{
    return MExpression(x);
}

// Makes a quotient node of two integers and does no division, so frac(1, 0) can be built and fails
// only when evaluated.
MExpression frac(int a, int b)
{
    return node(kExpressionQuotient, MExpression(a), MExpression(b));
}

// Both operands are expressions, so plain numbers go through num() first. The node is only built
// here, and a case such as 0^0 can therefore exist as a tree.
MExpression pow(const MExpression& a, const MExpression& b)
{
    return node(kExpressionPower, a, b);
}

MExpression fn(int kind, const MExpression& a, int angleUnit = kAngleDegrees)
{
    MExpression e;
    MExpression::buildUnary(e, kind, a);
    // The angle unit is an option of this node, not of its argument. It is set for kinds such as
    // the factorial too, whose cases do not depend on it.
    e.setOption(angleUnit, true);
    return e;
}

// The index comes first: root(num(3), num(-27)) is the cube root of -27.
MExpression root(const MExpression& index, const MExpression& radicand)
{
    MExpression e;
    return buildRoot(e, index, radicand);
}

// The base comes first: log(num(2), num(8)) is 3, because 2^3 = 8.
MExpression log(const MExpression& base, const MExpression& argument)
{
    MExpression e;
    return buildLog(e, base, argument);
}

// Each pair holds a variable code and its exponent. The code may be a letter or a named constant
// such as kNamedPi, so { kNamedPi, 1 } with coefficient 2 is 2 pi.
MExpression termOf(int coefficient, std::initializer_list<std::pair<int, int>> variables)
{
    MTerm t{ MNumber(coefficient) };
    for (const auto& v : variables)
        t.variables().append(MVariable(quint8(v.first), v.second));
    // The variables were appended directly, so the term is marked as not simplified before it is
    // brought to its simplified form.
    t.setSimplified(false);
    t.simplify(kSimplifySmallest);
    return MExpression(t);
}

MExpression x(int exponent = 1)
{
    return termOf(1, { { 'x', exponent } });
}

MExpression sumOf(std::initializer_list<MExpression> parts)
{
    return nary(kExpressionSum, parts);
}

struct ValueCase
{
    // Printed when a check fails, as the expression itself is not written to the message.
    const char* what;
    MExpression expression;
    double value;
};

struct FailureCase
{
    const char* what;
    MExpression expression;
};

} // namespace

TEST(MExpressionEvaluateTest, ValuesOfEveryKind)
{
    // For a negative base the exponent's fraction matters: (-8)^(2/3) is the cube root -2 squared,
    // so 4, and (-8)^(-1/3) is 1/(-2), so -0.5. The inverse functions use the unit of their node:
    // asec(-1) is 180 and acsc(2) is asin(1/2), so 30, in degrees.
    const ValueCase cases[] = {
        { "(-8)^(1/3)", pow(num(-8), frac(1, 3)), -2 },
        { "(-8)^(2/3)", pow(num(-8), frac(2, 3)), 4 },
        { "5^1", pow(num(5), num(1)), 5 },
        { "2^-2", pow(num(2), num(-2)), 0.25 },
        { "(-2)^3", pow(num(-2), num(3)), -8 },
        { "(-8)^(-1/3)", pow(num(-8), frac(-1, 3)), -0.5 },
        { "root(3, -27)", root(num(3), num(-27)), -3 },
        { "root(2, 9)", root(num(2), num(9)), 3 },
        { "log(2, 8)", log(num(2), num(8)), 3 },
        { "sin(90) in degrees", fn(kExpressionSin, num(90)), 1 },
        { "sin(90) in radians", fn(kExpressionSin, num(90), kAngleRadians), std::sin(90.0) },
        { "cos(60)", fn(kExpressionCos, num(60)), 0.5 },
        { "tan(45)", fn(kExpressionTan, num(45)), 1 },
        { "sec(60)", fn(kExpressionSec, num(60)), 2 },
        { "csc(30)", fn(kExpressionCsc, num(30)), 2 },
        { "cot(45)", fn(kExpressionCot, num(45)), 1 },
        { "acot(0) in degrees", fn(kExpressionArcCot, num(0)), 90 },
        { "acot(0) in radians", fn(kExpressionArcCot, num(0), kAngleRadians), kPi / 2 },
        { "acot(1) in degrees", fn(kExpressionArcCot, num(1)), 45 },
        { "asec(1)", fn(kExpressionArcSec, num(1)), 0 },
        { "asec(-1)", fn(kExpressionArcSec, num(-1)), 180 },
        { "acsc(2)", fn(kExpressionArcCsc, num(2)), 30 },
        { "asin(1) in radians", fn(kExpressionArcSin, num(1), kAngleRadians), kPi / 2 },
        { "acos(0.5)", fn(kExpressionArcCos, num(0.5)), 60 },
        { "atan(1)", fn(kExpressionArcTan, num(1)), 45 },
        { "floor(2.5)", fn(kExpressionGreatestInteger, num(2.5)), 2 },
        { "floor(-2.5)", fn(kExpressionGreatestInteger, num(-2.5)), -3 },
        { "floor(2.9999999999999996), kept", fn(kExpressionGreatestInteger, num(2.9999999999999996)),
          2.9999999999999996 },
        // 1e-10 from 3 is beyond the near-integer tolerance, so it floors.
        { "floor(2.9999999999)", fn(kExpressionGreatestInteger, num(2.9999999999)), 2 },
        { "0!", fn(kExpressionFactorial, num(0)), 1 },
        { "5!", fn(kExpressionFactorial, num(5)), 120 },
        { "perm(5, 2)", node(kExpressionPermutations, num(5), num(2)), 20 },
        { "comb(5, 2)", node(kExpressionCombinations, num(5), num(2)), 10 },
        { "|-3|", fn(kExpressionAbsoluteValue, num(-3)), 3 },
        { "2 + 3 + 4", sumOf({ num(2), num(3), num(4) }), 9 },
        { "2 * 3 * 4", [] {
              MExpression p = node(kExpressionProduct, num(2), num(3));
              p.appendChild(new MExpression(num(4)));
              return p;
          }(),
          24 },
        { "3/4", frac(3, 4), 0.75 },
        { "2 pi", termOf(2, { { kNamedPi, 1 } }), 2 * kPi },
    };
    for (const ValueCase& c : cases) {
        // No case expects 12345, so a call that reports success without writing a value is caught
        // by the comparison below.
        double v = 12345;
        ASSERT_EQ(c.expression.evaluate(&v), 1) << c.what;
        // The tolerance is relative above 1 and absolute below it: 1.2e-10 for the value 120, but
        // 1e-12 for 0.25.
        EXPECT_NEAR(v, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.what;
    }
}

TEST(MExpressionEvaluateTest, DomainErrorsFail)
{
    // A matrix has no single number as its value, and a cleared node has no value at all. Both
    // need separate set-up before the table.
    MExpression matrix;
    matrix.setMatrix(new MMatrix(2, 2));
    MExpression invalid;
    invalid.clear();
    // Some of these would not fail by themselves in floating point. The tangent of a rounded 90
    // degrees is a huge finite number, yet the case must fail. A base of 1 makes the logarithm
    // divide by ln 1 = 0, and comb(2, 5) is a failure here, not 0.
    const FailureCase cases[] = {
        { "0^0", pow(num(0), num(0)) },
        { "0^-1", pow(num(0), num(-1)) },
        // The library gives not-a-number; that is a failure, not a value.
        { "(-8)^0.5", pow(num(-8), num(0.5)) },
        { "(-8)^(1/2)", pow(num(-8), frac(1, 2)) },
        { "10^400 overflows", pow(num(10), num(400)) },
        { "root(2, -4)", root(num(2), num(-4)) },
        { "root(0, 5)", root(num(0), num(5)) },
        { "root(-2, 4)", root(num(-2), num(4)) },
        { "root(2.5, -4)", root(num(2.5), num(-4)) },
        { "log(1, 5)", log(num(1), num(5)) },
        { "log(-2, 8)", log(num(-2), num(8)) },
        { "log(2, 0)", log(num(2), num(0)) },
        { "log(2, -8)", log(num(2), num(-8)) },
        { "1/0", frac(1, 0) },
        { "tan(90)", fn(kExpressionTan, num(90)) },
        { "sec(90)", fn(kExpressionSec, num(90)) },
        { "csc(0)", fn(kExpressionCsc, num(0)) },
        { "cot(180)", fn(kExpressionCot, num(180)) },
        { "asin(2)", fn(kExpressionArcSin, num(2)) },
        { "acos(-1.5)", fn(kExpressionArcCos, num(-1.5)) },
        { "asec(0.5)", fn(kExpressionArcSec, num(0.5)) },
        { "acsc(0)", fn(kExpressionArcCsc, num(0)) },
        { "(-1)!", fn(kExpressionFactorial, num(-1)) },
        { "2.5!", fn(kExpressionFactorial, num(2.5)) },
        { "20! overflows", fn(kExpressionFactorial, num(20)) },
        { "comb(2, 5)", node(kExpressionCombinations, num(2), num(5)) },
        { "x without a binding", x() },
        { "3i", MExpression(MNumber(3, 1)) },
        { "a matrix", matrix },
        { "an invalid node", invalid },
        { "a sum with a failing child", sumOf({ num(1), frac(1, 0) }) },
        { "norm of a term", fn(kExpressionNorm, num(3)) },
    };
    for (const FailureCase& c : cases) {
        // Set before each call so that the message can print a defined number if a case wrongly
        // succeeds.
        double v = 0;
        EXPECT_EQ(c.expression.evaluate(&v), 0) << c.what << " gave " << v;
    }
}

TEST(MExpressionEvaluateTest, BindingReachesTermsOnly)
{
    // 3x^2 + 1/x at x = 2.
    const MExpression e = sumOf({ termOf(3, { { 'x', 2 } }), node(kExpressionQuotient, num(1), x()) });
    // At x = 2 the two parts are 3 * 4 = 12 and 1/2, which gives 12.5.
    double v = 0;
    ASSERT_EQ(e.evaluate(&v, 'x', 2), 1);
    EXPECT_DOUBLE_EQ(v, 12.5);
    // Binding y leaves x without a value, so the whole evaluation fails. Binding x to 0 fails as
    // well, because 1/0 has no value even though 3x^2 does.
    EXPECT_EQ(e.evaluate(&v, 'y', 2), 0);
    EXPECT_EQ(e.evaluate(&v, 'x', 0), 0);
    // sin(x) reads its own unit.
    ASSERT_EQ(fn(kExpressionSin, x()).evaluate(&v, 'x', 30), 1);
    // The helper sets degrees by default, so the bound 30 is read as 30 degrees and the sine is
    // 0.5.
    EXPECT_NEAR(v, 0.5, 1e-15);

    // The norm of the vector (3, x) at x = 4.
    MExpression vector;
    // The binding has to pass through the norm into the components of the vector: with x = 4 the
    // norm is the root of 9 + 16, so 5.
    vector.setVector2D(new MExpVector2D(num(3), x()));
    const MExpression norm = fn(kExpressionNorm, vector);
    ASSERT_EQ(norm.evaluate(&v, 'x', 4), 1);
    EXPECT_DOUBLE_EQ(v, 5);
    MExpression vector3;
    vector3.setVector3D(new MExpVector3D(num(1), num(2), num(2)));
    ASSERT_EQ(fn(kExpressionNorm, vector3).evaluate(&v), 1);
    // The root of 1 + 4 + 4 is 3, with no binding needed.
    EXPECT_DOUBLE_EQ(v, 3);
    // The same vector without the norm around it has no single value, although its components do.
    EXPECT_EQ(vector.evaluate(&v, 'x', 4), 0);
}

TEST(MExpressionEvaluateTest, SizeMeasure)
{
    // Despite its name, getConstantValue does not evaluate here. It gives the greatest magnitude
    // among the coefficients and exponents: 3x^5 - 7 has 3, 5 and 7, so the measure is 7.
    double m = 0;
    ASSERT_EQ(sumOf({ termOf(3, { { 'x', 5 } }), num(-7) }).getConstantValue(&m), 1);
    EXPECT_DOUBLE_EQ(m, 7);
    ASSERT_EQ(termOf(12, { { 'x', 2 } }).getConstantValue(&m), 1);
    EXPECT_DOUBLE_EQ(m, 12);
    ASSERT_EQ(termOf(2, { { 'x', 9 } }).getConstantValue(&m), 1);
    EXPECT_DOUBLE_EQ(m, 9);
    // The exponent -30 counts by its magnitude, so the measure is 30 and not the tiny value of
    // 2^-30.
    ASSERT_EQ(pow(num(2), num(-30)).getConstantValue(&m), 1);
    EXPECT_DOUBLE_EQ(m, 30);
    MExpression matrix;
    auto* payload = new MMatrix(1, 2);
    // Rows and columns are numbered from 1. The entries 40 and 3x^2 give the measure 40.
    payload->setEntry(1, 1, num(40));
    payload->setEntry(1, 2, termOf(3, { { 'x', 2 } }));
    matrix.setMatrix(payload);
    ASSERT_EQ(matrix.getConstantValue(&m), 1);
    EXPECT_DOUBLE_EQ(m, 40);
    EXPECT_TRUE(matrix.exceedsValue(39));
    // The comparison is strict: a measure of 40 exceeds 39 but not 40 itself.
    EXPECT_FALSE(matrix.exceedsValue(40));
    EXPECT_TRUE(termOf(3, { { 'x', 5 } }).exceedsValue(4.5));
}

TEST(MExpressionEvaluateTest, RoundingAndRationalConversion)
{
    // The argument is the number of steps per unit. With 100 steps 2/3 becomes 67/100, and the
    // quotient node is replaced by a simplified term in place.
    MExpression twoThirds = frac(2, 3);
    ASSERT_EQ(twoThirds.roundToFraction(100), 1);
    EXPECT_EQ(twoThirds.kind(), kExpressionTerm);
    EXPECT_EQ(twoThirds.status(), kStatusSimplified);
    EXPECT_DOUBLE_EQ(twoThirds.term().coefficient().toDouble(), 0.67);
    // 10/5 is exactly 2, so the rounded coefficient is an integer and not a decimal such as 2.0.
    MExpression whole = frac(10, 5);
    ASSERT_EQ(whole.roundToFraction(10), 1);
    EXPECT_TRUE(whole.term().coefficient().isIntegerKind());
    // Without a value there is nothing to round. The call returns 0 and leaves the term as it was.
    MExpression unknown = x();
    EXPECT_EQ(unknown.roundToFraction(10), 0);
    EXPECT_TRUE(unknown.term().isEqual(x().term()));

    // This query also converts: a decimal that is a fraction is rewritten as a quotient in lowest
    // terms, here 0.125 as 1/8. Callers must expect the kind of the node to change.
    MExpression eighth = num(0.125);
    ASSERT_TRUE(eighth.isRationalNumber());
    ASSERT_EQ(eighth.kind(), kExpressionQuotient);
    int n = 0;
    ASSERT_TRUE(eighth.child(0).getInteger(n));
    EXPECT_EQ(n, 1);
    ASSERT_TRUE(eighth.child(1).getInteger(n));
    EXPECT_EQ(n, 8);
    // The sign goes to the numerator: -0.75 becomes -3 over 4.
    MExpression negative = num(-0.75);
    ASSERT_TRUE(negative.isRationalNumber());
    ASSERT_TRUE(negative.child(0).getInteger(n));
    EXPECT_EQ(n, -3);
    // A whole decimal becomes the integer 2 itself, not a quotient with denominator 1.
    MExpression two = num(2.0);
    ASSERT_TRUE(two.isRationalNumber());
    ASSERT_TRUE(two.getInteger(n));
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(frac(3, 4).isRationalNumber());
    // The coefficient 0.5 is rational but the factor pi is not, so the answer is false and the
    // term is not converted.
    MExpression halfPi = MExpression(MTerm(MNumber(0.5), MVariable(kNamedPi, 1)));
    EXPECT_FALSE(halfPi.isRationalNumber());
    EXPECT_EQ(halfPi.kind(), kExpressionTerm);
    MExpression variable = x();
    EXPECT_FALSE(variable.isRationalNumber());
    EXPECT_TRUE(MExpression(7).isExactInteger());
    EXPECT_FALSE(num(0.5).isExactInteger());
    // A nonzero imaginary part rules out an exact integer, even if the real part is whole.
    EXPECT_FALSE(MExpression(MNumber(2, 1)).isExactInteger());
}

TEST(MExpressionEvaluateTest, SignAndIntegralityProofs)
{
    // For the queries in this test true means proven for the values where the expression is
    // defined. False only means that no proof was found, so it does not say that the value is
    // negative or not whole.
    const MExpression minusX = termOf(-1, { { 'x', 1 } });
    EXPECT_TRUE(termOf(2, { { 'x', 2 } }).isNonNegative());
    EXPECT_FALSE(x().isNonNegative());
    EXPECT_TRUE(pow(x(), num(2)).isNonNegative());
    EXPECT_TRUE(pow(x(), num(-2)).isNonNegative());
    EXPECT_FALSE(pow(x(), num(3)).isNonNegative());
    // An even root is never negative where it exists, but a cube root takes the sign of x.
    EXPECT_TRUE(root(num(2), x()).isNonNegative());
    EXPECT_FALSE(root(num(3), x()).isNonNegative());
    EXPECT_TRUE(fn(kExpressionAbsoluteValue, minusX).isNonNegative());
    // Two parts that are not negative prove the sum. With -1 the proof fails, and rightly so, as
    // x^2 - 1 is -1 at x = 0.
    EXPECT_TRUE(sumOf({ termOf(1, { { 'x', 2 } }), num(1) }).isNonNegative());
    EXPECT_FALSE(sumOf({ termOf(1, { { 'x', 2 } }), num(-1) }).isNonNegative());
    EXPECT_TRUE(log(num(2), num(8)).isNonNegative());
    // The base 2 logarithm of 0.5 is -1, so a logarithm has to be judged by its value.
    EXPECT_FALSE(log(num(2), num(0.5)).isNonNegative());
    EXPECT_TRUE(fn(kExpressionGreatestInteger, num(3)).isNonNegative());

    EXPECT_TRUE(sumOf({ num(2), num(3) }).isIntegerValued());
    EXPECT_TRUE(pow(num(2), num(3)).isIntegerValued());
    // 2^-1 is one half, whatever its parts.
    EXPECT_FALSE(pow(num(2), num(-1)).isIntegerValued());
    EXPECT_TRUE(frac(6, 3).isIntegerValued());
    EXPECT_FALSE(frac(1, 3).isIntegerValued());
    // The argument is unknown, but a factorial is a whole number wherever it is defined.
    EXPECT_TRUE(fn(kExpressionFactorial, x()).isIntegerValued());
    EXPECT_FALSE(x().isIntegerValued());
    // Neither part is whole, so the answer must come from the value of the sum, 0.5 + 0.5 = 1.
    EXPECT_TRUE(sumOf({ num(0.5), num(0.5) }).isIntegerValued());

    EXPECT_TRUE(pow(x(), num(-2)).hasNegativeExponent());
    // The exponent -2n has no known value. Its negative coefficient is what counts.
    EXPECT_TRUE(pow(x(), termOf(-2, { { 'n', 1 } })).hasNegativeExponent());
    EXPECT_FALSE(pow(x(), num(2)).hasNegativeExponent());
    // The number itself is negative here, but it has no negative exponent.
    EXPECT_FALSE(num(-2).hasNegativeExponent());

    EXPECT_TRUE(MExpression::allowsPowerExtraction(x(), num(2)));
    // The refusal needs both conditions together: base 0.5 with exponent 2. The following lines
    // change one at a time, to base 1.5, exponent 2.5 and exponent -2, and each is allowed.
    EXPECT_FALSE(MExpression::allowsPowerExtraction(num(0.5), num(2)));
    EXPECT_TRUE(MExpression::allowsPowerExtraction(num(1.5), num(2)));
    EXPECT_TRUE(MExpression::allowsPowerExtraction(num(0.5), num(2.5)));
    EXPECT_TRUE(MExpression::allowsPowerExtraction(num(0.5), num(-2)));
}

TEST(MExpressionEvaluateTest, ResolvingAbsoluteValues)
{
    // |x - 3| + |x| at x = 1 becomes (-1)(x - 3) + x.
    const MExpression inner = sumOf({ x(), num(-3) });
    MExpression e = sumOf({ fn(kExpressionAbsoluteValue, inner), fn(kExpressionAbsoluteValue, x()) });
    // The sign of each argument at x = 1 decides its replacement. x - 3 is -2 there and gets the
    // factor -1, while x is 1 and merely loses its bars.
    ASSERT_TRUE(e.resolveAbsoluteValuesAt('x', 1));
    EXPECT_EQ(e.status(), kStatusChanged);
    ASSERT_EQ(e.kind(), kExpressionSum);
    ASSERT_EQ(e.child(0).kind(), kExpressionProduct);
    EXPECT_TRUE(e.child(0).child(0).term().equalsInteger(-1));
    EXPECT_EQ(e.child(0).child(1).kind(), kExpressionSum);
    EXPECT_EQ(e.child(1).kind(), kExpressionTerm);
    double v = 0;
    // The rewritten tree gives (-1)(1 - 3) + 1 = 3, the same as |1 - 3| + |1|. The rewrite holds
    // only where the arguments keep these signs.
    ASSERT_EQ(e.evaluate(&v, 'x', 1), 1);
    EXPECT_DOUBLE_EQ(v, 3);
    // Nothing left to resolve.
    EXPECT_FALSE(e.resolveAbsoluteValuesAt('x', 1));
    // An argument without a value at the binding stays.
    MExpression unresolved = fn(kExpressionAbsoluteValue, termOf(1, { { 'y', 1 } }));
    // The argument y has no value when only x is bound, so its sign is unknown and the bars must
    // stay.
    EXPECT_FALSE(unresolved.resolveAbsoluteValuesAt('x', 1));
    EXPECT_EQ(unresolved.kind(), kExpressionAbsoluteValue);
}

}  // namespace mexpression_evaluate_test
