// The rules of powers, roots, absolute values, logarithms, trigonometric
// functions, limits and the special kinds, tried on hand-built trees.

#include "treetesting.h"

#include "math/mexpvector.h"
#include "math/msimplifyoptions.h"
#include "math/mvariable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace mexpression_power_test {

namespace {

// Calls single simplification rules directly on small trees and then runs the same kinds of input
// through the whole simplifier. The rules change the expression in place, so tests that check the
// value keep or rebuild the original for comparison. Exact results are compared as treeShape text;
// where the form is left open, the tests count node kinds and evaluate at sample points. Options
// are passed as a pointer, and null selects the default behaviour. The later tests use simplify to
// confirm that the separate rules still give the expected standard form together.
MExpression x()
{
    return var('x');
}

// Makes a power node with base and exponent as children. This differs from var('x', 2), which
// keeps the exponent inside one term: the first prints as "pow(x, 2)", the second as "xx", and the
// expected shapes rely on that.
MExpression pw(const MExpression& base, const MExpression& exponent)
{
    return node(kExpressionPower, base, exponent);
}

MExpression quot(const MExpression& a, const MExpression& b)
{
    return node(kExpressionQuotient, a, b);
}

// The index becomes child 0 and the radicand child 1, the order that allRootsHaveIndex relies on.
MExpression rt(int index, const MExpression& radicand)
{
    MExpression e;
    return buildRoot(e, MExpression(index), radicand);
}

MExpression lg(const MExpression& base, const MExpression& argument)
{
    MExpression e;
    return buildLog(e, base, argument);
}

MExpression bars(const MExpression& a)
{
    return unary(kExpressionAbsoluteValue, a);
}

// The angle unit is stored as an option on the function node itself. It decides how a
// trigonometric argument is read and in which unit an inverse function answers.
MExpression fn(int kind, const MExpression& a, int angleUnit)
{
    MExpression e = unary(kind, a);
    e.setOption(angleUnit, true);
    return e;
}

MExpression pi()
{
    return MExpression(MTerm(kNamedPi, 1, 1));
}

// Holds p/q as one reduced number inside a term, whereas quot makes a quotient node with two
// children. The rules must accept both forms as exponents, so the tests use both.
MExpression fraction(int p, int q)
{
    MNumber n(p, q, 0, 0);
    n.reduce();
    return MExpression(n);
}

MExpression imaginary(int n)
{
    return MExpression(MNumber(n, 1));
}

// Returns NaN when the tree can't be evaluated. EXPECT_NEAR fails on NaN, so a tree that lost its
// value can't pass a comparison by accident.
double valueAt(const MExpression& e, double at)
{
    double v = NAN;
    if (!e.evaluate(&v, 'x', at))
        return NAN;
    return v;
}

// The two trees have the same value at a few points of x > 0 and x < 0.
void expectSameValue(const MExpression& a, const MExpression& b)
{
    // The negative point catches lost signs and absolute value bars, which the positive points
    // can't show.
    for (double at : { 0.7, 2.0, 3.5, -1.5 }) {
        const double va = valueAt(a, at);
        const double vb = valueAt(b, at);
        // Only the second tree may lack a value at a point. If the first lacks one where the
        // second has it, the comparison fails, so pass the original expression second.
        if (std::isnan(vb))
            continue;
        EXPECT_NEAR(va, vb, 1e-9) << treeShape(a) << " vs " << treeShape(b) << " at " << at;
    }
}

// Counts the node itself and then its children recursively, so a match at the top is included.
int countKind(const MExpression& e, int kind)
{
    int n = e.kind() == kind ? 1 : 0;
    for (int k = 0; k < e.childCount(); ++k)
        n += countKind(e.child(k), kind);
    return n;
}

// Every root of the tree has the index.
bool allRootsHaveIndex(const MExpression& e, int index)
{
    // A tree without roots passes as well, so combine this with countKind when a root has to
    // remain.
    if (e.kind() == kExpressionRoot && !e.child(0).equalsInteger(index))
        return false;
    return e.allChildren([index](const MExpression& c) { return allRootsHaveIndex(c, index); });
}

// Takes its argument by value, so the rule works on a copy and the caller's tree stays as it was.
MExpression afterPower(MExpression e, MSimplifyOptions* options = nullptr)
{
    e.simplifyPower(options);
    return e;
}

} // namespace

// ---- powers -------------------------------------------------------------------------

TEST(PowerRules, TrivialPowers)
{
    struct Case
    {
        MExpression power;
        const char* shape;
    };
    // 0^0 has to be recognised before the general cases, because a zero base alone would give 0
    // and a zero exponent alone would give 1.
    const Case cases[] = {
        { pw(MExpression(0), MExpression(0)), "invalid" },
        // No value: it divides by zero.
        { pw(MExpression(0), MExpression(-2)), "invalid" },
        { pw(MExpression(0), x()), "0" },
        { pw(MExpression(1), x()), "1" },
        { pw(x(), MExpression(1)), "x" },
        { pw(x(), MExpression(0)), "1" },
    };
    for (const Case& c : cases) {
        MExpression e(c.power);
        EXPECT_TRUE(e.simplifyTrivialPower()) << c.shape;
        EXPECT_EQ(treeShape(e), c.shape);
    }
    MExpression untouched = pw(x(), MExpression(3));
    EXPECT_FALSE(untouched.simplifyTrivialPower());
}

// The test above covers a single step. This one makes sure that the later steps of simplifyPower
// do not turn the invalid node back into a number.
TEST(PowerRules, ZeroToZeroAndToNegativePowersStayInvalidThroughTheWholeRule)
{
    EXPECT_FALSE(afterPower(pw(MExpression(0), MExpression(0))).isValid());
    EXPECT_FALSE(afterPower(pw(MExpression(0), MExpression(-2))).isValid());
}

// A number power whose value leaves the exact range would multiply out to the
// undefined number; it stays a power, and roots of it still split.
TEST(PowerRules, NumberPowersBeyondTheExactRangeStayPowers)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        { "2^33", std::pow(2.0, 33) },
        { "sqrt(2^33)", std::pow(2.0, 16.5) },
        { "1/sqrt(2^33)", std::pow(2.0, -16.5) },
        { "sqrt(81^5)", std::pow(81.0, 2.5) },
        { "(1/2)^40", std::pow(0.5, 40) },
    };
    for (const Case& c : cases) {
        MExpression e(c.text);
        e.simplify(600);
        ASSERT_TRUE(e.isValid()) << c.text;
        double v = 0;
        ASSERT_TRUE(e.evaluate(&v)) << c.text;
        // The ratio is compared because the values differ hugely in size. (1/2)^40 is about
        // 9.1e-13, so an absolute tolerance of 1e-12 would accept even 0 for it.
        EXPECT_NEAR(v / c.value, 1.0, 1e-12) << c.text;
    }
    // 2^30 = 1,073,741,824 is still inside the exact range, so it must multiply out to a single
    // number term.
    MExpression fits("2^30");
    fits.simplify(600);
    EXPECT_EQ(fits.kind(), kExpressionTerm);
}

TEST(PowerRules, NestedPowersMultiplyTheirExponents)
{
    MExpression e = pw(pw(x(), MExpression(2)), MExpression(3));
    e.mergeNestedPowers(nullptr);
    EXPECT_EQ(treeShape(e), "pow(x, 6)");
}

// Whole bases give exact integers with their sign kept, as in (-1)^5 = -1, while the decimal base
// gives the decimal coefficient 2.5 * 2.5 = 6.25.
TEST(PowerRules, ConstantPowersAreEvaluated)
{
    EXPECT_EQ(treeShape(afterPower(pw(MExpression(2), MExpression(3)))), "8");
    EXPECT_EQ(treeShape(afterPower(pw(MExpression(-1), MExpression(5)))), "-1");
    MExpression decimal = afterPower(pw(MExpression(2.5), MExpression(2)));
    ASSERT_EQ(decimal.kind(), kExpressionTerm);
    EXPECT_DOUBLE_EQ(decimal.term().coefficient().toDouble(), 6.25);
    // Too large for an exact integer: left as a power.
    MExpression big = pw(MExpression(10), MExpression(40));
    EXPECT_FALSE(big.evaluateConstantPower());
}

TEST(PowerRules, EvenPowersOfAbsoluteValuesLoseTheBars)
{
    MExpression e = pw(bars(x()), MExpression(2));
    EXPECT_TRUE(e.dropEvenAbsolutePower());
    EXPECT_EQ(treeShape(e), "pow(x, 2)");
    // For an odd exponent the bars matter: at x = -2, |x|^3 is 8 but x^3 is -8.
    MExpression odd = pw(bars(x()), MExpression(3));
    EXPECT_FALSE(odd.dropEvenAbsolutePower());
    // |2i|^2 is 4 while (2i)^2 is -4: an imaginary argument keeps its bars.
    MExpression imaginaryBase = pw(bars(MExpression(MNumber(2, 1))), MExpression(2));
    EXPECT_FALSE(imaginaryBase.dropEvenAbsolutePower());
}

TEST(PowerRules, PowerOfLogarithmToItsBaseCancels)
{
    // b to the power log_b(x) is x only if both bases are equal, so 3^(log_2 x) below must be left
    // alone.
    MExpression e = pw(MExpression(2), lg(MExpression(2), x()));
    EXPECT_TRUE(e.cancelPowerOfLog());
    EXPECT_EQ(treeShape(e), "x");
    MExpression other = pw(MExpression(3), lg(MExpression(2), x()));
    EXPECT_FALSE(other.cancelPowerOfLog());
}

// The root is re-simplified in the standard form: the cube root of 8^2 is 4.
TEST(PowerRules, FractionalPowersBecomeRootsUnlessSwitchedOff)
{
    struct Case {
        MExpression power;
        std::string shape;
    } cases[] = {
        { pw(MExpression(8), quot(MExpression(2), MExpression(3))), "4" },
        { pw(x(), fraction(1, 2)), "root(2, x)" },
        { pw(x(), quot(MExpression(2), MExpression(3))), "root(3, " + treeShape(var('x', 2)) + ")" },
    };
    for (Case& c : cases) {
        // The rule overwrites the power, so the original is kept for the value check and the
        // failure messages.
        const MExpression before(c.power);
        EXPECT_EQ(c.power.fractionalPowerToRoot(801, nullptr), 1) << treeShape(before);
        EXPECT_EQ(treeShape(c.power), c.shape) << treeShape(before);
        EXPECT_NEAR(valueAt(c.power, 2.0), valueAt(before, 2.0), 1e-12) << treeShape(before);
    }

    MSimplifyOptions off;
    off.rationalExponentsAsRoots = 0;
    MExpression kept = pw(MExpression(8), quot(MExpression(2), MExpression(3)));
    // The return value is 1 even with the conversion switched off, so it does not show that a root
    // was made. The kind of the node has to be checked.
    EXPECT_EQ(kept.fractionalPowerToRoot(801, &off), 1);
    EXPECT_EQ(kept.kind(), kExpressionPower);

    // A whole exponent has no denominator to serve as a root index, so the rule reports 0.
    MExpression whole = pw(x(), MExpression(3));
    EXPECT_EQ(whole.fractionalPowerToRoot(801, nullptr), 0);
}

TEST(PowerRules, PowerOfRootSharesCommonFactorOfIndexAndExponent)
{
    // Index 6 and exponent 4 share the factor 2, which leaves index 3 and exponent 2: x^(4/6) =
    // x^(2/3).
    MExpression e = pw(rt(6, x()), MExpression(4));
    const MExpression before(e);
    e.reducePowerOfRoot(801, nullptr);
    EXPECT_EQ(countKind(e, kExpressionRoot), 1);
    EXPECT_TRUE(allRootsHaveIndex(e, 3)) << treeShape(e);
    expectSameValue(e, before);
}

// The reciprocal is re-simplified in the standard form, where x^2 is the term x².
TEST(PowerRules, NegativeExponentsBecomeReciprocals)
{
    MExpression e = pw(x(), MExpression(-2));
    EXPECT_EQ(e.invertNegativeExponent(801, nullptr), 1);
    EXPECT_EQ(treeShape(e), "quot(1, " + treeShape(var('x', 2)) + ")");

    const MExpression base = quot(x(), MExpression(3));
    MExpression q = pw(base, MExpression(-2));
    EXPECT_EQ(q.invertNegativeExponent(801, nullptr), 1);
    expectSameValue(q, pw(base, MExpression(-2)));
    // (x/3)^-2 must become a single fraction equal to 9/x², not 1 over another quotient.
    EXPECT_EQ(countKind(q, kExpressionQuotient), 1) << treeShape(q);

    MExpression positive = pw(x(), MExpression(2));
    EXPECT_EQ(positive.invertNegativeExponent(801, nullptr), 0);
}

TEST(PowerRules, PowerOfQuotientSpreadsOverNumeratorAndDenominator)
{
    // (x/3)^-2 turns into (3/x)^2, and squaring both parts gives 9 over x².
    const MExpression original = pw(quot(x(), MExpression(3)), MExpression(-2));
    MExpression e(original);
    e.distributePowerOverQuotient(801, nullptr);
    ASSERT_EQ(e.kind(), kExpressionQuotient) << treeShape(e);
    // A negative exponent swaps numerator and denominator first.
    EXPECT_EQ(treeShape(e.child(0)), "9");
    expectSameValue(e, original);
}

// The spread power is re-simplified in the standard form: (2x)^3 is the term 8x³.
TEST(PowerRules, DistributingOverProductsAndTermsOnlyWhenAsked)
{
    const MExpression product = pw(nary(kExpressionProduct, { MExpression(2), x() }), MExpression(3));
    // With null options the product rule does nothing, so (2x)^3 keeps its exact shape.
    MExpression untouched(product);
    untouched.distributePowerOverProduct(801, nullptr);
    EXPECT_EQ(treeShape(untouched), treeShape(product));

    MSimplifyOptions on;
    on.distributePowerOverProduct = 1;
    MExpression spread(product);
    spread.distributePowerOverProduct(801, &on);
    EXPECT_EQ(spread.kind(), kExpressionTerm) << treeShape(spread);
    expectSameValue(spread, product);

    // Here 3x is one term rather than a product node, and a separate option controls it. The
    // expansion must equal 9x².
    const MExpression term = pw(MExpression(MTerm("3x")), MExpression(2));
    MSimplifyOptions terms;
    terms.distributePowerOverTerm = 1;
    MExpression t(term);
    t.expandTermPower(801, &terms);
    EXPECT_NE(t.kind(), kExpressionPower);
    expectSameValue(t, term);
}

TEST(PowerRules, RootsAndFractionalPowersConvertBothWays)
{
    // Unlike fractionalPowerToRoot, this conversion does not simplify its result: the radicand
    // stays a power node and is not folded into the term x². An exponent of 1/2 leaves the bare x
    // without a power around it.
    MExpression e = pw(x(), quot(MExpression(2), MExpression(3)));
    e.powersToRoots();
    EXPECT_EQ(treeShape(e), "root(3, pow(x, 2))");
    MExpression half = pw(x(), quot(MExpression(1), MExpression(2)));
    half.powersToRoots();
    EXPECT_EQ(treeShape(half), "root(2, x)");

    MExpression back = rt(3, x());
    back.rootsToFractionalPowers();
    EXPECT_EQ(treeShape(back), "pow(x, quot(1, 3))");

    // The exponent inside the term joins the index: the fourth root of x² becomes x^(2/4) =
    // x^(1/2), with plain x as the base. The exponent is checked by value, so its form is left
    // open.
    MExpression fourth = rt(4, var('x', 2));
    fourth.rootToPower(600, nullptr);
    ASSERT_EQ(fourth.kind(), kExpressionPower);
    EXPECT_EQ(treeShape(fourth.child(0)), "x");
    expectSameValue(fourth, pw(x(), fraction(1, 2)));

    // Only roots with variables when asked.
    MExpression mixed = nary(kExpressionProduct, { rt(2, MExpression(3)), rt(2, x()) });
    mixed.rootsToPowers(600, nullptr, true);
    EXPECT_EQ(mixed.child(0).kind(), kExpressionRoot);
    EXPECT_EQ(mixed.child(1).kind(), kExpressionPower);
}

// ---- roots ----------------------------------------------------------------------------

TEST(RootRules, PerfectPowersComeOutExactly)
{
    struct Case
    {
        int index;
        int radicand;
        double outside;
    };
    // The cube root of 64 is 4, not a value a hair below it.
    const Case cases[] = { { 3, 64, 4 }, { 2, 144, 12 }, { 3, 1000, 10 }, { 2, 12, 2 }, { 4, 32, 2 } };
    for (const Case& c : cases) {
        MExpression e = rt(c.index, MExpression(c.radicand));
        EXPECT_EQ(e.extractRootFactors(801, nullptr), 1) << c.radicand;
        // The expected value comes from floating point, so whole numbers have to be recognised by
        // rounding within a tolerance.
        const double expected = std::pow(double(c.radicand), 1.0 / c.index);
        EXPECT_NEAR(valueAt(e, 0), expected, 1e-9) << c.radicand;
        // Perfect powers must collapse to the bare integer: 4, 12 and 10. The roots of 12 and 32
        // keep a root, 2 * sqrt(3) and 2 times the fourth root of 2, and are checked by value
        // alone.
        if (std::fabs(expected - std::round(expected)) < 1e-12) {
            EXPECT_EQ(treeShape(e), std::to_string(int(std::round(expected))));
        }
    }
    // 7 contains no square factor, so the rule reports 0 and leaves the root unchanged.
    MExpression seven = rt(2, MExpression(7));
    EXPECT_EQ(seven.extractRootFactors(801, nullptr), 0);
    EXPECT_EQ(treeShape(seven), "root(2, 7)");
}

TEST(RootRules, EvenRootsOfOddPowersTakeAbsoluteValuesByDefault)
{
    // sqrt(x³) is sqrt(x² * x), and sqrt(x²) is |x|, so exactly one pair of bars appears beside
    // the remaining square root.
    MExpression e = rt(2, var('x', 3));
    ASSERT_EQ(e.extractRootFactors(801, nullptr), 1);
    EXPECT_EQ(countKind(e, kExpressionAbsoluteValue), 1) << treeShape(e);
    EXPECT_TRUE(allRootsHaveIndex(e, 2));
    expectSameValue(e, rt(2, var('x', 3)));

    MSimplifyOptions noBars;
    noBars.absoluteValueForEvenRoots = 0;
    MExpression plain = rt(2, var('x', 3));
    ASSERT_EQ(plain.extractRootFactors(801, &noBars), 1);
    EXPECT_EQ(countKind(plain, kExpressionAbsoluteValue), 0) << treeShape(plain);
    // Without the bars the result is x * sqrt(x), which is compared only at a positive point, 2 *
    // sqrt(2).
    EXPECT_NEAR(valueAt(plain, 2.0), 2.0 * std::sqrt(2.0), 1e-12);

    // An odd index keeps the sign, so no bars are needed: at x = -2, x times the cube root of x is
    // the cube root of 16.
    MExpression cube = rt(3, var('x', 4));
    ASSERT_EQ(cube.extractRootFactors(801, nullptr), 1);
    EXPECT_EQ(countKind(cube, kExpressionAbsoluteValue), 0) << treeShape(cube);
    EXPECT_NEAR(valueAt(cube, -2.0), std::cbrt(16.0), 1e-12);
}

TEST(RootRules, PowerFactorsOfARadicandSplitByTheIndex)
{
    const MExpression sum = nary(kExpressionSum, { x(), MExpression(1) });
    MExpression out;
    MExpression in;
    // The exponent is divided by the index: 5 = 2 * 2 + 1 moves (x + 1)^2 outside and leaves one
    // factor inside. An even power outside is never negative, so it gets no bars. In the next call
    // 3 = 2 * 1 + 1 leaves an odd power outside, which needs them.
    pw(sum, MExpression(5)).splitForRoot(2, out, in, nullptr);
    EXPECT_EQ(treeShape(out), "pow(sum(x, 1), 2)");
    EXPECT_EQ(treeShape(in), "sum(x, 1)");
    pw(sum, MExpression(3)).splitForRoot(2, out, in, nullptr);
    EXPECT_EQ(treeShape(out), "abs(sum(x, 1))");
    EXPECT_EQ(treeShape(in), "sum(x, 1)");
    // A negative exponent stays inside whole instead of being dropped.
    pw(sum, MExpression(-3)).splitForRoot(2, out, in, nullptr);
    EXPECT_EQ(treeShape(out), "1");
    EXPECT_EQ(treeShape(in), "pow(sum(x, 1), -3)");
}

TEST(RootRules, TrivialRoots)
{
    // Index 0 would mean an exponent of 1/0, so the root has no value and the node becomes
    // invalid.
    MExpression zeroIndex = rt(0, x());
    EXPECT_TRUE(zeroIndex.simplifyTrivialRoot(nullptr));
    EXPECT_FALSE(zeroIndex.isValid());
    MExpression first = rt(1, x());
    EXPECT_TRUE(first.simplifyTrivialRoot(nullptr));
    EXPECT_EQ(treeShape(first), "x");
    MExpression zero = rt(3, MExpression(0));
    EXPECT_TRUE(zero.simplifyTrivialRoot(nullptr));
    EXPECT_EQ(treeShape(zero), "0");
    MExpression one = rt(2, MExpression(1));
    EXPECT_TRUE(one.simplifyTrivialRoot(nullptr));
    EXPECT_EQ(treeShape(one), "1");

    // The complete root rule must also end invalid for index 0, even with an ordinary number as
    // the radicand.
    MExpression invalid = rt(0, MExpression(5));
    invalid.simplifyRoot(nullptr);
    EXPECT_FALSE(invalid.isValid());
}

TEST(RootRules, NestedRootsMultiplyTheirIndexes)
{
    // The square root of a cube root is x^(1/3 * 1/2) = x^(1/6).
    MExpression e = rt(2, rt(3, x()));
    e.mergeNestedRoots(nullptr);
    EXPECT_EQ(treeShape(e), "root(6, x)");
}

// Each root is re-simplified in the standard form: the square root of 4 is 2.
TEST(RootRules, RootOfAQuotientSplits)
{
    MExpression e = rt(2, quot(x(), MExpression(4)));
    EXPECT_TRUE(e.splitRootOfQuotient(801, nullptr));
    EXPECT_EQ(treeShape(e), "quot(root(2, x), 2)");
}

TEST(RootRules, RootFactorsOfEqualIndexOrRadicandCombine)
{
    // Equal indexes allow the radicands to be multiplied: sqrt(2) * sqrt(3) = sqrt(6).
    MExpression e = nary(kExpressionProduct, { rt(2, MExpression(2)), rt(2, MExpression(3)) });
    EXPECT_EQ(e.combineRootFactors(801, nullptr), 1);
    EXPECT_EQ(countKind(e, kExpressionRoot), 1) << treeShape(e);
    EXPECT_NEAR(valueAt(e, 0), std::sqrt(6.0), 1e-12);

    // Different indexes over the same radicand are brought to the common index 6: x^(1/2) *
    // x^(1/3) = x^(5/6).
    MExpression mixed = nary(kExpressionProduct, { rt(2, x()), rt(3, x()) });
    mixed.combineRootFactors(801, nullptr);
    EXPECT_EQ(countKind(mixed, kExpressionRoot), 1) << treeShape(mixed);
    EXPECT_TRUE(allRootsHaveIndex(mixed, 6)) << treeShape(mixed);
    EXPECT_NEAR(valueAt(mixed, 2.0), std::pow(2.0, 5.0 / 6), 1e-12);

    MExpression notProduct = rt(2, x());
    EXPECT_EQ(notProduct.combineRootFactors(801, nullptr), 0);
}

TEST(RootRules, RationalizingFactors)
{
    MExpression factor;
    // 1 over the cube root of 2 is multiplied by the cube root of 4.
    ASSERT_TRUE(rt(3, MExpression(2)).findRationalizingFactor(factor, nullptr));
    EXPECT_EQ(treeShape(factor), "root(3, 4)");
    ASSERT_TRUE(rt(2, MExpression(5)).findRationalizingFactor(factor, nullptr));
    EXPECT_EQ(treeShape(factor), "root(2, 5)");
    // The factor only has to remove i from the denominator, so -i is enough: 2i * -i = 2. For -2i
    // the sign changes, and i gives 2 again.
    ASSERT_TRUE(imaginary(2).findRationalizingFactor(factor, nullptr));
    EXPECT_EQ(treeShape(factor), "-i");
    ASSERT_TRUE(imaginary(-2).findRationalizingFactor(factor, nullptr));
    EXPECT_EQ(treeShape(factor), "i");

    // A sum with a square root takes its conjugate: (1 + sqrt(2))(1 - sqrt(2)) = 1 - 2 = -1.
    const MExpression onePlusRoot = nary(kExpressionSum, { MExpression(1), rt(2, MExpression(2)) });
    ASSERT_TRUE(onePlusRoot.findRationalizingFactor(factor, nullptr));
    EXPECT_NEAR(valueAt(factor, 0), 1 - std::sqrt(2.0), 1e-12);

    // A whole number and a plain variable have nothing to rationalize, so no factor is found.
    EXPECT_FALSE(MExpression(7).findRationalizingFactor(factor, nullptr));
    EXPECT_FALSE(x().findRationalizingFactor(factor, nullptr));
}

TEST(RootRules, RationalizingKeepsTheQuotientWhenItCannotClearTheDenominator)
{
    MSimplifyOptions off;
    off.rationalizeDenominators = 0;
    const MExpression q = quot(MExpression(1), rt(3, MExpression(2)));
    MExpression kept(q);
    kept.rationalizeDenominator(801, &off);
    EXPECT_EQ(treeShape(kept), treeShape(q));

    // Whatever the products below manage, the value never gets lost.
    MExpression e(q);
    e.rationalizeDenominator(801, nullptr);
    ASSERT_TRUE(e.isValid());
    EXPECT_NEAR(valueAt(e, 0), 1 / std::cbrt(2.0), 1e-12);

    // The denominator has no radical, so the default setting must leave 1/x exactly as it is.
    MExpression plain = quot(MExpression(1), x());
    plain.rationalizeDenominator(801, nullptr);
    EXPECT_EQ(treeShape(plain), "quot(1, x)");
}

TEST(RootRules, SpecialConstantsAndRadicals)
{
    // The argument decides whether pi is tolerated: 0 rejects it and 1 accepts it. The imaginary
    // number and the root are rejected even with 1, while ordinary variables such as x are no
    // obstacle.
    EXPECT_TRUE(MExpression(3).hasNoSpecialConstantsOrRadicals(0));
    EXPECT_FALSE(imaginary(3).hasNoSpecialConstantsOrRadicals(1));
    EXPECT_FALSE(pi().hasNoSpecialConstantsOrRadicals(0));
    EXPECT_TRUE(pi().hasNoSpecialConstantsOrRadicals(1));
    EXPECT_FALSE(rt(2, MExpression(3)).hasNoSpecialConstantsOrRadicals(1));
    EXPECT_TRUE(nary(kExpressionSum, { x(), MExpression(2) }).hasNoSpecialConstantsOrRadicals(1));
}

// ---- absolute values ------------------------------------------------------------------

TEST(AbsoluteValueRules, StandardRule)
{
    struct Case
    {
        MExpression e;
        const char* shape;
    };
    // Doubled bars collapse to one pair, and x² loses its bars because a real square is never
    // negative.
    const Case cases[] = {
        { bars(MExpression(-3)), "3" },
        { bars(x()), "abs(x)" },
        { bars(bars(x())), "abs(x)" },
        { bars(var('x', 2)), "xx" },
    };
    for (const Case& c : cases) {
        MExpression e(c.e);
        e.simplifyAbsoluteValue(nullptr);
        EXPECT_EQ(treeShape(e), c.shape);
    }
    // The same holds when the square is a power node over a sum. Only the absence of bars is
    // checked, so the form of the square is left open.
    MExpression square = bars(pw(nary(kExpressionSum, { x(), MExpression(1) }), MExpression(2)));
    square.simplifyAbsoluteValue(nullptr);
    EXPECT_EQ(countKind(square, kExpressionAbsoluteValue), 0) << treeShape(square);

    // The alternative rule is a separate routine and must handle plain negative numbers by itself.
    MExpression alternative = bars(MExpression(-5));
    alternative.simplifyAbsoluteValueAlternative(nullptr);
    EXPECT_EQ(treeShape(alternative), "5");
}

// ---- logarithms -----------------------------------------------------------------------

TEST(LogarithmRules, ValuesAndDomain)
{
    struct Case
    {
        MExpression e;
        const char* shape;
    };
    // Base 1 has no logarithm, since its powers are all 1, and negative arguments are outside the
    // real domain. Both -3 and -4 are tried because 4 is a power of 2, and its sign must not be
    // ignored. log_2(3) is no whole number, so it stays a logarithm.
    const Case cases[] = {
        { lg(MExpression(2), MExpression(0.5)), "-1" },
        { lg(MExpression(5), MExpression(1)), "0" },
        { lg(MExpression(1), x()), "invalid" },
        { lg(MExpression(1), MExpression(5)), "invalid" },
        { lg(MExpression(2), MExpression(-3)), "invalid" },
        { lg(MExpression(2), MExpression(-4)), "invalid" },
        { lg(MExpression(2), MExpression(8)), "3" },
        { lg(MExpression(2), MExpression(2)), "1" },
        { lg(MExpression(10), MExpression(1000)), "3" },
        { lg(x(), var('x', 3)), "3" },
        { lg(MExpression(2), MExpression(3)), "log(2, 3)" },
    };
    for (const Case& c : cases) {
        MExpression e(c.e);
        e.simplifyLogarithm(nullptr);
        EXPECT_EQ(treeShape(e), c.shape) << treeShape(c.e);
    }
}

TEST(LogarithmRules, ExactLogarithmsOfPowersAndRoots)
{
    MExpression result;
    // logarithmOf is called on the argument and receives the base: x^5 gives 5, and the cube root
    // of x² gives 2/3. x + 1 is not written as a power of x, so the last call finds nothing.
    ASSERT_TRUE(pw(x(), MExpression(5)).logarithmOf(x(), result));
    EXPECT_NEAR(valueAt(result, 0), 5, 1e-12);
    ASSERT_TRUE(rt(3, var('x', 2)).logarithmOf(x(), result));
    EXPECT_NEAR(valueAt(result, 0), 2.0 / 3, 1e-12);
    EXPECT_FALSE(nary(kExpressionSum, { x(), MExpression(1) }).logarithmOf(x(), result));
}

// ---- trigonometric functions ----------------------------------------------------------

TEST(TrigRules, ExactValuesAtSpecialAngles)
{
    // 30 degrees and pi/6 are the same angle, so both units have to reach 1/2 with no sine node
    // left.
    MExpression sinDegrees = fn(kExpressionSin, MExpression(30), kAngleDegrees);
    sinDegrees.simplifyTrig(nullptr);
    EXPECT_EQ(countKind(sinDegrees, kExpressionSin), 0) << treeShape(sinDegrees);
    EXPECT_NEAR(valueAt(sinDegrees, 0), 0.5, 1e-12);

    MExpression sinRadians = fn(kExpressionSin, quot(pi(), MExpression(6)), kAngleRadians);
    sinRadians.simplifyTrig(nullptr);
    EXPECT_EQ(countKind(sinRadians, kExpressionSin), 0) << treeShape(sinRadians);
    EXPECT_NEAR(valueAt(sinRadians, 0), 0.5, 1e-12);

    MExpression cos45 = fn(kExpressionCos, MExpression(45), kAngleDegrees);
    EXPECT_TRUE(cos45.evaluateExactTrig());
    // One root must remain, which shows that the result is the exact sqrt(2)/2 and not a decimal.
    EXPECT_EQ(countKind(cos45, kExpressionRoot), 1);
    EXPECT_NEAR(valueAt(cos45, 0), std::sqrt(2.0) / 2, 1e-12);

    // 120 degrees lies in the second quadrant, so the exact value of the tangent must carry a
    // minus sign: -sqrt(3).
    MExpression tan120 = fn(kExpressionTan, MExpression(120), kAngleDegrees);
    EXPECT_TRUE(tan120.evaluateExactTrig());
    EXPECT_NEAR(valueAt(tan120, 0), -std::sqrt(3.0), 1e-12);

    MExpression variable = fn(kExpressionSin, x(), kAngleDegrees);
    EXPECT_FALSE(variable.evaluateExactTrig());
    EXPECT_EQ(variable.kind(), kExpressionSin);
    // The undefined value 1/0 divides by zero: the node becomes invalid.
    MExpression pole = fn(kExpressionTan, MExpression(90), kAngleDegrees);
    EXPECT_TRUE(pole.evaluateExactTrig());
    EXPECT_EQ(treeShape(pole), "invalid");
    double v = 0;
    EXPECT_FALSE(pole.evaluate(&v));
    // An undefined part has to make the entire expression invalid. In particular 1/tan(90) must
    // not become 0, as it would if the pole were read as infinity.
    for (const char* text : { "tan(90)", "1/tan(90)", "csc(0)+1" }) {
        MExpression e(text);
        e.simplify(600);
        EXPECT_FALSE(e.isValid()) << text << " gave " << treeShape(e);
    }
    // 10 degrees is not one of the special angles, so no exact value is offered.
    MExpression notSpecial = fn(kExpressionSin, MExpression(10), kAngleDegrees);
    EXPECT_FALSE(notSpecial.evaluateExactTrig());
}

TEST(TrigRules, InverseFunctionsOfExactValues)
{
    // The unit on the node selects the form of the answer: arcsin(1/2) is 30 here and pi/6 in the
    // radian case below.
    MExpression degrees = fn(kExpressionArcSin, fraction(1, 2), kAngleDegrees);
    degrees.simplifyInverseTrig(nullptr);
    EXPECT_EQ(treeShape(degrees), "30");

    MExpression radians = fn(kExpressionArcSin, fraction(1, 2), kAngleRadians);
    radians.simplifyInverseTrig(nullptr);
    EXPECT_EQ(countKind(radians, kExpressionArcSin), 0);
    EXPECT_NEAR(valueAt(radians, 0), M_PI / 6, 1e-12);

    MExpression acos = fn(kExpressionArcCos, MExpression(-1), kAngleDegrees);
    EXPECT_TRUE(acos.evaluateExactInverseTrig());
    EXPECT_EQ(treeShape(acos), "180");

    // The sine of a real angle stays between -1 and 1, so arcsin(2) has no exact value to return.
    MExpression outOfRange = fn(kExpressionArcSin, MExpression(2), kAngleDegrees);
    EXPECT_FALSE(outOfRange.evaluateExactInverseTrig());
}

// ---- limits ---------------------------------------------------------------------------

namespace {

// A side of 1 approaches the point from above, -1 from below, and 0 from both sides. The variable
// is always x, and the function ends up as child 2, which the tests inspect.
MExpression limitOf(const MExpression& function, const MExpression& point, int side)
{
    MExpression e;
    return buildLimit(e, x(), point, function, side);
}

} // namespace

TEST(LimitRules, AbsoluteValuesResolveBySide)
{
    // Just above 0, |x| equals x, and just below it equals -x. The bars can therefore be replaced
    // once the side is known, but the quotient is not reduced yet.
    const MExpression f = quot(bars(x()), x());
    MExpression right = limitOf(f, MExpression(0), 1);
    EXPECT_TRUE(right.resolveLimitAbsoluteValues());
    EXPECT_EQ(treeShape(right.child(2)), "quot(x, x)");
    MExpression left = limitOf(f, MExpression(0), -1);
    EXPECT_TRUE(left.resolveLimitAbsoluteValues());
    EXPECT_EQ(treeShape(left.child(2)), "quot(prod(-1, x), x)");

    // |x|/x has different limits from the two sides: the two-sided limit
    // does not exist and is not 1.
    MExpression twoSided = limitOf(f, MExpression(0), 0);
    EXPECT_FALSE(twoSided.resolveLimitAbsoluteValues());
    twoSided.simplifyLimit(nullptr);
    EXPECT_EQ(twoSided.kind(), kExpressionLimit);

    // Away from the zero of the argument both sides agree.
    MExpression atTwo = limitOf(f, MExpression(2), 0);
    EXPECT_TRUE(atTwo.resolveLimitAbsoluteValues());
}

TEST(LimitRules, SubstitutionOnlyWhereItIsValid)
{
    // x + 1 has a value at the point, so putting in 2 gives the limit 3.
    MExpression sum = limitOf(nary(kExpressionSum, { x(), MExpression(1) }), MExpression(2), 0);
    sum.simplifyLimit(nullptr);
    EXPECT_NE(sum.kind(), kExpressionLimit);
    EXPECT_NEAR(valueAt(sum, 0), 3, 1e-12);

    // Putting in 0 would divide by zero, so the limit has to stay unresolved.
    MExpression pole = limitOf(quot(MExpression(1), x()), MExpression(0), 0);
    pole.simplifyLimit(nullptr);
    EXPECT_EQ(pole.kind(), kExpressionLimit);

    // Infinity is not a number that can be put in for x, so this rule leaves the limit standing as
    // well.
    MExpression infinity = limitOf(quot(MExpression(1), x()), MExpression(MTerm(kNamedInfinity, 1, 1)), 0);
    infinity.simplifyLimit(nullptr);
    EXPECT_EQ(infinity.kind(), kExpressionLimit);
}

// ---- special kinds --------------------------------------------------------------------

TEST(SpecialKindRules, CountsAndIntegerParts)
{
    // Ordered choices of 2 out of 5 give 5 * 4 = 20. The combinations below divide this by 2! and
    // give 10.
    MExpression perm = node(kExpressionPermutations, MExpression(5), MExpression(2));
    perm.simplifyPermutations(nullptr);
    EXPECT_EQ(treeShape(perm), "20");

    // comb(3, 5) has no value above 0: only its children are simplified.
    MExpression comb = node(kExpressionCombinations, MExpression(3), MExpression(5));
    comb.simplifyCombinations(nullptr);
    EXPECT_EQ(comb.kind(), kExpressionCombinations);

    MExpression choose = node(kExpressionCombinations, MExpression(5), MExpression(2));
    choose.simplifyCombinations(nullptr);
    EXPECT_EQ(treeShape(choose), "10");

    MExpression factorial = unary(kExpressionFactorial, MExpression(5));
    factorial.simplifyFactorial(nullptr);
    EXPECT_EQ(treeShape(factorial), "120");

    // 7/2 = 3.5 is rounded down to 3.
    MExpression floor = unary(kExpressionGreatestInteger, fraction(7, 2));
    floor.simplifyGreatestInteger(nullptr);
    EXPECT_EQ(treeShape(floor), "3");

    // A whole coefficient does not make 2x a whole number: for x = 0.3 the greatest integer of 0.6
    // is 0. The brackets must stay.
    MExpression integerArgument = unary(kExpressionGreatestInteger, nary(kExpressionProduct, { MExpression(2), x() }));
    integerArgument.simplifyGreatestInteger(nullptr);
    EXPECT_EQ(integerArgument.kind(), kExpressionGreatestInteger);
}

TEST(SpecialKindRules, NormOfAVectorIsItsLength)
{
    // The length of (3, 4) is sqrt(9 + 16) = 5.
    MExpression vector;
    vector.setVector2D(new MExpVector2D(MExpression(3), MExpression(4)));
    MExpression norm = unary(kExpressionNorm, vector);
    norm.simplifyNorm(nullptr);
    EXPECT_NE(norm.kind(), kExpressionNorm);
    EXPECT_NEAR(valueAt(norm, 0), 5.0, 1e-12);

    // x is not a vector, so there are no components to form a length from, and the conversion
    // reports false.
    MExpression plain = unary(kExpressionNorm, x());
    EXPECT_FALSE(plain.normToMagnitude());
}

// ---- through the whole simplifier -------------------------------------------------------
//
// The standard forms that the whole driver gives.

namespace {

// Simplifies a copy, so an argument can be used again unchanged.
MExpression simplified(const MExpression& e, MSimplifyOptions* options = nullptr)
{
    MExpression copy(e);
    copy.simplify(600, options);
    return copy;
}

} // namespace

TEST(PowerRulesPipeline, SquareRootOfACube)
{
    EXPECT_EQ(treeShape(simplified(rt(2, var('x', 3)))), "prod(abs(x), root(2, x))");
    MSimplifyOptions noBars;
    noBars.absoluteValueForEvenRoots = 0;
    EXPECT_EQ(treeShape(simplified(rt(2, var('x', 3)), &noBars)), "prod(x, root(2, x))");
    EXPECT_EQ(treeShape(simplified(pw(MExpression(8), quot(MExpression(2), MExpression(3))))), "4");
}

TEST(PowerRulesPipeline, RationalisedDenominators)
{
    EXPECT_EQ(treeShape(simplified(quot(MExpression(1), rt(3, MExpression(2))))), "quot(root(3, 4), 2)");
    // Multiplying by the conjugate gives (1 - sqrt(2)) / -1. The denominator -1 has to be
    // absorbed, leaving sqrt(2) - 1 without a quotient.
    MExpression conjugate = simplified(quot(MExpression(1), nary(kExpressionSum, { MExpression(1), rt(2, MExpression(2)) })));
    EXPECT_EQ(countKind(conjugate, kExpressionQuotient), 0) << treeShape(conjugate);
    EXPECT_NEAR(valueAt(conjugate, 0), std::sqrt(2.0) - 1, 1e-12);
}

TEST(PowerRulesPipeline, AbsoluteFactorsOfAProduct)
{
    // Two of the three factors combine to |x|^2 = x² and lose their bars, while the third has to
    // keep them because x³ alone would be negative for x < 0.
    MExpression three = nary(kExpressionProduct, { bars(x()), bars(x()), bars(x()) });
    EXPECT_EQ(treeShape(simplified(three)), "prod(xx, abs(x))");
}

TEST(PowerRulesPipeline, LimitsThroughTheDriver)
{
    EXPECT_EQ(treeShape(simplified(limitOf(nary(kExpressionSum, { x(), MExpression(1) }), MExpression(2), 0))), "3");
    // From above, |x|/x becomes x/x = 1, and from below -x/x = -1. With side 0 the two disagree,
    // so the limit remains.
    EXPECT_EQ(treeShape(simplified(limitOf(quot(bars(x()), x()), MExpression(0), 1))), "1");
    EXPECT_EQ(treeShape(simplified(limitOf(quot(bars(x()), x()), MExpression(0), -1))), "-1");
    EXPECT_EQ(simplified(limitOf(quot(bars(x()), x()), MExpression(0), 0)).kind(), kExpressionLimit);
}

TEST(PowerRules, TreeWideConversionsCopeWithDeepTrees)
{
    // root(2, root(2, ... x)), 10,000 levels, built without copies.
    MExpression* e = new MExpression(MTerm('x', 1));
    // Each new root takes the existing chain as its child by pointer. Copying the chain at each
    // level would mean about 50 million root copies in total.
    for (int k = 0; k < 10000; ++k)
        e = new MExpression(kExpressionRoot, new MExpression(2), e);
    e->rootsToFractionalPowers();
    EXPECT_EQ(e->kind(), kExpressionPower);
    e->powersToRoots();
    EXPECT_EQ(e->kind(), kExpressionRoot);
    // Checking the kind at the top would miss levels that were skipped further down, so the roots
    // are counted through the full depth.
    EXPECT_EQ(countKind(*e, kExpressionRoot), 10000);
    delete e;
}

}  // namespace mexpression_power_test
