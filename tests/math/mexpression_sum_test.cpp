// Sums: the standard rule, splicing, the zero rules, like multiples of
// function nodes and fraction addition.

#include "simplifiertesting.h"
#include "math/mexpression.h"

#include "math/mexpressionpayloads.h"
#include "math/mnumber.h"

#include <gtest/gtest.h>

namespace {

// Checks what happens to a sum, from its standard rule down to the separate passes for splicing,
// zeros, like multiples, fractions and like terms. Each test builds a tree, runs one pass in place
// and compares the shape, or the value at a point where the form of the result is left open. The
// passes do not clean up after one another: simplifyNode drops a zero that combineLikeTermsInSum
// leaves standing. Matrix nodes appear where a rule for numbers must not be applied.
MExpression matrixNode()
{
    auto* m = new MMatrix(1, 1);
    m->setEntry(1, 1, MExpression(2));
    MExpression e;
    e.setMatrix(m);
    return e;
}

} // namespace

TEST(SumRule, CombinesLikeTermsInPlaceOfTheirFirstOccurrence)
{
    struct Case {
        const char* name;
        MExpression sum;
        // The collected term takes the place of its first occurrence: 2x + 3 + 5x gives 7x and
        // then 3. A sum that loses its zero collapses to its one remaining child, and a sum of
        // just 0 becomes 0.
        const char* shape;
    } cases[] = {
        { "x + 0", nary(kExpressionSum, { var('x'), MExpression(0) }), "x" },
        { "only 0", nary(kExpressionSum, { MExpression(0) }), "0" },
        { "2x + 3 + 5x", nary(kExpressionSum, { ex("2x"), MExpression(3), ex("5x") }), "sum(7x, 3)" },
        { "x + 1/2 stays a sum", nary(kExpressionSum, { var('x'), MExpression(MNumber(1, 2, 0, 0)) }),
          "sum(x, 1/2)" },
        { "nested sums spliced", nary(kExpressionSum, { var('a'), nary(kExpressionSum, { var('b'), var('c') }) }),
          "sum(a, b, c)" },
    };
    for (Case& c : cases) {
        c.sum.simplifyNode(nullptr);
        EXPECT_EQ(treeShape(c.sum), c.shape) << c.name;
    }
}

TEST(SumRule, AnInvalidChildMakesTheSumInvalid)
{
    MExpression bad(kExpressionInvalid, nullptr, nullptr);
    MExpression sum = nary(kExpressionSum, { var('x'), bad });
    // x plus something without a value has no value, so the sum must not simply drop the bad child
    // and become x.
    sum.simplifyNode(nullptr);
    EXPECT_FALSE(sum.isValid());
}

TEST(SumRule, FlattenSameKindKeepsMatrixGroupsApart)
{
    MExpression product = nary(kExpressionProduct, { nary(kExpressionProduct, { matrixNode(), var('x') }),
                                                     nary(kExpressionProduct, { matrixNode(), var('y') }) });
    // The first inner product is spliced in, but the second holds a matrix as well and stays a
    // group of its own.
    product.flattenSameKind();
    EXPECT_EQ(treeShape(product), "prod(kind18(), x, prod(kind18(), y))");
    MExpression composition = nary(kExpressionComposition, { var('f'), nary(kExpressionComposition, { var('g'), var('h') }) });
    // Composition is associative, so f after (g after h) can be written as one flat list as long
    // as the order is kept.
    composition.flattenSameKind();
    EXPECT_EQ(treeShape(composition), "kind30(f, g, h)");
}

TEST(SumRule, ZeroRules)
{
    struct Case {
        const char* name;
        MExpression e;
        const char* shape;
    } cases[] = {
        { "sum drops the zero", nary(kExpressionSum, { var('x'), MExpression(0), var('y') }), "sum(x, y)" },
        { "product is zero", nary(kExpressionProduct, { var('x'), MExpression(0) }), "0" },
        { "zero numerator", quotient(MExpression(0), var('x')), "0" },
        { "zero denominator", quotient(var('x'), MExpression(0)), "invalid" },
        { "matrix product kept", nary(kExpressionProduct, { matrixNode(), MExpression(0) }), "prod(kind18(), 0)" },
        { "other kinds kept", node(kExpressionPower, var('x'), MExpression(0)), "pow(x, 0)" },
    };
    for (Case& c : cases) {
        // A zero factor turns x * 0 into 0, but not a product with a matrix, where the result
        // would be a zero matrix and not a number. Powers are outside this pass, so x^0 stays.
        c.e.applyZeroRules();
        EXPECT_EQ(treeShape(c.e), c.shape) << c.name;
    }
}

TEST(SumRule, FractionsAddIntoOneQuotient)
{
    MExpression two = nary(kExpressionSum, { quotient(MExpression(1), var('x')),
                                             quotient(MExpression(3), nary(kExpressionSum, { var('x'), MExpression(1) })) });
    EXPECT_EQ(two.addFractionsInSum(801, nullptr), 1);
    EXPECT_EQ(two.kind(), kExpressionQuotient);
    // At x = 2 the terms are 1/2 and 3/3, together 1.5. The value is compared because the form of
    // the numerator is left open.
    EXPECT_DOUBLE_EQ(valueAt(two, 'x', 2), 1.5);

    MExpression one = nary(kExpressionSum, { var('x'), quotient(MExpression(1), var('x')) });
    // One quotient is enough: x is brought over the same denominator, and at x = 2 the sum is 2 +
    // 1/2.
    EXPECT_EQ(one.addFractionsInSum(801, nullptr), 1);
    EXPECT_EQ(one.kind(), kExpressionQuotient);
    EXPECT_DOUBLE_EQ(valueAt(one, 'x', 2), 2.5);

    MExpression none = nary(kExpressionSum, { var('x'), MExpression(MNumber(1, 2, 0, 0)) });
    // 1/2 is a number inside a term and not a quotient node, so there is nothing to add, and the
    // sum has to stay as it was.
    EXPECT_EQ(none.addFractionsInSum(801, nullptr), 0);
    EXPECT_EQ(treeShape(none), "sum(x, 1/2)");
}

TEST(SumRule, FractionsAddOverTheCommonDenominator)
{
    MExpression sum = nary(kExpressionSum, { quotient(MExpression(1), ex("2x")), quotient(MExpression(1), ex("4x")) });
    sum.simplifyNode(nullptr);
    // 1/2x is widened to 2/4x and added to 1/4x. Multiplying the denominators instead would give
    // 6x over 8x^2, which still needs reducing.
    EXPECT_EQ(treeShape(sum), "quot(3, 4x)");
}

TEST(SumRule, DifferentFunctionNodesAreNoLikeMultiples)
{
    MExpression sum = nary(kExpressionSum, { nary(kExpressionProduct, { MExpression(3), sqrtOf(MExpression(2)) }),
                                             nary(kExpressionProduct, { MExpression(5), sqrtOf(MExpression(3)) }) });
    sum.combineLikeMultiples();
    // The factors 3 and 5 may be added only when the roots are equal; sqrt(2) and sqrt(3) are not.
    EXPECT_EQ(treeShape(sum), "sum(prod(3, root(2, 2)), prod(5, root(2, 3)))");
}

TEST(SumRule, LikeMultiplesOfFunctionNodesCombine)
{
    // Builds k times the square root of radicand as a product node, the form in which like
    // multiples are recognised here.
    auto times = [](int k, int radicand) {
        return nary(kExpressionProduct, { MExpression(k), sqrtOf(MExpression(radicand)) });
    };
    MExpression sum = nary(kExpressionSum, { times(3, 2), times(5, 2) });
    sum.combineLikeMultiples();
    // 3 + 5 gives 8 in front of the common root. With one child left, the sum gives way to the
    // product itself.
    EXPECT_EQ(treeShape(sum), "prod(8, root(2, 2))");
    MExpression cancel = nary(kExpressionSum, { times(3, 2), times(-3, 2) });
    cancel.combineLikeMultiples();
    // 3 - 3 gives the number 0, and neither a product with a zero factor nor an empty sum is left.
    EXPECT_EQ(treeShape(cancel), "0");
}

// Long sums group their terms by like-term class before they collect them;
// the result is the same as comparing every pair.
TEST(SumRule, LongSumsCollectEachTermIntoItsFirstOccurrence)
{
    // With imaginary set, the second argument of MNumber is 1, and the expected shapes show the
    // term with an i, as in 2ix.
    const auto term = [](int c, char letter, int exponent, bool imaginary = false) {
        return MExpression(MTerm(MNumber(c, imaginary ? 1 : 0), MVariable(letter, exponent)));
    };
    struct Case {
        const char* name;
        MExpression sum;
        // Cancelled terms stay as 0 in their place, since this pass does not remove zeros. In the
        // first case x^2 and a each leave a 0, while 1, 3, 4 and 2 gather into 10 where the 1
        // stood.
        const char* shape;
    } cases[] = {
        { "like terms scattered over a long sum",
          nary(kExpressionSum, { mono(1, 'x', 1), MExpression(1), mono(1, 'y', 1), mono(1, 'x', 2), mono(2, 'x', 1),
                                 MExpression(3), mono(1, 'z', 1), mono(-1, 'x', 2), mono(4, 'w', 1), MExpression(4),
                                 mono(5, 'z', 1), mono(1, 'a', 1), mono(1, 'b', 1), mono(1, 'c', 1), mono(-1, 'a', 1),
                                 MExpression(2), mono(3, 'y', 1) }),
          "sum(3x, 10, 4y, 0, 6z, 4w, 0, b, c)" },
        // y - y leaves 0, a constant, which then takes in the constants after it.
        { "a sum that reaches 0 takes in the constants",
          nary(kExpressionSum, { mono(1, 'y', 1), mono(-1, 'y', 1), mono(1, 'x', 1), MExpression(3), mono(1, 'a', 1),
                                 mono(1, 'b', 1), mono(1, 'c', 1), mono(1, 'd', 1), MExpression(4), mono(2, 'x', 1),
                                 mono(1, 'e', 1), mono(1, 'f', 1), mono(1, 'g', 1), mono(1, 'h', 1), MExpression(5),
                                 mono(1, 'k', 1), mono(2, 'a', 1) }),
          "sum(12, 3x, 3a, b, c, d, e, f, g, h, k)" },
        { "an imaginary multiple is no like term of a real one",
          nary(kExpressionSum, { mono(1, 'x', 1), term(3, 'x', 1, true), mono(1, 'a', 1), mono(1, 'b', 1), mono(1, 'c', 1),
                                 mono(1, 'd', 1), mono(1, 'e', 1), mono(1, 'f', 1), mono(1, 'g', 1), mono(1, 'h', 1),
                                 mono(1, 'k', 1), mono(1, 'm', 1), mono(1, 'n', 1), mono(2, 'x', 1),
                                 term(-1, 'x', 1, true), mono(1, 'p', 1) }),
          "sum(3x, 2ix, a, b, c, d, e, f, g, h, k, m, n, p)" },
        { "x y and y x are like terms, x y z is not",
          nary(kExpressionSum, { ex("xy"), ex("xyz"), ex("2yx"), mono(1, 'a', 1), mono(1, 'b', 1), mono(1, 'c', 1),
                                 mono(1, 'd', 1), mono(1, 'e', 1), mono(1, 'f', 1), mono(1, 'g', 1), mono(1, 'h', 1),
                                 mono(1, 'k', 1), mono(1, 'm', 1), mono(1, 'n', 1), ex("-3zyx"), mono(1, 'p', 1) }),
          "sum(3xy, -2xyz, a, b, c, d, e, f, g, h, k, m, n, p)" },
    };
    // In the second case y - y turns the first place into a constant, so 3, 4 and 5 are collected
    // there as 12 and not where the 3 stood. In the first case the 10 stands ahead of the zeros,
    // and they stay 0.
    for (Case& c : cases) {
        // A class depends on the variables in any order and on real or imaginary: x + 2x gives 3x
        // beside 3ix - ix = 2ix, and xy + 2yx gives 3xy beside xyz - 3zyx = -2xyz.
        c.sum.combineLikeTermsInSum();
        EXPECT_EQ(treeShape(c.sum), c.shape) << c.name;
    }
}
