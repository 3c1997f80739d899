/*
 * Checks the functions that assemble expression nodes from operands, and the test of a part
 * against a constant that the derivative rules use. Most tests build into a result object, then
 * compare the text from describe, a kind number followed by the children in brackets, with a
 * literal. They also look at status, options, the term left in the result and pointer identity.
 * Nothing is simplified after building, so the expected shapes keep the tree exactly as it was
 * assembled.
 */
#include "expressiontesting.h"

#include "math/mevaluation.h"
#include "math/mexpression_derivativehelpers.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mmathlist.h"

#include <gtest/gtest.h>

namespace mexpression_builders_test {

TEST(MExpressionBuildersTest, FunctionAndCalculusNodes)
{
    const MExpression x = var('x');
    const MExpression two(2);
    const MExpression f = var('f');
    MExpression r;
    struct Case {
        // Children appear in stored order, so a root lists its index first and a log its base. For
        // limits, only -1 and 1 add a fourth child; 0 and 2 leave three.
        const char* shape;
        // Held by value, because every builder row reuses r and the next row overwrites it.
        MExpression built;
    } cases[] = {
        { "16(3, x)", buildRoot(r, MExpression(3), x) },
        { "16(2, x)", buildSquareRoot(r, x) },
        { "17(e, x)", buildLog(r, kExpressionE, x) },
        { "38(x)", buildFunctionNode(r, kExpressionGreatestInteger, x) },
        { "20(x)", buildSin(r, x) },
        { "21(x)", buildCos(r, x) },
        { "22(x)", buildTan(r, x) },
        { "23(x)", buildSec(r, x) },
        { "24(x)", buildCsc(r, x) },
        { "25(x)", buildCot(r, x) },
        { "29(x, 2, f, -1)", buildLimit(r, x, two, f, -1) },
        { "29(x, 2, f, 1)", buildLimit(r, x, two, f, 1) },
        { "29(x, 2, f)", buildLimit(r, x, two, f, 0) },
        { "29(x, 2, f)", buildLimit(r, x, two, f, 2) },
        { "30(f, x)", buildComposition(r, f, x) },
        { "33(3, f, x)", buildLeibnizDerivative(r, f, x, 3) },
        { "33(y, f, x)", buildLeibnizDerivativeOf(r, f, x, var('y')) },
        { "32(1, f)", buildLagrangeDerivativeOfOrder(r, f, MExpression(0), 1) },
        { "32(2, f, x)", buildLagrangeDerivativeOfOrder(r, f, x, 2) },
        { "32(y, f, x)", buildLagrangeDerivative(r, f, x, var('y')) },
        { "15(x)", MExpression::buildAbsoluteValue(r, x) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(describe(c.built), c.shape);
        EXPECT_EQ(c.built.status(), 850);
        EXPECT_FALSE(c.built.layoutValid());
        EXPECT_EQ(c.built.quotientStyle(), 101);
        EXPECT_EQ(c.built.angleUnit(), 90);
    }
    // The operand was passed to nearly all rows, so a builder that altered it would show here.
    EXPECT_EQ(describe(x), "x");
}

TEST(MExpressionBuildersTest, SquareRootIndexIsTheSimplifiedInteger2)
{
    MExpression r;
    buildSquareRoot(r, var('x'));
    // The index carries 851, while a freshly built node around it carries 850.
    EXPECT_EQ(r.child(0).status(), 851);
    int n = 0;
    EXPECT_TRUE(r.child(0).getInteger(n));
    EXPECT_EQ(n, 2);
}

TEST(MExpressionBuildersTest, ResultReplacesWhatItHeldAndMayBeAnOperand)
{
    MExpression e = node(kExpressionPower, var('x'), MExpression(2));
    e.setOption(102, false);
    // Result and operand are the same object, so the power must be preserved before e is
    // overwritten. The new outer node has style 101, while the inner copy keeps the 102 set above.
    buildSin(e, e);
    EXPECT_EQ(describe(e), "20(13(x, 2))");
    EXPECT_EQ(e.quotientStyle(), 101);
    EXPECT_EQ(e.child(0).quotientStyle(), 102);
    EXPECT_TRUE(e.term().isEqual(kTermZero));

    // Starting from the term 7 shows that a builder clears the old term when the result turns into
    // a function node.
    MExpression t(7);
    buildCos(t, var('y'));
    EXPECT_TRUE(t.term().isEqual(kTermZero));
}

TEST(MExpressionBuildersTest, DifferenceIsASumWithANegatedCopy)
{
    const MExpression x = var('x');
    const MExpression three(3);
    MExpression d;
    x.buildDifference(d, three);
    EXPECT_EQ(describe(d), "10(x, 11(-1, 3))");
    EXPECT_EQ(d.status(), 850);
    EXPECT_NE(d.child(0).term().variables().count(), 0);
    EXPECT_EQ(describe(x), "x");
    EXPECT_EQ(describe(three), "3");

    MExpression s = var('y');
    // Subtracting an object from itself still gives y + (-1)y, not 0: the operand is copied before
    // the change and nothing is cancelled.
    s.subtractInPlace(s);
    EXPECT_EQ(describe(s), "10(y, 11(-1, y))");
}

TEST(MExpressionBuildersTest, BuiltNodesShareNothingWithTheOperands)
{
    const MExpression arg = node(kExpressionSum, var('x'), MExpression(1));
    MExpression abs;
    MExpression::buildAbsoluteValue(abs, arg);
    EXPECT_NE(abs.getChild(0), &arg);
    // The grandchildren must differ too; a copy of the top node alone would still share x with
    // arg.
    EXPECT_NE(abs.child(0).getChild(0), arg.getChild(0));
    abs.child(0).child(0).term().negate();
    EXPECT_EQ(describe(arg), "10(x, 1)");
}

TEST(MExpressionBuildersTest, EvaluationHoldsCopiesWithBarForm1)
{
    MExpression e;
    buildEvaluation(e, var('x', 2), MExpression(3));
    ASSERT_EQ(e.kind(), kExpressionEvaluation);
    EXPECT_EQ(e.status(), 850);
    const MEvaluation* ev = e.getEvaluation();
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->barKind(), 1);
    ASSERT_NE(ev->expression(), nullptr);
    ASSERT_NE(ev->atOrFrom()->singleExpression(), nullptr);
    EXPECT_EQ(describe(*ev->atOrFrom()->singleExpression()), "3");
    const MExpression copy(e);
    // Copying the expression clones its evaluation object, equal in content but at another
    // address.
    EXPECT_NE(copy.getEvaluation(), ev);
    EXPECT_TRUE(copy.getEvaluation()->isEqual(*ev));
}

TEST(DerivativeHelpersTest, PartsInOneVariableCompareWithConstantsByValueFirst)
{
    // A part that is clearly not the constant at a sample point is settled
    // there; one that may be it still goes to the simplifier, whatever its
    // value elsewhere (x/x has none at 0).
    struct Case
    {
        const char* part;
        int constant;
        bool equivalent;
    };
    // A match at one point proves nothing: x^2 + 1 equals 1 at x = 0, and x - 1 equals 0 at x = 1,
    // yet neither is that constant.
    const Case cases[] = {
        { "x - x", 0, true },
        { "2x/x", 2, true },
        { "(x + 1)^2 - x^2 - 2x", 1, true },
        { "ln(x) - ln(x)", 0, true },
        { "x^2 + 1", 1, false },
        { "3x", 0, false },
        { "x - 1", 0, false },
        // Two variables: the simplifier decides alone.
        { "x*y - y*x", 0, true },
        { "x + y", 0, false },
        // No value at the sample points: the simplifier decides.
        { "sqrt(-x - 1) - sqrt(-x - 1)", 0, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(derivative::isEquivalentToConstant(MExpression(c.part), MExpression(c.constant)), c.equivalent)
            << c.part;
}

}  // namespace mexpression_builders_test
