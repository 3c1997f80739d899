// Term order, like factors, the product rewrites of the product normal form
// and the cancellation of double negatives.

#include "simplifiertesting.h"
#include "math/mexpression.h"

#include "math/mnumber.h"
#include "math/mvariable.h"

#include <gtest/gtest.h>

namespace mexpression_ordering_test {

namespace {

MExpression power(const MExpression& base, const MExpression& exponent)
{
    return node(kExpressionPower, base, exponent);
}

// The degrees stand as 0, 2, 1, neither rising nor falling, so a sort in either direction has to
// move a term and a refused sort can be seen by the order staying. The square is one term holding
// x twice, which treeShape prints as xx. Each test takes a new sum because the sorts work in
// place.
MExpression cubicSum()
{
    return nary(kExpressionSum, { MExpression(3), var('x', 2), ex("-5x") });
}

} // namespace

// Code 501 sorts from the highest exponent down and 500 from the lowest up; the constant 3 counts
// as exponent 0.
TEST(TermOrder, SortsByTheExponentOfOneVariable)
{
    MExpression down = cubicSum();
    EXPECT_TRUE(down.sortTermsByExponent('x', 501));
    EXPECT_EQ(treeShape(down), "sum(xx, -5x, 3)");
    MExpression up = cubicSum();
    EXPECT_TRUE(up.sortTermsByExponent('x', 500));
    EXPECT_EQ(treeShape(up), "sum(3, -5x, xx)");

    // An unknown order code or a zero variable is refused with false, and the terms must keep
    // their order.
    MExpression refused = cubicSum();
    EXPECT_FALSE(refused.sortTermsByExponent('x', 502));
    EXPECT_FALSE(refused.sortTermsByExponent(0, 501));
    EXPECT_EQ(treeShape(refused), "sum(3, xx, -5x)");
}

TEST(TermOrder, SortByPowersFindsTheVariable)
{
    MExpression sum = cubicSum();
    EXPECT_TRUE(sum.sortByPowers(501));
    EXPECT_EQ(treeShape(sum), "sum(xx, -5x, 3)");

    // Without a variable there is nothing to sort by, so the call reports false.
    MExpression constants = nary(kExpressionSum, { MExpression(7), MExpression(2) });
    EXPECT_FALSE(constants.sortByPowers(501));

    // A true result does not mean that the order changed: with a root among the terms, x stays in
    // front of xxx although 501 asks for falling powers.
    MExpression mixed = nary(kExpressionSum, { var('x'), node(kExpressionRoot, MExpression(2), var('x')), var('x', 3) });
    EXPECT_TRUE(mixed.sortByPowers(501));
    EXPECT_EQ(treeShape(mixed), "sum(x, root(2, x), xxx)");
}

// Falling powers are preferred unless they would put a negative term first. For -xx + 3x + 2 the
// rising order starts with 2 and is taken. For -1 - xx both ends are negative, so the falling
// order stays.
TEST(TermOrder, PositiveLead)
{
    MExpression flips = nary(kExpressionSum, { mono(-1, 'x', 2), ex("3x"), MExpression(2) });
    EXPECT_TRUE(flips.sortWithPositiveLead());
    EXPECT_EQ(treeShape(flips), "sum(2, 3x, -xx)");
    MExpression stays = nary(kExpressionSum, { MExpression(-1), mono(-1, 'x', 2) });
    EXPECT_TRUE(stays.sortWithPositiveLead());
    EXPECT_EQ(treeShape(stays), "sum(-xx, -1)");
}

// The new order is random, so only what must survive is compared: the number of terms and the
// hash, which therefore may not depend on term order.
TEST(TermOrder, ShuffleKeepsTheTerms)
{
    MExpression sum = nary(kExpressionSum, { var('a'), var('b'), var('c'), var('d') });
    const int hash = sum.computeHash();
    EXPECT_TRUE(sum.shuffleTerms());
    EXPECT_EQ(sum.childCount(), 4);
    EXPECT_EQ(sum.computeHash(), hash);
    MExpression notSum = var('x');
    EXPECT_FALSE(notSum.shuffleTerms());
}

// Exponents of equal bases are added, a bare factor counting as exponent 1: x^2 x^3 4x gives 2+3+1
// = 6 and leaves the 4 as its own factor. A product left with one factor becomes that factor, as
// with (x+1)^3. For 0^n 0^(-n) the exponents add up to 0, and 0^0 has no value, so the result is
// invalid.
TEST(LikeFactors, CombineIntoPowers)
{
    struct Case {
        const char* name;
        MExpression product;
        const char* shape;
    } cases[] = {
        { "x^2 x^3 4x", nary(kExpressionProduct, { power(var('x'), MExpression(2)), power(var('x'), MExpression(3)), ex("4x") }),
          "prod(pow(x, 6), 4)" },
        { "(x+1)^2 (x+1)",
          nary(kExpressionProduct, { power(nary(kExpressionSum, { var('x'), MExpression(1) }), MExpression(2)),
                                     nary(kExpressionSum, { var('x'), MExpression(1) }) }),
          "pow(sum(x, 1), 3)" },
        { "0^n 0^(-n)", nary(kExpressionProduct, { power(MExpression(0), var('n')), power(MExpression(0), ex("-n")) }),
          "invalid" },
        { "unrelated", nary(kExpressionProduct, { power(var('y'), MExpression(2)), var('x') }), "prod(pow(y, 2), x)" },
    };
    // The reference is not const because combineLikeFactors rewrites the product in the table
    // itself.
    for (Case& c : cases) {
        c.product.combineLikeFactors(600, nullptr);
        EXPECT_EQ(treeShape(c.product), c.shape) << c.name;
    }
}

// The exponents are symbols, so they are joined in a sum instead of being computed. The merged
// power takes the place of the first one, and the x between them does not prevent the merge.
TEST(LikeFactors, MergePowersWithEqualBases)
{
    MExpression product
        = nary(kExpressionProduct, { power(var('y'), var('a')), var('x'), power(var('y'), var('b')) });
    EXPECT_EQ(product.mergePowersWithEqualBases(nullptr), 1);
    EXPECT_EQ(treeShape(product), "prod(pow(y, sum(a, b)), x)");
}

TEST(ProductRewrites, ConstantFactorsAndFractions)
{
    // The 2 and 3 multiply to 6 and go into the term with x, but the -1 is kept as a separate
    // factor. Without it, as in the next case, one factor is left and the product collapses to the
    // term 6x.
    MExpression constants = nary(kExpressionProduct, { MExpression(-1), MExpression(2), var('x'), MExpression(3) });
    EXPECT_TRUE(constants.combineConstantFactors());
    EXPECT_EQ(treeShape(constants), "prod(-1, 6x)");

    MExpression plain = nary(kExpressionProduct, { MExpression(2), var('x'), MExpression(3) });
    EXPECT_TRUE(plain.combineConstantFactors());
    EXPECT_EQ(treeShape(plain), "6x");

    // 1/2 times 3/5 is 3/10, which takes the place of the first fraction while x stays a factor.
    MExpression fractions = nary(kExpressionProduct, { quotient(MExpression(1), MExpression(2)), var('x'),
                                                       quotient(MExpression(3), MExpression(5)) });
    EXPECT_TRUE(fractions.multiplyNumericFractions());
    EXPECT_EQ(treeShape(fractions), "prod(quot(3, 10), x)");

    MExpression absorbed = nary(kExpressionProduct, { MExpression(3), quotient(MExpression(2), MExpression(5)) });
    EXPECT_TRUE(absorbed.absorbConstantIntoFraction());
    EXPECT_EQ(treeShape(absorbed), "quot(6, 5)");

    // The constant may also be the coefficient of a term: the 3 of 3x moves into the numerator,
    // 2*3 = 6, and x is left behind.
    MExpression coefficient = nary(kExpressionProduct, { quotient(MExpression(2), MExpression(5)), ex("3x") });
    EXPECT_TRUE(coefficient.absorbConstantIntoFraction());
    EXPECT_EQ(treeShape(coefficient), "prod(quot(6, 5), x)");

    // Common factors cancel across the two fractions before they are multiplied: 4 with 2 leaves 2
    // on top, 3 with 9 leaves 3 below, so 4/9 * 3x/(2y) becomes 2x/(3y).
    MExpression cross = nary(kExpressionProduct, { quotient(MExpression(4), MExpression(9)), quotient(ex("3x"), ex("2y")) });
    EXPECT_TRUE(cross.crossCancelFractions());
    EXPECT_EQ(treeShape(cross), "quot(2x, 3y)");
}

// One call removes one factor 1, so 5*1*1 still has a 1 afterwards and a caller that wants them
// all gone must repeat it. A denominator 1 can be dropped, but the 1 in 1/x cannot, since that
// would change the value.
TEST(ProductRewrites, RemoveUnitFactor)
{
    MExpression product = nary(kExpressionProduct, { MExpression(5), MExpression(1), MExpression(1) });
    EXPECT_TRUE(product.removeUnitFactor());
    EXPECT_EQ(treeShape(product), "prod(5, 1)");
    MExpression overOne = quotient(var('x'), MExpression(1));
    EXPECT_TRUE(overOne.removeUnitFactor());
    EXPECT_EQ(treeShape(overOne), "x");
    MExpression oneOver = quotient(MExpression(1), var('x'));
    EXPECT_FALSE(oneOver.removeUnitFactor());
}

// Negatives cancel in pairs, so a lone -1 before 3x is left as it is. The product keeps its node
// even with a single factor, hence prod(3x). The search goes down into the terms of a sum, and a
// negative numerator can pair with a -1 outside its fraction.
TEST(Signs, CancelDoubleNegatives)
{
    MExpression twice = nary(kExpressionProduct, { MExpression(-1), ex("-3x") });
    EXPECT_TRUE(twice.cancelDoubleNegatives());
    EXPECT_EQ(treeShape(twice), "prod(3x)");
    MExpression once = nary(kExpressionProduct, { MExpression(-1), ex("3x") });
    EXPECT_FALSE(once.cancelDoubleNegatives());
    EXPECT_EQ(treeShape(once), "prod(-1, 3x)");
    MExpression deep = nary(kExpressionSum, { var('y'), nary(kExpressionProduct, { MExpression(-1), quotient(ex("-2x"), var('y')) }) });
    EXPECT_TRUE(deep.cancelDoubleNegatives());
    EXPECT_EQ(treeShape(deep), "sum(y, prod(quot(2x, y)))");
}

// The result depends on the lists: with nothing below it is a product, with factors below a
// quotient. The heap expressions put into lists for setFromFactorLists are not deleted here
// afterwards.
TEST(FactorLists, BuildProductsAndQuotients)
{
    MExpressionChildList top;
    MExpressionChildList bottom;
    top.append(new MExpression(var('x')));
    top.append(new MExpression(var('y')));
    MExpression product;
    product.setFromFactorLists(top, bottom);
    EXPECT_EQ(treeShape(product), "prod(x, y)");

    // An empty product is 1, and it replaces the z that the expression held before.
    MExpressionChildList none;
    MExpressionChildList none2;
    MExpression one(var('z'));
    one.setFromFactorLists(none, none2);
    EXPECT_EQ(treeShape(one), "1");

    MExpressionChildList n;
    MExpressionChildList d;
    n.append(new MExpression(var('a')));
    d.append(new MExpression(var('b')));
    d.append(new MExpression(var('c')));
    MExpression q(kExpressionQuotient, nullptr, nullptr);
    q.setFromFactorLists(n, d);
    EXPECT_EQ(treeShape(q), "quot(a, prod(b, c))");

    MExpressionChildList a;
    MExpressionChildList b;
    a.append(new MExpression(1));
    MExpression::swapChildLists(a, b);
    EXPECT_EQ(a.count(), 0);
    ASSERT_EQ(b.count(), 1);
    // This list is never passed to setFromFactorLists, so its element is deleted here.
    b.deleteAll();
}

}  // namespace mexpression_ordering_test
