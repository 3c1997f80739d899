// The expression-level equation solvers, each reading its expression as
// expression = 0.

#include "expressiontesting.h"
#include "solvingtesting.h"

#include "math/msolutionset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mexpression_solving_test {

// Runs the equation solvers on small equations whose roots are known. The usual path is to parse a
// string, hand a fresh MSolutionSet to one solver, check the return value and then compare the
// collected roots with plain numbers. The return value and the set carry different facts: a solver
// can accept its equation and still leave the set empty, as for x^2 + 1. Refused inputs are tested
// beside solved ones, because a caller has to tell a wrong form from a missing real root.
TEST(MExpressionSolvingTest, LinearRootsAndTheNegativeCoefficientCode)
{
    struct Case {
        const char* factor;
        // 1 for a positive and 2 for a negative coefficient of x, 0 when the input is refused: x/4
        // - 1 gives 1, 3 - 2x and -x give 2.
        int result;
        double root;
    };
    // x^2 has the single root 0 and is refused all the same, so the form decides and not the
    // number of roots. In 1/x the variable stands in the denominator, and 7 has none.
    const Case cases[] = {
        { "3 - 2x", 2, 1.5 },  { "2x + 4", 1, -2 }, { "2x + 1", 1, -0.5 }, { "x/4 - 1", 1, 4 },
        { "-x", 2, 0 },        { "x^2", 0, 0 },     { "x^2 - 1", 0, 0 },    { "7", 0, 0 },
        { "1/x", 0, 0 },
    };
    for (const Case& c : cases) {
        MSolutionSet roots;
        EXPECT_EQ(MExpression(c.factor).solveLinear(roots), c.result) << c.factor;
        // Both nonzero codes mean solved and take the same branch. With 0 the root in the table is
        // a filler, and the set has to stay empty.
        if (c.result)
            EXPECT_TRUE(listsInOrder(roots, { c.root })) << c.factor;
        else
            EXPECT_TRUE(roots.isEmpty()) << c.factor;
    }
    // The root is exact: 3/2, not 1.5.
    MSolutionSet roots;
    MExpression("3 - 2x").solveLinear(roots);
    MExpression root;
    ASSERT_TRUE(roots.solutionAt(0, root));
    EXPECT_TRUE(root.isEquivalentTo(MExpression("3/2"))) << root.toText().constData();
}

TEST(MExpressionSolvingTest, QuadraticRootsInOrderAndOnlyRealOnes)
{
    MSolutionSet roots;
    ASSERT_TRUE(MExpression("x^2 - 4").solveQuadratic(roots));
    // The positive root is expected first, 2 before -2; the irrational pair below follows the same
    // order.
    EXPECT_TRUE(listsInOrder(roots, { 2, -2 }));

    MSolutionSet twice;
    // Switched on before the solver fills the set: (x - 1)^2 has the root 1 twice, which is
    // expected as one entry with multiplicity 2.
    twice.setTrackMultiplicity(1);
    ASSERT_TRUE(MExpression("x^2 - 2x + 1").solveQuadratic(twice));
    int multiplicity = 0;
    EXPECT_TRUE(listsInOrder(twice, { 1 }));
    ASSERT_TRUE(twice.findMultiplicity(MExpression(1), multiplicity));
    EXPECT_EQ(multiplicity, 2);

    MSolutionSet irrational;
    ASSERT_TRUE(MExpression("x^2 - 2").solveQuadratic(irrational));
    EXPECT_TRUE(listsInOrder(irrational, { std::sqrt(2.0), -std::sqrt(2.0) }));

    // A negative discriminant: no real roots, unless complex ones are asked for.
    MSolutionSet none;
    // True means that the quadratic was handled, so the empty set says "no real root" and not
    // "refused".
    ASSERT_TRUE(MExpression("x^2 + 1").solveQuadratic(none));
    EXPECT_TRUE(none.isEmpty()) << none.toText().constData();
    MSolutionSet complex;
    ASSERT_TRUE(MExpression("x^2 + 1").solveQuadratic(complex, true));
    // The roots are i and -i. They are counted, since the lists of expected roots hold real
    // doubles.
    EXPECT_EQ(complex.count(), 2);

    // Degrees 1, 3 and 0: the quadratic solver does not pass lower or higher degrees on to another
    // solver.
    for (const char* refused : { "x + 1", "x^3 - 1", "5" }) {
        MSolutionSet s;
        EXPECT_FALSE(MExpression(refused).solveQuadratic(s)) << refused;
    }
}

TEST(MExpressionSolvingTest, BinomialRealRoots)
{
    struct Case {
        const char* factor;
        // Tells two empty lists apart: x^4 + 16 is solved and has no real root, while x^3 + x is
        // refused because its second term is not a constant.
        bool solved;
        std::vector<double> roots;
    };
    // An even exponent gives both signs, x^4 = 16 giving 2 and -2. An odd one keeps the sign of
    // the constant, x^3 = -27 giving -3. With a coefficient, 2x^5 = 64 becomes x^5 = 32 and x = 2.
    const Case cases[] = {
        { "x^3 - 8", true, { 2 } },     { "x^4 - 16", true, { 2, -2 } }, { "x^3 + 27", true, { -3 } },
        { "2x^5 - 64", true, { 2 } },   { "x^4 + 16", true, {} },        { "x^3 + x", false, {} },
        { "x^3 - 2x + 1", false, {} },
    };
    for (const Case& c : cases) {
        MSolutionSet roots;
        EXPECT_EQ(MExpression(c.factor).solveBinomial(roots), c.solved) << c.factor;
        // Checked for refused inputs too, whose list is empty: a refusal must not leave roots
        // behind.
        EXPECT_TRUE(listsInOrder(roots, c.roots)) << c.factor;
    }
}

TEST(MExpressionSolvingTest, IsolateUndoesSumsProductsAndQuotients)
{
    struct Case {
        const char* side;
        const char* target;
        bool isolated;
        double value; // of target when the side is 0
    };
    // The steps are plain algebra, without a look at the range of the target: 2sqrt(x) + 4 = 0
    // yields sqrt(x) = -2. In the third row -3sqrt(x) = -5 gives 5/3.
    const Case cases[] = {
        { "sqrt(x) - 3", "sqrt(x)", true, 3 },
        { "2sqrt(x) + 4", "sqrt(x)", true, -2 },
        { "5 - 3sqrt(x)", "sqrt(x)", true, 5.0 / 3 },
        { "(sqrt(x) - 1)/4", "sqrt(x)", true, 1 },
        { "x + 1", "sqrt(x)", false, 0 },
    };
    for (const Case& c : cases) {
        // Goes in as the other side of the equation, here 0, and comes back as the value of the
        // target.
        MExpression right(0);
        const MExpression target(c.target);
        EXPECT_EQ(MExpression(c.side).isolate(target, right), c.isolated) << c.side;
        double v = 0;
        if (c.isolated) {
            ASSERT_TRUE(right.evaluate(&v)) << c.side << ": " << right.toText().constData();
            EXPECT_NEAR(v, c.value, 1e-12) << c.side;
        }
    }
}

TEST(MExpressionSolvingTest, AbsoluteValueRadicalPowerAndLogarithm)
{
    MSolutionSet absolute;
    ASSERT_TRUE(MExpression("abs(x - 1) - 3").solveWithAbsoluteValue(absolute));
    // abs(x - 1) = 3 splits into x - 1 = 3 and x - 1 = -3, hence 4 and -2.
    EXPECT_TRUE(lists(absolute, { 4, -2 }));
    MSolutionSet noAbsolute;
    EXPECT_FALSE(MExpression("x - 1").solveWithAbsoluteValue(noAbsolute));

    struct Case {
        const char* factor;
        int kind; // which solver
        std::vector<double> roots;
    };
    enum { kRadical, kPower, kLog };
    // A factor or a second logarithm has to be cleared before the inverse is applied: 3 * 2^x = 24
    // gives 2^x = 8 and x = 3; the two logarithms join to log(10, 4x) = 2, so 4x = 100 and x = 25.
    const Case cases[] = {
        { "sqrt(x) - 3", kRadical, { 9 } },
        { "sqrt(x + 1) - 2", kRadical, { 3 } },
        { "root(3, x) - 2", kRadical, { 8 } },
        { "2^x - 8", kPower, { 3 } },
        { "3 * 2^x - 24", kPower, { 3 } },
        { "log(2, x) - 3", kLog, { 8 } },
        { "log(10, x) + log(10, 4) - 2", kLog, { 25 } },
    };
    for (const Case& c : cases) {
        MSolutionSet roots;
        MExpression factor(c.factor);
        int result = 0;
        if (c.kind == kRadical)
            result = factor.solveRadicalEquation(roots);
        else if (c.kind == kPower)
            result = factor.solvePowerEquation(roots);
        else
            result = factor.solveLogEquation(roots);
        EXPECT_EQ(result, 1) << c.factor;
        EXPECT_TRUE(lists(roots, c.roots)) << c.factor;
    }
    // Nothing to isolate, or a value that still holds the variable.
    MSolutionSet s;
    EXPECT_EQ(MExpression("x + 1").solveRadicalEquation(s), 0);
    // Isolating the power gives 2^x = x, whose right side is no constant, so taking the logarithm
    // would not free x.
    EXPECT_EQ(MExpression("2^x - x").solvePowerEquation(s), 0);
}

TEST(MExpressionSolvingTest, CombineLogarithmsMergesEqualBasesAndCoefficients)
{
    MExpression sum("log(2, x) + log(2, y)");
    EXPECT_TRUE(sum.combineLogarithms());
    EXPECT_TRUE(sum.isEquivalentTo(MExpression("log(2, x y)"))) << sum.toText().constData();

    MExpression multiple("3 log(10, x)");
    // A single logarithm counts as a merge when it has a coefficient, which moves into the
    // exponent of the argument.
    EXPECT_TRUE(multiple.combineLogarithms());
    EXPECT_TRUE(multiple.isEquivalentTo(MExpression("log(10, x^3)"))) << multiple.toText().constData();

    MExpression differentBases("log(2, x) + log(3, x)");
    EXPECT_FALSE(differentBases.combineLogarithms());
    MExpression plain("x + 1");
    EXPECT_FALSE(plain.combineLogarithms());
}

TEST(MExpressionSolvingTest, TrigonometricFamilies)
{
    // sin^2 x + 1 = 0: the isolated square is negative, the set stays as it was.
    MSolutionSet untouched;
    // The 7 is there to be kept: an empty set could not show whether the solver cleared what it
    // was given.
    untouched.addSolution(MExpression(7), 1);
    MExpression square("sin(x)^2 + 1");
    EXPECT_TRUE(square.solveTrigonometric(untouched, 1));
    EXPECT_TRUE(listsInOrder(untouched, { 7 }));

    // Two families in the first unused parameter letter.
    struct Family {
        const char* factor;
        int count;
        char parameter;
    };
    // The second equation uses n as its own unknown, so the family parameter has to move on to m;
    // otherwise the two could not be told apart.
    const Family families[] = { { "2sin(x) - 1", 2, 'n' }, { "2cos(n) - 1", 2, 'm' } };
    for (const Family& f : families) {
        MSolutionSet set;
        MExpression factor(f.factor);
        ASSERT_TRUE(factor.solveTrigonometric(set, 1)) << f.factor;
        ASSERT_EQ(set.count(), f.count) << f.factor << ": " << set.toText().constData();
        MExpression first;
        ASSERT_TRUE(set.solutionAt(0, first));
        EXPECT_TRUE(first.hasVariable(f.parameter)) << f.factor << ": " << first.toText().constData();
    }

    // A linear argument is solved for its variable: 2x = 30 + 360n gives 15 + 180n.
    MSolutionSet doubled;
    MExpression twice("2sin(2x) - 1");
    ASSERT_TRUE(twice.solveTrigonometric(doubled, 1));
    ASSERT_GE(doubled.count(), 1) << doubled.toText().constData();
    MExpression member;
    ASSERT_TRUE(doubled.solutionAt(0, member));
    MExpression atZero;
    // The member no longer holds x, only the family parameter, so replacing its single variable by
    // 0 picks the angle 15 out of 15 + 180n.
    member.substituteSingleVariable(atZero, MExpression(0));
    double v = 0;
    ASSERT_TRUE(atZero.evaluate(&v)) << member.toText().constData();
    EXPECT_NEAR(v, 15, 1e-9) << member.toText().constData();

    MSolutionSet refused;
    MExpression none("x + 1");
    EXPECT_FALSE(none.solveTrigonometric(refused, 1));
    // The square above is accepted, the fourth power is not.
    MExpression fourth("sin(x)^4 - 1");
    EXPECT_FALSE(fourth.solveTrigonometric(refused, 1));
}

TEST(MExpressionSolvingTest, SolveForZeroRemovesExcludedValues)
{
    MSolutionSet zeros;
    // The numerator vanishes at 1 and -1, but 1 also makes the denominator zero and must be
    // dropped.
    ASSERT_TRUE(MExpression("(x^2 - 1)/(x - 1)").solveForZero(zeros, nullptr));
    EXPECT_TRUE(lists(zeros, { -1 }));
    MSolutionSet same;
    EXPECT_EQ(MExpression("(x^2 - 1)/(x - 1)").solveEqualsZero(same, nullptr), 1);
    EXPECT_TRUE(lists(same, { -1 }));
    MSolutionSet none;
    // x = 0 does satisfy this equation, so the result 0 means that no solution was found, not that
    // there is none.
    EXPECT_EQ(MExpression("x^5 + x + sin(x)").solveEqualsZero(none, nullptr), 0);
}

}  // namespace mexpression_solving_test
