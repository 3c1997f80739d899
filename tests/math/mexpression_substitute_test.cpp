// Substitution, replacement, searches by kind, structural tests and the
// comparison up to coefficients.

#include "simplifiertesting.h"
#include "math/mexpression.h"

#include "math/mnumber.h"
#include "math/mvariable.h"

#include <gtest/gtest.h>

namespace mexpression_substitute_test {

namespace {

// Checks the operations that look into an expression tree or exchange parts of it. Small trees are
// built by hand, changed in place or searched, and then compared by shape or by their value at a
// point. Shape is used where the result must stay unsimplified, value where its form does not
// matter. The last test runs many of the walks one after another over a single tree 10,000 levels
// deep, so each later pass works on what the earlier ones left.
MExpression logOf(const MExpression& base, const MExpression& a)
{
    MExpression e;
    return buildLog(e, base, a);
}

// The index goes before the radicand, the order that treeShape prints as well.
MExpression rootOf(int index, const MExpression& a)
{
    MExpression e;
    return buildRoot(e, MExpression(index), a);
}

// A single term that holds both variables, not a product node, so a replacement has to take the
// term apart.
MExpression x3y()
{
    MTerm t('x', 3);
    t.variables().append(MVariable('y', 1));
    return MExpression(t);
}

MExpression x2y(int c)
{
    MTerm t(MNumber(c), MVariable('x', 2));
    t.variables().append(MVariable('y', 1));
    return MExpression(t);
}

} // namespace

TEST(Substitution, SubstituteVariable)
{
    MExpression e = nary(kExpressionSum, { mono(3, 'x', 2), var('y') });
    // The x sits inside the term 3x^2, so the term has to open up to take in the sum y + 1.
    EXPECT_TRUE(e.substituteVariable('x', nary(kExpressionSum, { var('y'), MExpression(1) }), 0));
    EXPECT_EQ(e.status(), kStatusChanged);
    EXPECT_FALSE(e.hasVariable('x'));
    // 3 (y + 1)^2 + y at y = 1.
    EXPECT_DOUBLE_EQ(valueAt(e, 'y', 1), 13);
    MExpression untouched = var('z');
    // The result tells whether the variable occurred, and z holds no x.
    EXPECT_FALSE(untouched.substituteVariable('x', MExpression(2), 0));
}

TEST(Substitution, ReplaceSubexpression)
{
    // The entries are changed in place by the loop, so the table is not const.
    struct Case {
        const char* name;
        MExpression e;
        MExpression from;
        MExpression to;
        bool changed;
        // A power is replaced once for each time the pattern fits into it, and the copies stay
        // separate factors: x^3 y gives y, 2, 2, 2. For x^2 in x^5 the pattern fits twice and one
        // x is left over, hence x, u, u.
        const char* shape;
    } cases[] = {
        { "x by 2 in x^3 y", x3y(), var('x'), MExpression(2), true, "prod(y, 2, 2, 2)" },
        { "x by y+1 in 3x^2", mono(3, 'x', 2), var('x'), nary(kExpressionSum, { var('y'), MExpression(1) }), true,
          "prod(3, sum(y, 1), sum(y, 1))" },
        { "x^2 by u in x^5", var('x', 5), var('x', 2), var('u'), true, "prod(x, u, u)" },
        { "1 is refused inside a term", ex("5x"), MExpression(1), var('z'), false, "5x" },
        { "a node equivalent to 1", MExpression(1), MExpression(1), var('z'), true, "z" },
        { "inside a sum", nary(kExpressionSum, { ex("2x"), var('y') }), var('x'), var('w'), true, "sum(prod(2, w), y)" },
    };
    for (Case& c : cases) {
        // 1 divides every term, so replacing it inside 5x would have no natural end; it is
        // accepted only where the whole node equals it.
        EXPECT_EQ(c.e.replaceSubexpression(c.from, c.to), c.changed) << c.name;
        EXPECT_EQ(treeShape(c.e), c.shape) << c.name;
    }
}

TEST(Substitution, SubstituteAndCheckKeepsTheReplacementUnsimplified)
{
    MExpression e = nary(kExpressionSum, { var('x'), MExpression(1) });
    MExpression out;
    EXPECT_TRUE(e.substituteAndCheck(var('x'), MExpression(2), out));
    // The sum stays 2 + 1 and is not added up to 3. The result goes to out, and the source keeps
    // its x.
    EXPECT_EQ(treeShape(out), "sum(2, 1)");
    EXPECT_EQ(treeShape(e), "sum(x, 1)");
}

// The quotient rule finds the zero denominator.
TEST(Substitution, SubstituteAndCheckRefusesAZeroDenominator)
{
    MExpression e = quotient(MExpression(1), nary(kExpressionSum, { var('x'), MExpression(-2) }));
    MExpression out;
    // At x = 2 the denominator is 2 - 2, a sum that has to be worked out before the zero shows.
    EXPECT_FALSE(e.substituteAndCheck(var('x'), MExpression(2), out));
    // The output is filled even on refusal, so a caller must go by the return value and not by the
    // content.
    EXPECT_EQ(treeShape(out), "quot(1, sum(2, -2))");
}

TEST(Substitution, AbsoluteValuesAndNegation)
{
    MExpression e = nary(kExpressionSum, { unary(kExpressionAbsoluteValue, var('x')),
                                           unary(kExpressionAbsoluteValue, unary(kExpressionAbsoluteValue, var('y'))) });
    // Both layers around y come off in one call. The bars are dropped without regard to sign, so
    // the value may change for negative x or y.
    e.removeAbsoluteValues();
    EXPECT_EQ(treeShape(e), "sum(x, y)");

    MExpression n = ex("2x");
    n.negateAndSimplify(600, nullptr);
    EXPECT_DOUBLE_EQ(valueAt(n, 'x', 1), -2);
}

TEST(Search, FindKind)
{
    MExpression e = nary(kExpressionSum, { logOf(MExpression(2), MExpression(8)), logOf(var('x'), MExpression(3)) });
    MExpression found;
    // With true, log(2, 8) is passed over although it comes first, because it holds no variable.
    // With false the first logarithm is returned.
    ASSERT_TRUE(e.findKind(kExpressionLog, found, true));
    EXPECT_EQ(treeShape(found), "log(x, 3)");
    ASSERT_TRUE(e.findKind(kExpressionLog, found, false));
    EXPECT_EQ(treeShape(found), "log(2, 8)");
    EXPECT_TRUE(e.hasKind(kExpressionLog, true));
    EXPECT_FALSE(e.hasKind(kExpressionRoot, false));

    MExpression powers = nary(kExpressionSum, { var('x'), node(kExpressionPower, unary(kExpressionSin, var('x')), MExpression(2)) });
    // The match is the whole power and not the sine within it, so a caller gets the exponent too.
    ASSERT_TRUE(powers.findKindOrPowerOf(kExpressionSin, found));
    EXPECT_EQ(treeShape(found), "pow(kind20(x), 2)");
    EXPECT_TRUE(powers.hasTrigFunction());
    EXPECT_FALSE(var('x').hasTrigFunction());
}

TEST(Search, StructuralTests)
{
    EXPECT_TRUE(rootOf(2, rootOf(3, var('x'))).usesOnlySquareRoots());
    EXPECT_FALSE(rootOf(3, var('x')).usesOnlySquareRoots());
    EXPECT_FALSE(MExpression(kExpressionInvalid, nullptr, nullptr).usesOnlySquareRoots());

    EXPECT_TRUE(quotient(quotient(MExpression(1), var('x')), MExpression(2)).hasConstantDenominatorsAndExponents());
    EXPECT_FALSE(quotient(MExpression(1), var('x')).hasConstantDenominatorsAndExponents());
    EXPECT_FALSE(node(kExpressionPower, MExpression(2), var('x')).hasConstantDenominatorsAndExponents());
}

TEST(Comparison, ReduceToCoefficients)
{
    MExpression product = nary(kExpressionProduct, { ex("3x"), quotient(ex("2y"), ex("5z")) });
    // Variables are struck out and numbers kept: 3x becomes 3, and 2y over 5z becomes 2/5.
    product.reduceToCoefficients();
    EXPECT_EQ(treeShape(product), "prod(3, quot(2, 5))");
    MExpression sum = nary(kExpressionSum, { var('x'), MExpression(1) });
    sum.reduceToCoefficients();
    EXPECT_EQ(treeShape(sum), "1");
}

TEST(Comparison, EqualUpToCoefficients)
{
    // The sign belongs to the coefficient, so 3 and -1 in front of x^2 y make no difference.
    EXPECT_TRUE(MExpression::equalUpToCoefficients(x2y(3), x2y(-1)));
    const MExpression xPlusOne = nary(kExpressionSum, { var('x'), MExpression(1) });
    EXPECT_TRUE(MExpression::equalUpToCoefficients(nary(kExpressionProduct, { MExpression(3), xPlusOne }),
                                                   nary(kExpressionProduct, { MExpression(5), xPlusOne })));
    // Within a sum the coefficients do count: 2x + 1 and 3x + 1 are not multiples of each other.
    EXPECT_FALSE(MExpression::equalUpToCoefficients(nary(kExpressionSum, { ex("2x"), MExpression(1) }),
                                                    nary(kExpressionSum, { ex("3x"), MExpression(1) })));
}

TEST(DeepTrees, WalksDoNotOverflowTheStack)
{
    // 10,000 nested products of -1 and the next level, a fraction term at the bottom.
    MExpression deep(MNumber(1, 2, 0, 0));
    // Every round puts the tree so far under a new product with -1, which adds one level.
    for (int k = 0; k < 10000; ++k) {
        auto* outer = new MExpression(kExpressionProduct, new MExpression(-1), nullptr);
        auto* inner = new MExpression;
        // Moved and not copied: a copy in each round would walk the growing tree again and again.
        inner->moveFrom(deep);
        outer->appendChild(inner);
        deep.moveFrom(*outer);
        // Its content has moved into deep, so just the emptied shell is deleted here; inner was
        // handed to outer and is not deleted separately.
        delete outer;
    }
    MExpression found;
    // No logarithm exists, so the search cannot stop early and has to go down to the bottom.
    EXPECT_FALSE(deep.findKind(kExpressionLog, found, false));
    EXPECT_TRUE(deep.hasConstantDenominatorsAndExponents());
    EXPECT_TRUE(deep.usesOnlySquareRoots());
    // The calls without an expectation are tested by returning at all: a walk that recursed once
    // per level could exhaust the stack.
    deep.cancelDoubleNegatives();
    deep.combineLikeFactors(600, nullptr);
    // True because of the 1/2 at the very bottom.
    EXPECT_TRUE(deep.splitFractionCoefficients());
    deep.extractFractionCoefficients(true);
    deep.removeAbsoluteValues();
    EXPECT_TRUE(deep.substituteVariable('x', MExpression(2), 0) == false);
    EXPECT_TRUE(deep.isValid());
}

}  // namespace mexpression_substitute_test
