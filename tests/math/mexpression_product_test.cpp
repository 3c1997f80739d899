/*
 * Checks how MExpression rewrites products and quotients: gathering equal bases, cancelling across
 * a fraction bar, moving negative exponents, expanding products and finding common factors. The
 * tests build a tree node by node, run a pass that changes it in place, and then compare its
 * printed shape or its value at several x. A shape check pins the exact form. A value check leaves
 * the form open, and so is often paired with a test on the node kind. Since the passes overwrite
 * their input, a copy is taken first wherever the original is needed later. The last test instead
 * starts from strings and runs the full simplification.
 */
#include "treetesting.h"

#include "math/mcommonfactor.h"
#include "math/mexpression.h"
#include "math/mexpressionpayloads.h"
#include "math/msimplifyoptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace mexpression_product_test {

namespace {

MExpression quot(const MExpression& a, const MExpression& b)
{
    return node(kExpressionQuotient, a, b);
}

MExpression pw(const MExpression& a, const MExpression& b)
{
    return node(kExpressionPower, a, b);
}

MExpression absOf(const MExpression& a)
{
    return unary(kExpressionAbsoluteValue, a);
}

// The term coefficient · x^a · y^b.
MExpression t(const MNumber& coefficient, int a = 0, int b = 0)
{
    MTerm term(coefficient);
    // A zero exponent adds no factor, so t(8) is the bare constant 8 and t(5, 1) is 5x with no
    // trace of y.
    if (a != 0)
        term.multiplyBy(MTerm('x', a));
    if (b != 0)
        term.multiplyBy(MTerm('y', b));
    term.simplify(kSimplifySmallest);
    return MExpression(term);
}

// One half held as an exact fraction, which treeShape prints as 1/2. It serves as a factor, a
// coefficient and an exponent limit below 1.
const MNumber kHalf(1, 2, 0, 0);

// The value of a constant expression, NaN when it does not evaluate.
double valueOf(const MExpression& e)
{
    double v = 0;
    // NaN equals no number, so a failed evaluation makes the comparison in expectPower fail
    // instead of passing on the initial 0.
    return e.evaluate(&v) ? v : std::nan("");
}

// A power of the base shape whose exponent has the value.
void expectPower(const MExpression& e, const std::string& base, double exponent)
{
    // Stops before child(0) and child(1) are read from a node that is not a power. A failed ASSERT
    // leaves only this helper; the calling test goes on with its next statement.
    ASSERT_EQ(e.kind(), kExpressionPower) << treeShape(e);
    EXPECT_EQ(treeShape(e.child(0)), base);
    // The exponent is compared by value, so its tree may have any constant form that evaluates to
    // the number.
    EXPECT_DOUBLE_EQ(valueOf(e.child(1)), exponent) << treeShape(e);
}

// x + k
MExpression xPlus(int k)
{
    // The variable comes first and the constant second. Expected shapes such as "sum(x, -1)" for
    // xPlus(-1) rely on this order.
    return nary(kExpressionSum, { var('x'), MExpression(k) });
}

// The value at x, NaN when it does not evaluate.
double at(const MExpression& e, double x)
{
    double v = 0;
    return e.evaluate(&v, 'x', x) ? v : std::nan("");
}

// Both sides agree at several points of x.
void expectSameValues(const MExpression& actual, const MExpression& expected)
{
    // The points avoid 1 and -1, where quotients such as (x - 1)^3 / (1 - x)^2 and x / ((x + 1) /
    // 3) have a zero denominator. Negative points are included so that a lost sign or a wrongly
    // dropped absolute value shows up.
    for (double x : { -2.5, -1.5, 0.5, 2.0, 3.25 }) {
        const double a = at(actual, x);
        const double b = at(expected, x);
        // Only the expected side needs this check: a NaN in the actual value already fails
        // EXPECT_NEAR, as no comparison with NaN holds.
        ASSERT_FALSE(std::isnan(b)) << treeShape(expected);
        // The tolerance is absolute near zero and relative for large values: 1e-9 for b = 0, but
        // 1e-6 for b = 999.
        EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(b))) << treeShape(actual) << " at " << x;
    }
}

// combineProductPowers receives the mode 600 through this record, while cancelQuotientFactors and
// moveNegativeExponents are given it as their first argument.
MSimplifyOptions exponentsIn600()
{
    MSimplifyOptions o;
    o.exponentMode = 600;
    return o;
}

} // namespace

// ---- power combination ----------------------------------------------------------

TEST(CombineProductPowersTest, EqualBasesGatherAtTheFirstPosition)
{
    MSimplifyOptions o = exponentsIn600();
    MExpression a = nary(kExpressionProduct, { var('x'), pw(var('x'), MExpression(2)) });
    // The bare x counts as x^1, so the exponents add to 1 + 2 = 3. With one factor left, the
    // product node itself turns into the power.
    EXPECT_EQ(a.combineProductPowers(&o), 1);
    expectPower(a, "x", 3);

    // The equal bases are not neighbours here. The later x joins the first one at position 0, and
    // y moves up to position 1.
    MExpression b = nary(kExpressionProduct, { var('x'), var('y'), var('x') });
    b.combineProductPowers(&o);
    ASSERT_EQ(b.childCount(), 2) << treeShape(b);
    expectPower(b.child(0), "x", 2);
    EXPECT_EQ(treeShape(b.child(1)), "y");

    // The second term factor gives up x twice and keeps its 3.
    MExpression c = nary(kExpressionProduct, { var('x'), t(3, 2) });
    c.combineProductPowers(&o);
    ASSERT_EQ(c.childCount(), 2) << treeShape(c);
    expectPower(c.child(0), "x", 3);
    EXPECT_EQ(treeShape(c.child(1)), "3");

    // A constant base below 1 divides nothing but still gathers its equals.
    MExpression d = nary(kExpressionProduct, { t(kHalf), t(kHalf, 1) });
    d.combineProductPowers(&o);
    EXPECT_EQ(treeShape(d), "prod(1/2, 1/2x)");
    // Here the two factors are equal as a whole, so 1 + 1 gives the exponent 2. In d the half was
    // only part of the factor 1/2x, and both factors stayed as they were.
    MExpression e = nary(kExpressionProduct, { t(kHalf), t(kHalf) });
    e.combineProductPowers(&o);
    expectPower(e, "1/2", 2);
}

// With a null record only the node kind, the base and the values are fixed, not how the exponent
// is written. x · x · x^3 must behave as x^5, which is 32 at x = 2.
TEST(CombineProductPowersTest, WithoutRecordTheExponentIsOnlyNormalised)
{
    MExpression e = nary(kExpressionProduct, { var('x'), var('x'), pw(var('x'), MExpression(3)) });
    const MExpression before(e);
    EXPECT_EQ(e.combineProductPowers(nullptr), 1);
    ASSERT_EQ(e.kind(), kExpressionPower);
    EXPECT_EQ(treeShape(e.child(0)), "x");
    expectSameValues(e, before);
    // A single term is not a product, so there is nothing to gather and the result is 0.
    EXPECT_EQ(var('x').combineProductPowers(nullptr), 0);
}

// Dividing by 1 leaves a factor as it was, so counting how often the base 1 fits into 5 by
// repeated division would never end. The test first of all needs the call to return; after that
// only the value 5x matters, not the shape.
TEST(CombineProductPowersTest, AUnitBaseDoesNotLoop)
{
    MSimplifyOptions o = exponentsIn600();
    MExpression e = nary(kExpressionProduct, { MExpression(1), MExpression(5), var('x') });
    e.combineProductPowers(&o);
    expectSameValues(e, nary(kExpressionProduct, { MExpression(5), var('x') }));
}

// |x| · |x| is |x|^2, and for real x an even power makes the bars redundant. With an odd exponent,
// dropping them would change the sign for negative x.
TEST(CombineProductPowersTest, EvenPowerOfAnAbsoluteValueLosesIt)
{
    MSimplifyOptions o = exponentsIn600();
    MExpression e = nary(kExpressionProduct, { absOf(var('x')), absOf(var('x')) });
    e.combineProductPowers(&o);
    expectPower(e, "x", 2);
}

// A power left with the exponent 1 is written as its base.
TEST(CancelQuotientFactorsTest, PowersAndFactorsCancel)
{
    // The empty denominator list leaves the numerator alone.
    MExpression a = quot(pw(var('x'), MExpression(5)), pw(var('x'), MExpression(2)));
    EXPECT_EQ(a.cancelQuotientFactors(600, nullptr), 1);
    // 5 - 2 = 3, and the used-up denominator leaves no quotient node behind.
    expectPower(a, "x", 3);
    // The denominator is now the term x^2 and not a power node. Both ways of writing a power have
    // to cancel against each other.
    MExpression b = quot(pw(var('x'), MExpression(5)), t(1, 2));
    b.cancelQuotientFactors(600, nullptr);
    expectPower(b, "x", 3);
    MExpression c = quot(t(2, 3), pw(var('x'), MExpression(2)));
    c.cancelQuotientFactors(600, nullptr);
    // x^3 / x^2 leaves x, and the coefficient 2 stays a separate factor: this pass does not join
    // them into the term 2x. The value check below confirms that the two mean the same.
    EXPECT_EQ(treeShape(c), "prod(2, x)");
    expectSameValues(c, t(2, 1));

    struct Case {
        MExpression input;
        std::string shape;
    } cases[] = {
        { quot(nary(kExpressionProduct, { xPlus(1), xPlus(2) }), xPlus(1)), "sum(x, 2)" },
        // -x + 1 is the negation of x - 1: the odd sign count leaves -1.
        { quot(xPlus(-1), nary(kExpressionSum, { t(-1, 1), MExpression(1) })), "-1" },
        { quot(xPlus(1), var('y')), "quot(sum(x, 1), y)" },
    };
    // In the last case numerator and denominator share nothing, so the quotient has to come back
    // unchanged.
    for (Case& k : cases) {
        const MExpression before(k.input);
        k.input.cancelQuotientFactors(600, nullptr);
        EXPECT_EQ(treeShape(k.input), k.shape) << treeShape(before);
    }
}

// The bases x - 1 and 1 - x differ by the factor -1. Squaring 1 - x uses that factor twice, so no
// sign is left over, whereas an odd exponent would leave -1.
TEST(CancelQuotientFactorsTest, OppositeBasesCountTheirSigns)
{
    // (x - 1)^3 / (1 - x)^2 = (x - 1)^1 with an even sign count.
    MExpression e = quot(pw(xPlus(-1), MExpression(3)), pw(nary(kExpressionSum, { t(-1, 1), MExpression(1) }),
                                                           MExpression(2)));
    const MExpression before(e);
    EXPECT_EQ(e.cancelQuotientFactors(600, nullptr), 1);
    expectSameValues(e, before);
    // The value check would also pass if nothing had been cancelled, so the disappearance of the
    // quotient is tested separately.
    EXPECT_EQ(e.containsKind(kExpressionQuotient), false) << treeShape(e);
}

// The denominator is written with the constant first, as 1 + (-x). Recognising it as the negation
// of x - 1 must not depend on the order of the summands.
TEST(CancelQuotientFactorsTest, OneMinusXCancelsToMinusOne)
{
    MExpression e = quot(xPlus(-1), nary(kExpressionSum, { MExpression(1), t(-1, 1) }));
    e.cancelQuotientFactors(600, nullptr);
    EXPECT_EQ(treeShape(e), "-1");
}

// The second argument selects the direction. Variant 1 moves powers with negative exponents across
// the bar, where they become positive; variant 2 lifts variable factors out of the denominator as
// negative powers.
TEST(MoveNegativeExponentsTest, BothVariants)
{
    MExpression a = pw(var('x'), MExpression(-2));
    a.moveNegativeExponents(600, 1, nullptr);
    EXPECT_EQ(treeShape(a), "quot(1, pow(x, 2))");

    MExpression b = nary(kExpressionProduct, { MExpression(3), pw(var('x'), MExpression(-1)) });
    b.moveNegativeExponents(600, 1, nullptr);
    // The moved factor keeps its written exponent, pow(x, 1), because this pass does not reduce a
    // power of 1 to its base.
    EXPECT_EQ(treeShape(b), "quot(3, pow(x, 1))") << "the power factor moves with the product";

    MExpression c = quot(pw(var('x'), MExpression(-2)), pw(var('y'), MExpression(-3)));
    c.moveNegativeExponents(600, 1, nullptr);
    // Both sides cross at once: x^-2 goes down as x^2 and y^-3 comes up as y^3.
    EXPECT_EQ(treeShape(c), "quot(pow(y, 3), pow(x, 2))");

    MExpression d = quot(MExpression(1), t(1, 2, 1));
    d.moveNegativeExponents(600, 2, nullptr);
    // The single term x^2 · y is split into one power per variable, with the exponents 2 and 1
    // negated.
    EXPECT_EQ(treeShape(d), "prod(pow(x, -2), pow(y, -1))");

    MExpression e = quot(MExpression(1), t(5, 1));
    e.moveNegativeExponents(600, 2, nullptr);
    // Only the variable moves up. The constant 5 stays below the bar, so 1/(5x) becomes x^-1 over
    // 5.
    EXPECT_EQ(treeShape(e), "quot(pow(x, -1), 5)");
}

// ---- products -------------------------------------------------------------------

TEST(ProductRuleTest, StandardFormDistributesAndAlternativeKeepsTheProduct)
{
    const MExpression input = nary(kExpressionProduct, { xPlus(1), xPlus(2) });
    // Both forms start from copies of the same input, since each call overwrites the tree it works
    // on.
    MExpression standard(input);
    standard.simplifyProduct(nullptr);
    EXPECT_EQ(standard.kind(), kExpressionSum) << treeShape(standard);
    // (x + 1)(x + 2) must become x^2 + 3x + 2. The order of the summands is left open; what counts
    // is a sum with no product of a sum left in it and unchanged values.
    EXPECT_FALSE(standard.hasProductOfSum()) << treeShape(standard);
    expectSameValues(standard, input);

    MExpression alternative(input);
    alternative.simplifyProductAlternative(nullptr);
    EXPECT_EQ(treeShape(alternative), "prod(sum(x, 1), sum(x, 2))");
}

// A zero factor wipes out a product of scalars, and constants on either side of a variable join
// its coefficient: 2 · x · 3 gives 6x. A matrix factor is the exception to the zero rule.
TEST(ProductRuleTest, ZeroFactorAndUnitFactors)
{
    MExpression zero = nary(kExpressionProduct, { var('x'), MExpression(0), xPlus(3) });
    zero.simplifyProduct(nullptr);
    EXPECT_EQ(treeShape(zero), "0");

    MExpression terms = nary(kExpressionProduct, { MExpression(2), var('x'), MExpression(3) });
    terms.simplifyProduct(nullptr);
    EXPECT_EQ(treeShape(terms), "6x");

    auto* m = new MMatrix(1, 1);
    // Rows and columns count from 1, so the sole entry of a 1x1 matrix is (1, 1).
    m->setEntry(1, 1, MExpression(4));
    MExpression matrixNode;
    matrixNode.setMatrix(m);
    MExpression withMatrix = nary(kExpressionProduct, { MExpression(0), matrixNode });
    withMatrix.simplifyProduct(nullptr);
    // Zero times a matrix is a matrix of zeros and not the number 0, so the product must not
    // collapse to a scalar.
    EXPECT_NE(treeShape(withMatrix), "0");
}

// The input order is constant, logarithm, sum. The alternative form has to swap the last two,
// which gives 3, x + 1, log x.
TEST(ProductRuleTest, AlternativeOrderPutsSumsBeforeLogarithms)
{
    MExpression logX;
    buildLog(logX, MExpression(10), var('x'));
    MExpression e = nary(kExpressionProduct, { MExpression(3), logX, xPlus(1) });
    e.simplifyProductAlternative(nullptr);
    ASSERT_EQ(e.kind(), kExpressionProduct);
    // The count is asserted first because child(1) and child(2) are read below.
    ASSERT_EQ(e.childCount(), 3);
    EXPECT_EQ(treeShape(e.child(1)), "sum(x, 1)");
    EXPECT_EQ(e.child(2).kind(), kExpressionLog);
}

TEST(ProductRuleTest, AbsoluteValueFactorsMerge)
{
    // |x| |x| |x| is x^2 |x|, x^2 being a term after the power rule.
    MExpression three = nary(kExpressionProduct, { absOf(var('x')), absOf(var('x')), absOf(var('x')) });
    EXPECT_TRUE(three.mergeAbsoluteValueFactors(801, nullptr));
    // The expected x^2 is printed from a term built by t, so the test does not rely on how
    // treeShape writes the exponent of a term.
    EXPECT_EQ(treeShape(three), "prod(" + treeShape(t(1, 2)) + ", abs(x))");

    // The merged factor takes the place of the first |x|, and y, which stood between the two,
    // follows it.
    MExpression two = nary(kExpressionProduct, { absOf(var('x')), var('y'), absOf(var('x')) });
    two.mergeAbsoluteValueFactors(801, nullptr);
    ASSERT_EQ(two.childCount(), 2);
    // The power rule leaves x^2 as a term.
    EXPECT_EQ(treeShape(two.child(0)), treeShape(t(1, 2)));

    // MNumber(1, 1) is the imaginary unit, so the factors are |ix|. Their product is x^2, but
    // (ix)^2 is -x^2: at x = 2 that is 4 against -4. The bars must therefore survive the even
    // power.
    MExpression imaginary = nary(kExpressionProduct, { absOf(t(MNumber(1, 1), 1)), absOf(t(MNumber(1, 1), 1)) });
    imaginary.mergeAbsoluteValueFactors(801, nullptr);
    // The pass leaves a product node with a single child; it does not replace the product by that
    // child.
    ASSERT_EQ(imaginary.childCount(), 1);
    EXPECT_EQ(imaginary.child(0).kind(), kExpressionPower);
    EXPECT_EQ(imaginary.child(0).child(0).kind(), kExpressionAbsoluteValue);

    MExpression different = nary(kExpressionProduct, { absOf(var('x')), absOf(var('y')) });
    // The arguments differ, so nothing merges: the result is false and the tree stays as it was.
    EXPECT_FALSE(different.mergeAbsoluteValueFactors(801, nullptr));
    EXPECT_EQ(treeShape(different), "prod(abs(x), abs(y))");
}

// The same input as in the merging test, now through the full product rule. The steps around the
// merge must neither split x^2 again nor pull it into the remaining |x|.
TEST(ProductRuleTest, ThreeAbsoluteValuesInTheStandardForm)
{
    MExpression e = nary(kExpressionProduct, { absOf(var('x')), absOf(var('x')), absOf(var('x')) });
    e.simplifyProduct(nullptr);
    EXPECT_EQ(treeShape(e), "prod(" + treeShape(t(1, 2)) + ", abs(x))");
}

// Factors of -1 cancel in pairs, and one left over moves to the front. The result is 1 when the
// tree changed and 0 when the -1 already stood first. If all factors cancel, the empty product is
// 1.
TEST(ProductRuleTest, TidyMinusOneFactors)
{
    const MExpression m1(-1);
    struct Case {
        MExpression input;
        std::string shape;
        int result;
    } cases[] = {
        { nary(kExpressionProduct, { m1, m1, var('x') }), "x", 1 },
        { nary(kExpressionProduct, { var('x'), m1, var('y') }), "prod(-1, x, y)", 1 },
        { nary(kExpressionProduct, { m1, var('x'), var('y') }), "prod(-1, x, y)", 0 },
        { nary(kExpressionProduct, { m1, m1 }), "1", 1 },
    };
    for (Case& c : cases) {
        const MExpression before(c.input);
        EXPECT_EQ(c.input.tidyMinusOneFactors(nullptr), c.result) << treeShape(before);
        EXPECT_EQ(treeShape(c.input), c.shape) << treeShape(before);
    }
    // A leftover -1 in front of a sum is multiplied into it, so -1 · (x - 2) becomes the sum -x +
    // 2 and the product node disappears.
    MExpression negatedSum = nary(kExpressionProduct, { m1, xPlus(-2) });
    EXPECT_EQ(negatedSum.tidyMinusOneFactors(nullptr), 1);
    EXPECT_EQ(negatedSum.kind(), kExpressionSum) << treeShape(negatedSum);
    expectSameValues(negatedSum, nary(kExpressionSum, { t(-1, 1), MExpression(2) }));
}

TEST(ProductPassesTest, ConstantFactorsAndFractions)
{
    MExpression constants = nary(kExpressionProduct, { MExpression(2), var('x'), MExpression(5) });
    EXPECT_TRUE(constants.combineConstantFactors());
    // The collected constant joins the only term with variables.
    EXPECT_EQ(treeShape(constants), "10x");

    MExpression fractions = nary(kExpressionProduct, { quot(MExpression(2), MExpression(3)), var('x'),
                                                       quot(MExpression(5), MExpression(7)) });
    EXPECT_TRUE(fractions.multiplyNumericFractions());
    // 2/3 · 5/7 collapses into one fraction, 10/21, while x stays a factor of its own. That makes
    // two children.
    ASSERT_EQ(fractions.childCount(), 2);
    expectSameValues(fractions, t(MNumber(10, 21, 0, 0), 1));

    MExpression absorbed = nary(kExpressionProduct, { quot(MExpression(2), MExpression(3)), MExpression(4) });
    // The constant goes into the numerator: 2/3 · 4 = 8/3. Only the value is checked.
    EXPECT_TRUE(absorbed.absorbConstantIntoFraction());
    expectSameValues(absorbed, t(MNumber(8, 3, 0, 0)));

    // 2/3 · x/4 = x/6
    MExpression cross = nary(kExpressionProduct, { quot(MExpression(2), MExpression(3)), quot(var('x'), MExpression(4)) });
    // The 2 above one bar cancels against the 4 below the other, leaving x over 3 · 2.
    EXPECT_TRUE(cross.crossCancelFractions());
    EXPECT_EQ(treeShape(cross), "quot(x, 6)");

    MExpression order = nary(kExpressionProduct, { quot(var('x'), var('y')), MExpression(3) });
    // Plain factors come before fractions, so the 3 passes the quotient x/y.
    EXPECT_TRUE(order.moveQuotientFactorsLast());
    EXPECT_EQ(treeShape(order), "prod(3, quot(x, y))");
}

TEST(ProductPassesTest, UnitFactorsAndRebuilding)
{
    MExpression product = nary(kExpressionProduct, { MExpression(1), var('x'), MExpression(1) });
    // One call removes one unit factor, here the last: 1 · x · 1 still begins with a 1 afterwards.
    // Removing them all takes repeated calls.
    EXPECT_TRUE(product.removeUnitFactor());
    EXPECT_EQ(treeShape(product), "prod(1, x)");
    // Dividing by 1 also counts as a unit factor, and the quotient is replaced by its numerator.
    MExpression overOne = quot(var('x'), MExpression(1));
    EXPECT_TRUE(overOne.removeUnitFactor());
    EXPECT_EQ(treeShape(overOne), "x");
    EXPECT_FALSE(var('x').removeUnitFactor());

    MExpression q = quot(nary(kExpressionProduct, { var('x'), var('y') }), MExpression(3));
    MExpressionChildList n, d;
    // Splitting sorts the factors by side, x and y into n and 3 into d. Putting the same lists
    // back has to give the original quotient.
    ASSERT_TRUE(q.splitQuotientFactors(n, d));
    EXPECT_EQ(n.count(), 2);
    EXPECT_EQ(d.count(), 1);
    q.rebuildQuotient(n, d);
    EXPECT_EQ(treeShape(q), "quot(prod(x, y), 3)");
    MExpressionChildList none, empty;
    // An empty numerator list stands for the empty product 1, and an empty denominator list for no
    // bar at all. The result is therefore 1 and not 1 over 1.
    q.rebuildQuotient(none, empty);
    EXPECT_EQ(treeShape(q), "1");
}

// With simplification switched off by the last argument, the products stay written out: 3 · (x +
// 2) gives 3 · x + 3 · 2 and not 3x + 6.
TEST(ProductPassesTest, DistributionWithoutSimplifying)
{
    MExpression e = nary(kExpressionProduct, { MExpression(3), xPlus(2) });
    e.distributeOverFirstSum(800, nullptr, false);
    EXPECT_EQ(treeShape(e), "sum(prod(3, x), prod(3, 2))");
}

TEST(PowerFormTest, QuotientsOfPowersBecomePowers)
{
    // 7 - 5 = 2 is positive, so the result is a plain power without a bar. The reverse case gives
    // 5 - 7 = -2 and needs one.
    MExpression up = quot(pw(var('x'), MExpression(7)), pw(var('x'), MExpression(5)));
    up.simplifyToPowerForm();
    expectPower(up, "x", 2);

    // A negative exponent left by the cancellation goes under the bar.
    MExpression down = quot(pw(var('x'), MExpression(5)), pw(var('x'), MExpression(7)));
    down.simplifyToPowerForm();
    ASSERT_EQ(down.kind(), kExpressionQuotient) << treeShape(down);
    EXPECT_EQ(treeShape(down.child(0)), "1");
    expectPower(down.child(1), "x", 2);
}

TEST(QuotientRuleTest, SplitOverATerm)
{
    MExpression e = quot(nary(kExpressionSum, { t(4, 2), t(2, 1) }), t(2, 1));
    // Each summand is divided by the term: 4x^2 / 2x = 2x and 2x / 2x = 1. The result 1 reports
    // the split.
    EXPECT_EQ(e.splitQuotientOverTerm(nullptr), 1);
    ASSERT_EQ(e.kind(), kExpressionSum);
    expectSameValues(e, nary(kExpressionSum, { t(2, 1), MExpression(1) }));
    // The denominator is a sum and not a single term, so the rule does not apply and returns 0.
    MExpression notOverTerm = quot(xPlus(1), xPlus(2));
    EXPECT_EQ(notOverTerm.splitQuotientOverTerm(nullptr), 0);
}

// ---- quotients ------------------------------------------------------------------

TEST(QuotientRuleTest, CommonFactorsCancel)
{
    struct Case {
        MExpression input;
        std::string shape;
    } cases[] = {
        { quot(xPlus(1), xPlus(1)), "1" },
        { quot(nary(kExpressionProduct, { xPlus(1), xPlus(2) }), xPlus(1)), "sum(x, 2)" },
        { quot(xPlus(-1), nary(kExpressionSum, { t(-1, 1), MExpression(1) })), "-1" },
    };
    for (Case& c : cases) {
        const MExpression before(c.input);
        c.input.simplifyQuotient(nullptr);
        EXPECT_EQ(treeShape(c.input), c.shape) << treeShape(before);
    }
}

// Unlike cancelQuotientFactors, cancelFractionFactors keeps the quotient node even when one side
// is used up. The remaining exponent 5 - 2 = 3 stays positive, on the side that had the larger
// one, and the other side becomes 1.
TEST(QuotientRuleTest, PowersOfACommonBase)
{
    MExpression up = quot(pw(xPlus(1), MExpression(5)), pw(xPlus(1), MExpression(2)));
    up.cancelFractionFactors(nullptr);
    ASSERT_EQ(up.kind(), kExpressionQuotient);
    expectPower(up.child(0), "sum(x, 1)", 3);
    EXPECT_EQ(treeShape(up.child(1)), "1");

    MExpression down = quot(pw(xPlus(1), MExpression(2)), pw(xPlus(1), MExpression(5)));
    down.cancelFractionFactors(nullptr);
    ASSERT_EQ(down.kind(), kExpressionQuotient);
    EXPECT_EQ(treeShape(down.child(0)), "1");
    expectPower(down.child(1), "sum(x, 1)", 3);

    // With the extra rules the power cancellation works instead.
    MSimplifyOptions extra;
    extra.extraRules = 1;
    MExpression skipped = quot(pw(xPlus(1), MExpression(5)), pw(xPlus(1), MExpression(2)));
    const MExpression before(skipped);
    // With extraRules set this pass must leave the tree alone. cancelPowersInQuotient, called next
    // with the same record, does the cancelling.
    skipped.cancelFractionFactors(&extra);
    EXPECT_EQ(treeShape(skipped), treeShape(before));
    skipped.cancelPowersInQuotient(801, &extra);
    expectSameValues(skipped, pw(xPlus(1), MExpression(3)));
    EXPECT_FALSE(skipped.containsKind(kExpressionQuotient)) << treeShape(skipped);
}

TEST(QuotientRuleTest, NestedQuotientsAndSigns)
{
    // x / ((x + 1) / 3) is 3x / (x + 1), which is 2 at x = 2. The final form is left open.
    MExpression inverted = quot(var('x'), quot(xPlus(1), MExpression(3)));
    const MExpression before(inverted);
    inverted.simplifyQuotient(nullptr);
    expectSameValues(inverted, before);

    MExpression sign = quot(var('x'), t(-3));
    sign.moveDenominatorSign(nullptr);
    // The sign moves into the coefficient of the numerator, so x / -3 becomes -x / 3.
    EXPECT_EQ(treeShape(sign), "quot(-x, 3)");

    MExpression nested = quot(quot(var('x'), MExpression(2)), xPlus(1));
    const MExpression nestedBefore(nested);
    nested.flattenNestedQuotient(801, nullptr);
    ASSERT_EQ(nested.kind(), kExpressionQuotient) << treeShape(nested);
    // (x / 2) / (x + 1) has to become a single fraction worth x / (2(x + 1)), so the numerator may
    // no longer be a quotient.
    EXPECT_NE(nested.child(0).kind(), kExpressionQuotient);
    expectSameValues(nested, nestedBefore);
}

// Division by zero is reported by making the expression invalid. The standard and the alternative
// rule both have to do so, for a term as well as for a sum above the bar.
TEST(QuotientRuleTest, ZeroDenominatorsAreInvalid)
{
    MExpression byZero = quot(var('x'), MExpression(0));
    byZero.simplifyQuotient(nullptr);
    EXPECT_FALSE(byZero.isValid());
    MExpression alternative = quot(xPlus(1), MExpression(0));
    alternative.simplifyQuotientAlternative(nullptr);
    EXPECT_FALSE(alternative.isValid());
}

TEST(QuotientRuleTest, PowerExtraction)
{
    MExpression x = t(3, 5);
    // The call changes its first argument and returns the extracted power, which the caller owns.
    // The local x holds 3x^5, while var('x') is the base to look for. The limit 2 does not cap the
    // exponent: all of x^5 comes out and 3 remains.
    std::unique_ptr<MExpression> p(MExpression::extractPowerOf(x, var('x'), MExpression(2)));
    ASSERT_TRUE(p);
    EXPECT_EQ(treeShape(*p), "pow(x, 5)");
    EXPECT_EQ(treeShape(x), "3");

    // A limit below 1 keeps whole powers in place.
    MExpression y = t(1, 2);
    std::unique_ptr<MExpression> none(MExpression::extractPowerOf(y, var('x'), t(kHalf)));
    EXPECT_FALSE(none);
    EXPECT_EQ(treeShape(y), treeShape(t(1, 2)));
    // A constant base takes nothing out of a term.
    MExpression z = t(8);
    // 8 is 2^3, yet a null pointer comes back, because constants are not split into powers here.
    std::unique_ptr<MExpression> constant(MExpression::extractPowerOf(z, t(2), MExpression(1)));
    EXPECT_FALSE(constant);
}

// The denominator is repeated under each summand, so (x + 3) / y becomes x/y + 3/y.
TEST(QuotientRuleTest, SplitSumNumerator)
{
    MExpression e = quot(xPlus(3), var('y'));
    e.splitSumNumerator(0);
    EXPECT_EQ(treeShape(e), "sum(quot(x, y), quot(3, y))");
}

// ---- common factors -------------------------------------------------------------

struct CommonFactorCase {
    MExpression a;
    MExpression b;
    std::string shape;
};

void expectCommonFactors(const std::vector<CommonFactorCase>& cases)
{
    for (const CommonFactorCase& c : cases) {
        // The caller owns the returned expression. It is dereferenced without a check, so a pair
        // with nothing in common must still yield an expression, namely 1.
        std::unique_ptr<MExpression> g(computeCommonFactor(c.a, c.b));
        EXPECT_EQ(treeShape(*g), c.shape) << treeShape(c.a) << " and " << treeShape(c.b);
    }
}

TEST(CommonFactorTest, CommonFactorsOfPairs)
{
    const MExpression n = var('n');
    // 6x^2 and 4x share the divisor 2 and the lower power x. 2^n and 2^(n+1) share the power with
    // the smaller exponent, which can be found because the exponents differ by a constant.
    expectCommonFactors({
        { t(6, 2), t(4, 1), "2x" },
        { pw(MExpression(2), n), pw(MExpression(2), nary(kExpressionSum, { n, MExpression(1) })), "pow(2, n)" },
        { xPlus(1), xPlus(2), "1" },
    });
}

TEST(CommonFactorTest, CommonFactorsOfFactoredForms)
{
    // A squared base shares one copy with a product that contains it once. For x - 1 and 1 - x the
    // factor takes the form of the first argument. 3 and 6 contribute their common divisor 3.
    expectCommonFactors({
        { pw(xPlus(1), MExpression(2)), nary(kExpressionProduct, { xPlus(1), xPlus(-1) }), "sum(x, 1)" },
        { xPlus(-1), nary(kExpressionSum, { MExpression(1), t(-1, 1) }), "sum(x, -1)" },
        { nary(kExpressionProduct, { MExpression(3), var('y'), xPlus(1) }),
          nary(kExpressionProduct, { MExpression(6), xPlus(1) }), "prod(3, sum(x, 1))" },
    });
}

// Factor lists are made from the alternative form, where x^(-2) is 1/x^2:
// only the numerator 1 is listed, so the negative power gives no factor.
TEST(CommonFactorTest, FactorLists)
{
    struct Case {
        MExpression input;
        std::vector<std::string> factors;
    } cases[] = {
        { pw(var('x'), MExpression(-2)), { "1" } },
        { nary(kExpressionProduct, { MExpression(3), pw(xPlus(1), MExpression(2)) }),
          { "3", "sum(x, 1)", "sum(x, 1)" } },
        { quot(xPlus(1), var('y')), { "sum(x, 1)" } },
    };
    // A base is listed once per unit of its exponent, so (x + 1)^2 gives two entries. For (x +
    // 1)/y the denominator y is not listed.
    for (const Case& c : cases) {
        MExpressionChildList list;
        c.input.listFactors(list);
        std::vector<std::string> shapes;
        for (int k = 0; k < list.count(); ++k)
            shapes.push_back(treeShape(*list.at(k)));
        // The shapes were copied out as strings, so the listed expressions can be freed before the
        // comparison.
        list.deleteAll();
        EXPECT_EQ(shapes, c.factors) << treeShape(c.input);
    }
}

TEST(CommonFactorTest, CancelCommonFactor)
{
    MExpression c = xPlus(1);
    MExpression d = xPlus(2);
    // Both arguments are changed in place. x + 1 and x + 2 have only the factor 1 in common, so
    // they must keep their shape.
    MExpression::cancelCommonFactor(c, d);
    EXPECT_EQ(treeShape(c), "sum(x, 1)");
    EXPECT_EQ(treeShape(d), "sum(x, 2)");

    MExpression e = t(6, 2);
    MExpression f = t(4, 1);
    // The common factor is 2x, which leaves 3x from 6x^2 and 2 from 4x.
    MExpression::cancelCommonFactor(e, f);
    expectSameValues(e, t(3, 1));
    expectSameValues(f, t(2));
}

TEST(CommonFactorTest, CancelCommonSumFactor)
{
    MExpression a = nary(kExpressionProduct, { xPlus(1), xPlus(2) });
    MExpression b = nary(kExpressionProduct, { xPlus(1), xPlus(3) });
    MExpression::cancelCommonFactor(a, b);
    EXPECT_EQ(treeShape(a), "sum(x, 2)");
    EXPECT_EQ(treeShape(b), "sum(x, 3)");
}

// n + 5 and n + 2 can be ordered because their difference is the constant 3. The smaller one, n +
// 2, is 12 at n = 10. The difference of n and m depends on the variables, so no minimum exists and
// the call returns false.
TEST(CommonFactorTest, MinimumExponent)
{
    MExpression h;
    ASSERT_TRUE(minimumExponent(nary(kExpressionSum, { var('n'), MExpression(5) }),
                                nary(kExpressionSum, { var('n'), MExpression(2) }), h));
    double v = 0;
    ASSERT_EQ(h.evaluate(&v, 'n', 10), 1);
    EXPECT_DOUBLE_EQ(v, 12);
    MExpression none;
    EXPECT_FALSE(minimumExponent(var('n'), var('m'), none));
}

// ---- robustness -----------------------------------------------------------------

TEST(FactorPassesTest, DeepTreesDoNotExhaustTheStack)
{
    // Builds a chain of 10000 nested functions, sine and absolute value in turn. A pass that
    // called itself once per level could run out of stack on it.
    MExpression deep = var('x');
    for (int k = 0; k < 10000; ++k) {
        MExpression next = unary(k % 2 == 0 ? kExpressionSin : kExpressionAbsoluteValue, MExpression());
        // Swaps the placeholder child for the chain built so far. replaceAt hands back the old
        // child, which has to be deleted here, and moving the chain avoids copying it in each
        // round.
        delete next.children().replaceAt(0, new MExpression(std::move(deep)));
        deep = std::move(next);
    }
    // x · x^-1 gives the passes something to gather, cancel or move right beside the deep factor.
    MExpression product = nary(kExpressionProduct, { var('x'), pw(var('x'), MExpression(-1)) });
    product.appendChild(new MExpression(std::move(deep)));
    MExpression e = quot(product, var('y'));
    // The passes run one after another on the same tree. The test asks only that they return and
    // leave a valid expression.
    e.combineProductPowers(nullptr);
    e.cancelQuotientFactors(600, nullptr);
    e.moveNegativeExponents(600, 1, nullptr);
    e.moveNegativeExponents(600, 2, nullptr);
    EXPECT_TRUE(e.isValid());
}

// ---- whole pipeline -------------------------------------------------------------

TEST(ProductPipelineTest, StandardFormsOfProductsAndQuotients)
{
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        { "(x+1)*(x+2)", "x^2+3*x+2" },
        { "x*x^2", "x^3" },
        { "(x-1)/(1-x)", "-1" },
        { "((x+1)*(x+2))/(x+1)", "x+2" },
        { "abs(x)*abs(x)*abs(x)", "x^2*abs(x)" },
        // Powers of a common sum base cancel before the standard form expands them.
        { "(x+1)^5/(x+1)^2", "(x+1)^3" },
        { "(x+1)^2/(x+1)^5", "1/(x+1)^3" },
    };
    for (const Case& c : cases) {
        MExpression a(c.input);
        MExpression b(c.expected);
        a.simplify(600);
        // The expected text goes through the same simplification, so two finished forms are
        // compared and the spelling of the expected string does not matter.
        b.simplify(600);
        EXPECT_TRUE(a.isStructurallyEqual(b)) << c.input << " gave " << treeShape(a);
    }
}

}  // namespace mexpression_product_test
