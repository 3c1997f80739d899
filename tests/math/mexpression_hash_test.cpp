/*
 * Checks the hash of expression trees and the digit counts of the numbers in them. Sums and
 * products must hash the same in any order, while the other kinds tested depend on the place of
 * each child. Expected hashes are rebuilt from the hashes of the terms and a prime for the kind,
 * in unsigned 32-bit arithmetic. Invalid expressions share one fixed value, and the digit counts
 * also reach numbers held in a matrix payload.
 */
#include "expressiontesting.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"

#include <gtest/gtest.h>

namespace mexpression_hash_test {

namespace {

// Appends a copy of each child to an empty sum, so a sum can have any number of children and the
// arguments can be used again.
MExpression sumOf(std::initializer_list<MExpression> children)
{
    MExpression sum(kExpressionSum, nullptr, nullptr);
    for (const MExpression& c : children)
        sum.appendChild(new MExpression(c));
    return sum;
}

} // namespace

TEST(MExpressionHashTest, SumsAndProductsIgnoreOrderAndNesting)
{
    const MExpression x = var('x');
    const MExpression y = var('y');
    const MExpression z = var('z');
    EXPECT_EQ(sumOf({ x, y }).computeHash(), sumOf({ y, x }).computeHash());
    // The inner sum must add its children's hashes directly. If it were hashed as a node of its
    // own, its 17 cubed would be multiplied in and the two results would differ.
    EXPECT_EQ(sumOf({ sumOf({ x, y }), z }).computeHash(), sumOf({ x, y, z }).computeHash());
    EXPECT_EQ(node(kExpressionProduct, x, y).computeHash(), node(kExpressionProduct, y, x).computeHash());
    EXPECT_NE(sumOf({ x, y }).computeHash(), node(kExpressionProduct, x, y).computeHash());
}

TEST(MExpressionHashTest, OtherKindsMixByPositionAndKind)
{
    const MExpression two(2);
    const MExpression three(3);
    EXPECT_NE(node(kExpressionRoot, two, three).computeHash(), node(kExpressionRoot, three, two).computeHash());
    EXPECT_NE(unary(kExpressionSin, var('x')).computeHash(), unary(kExpressionCos, var('x')).computeHash());
}

TEST(MExpressionHashTest, ValuesFollowTheFormulaInUnsigned32BitArithmetic)
{
    const MExpression x = var('x');
    const MExpression y = var('y');
    // A term node scales its term's hash by the cube of 31, the prime of kind 14.
    const quint32 hx = 31u * 31u * 31u * quint32(x.term().getHash());
    const quint32 hy = 31u * 31u * 31u * quint32(y.term().getHash());
    EXPECT_EQ(quint32(x.computeHash()), hx);
    // sin: prime 59, v = 1 * h(x).
    EXPECT_EQ(quint32(unary(kExpressionSin, x).computeHash()), 59u * 59u * 59u * hx);
    // arcsine has 83 and arccosine 97: 89 is left out.
    EXPECT_EQ(quint32(unary(kExpressionArcSin, x).computeHash()), 83u * 83u * 83u * hx);
    EXPECT_EQ(quint32(unary(kExpressionArcCos, x).computeHash()), 97u * 97u * 97u * hx);
    // quotient: prime 23, v = ror(1 * hx) ^ (2 * hy).
    const quint32 v = ((hx >> 1) | (hx << 31)) ^ (2u * hy);
    EXPECT_EQ(quint32(node(kExpressionQuotient, x, y).computeHash()), 23u * 23u * 23u * v);
    // sum: prime 17, v = hx + hy, wrapping.
    EXPECT_EQ(quint32(sumOf({ x, y }).computeHash()), 17u * 17u * 17u * (hx + hy));
    // norm, the last kind: 191.
    EXPECT_EQ(quint32(unary(kExpressionNorm, x).computeHash()), 191u * 191u * 191u * hx);
}

TEST(MExpressionHashTest, InvalidExpressionsHashAlike)
{
    MExpression a;
    a.clear();
    // This node had a kind and two children before clear(), and none of that may show in the hash.
    MExpression b = node(kExpressionPower, var('x'), var('y'));
    b.clear();
    EXPECT_EQ(quint32(a.computeHash()), 0xF0F0F0F0u);
    EXPECT_EQ(quint32(b.computeHash()), 0xF0F0F0F0u);
    EXPECT_EQ(quint32(MExpression(std::numeric_limits<double>::quiet_NaN()).computeHash()), 0xF0F0F0F0u);
}

TEST(MExpressionHashTest, NumberSizes)
{
    const MExpression product = node(kExpressionProduct, MExpression(3.25), var('x'));
    EXPECT_EQ(product.getMaxDecimalPlaces(), 2);
    // The largest count is taken, not the total: 1 and 3 places give 3.
    EXPECT_EQ(sumOf({ MExpression(1.5), MExpression(2.125) }).getMaxDecimalPlaces(), 3);
    EXPECT_EQ(sumOf({ MExpression(12345), MExpression(7) }).getMaxDigits(), 5);
    MExpression invalid;
    invalid.clear();
    EXPECT_EQ(invalid.getMaxDigits(), 0);
    EXPECT_EQ(invalid.getMaxDecimalPlaces(), 0);

    MExpression matrix;
    // Rows and columns count from 1. The digits come from 123 and the decimal place from 0.5, so
    // both entries have to be visited.
    auto* m = new MMatrix(1, 2);
    m->setEntry(1, 1, MExpression(0.5));
    m->setEntry(1, 2, MExpression(123));
    matrix.setMatrix(m);
    EXPECT_EQ(matrix.getMaxDigits(), 3);
    EXPECT_EQ(matrix.getMaxDecimalPlaces(), 1);
    EXPECT_EQ(matrix.getPayloadPrintables().size(), 2);
    // A power keeps its operands as children, so it has no payload to list.
    EXPECT_TRUE(node(kExpressionPower, var('x'), MExpression(2)).getPayloadPrintables().isEmpty());
}

}  // namespace mexpression_hash_test
