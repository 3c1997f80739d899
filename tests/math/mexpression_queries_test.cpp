/*
 * Checks the queries that classify an MExpression: its kind, its numbers and signs, its variables,
 * its structure and whether it needs parentheses. Small trees are parsed from text or built by
 * helpers, and the answers are compared directly. Inputs often come in near pairs, one accepted
 * and one rejected, and such a pair marks the border of a rule. In the parsed text, letters side
 * by side are multiplied, so "3xx" means 3x^2.
 */
#include "treetesting.h"
#include "math/mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"

#include <gtest/gtest.h>

namespace mexpression_queries_test {

namespace {

MExpression power(const MExpression& a, int n)
{
    return node(kExpressionPower, a, MExpression(n));
}

// Takes the variable as a code, so named constants such as kNamedPi and negative exponents can be
// used, for example term(1, 'x', -1) for 1/x.
MExpression term(int coefficient, int code, int exponent)
{
    // The braces matter: with round brackets this line would declare a function named t.
    MTerm t{ MNumber(coefficient) };
    t.variables().append(MVariable(quint8(code), exponent));
    // The variable went straight into the list, so the term is marked as not simplified before
    // simplify is asked to tidy it.
    t.setSimplified(false);
    t.simplify(kSimplifySmallest);
    return MExpression(t);
}

// The limit of x for x towards 0. A side of -1 means from the left, 1 from the right and 0 from
// both sides.
MExpression limit(int side)
{
    MExpression e;
    return buildLimit(e, ex("x"), MExpression(0), ex("x"), side);
}

// A cleared node, which isComplete rejects when it sits in a sum and which does not even equal
// another cleared node.
MExpression invalidNode()
{
    MExpression e;
    e.clear();
    return e;
}

} // namespace

TEST(MExpressionQueriesTest, KindTests)
{
    EXPECT_TRUE(unary(kExpressionAbsoluteValue, ex("x")).isFunctionKind());
    EXPECT_TRUE(unary(kExpressionArcCot, ex("x")).isFunctionKind());
    EXPECT_TRUE(unary(kExpressionNorm, ex("x")).isFunctionKind());
    EXPECT_FALSE(limit(0).isFunctionKind());
    EXPECT_FALSE(ex("x+1").isFunctionKind());

    // A kind passed as argument is used instead of the node's own, so a plain x can serve for the
    // lookups. Without an argument the node's own kind counts, and x has no trigonometric index,
    // hence -1.
    const MExpression e = ex("x");
    EXPECT_EQ(e.trigIndex(kExpressionCsc), 3);
    EXPECT_EQ(e.trigIndex(kExpressionSec), 4);
    // A function and its inverse share one index: secant and arcsecant both give 4.
    EXPECT_EQ(e.trigIndex(kExpressionArcSec), 4);
    EXPECT_EQ(unary(kExpressionArcCot, e).trigIndex(), 5);
    EXPECT_EQ(e.trigIndex(), -1);
    EXPECT_EQ(e.inverseTrigKind(kExpressionSec), kExpressionArcSec);
    // The mapping works in both directions, from a function to its inverse and back. Kinds outside
    // the family, such as the logarithm, give 0.
    EXPECT_EQ(e.inverseTrigKind(kExpressionArcCsc), kExpressionCsc);
    EXPECT_EQ(unary(kExpressionTan, e).inverseTrigKind(), kExpressionArcTan);
    EXPECT_EQ(e.inverseTrigKind(kExpressionLog), 0);
    EXPECT_TRUE(unary(kExpressionCot, e).isTrigKind());
    EXPECT_FALSE(unary(kExpressionArcSin, e).isTrigKind());

    EXPECT_TRUE(power(unary(kExpressionSin, e), 2).isTrigPower());
    // The exponent 2 is accepted, while -2 and the symbol n are not. The plain x^2 below fails
    // because of its base.
    EXPECT_FALSE(power(unary(kExpressionSin, e), -2).isTrigPower());
    EXPECT_FALSE(node(kExpressionPower, unary(kExpressionSin, e), ex("n")).isTrigPower());
    EXPECT_FALSE(power(e, 2).isTrigPower());

    EXPECT_TRUE(e.isFactorKind(true, true));
    // Only the second flag differs from the line above, so it decides whether a plain term counts
    // as a factor. A sum does not count even with both flags set.
    EXPECT_FALSE(e.isFactorKind(true, false));
    EXPECT_FALSE(ex("x+1").isFactorKind(true, true));

    const MExpression mixed = nary(kExpressionSum, { ex("x"), power(e, 2), ex("y") });
    // The first summand that is not a term is the power. A sum made up of terms alone answers with
    // the term kind, and an expression that is not a sum with 0.
    EXPECT_EQ(mixed.getFirstNonTermKind(), kExpressionPower);
    EXPECT_EQ(ex("x+y").getFirstNonTermKind(), kExpressionTerm);
    EXPECT_EQ(e.getFirstNonTermKind(), 0);
    // Looks one level deeper, at the children of that power, which are terms. x + y has no such
    // summand to look into, so the answer is 0.
    EXPECT_EQ(mixed.getFirstNonTermChildKind(), kExpressionTerm);
    EXPECT_EQ(ex("x+y").getFirstNonTermChildKind(), 0);

    MExpression stacked = node(kExpressionQuotient, MExpression(1), MExpression(2));
    EXPECT_TRUE(stacked.isStackedQuotient());
    // The options build up on one object: the division sign ends the stacked form, and
    // kQuotientStackedTerms brings it back even with the sign still set.
    stacked.setOption(kQuotientDivisionSign, true);
    EXPECT_FALSE(stacked.isStackedQuotient());
    stacked.setOption(kQuotientStackedTerms, true);
    EXPECT_TRUE(stacked.isStackedQuotient());
    // The numerator is the mixed number 1 1/2, which rules out the stacked form despite the
    // option.
    MExpression mixedOver = node(kExpressionQuotient, MExpression(MNumber(3, 2, 1, 0)), MExpression(2));
    mixedOver.setOption(kQuotientStackedTerms, true);
    EXPECT_FALSE(mixedOver.isStackedQuotient());

    EXPECT_TRUE(limit(-1).isLeftLimit());
    EXPECT_TRUE(limit(1).isRightLimit());
    EXPECT_TRUE(limit(0).isTwoSidedLimit());
    EXPECT_FALSE(limit(-1).isTwoSidedLimit());
    EXPECT_TRUE(MExpression::limitsHaveSameSide(limit(1), limit(1)));
    EXPECT_FALSE(MExpression::limitsHaveSameSide(limit(1), limit(-1)));
    EXPECT_TRUE(MExpression::limitsHaveSameSide(limit(0), limit(0)));
}

TEST(MExpressionQueriesTest, NumberTests)
{
    int n = 0;
    EXPECT_TRUE(MExpression(5).equalsInteger(5));
    EXPECT_FALSE(ex("5x").equalsInteger(5));
    EXPECT_TRUE(MExpression(-4).getInteger(n));
    EXPECT_EQ(n, -4);
    EXPECT_FALSE(MExpression(MNumber(2, 1)).getInteger(n));
    EXPECT_FALSE(term(2, kNamedPi, 1).getInteger(n));
    // 4/2 is worth 2 but is stored as a fraction, so getInteger refuses it. getCoefficientInteger
    // below reads it as 2 and refuses only a true fraction such as 1/2.
    EXPECT_FALSE(MExpression(MNumber(4, 2, 0, 0)).getInteger(n));
    EXPECT_TRUE(MExpression(7).getIntegerExact(n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(ex("3x").getCoefficientInteger(n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(MExpression(MNumber(4, 2, 0, 0)).getCoefficientInteger(n));
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(MExpression(MNumber(1, 2, 0, 0)).getCoefficientInteger(n));
    // The last flag decides whether a named constant is allowed in a constant term: 2 pi passes
    // with it and fails without it.
    EXPECT_TRUE(term(2, kNamedPi, 1).isConstantTerm(false, true));
    EXPECT_FALSE(term(2, kNamedPi, 1).isConstantTerm(false, false));
    EXPECT_TRUE(MExpression(3).isRealConstantTerm());
    EXPECT_FALSE(MExpression(MNumber(3, 1)).isRealConstantTerm());

    const MExpression threeQuarters = node(kExpressionQuotient, MExpression(3), MExpression(4));
    EXPECT_TRUE(threeQuarters.isNumericFraction());
    // pi/4 counts as a numeric fraction, but further down not as a plain one, which shows that
    // isPlainFraction is the stricter test.
    EXPECT_TRUE(node(kExpressionQuotient, term(1, kNamedPi, 1), MExpression(4)).isNumericFraction());
    EXPECT_FALSE(node(kExpressionQuotient, ex("x"), MExpression(4)).isNumericFraction());
    EXPECT_TRUE(node(kExpressionProduct, MExpression(-1), threeQuarters).isSignedNumericFraction());
    // Only the factor -1 is read as a sign. The 2 makes this an ordinary product.
    EXPECT_FALSE(node(kExpressionProduct, MExpression(2), threeQuarters).isSignedNumericFraction());
    EXPECT_TRUE(threeQuarters.isPlainFraction());
    EXPECT_FALSE(node(kExpressionQuotient, term(1, kNamedPi, 1), MExpression(4)).isPlainFraction());

    const MExpression xPlusOne = ex("x+1");
    EXPECT_TRUE(ex("-x").isNegative());
    EXPECT_TRUE(node(kExpressionProduct, MExpression(-2), xPlusOne).isNegative());
    // A sum is not negative just because its first summand is. hasNegativeLeadingCoefficient asks
    // about exactly that first summand.
    EXPECT_FALSE(ex("-2+x").isNegative());
    EXPECT_TRUE(ex("-2+x").hasNegativeLeadingCoefficient());
    EXPECT_FALSE(ex("2-x").hasNegativeLeadingCoefficient());
    // The minus sign belongs to the base and does not make the power negative.
    EXPECT_FALSE(power(ex("-x"), 2).isNegative());

    EXPECT_TRUE(ex("xy").leadsWithUnitVariableTerm());
    EXPECT_TRUE(node(kExpressionProduct, ex("x"), MExpression(3)).leadsWithUnitVariableTerm());
    EXPECT_FALSE(ex("2x").leadsWithUnitVariableTerm());
    EXPECT_FALSE(MExpression(1).leadsWithUnitVariableTerm());
    EXPECT_FALSE(MExpression(MNumber(1, 1)).leadsWithUnitVariableTerm());

    // The last factor is itself a product, so the query has to go down into it to find the 3. An
    // imaginary constant at the end is not accepted.
    const MExpression nested = node(kExpressionProduct, ex("x"), node(kExpressionProduct, ex("y"), MExpression(3)));
    EXPECT_TRUE(nested.endsWithConstantFactor());
    EXPECT_FALSE(node(kExpressionProduct, MExpression(3), ex("x")).endsWithConstantFactor());
    EXPECT_FALSE(node(kExpressionProduct, MExpression(3), xPlusOne).endsWithConstantFactor());
    EXPECT_FALSE(node(kExpressionProduct, MExpression(3), MExpression(MNumber(2, 1))).endsWithConstantFactor());

    // Accepts one variable with coefficient 1 and exponent 1. The first flag lets the imaginary
    // unit pass as well.
    EXPECT_TRUE(ex("x").isLinearMonomial(false, false));
    EXPECT_FALSE(ex("2x").isLinearMonomial(false, false));
    EXPECT_FALSE(ex("xy").isLinearMonomial(false, false));
    EXPECT_FALSE(term(1, 'x', 2).isLinearMonomial(false, false));
    EXPECT_FALSE(term(1, kNamedPi, 1).isLinearMonomial(false, false));
    EXPECT_FALSE(MExpression(MNumber(1, 1)).isLinearMonomial(false, false));
    EXPECT_TRUE(MExpression(MNumber(1, 1)).isLinearMonomial(true, false));

    // The exponents 0, 1, 2 rise from left to right. A second variable, the coefficient 0.5 or a
    // single term instead of a sum is rejected.
    EXPECT_TRUE(ex("1+2x+3xx").isAscendingIntegerPolynomial());
    EXPECT_FALSE(ex("1+2x+3xx").isDescendingIntegerPolynomial());
    EXPECT_TRUE(ex("3xx-x+5").isDescendingIntegerPolynomial());
    EXPECT_FALSE(ex("1+2x+3y").isAscendingIntegerPolynomial());
    EXPECT_FALSE(ex("1+0.5x").isAscendingIntegerPolynomial());
    EXPECT_FALSE(ex("x").isAscendingIntegerPolynomial());
}

TEST(MExpressionQueriesTest, NeedsParentheses)
{
    struct Case
    {
        // Only a label for the failure message; it is not parsed.
        const char* what;
        MExpression e;
        bool needs;
    };
    const Case cases[] = {
        { "3", MExpression(3), false },
        { "x", ex("x"), false },
        { "i", MExpression(MNumber(1, 1)), false },
        { "pi", term(1, kNamedPi, 1), false },
        { "-3", MExpression(-3), true },
        { "2x", ex("2x"), true },
        { "x^2", term(1, 'x', 2), true },
        { "1 1/2", MExpression(MNumber(3, 2, 1, 0)), true },
        { "2i", MExpression(MNumber(2, 1)), true },
        { "|x|", unary(kExpressionAbsoluteValue, ex("x")), false },
        { "floor(x)", unary(kExpressionGreatestInteger, ex("x")), false },
        { "x+1", ex("x+1"), true },
        { "sin(x)", unary(kExpressionSin, ex("x")), true },
    };
    // Whole numbers without a sign, single variables, i and pi stand alone, and absolute value and
    // floor bring their own delimiters. A sign, a coefficient, an exponent or a sum needs
    // parentheses, and so does sin(x).
    for (const Case& c : cases)
        EXPECT_EQ(c.e.needsParentheses(), c.needs) << c.what;
}

TEST(MExpressionQueriesTest, VariableQueries)
{
    // 2x + pi has the single variable x because pi counts as a constant. The result is 0 both for
    // two variables and for none.
    const MExpression xPlusPi = nary(kExpressionSum, { ex("2x"), term(1, kNamedPi, 1) });
    EXPECT_EQ(xPlusPi.getSingleVariable(), 'x');
    EXPECT_EQ(ex("x+y").getSingleVariable(), 0);
    EXPECT_EQ(MExpression(5).getSingleVariable(), 0);
    // x and 1/x are still one variable.
    EXPECT_EQ(nary(kExpressionSum, { ex("x"), term(1, 'x', -1) }).getSingleVariable(), 'x');
    EXPECT_EQ(nary(kExpressionSum, { ex("x"), term(1, 'x', -1) }).countVariables(false, false), 1);
    EXPECT_EQ(nary(kExpressionSum, { ex("x"), term(2, kNamedPi, 1), ex("y") }).countVariables(false, true), 2);
    // Returns the first letter of the list that does not occur. When all are taken the result is
    // 2, which is not one of the letters.
    EXPECT_EQ(ex("2x+y").pickUnusedLetter("xyz"), 'z');
    EXPECT_EQ(ex("x+y+z").pickUnusedLetter("xyz"), 2);
    EXPECT_TRUE(xPlusPi.hasVariable('x'));
    // The letter e is treated as a constant here, as it is in the exponent of 2^e below.
    EXPECT_FALSE(term(1, 'e', 1).hasVariable('e'));
    EXPECT_FALSE(xPlusPi.hasVariable('y'));
    EXPECT_TRUE(ex("x+y").hasVariableOf(ex("3y")));
    EXPECT_FALSE(ex("x+y").hasVariableOf(ex("yz")));
    EXPECT_TRUE(ex("x+2y").containsVariableCode('y'));
    // This query compares raw codes, so it finds pi as well, which the variable counts above leave
    // out.
    EXPECT_TRUE(xPlusPi.containsVariableCode(kNamedPi));
    EXPECT_EQ(ex("x+2xy+y").countTermsWithVariable('x'), 2);
    EXPECT_TRUE(MExpression(MNumber(3, 1)).hasFlaggedNumber());
    EXPECT_FALSE(ex("3x").hasFlaggedNumber());
    EXPECT_TRUE(ex("3+x").hasVariables(false));
    // 3i contains no variable. The flag in the next line makes the imaginary unit count as one.
    EXPECT_FALSE(MExpression(MNumber(3, 1)).hasVariables(false));
    EXPECT_TRUE(MExpression(MNumber(3, 1)).hasVariables(true));

    const MExpression product = node(kExpressionProduct, ex("3x"), ex("x+2y"));
    // Coefficients drop out: 3x gives x, and x + 2y gives x and y, together xxy. Without variables
    // the result is the term 1.
    EXPECT_TRUE(product.variablePart(false, false).isEqual(MTerm("xxy")));
    EXPECT_TRUE(MExpression(0).variablePart(false, false).isEqual(kTermOne));
    EXPECT_TRUE(ex("5xy").variablePart(false, false).isEqual(MTerm("xy")));
    int count = 0;
    char letters[8] = {};
    product.getVariableLetters(count, letters, false, false);
    EXPECT_EQ(count, 2);
    // Builds the string from exactly the two letters reported. x occurs in both factors but is
    // listed once.
    EXPECT_EQ(std::string(letters, 2), "xy");

    EXPECT_TRUE(node(kExpressionPower, MExpression(2), ex("n")).hasVariableExponent());
    EXPECT_FALSE(node(kExpressionPower, ex("n"), MExpression(2)).hasVariableExponent());
    EXPECT_FALSE(node(kExpressionPower, MExpression(2), term(1, 'e', 1)).hasVariableExponent());
    EXPECT_TRUE(nary(kExpressionSum, { ex("x"), node(kExpressionPower, MExpression(2), ex("n")) }).hasVariableExponent());

    // pi/2 is a constant angle in radians but not in degrees. The same node is switched from one
    // unit to the other.
    MExpression halfPi = node(kExpressionQuotient, term(1, kNamedPi, 1), MExpression(2));
    halfPi.setOption(kAngleRadians, false);
    EXPECT_TRUE(halfPi.isConstantAngle());
    halfPi.setOption(kAngleDegrees, false);
    EXPECT_FALSE(halfPi.isConstantAngle());
    EXPECT_TRUE(MExpression(30).isConstantAngle());
}

TEST(MExpressionQueriesTest, StructureQueries)
{
    EXPECT_FALSE(ex("x+1").isStructurallyEqual(ex("1+x")));
    EXPECT_TRUE(ex("x+1").isStructurallyEqual(ex("x+1")));
    // An invalid node equals nothing, not even another invalid node.
    EXPECT_FALSE(invalidNode().isStructurallyEqual(invalidNode()));
    EXPECT_TRUE(ex("x+1").childrenEquivalentUnordered(ex("1+x")));
    EXPECT_FALSE(ex("x+1").childrenEquivalentInOrder(ex("1+x")));
    EXPECT_TRUE(ex("x+1").childrenEquivalentInOrder(ex("x+1")));
    // Both sides hold only x and 1, but in different numbers. The children must pair off one to
    // one, so x, x, 1 does not match x, 1, 1.
    EXPECT_FALSE(ex("x+x+1").childrenEquivalentUnordered(ex("x+1+1")));

    const MExpression sinX = unary(kExpressionSin, ex("x"));
    // Only the function nodes are compared, so the order of the summands plays no part. The
    // argument does: sin(x) and sin(2x) differ.
    EXPECT_FALSE(MExpression::functionNodesDiffer(nary(kExpressionSum, { sinX, MExpression(1) }),
                                                  nary(kExpressionSum, { MExpression(1), sinX })));
    EXPECT_TRUE(MExpression::functionNodesDiffer(sinX, unary(kExpressionSin, ex("2x"))));
    EXPECT_TRUE(MExpression::functionNodesDiffer(sinX, ex("x")));
    QList<const MExpression*> found;
    const MExpression functions = nary(kExpressionSum, { sinX, unary(kExpressionAbsoluteValue, sinX), ex("x") });
    functions.collectFunctionNodes(found);
    // The sine inside the absolute value is not listed separately, which leaves two entries
    // instead of three.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1]->kind(), kExpressionAbsoluteValue);

    EXPECT_EQ(ex("x+2y").measureSize(), 4);
    EXPECT_EQ(ex("x").measureSize(), 1);

    const MExpression withSum = nary(kExpressionSum, { node(kExpressionProduct, MExpression(2), ex("x+1")), ex("y") });
    EXPECT_TRUE(withSum.hasProductOfSum());
    EXPECT_FALSE(ex("x+y").hasProductOfSum());
    EXPECT_TRUE(withSum.hasChildOfKind(kExpressionProduct));
    // Only direct children are examined. The sum x + 1 lies inside the product and is not found.
    EXPECT_FALSE(withSum.hasChildOfKind(kExpressionSum));
    EXPECT_TRUE(withSum.hasNodeOfKind(kExpressionSum));
    EXPECT_TRUE(nary(kExpressionSum, { ex("x"), sinX }).hasFunctionNode());
    EXPECT_FALSE(ex("x+1").hasFunctionNode());

    // Payload parts are searched by containsKind, not by hasNodeOfKind.
    MExpression matrix;
    auto* m = new MMatrix(1, 1);
    m->setEntry(1, 1, sinX);
    matrix.setMatrix(m);
    EXPECT_TRUE(matrix.containsKind(kExpressionSin));
    EXPECT_FALSE(matrix.hasNodeOfKind(kExpressionSin));
    EXPECT_TRUE(matrix.isComplete());
    MExpression emptyMatrix;
    // A matrix without entries counts as incomplete, just as a sum does when one of its children
    // is invalid.
    emptyMatrix.setMatrix(new MMatrix);
    EXPECT_FALSE(emptyMatrix.isComplete());
    EXPECT_FALSE(nary(kExpressionSum, { ex("x"), invalidNode() }).isComplete());
    EXPECT_TRUE(ex("x+1").isComplete());

    EXPECT_TRUE(limit(0).hasBigOperator());
    // The limit is also found below the root.
    EXPECT_TRUE(nary(kExpressionSum, { ex("x"), limit(0) }).hasBigOperator());
    EXPECT_FALSE(ex("x+1").hasBigOperator());

    EXPECT_TRUE(ex("x+1").isSingleLine());
    EXPECT_TRUE(unary(kExpressionSin, ex("x")).isSingleLine());
    // A raised exponent, absolute value bars and a stacked fraction rule out a single line.
    // Written with a division sign, the same quotient fits on one.
    EXPECT_FALSE(power(ex("x"), 2).isSingleLine());
    EXPECT_FALSE(unary(kExpressionAbsoluteValue, ex("x")).isSingleLine());
    MExpression quotient = node(kExpressionQuotient, ex("x"), MExpression(2));
    EXPECT_FALSE(quotient.isSingleLine());
    quotient.setOption(kQuotientDivisionSign, true);
    EXPECT_TRUE(quotient.isSingleLine());
}

}  // namespace mexpression_queries_test
