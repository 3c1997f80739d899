/*
 * Builds expression trees by hand or from text and compares the markup they write, where
 * getMarkup(0) must give TeX and getMarkup(1) AsciiMath. The larger tests collect their trees in
 * tables and run one loop over the rows, so a new case is a new row with both spellings. The
 * notation styles set by setNotationStyles lie outside the expressions and outlive a test, which
 * is why the tests share a fixture that puts them back. The remaining tests cover options set on a
 * single tree and the question whether a tree can be written at all.
 */
#include "expressiontesting.h"

#include "math/mnotationstyles.h"

#include <gtest/gtest.h>

namespace mexpression_markup_test {

namespace {

MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

MExpression mk(int kind, const MExpression& a, const MExpression& b)
{
    return MExpression(kind, a, b);
}

MExpression mk1(int kind, const MExpression& a)
{
    MExpression e;
    MExpression::buildUnary(e, kind, a);
    return e;
}

// Gives one flat sum of three terms, not a sum inside a sum. The third term is a heap copy handed
// to appendChild and not deleted here; the caller's c is left alone.
MExpression sum3(const MExpression& a, const MExpression& b, const MExpression& c)
{
    MExpression s(kExpressionSum, a, b);
    s.appendChild(new MExpression(c));
    return s;
}

struct MarkupCase {
    const char* name;
    MExpression expression;
    const char* tex;
    const char* ascii;
};

class ExpressionMarkup : public ::testing::Test
{
protected:
    // Without this reset, the styles 2, 1 set in one test would change the floor and combinations
    // markup that the table of kinds expects under 3, 0.
    void TearDown() override { setNotationStyles(3, 0); }
};

TEST_F(ExpressionMarkup, WritersOfEveryKindInBothModes)
{
    const MExpression x = letter('x');
    const MExpression f = letter('f');
    MExpression lagrange2, lagrange4, limit, sqrtX, cubeRootX, logTen, logTwo, leibniz, compose, composeSum;
    // With zero as the third argument no argument is written: the table expects f'' and not
    // f''(0). Order 2 is written with primes, order 4 as a number in parentheses.
    buildLagrangeDerivativeOfOrder(lagrange2, f, kExpressionZero, 2);
    buildLagrangeDerivativeOfOrder(lagrange4, f, kExpressionZero, 4);
    // The last argument is the side of approach: -1 puts a minus on the bound, as in 3^-.
    buildLimit(limit, x, MExpression(3), x, -1);
    buildSquareRoot(sqrtX, x);
    buildRoot(cubeRootX, MExpression(3), x);
    buildLog(logTen, kExpressionTen, x);
    buildLog(logTwo, kExpressionTwo, x);
    buildLeibnizDerivative(leibniz, letter('y'), x, 2);
    buildComposition(compose, f, letter('g'));
    buildComposition(composeSum, f, mk(kExpressionSum, x, kExpressionOne));
    MExpression stacked = mk(kExpressionQuotient, x, kExpressionTwo);
    // The option goes on a copy, so the table can hold the same quotient twice, once stacked as
    // \frac x2 and once with the division sign as x\div2.
    MExpression divided(stacked);
    divided.setOption(kQuotientDivisionSign, true);
    const MExpression sinX = mk1(kExpressionSin, x);

    // Grouping is written only where the notation needs it: \frac x2 and x^2 go without braces,
    // x^{x+1} needs them. A number before a letter takes no sign (3x), two letters take a dot.
    // Within an absolute value that holds another one, plain bars would be ambiguous, so the outer
    // pair becomes \left| and \right| in TeX and abs() in AsciiMath.
    const MarkupCase cases[] = {
        { "lagrange(2, f)", lagrange2, "f''", "f^\xE2\x80\xB3" },
        { "lagrange(4, f)", lagrange4, "f^{(4)}", "f^((4))" },
        { "x - 3 + y", sum3(x, MExpression(-3), letter('y')), "x-3+y", "x-3+y" },
        { "3x", mk(kExpressionProduct, MExpression(3), x), "3x", "3x" },
        { "xy", mk(kExpressionProduct, x, letter('y')), "x\\cdot y", "x*y" },
        { "-1 x", mk(kExpressionProduct, kExpressionMinusOne, x), "-x", "-x" },
        { "x/2 stacked", stacked, "\\frac x2", "x/2" },
        { "x/2 division sign", divided, "x\\div2", "x-:2" },
        { "sin(x)^2", mk(kExpressionPower, sinX, kExpressionTwo), "\\sin^2x", "sin^2x" },
        { "asin(x)", mk1(kExpressionArcSin, x), "\\sin^{-1}x", "sin^-1x" },
        { "sin(x+1)", mk1(kExpressionSin, mk(kExpressionSum, x, kExpressionOne)), "\\sin(x+1)", "sin(x+1)" },
        { "x^2", mk(kExpressionPower, x, kExpressionTwo), "x^2", "x^2" },
        { "x^(x+1)", mk(kExpressionPower, x, mk(kExpressionSum, x, kExpressionOne)), "x^{x+1}", "x^(x+1)" },
        { "sqrt(x)", sqrtX, "\\sqrt x", "sqrt(x)" },
        { "root(3, x)", cubeRootX, "\\sqrt[3]x", "root(3)(x)" },
        { "log10", logTen, "\\log x", "logx" },
        { "log2", logTwo, "\\log_2x", "log_2x" },
        { "limit from the left", limit, "\\lim_{x\\to3^-}x", "lim_(x->3^-)x" },
        { "compose(f, g)", compose, "f\\circ g", "f@g" },
        { "compose(f, x+1)", composeSum, "f\\circ(x+1)", "f@(x+1)" },
        { "|x|", mk1(kExpressionAbsoluteValue, x), "|x|", "|x|" },
        { "||x|+1|", mk1(kExpressionAbsoluteValue, mk(kExpressionSum, mk1(kExpressionAbsoluteValue, x), kExpressionOne)),
          "\\left||x|+1\\right|", "abs(|x|+1)" },
        { "x!", mk1(kExpressionFactorial, x), "x!", "x!" },
        { "(2x)!", mk1(kExpressionFactorial, mk(kExpressionProduct, kExpressionTwo, x)), "(2x)!", "(2x)!" },
        { "d2y/dx2", leibniz, "\\frac{d^2y}{dx^2}", "(d^2y)/(dx^2)" },
        { "floor", mk1(kExpressionGreatestInteger, x), "\\lfloor x\\rfloor", "|__x__|" },
        { "5C2", mk(kExpressionCombinations, MExpression(5), kExpressionTwo), "{_5C_2}", "{::}_5C_2" },
        { "invalid", MExpression(kExpressionInvalid, nullptr, nullptr), "\\text(Illegal Expression)",
          "text(Illegal Expression)" },
    };
    for (const MarkupCase& c : cases) {
        EXPECT_EQ(c.expression.getMarkup(0), CString(c.tex)) << c.name;
        EXPECT_EQ(c.expression.getMarkup(1), CString(c.ascii)) << c.name;
    }
}

// These trees come from the text constructor, so a row also depends on how the parser groups:
// 2^3^2 is read from the right and a/b/c from the left, and the braces and parentheses show it.
TEST_F(ExpressionMarkup, TypedExamples)
{
    struct Typed {
        const char* text;
        const char* tex;
        const char* ascii;
    };
    const Typed cases[] = {
        { "3x^2", "3x^2", "3x^2" },
        { "2^3^2", "2^{3^2}", "2^(3^2)" },
        { "a/b/c", "\\frac{\\frac ab}c", "(a/b)/c" },
        { "-2^2", "-2^2", "-2^2" },
        { "x--y", "x+y", "x+y" },
        // Four letters that must not read as the sine in AsciiMath.
        { "sinx", "sinx", "si nx" },
        { "sqrt(x+1)", "\\sqrt{x+1}", "sqrt(x+1)" },
        { "(x+1)(x-1)", "(x+1)(x-1)", "(x+1)(x-1)" },
        { "2x/3", "\\frac{2x}3", "(2x)/3" },
        { "log(2, x)", "\\log_2x", "log_2x" },
    };
    for (const Typed& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.getMarkup(0), CString(c.tex)) << c.text;
        EXPECT_EQ(e.getMarkup(1), CString(c.ascii)) << c.text;
    }
}

// Both trees are built before the styles change and are not touched afterwards, so the styles must
// be read when the markup is written.
TEST_F(ExpressionMarkup, NotationStylesChangeGreatestIntegerAndCombinatorics)
{
    const MExpression gi = mk1(kExpressionGreatestInteger, letter('x'));
    const MExpression c = mk(kExpressionCombinations, MExpression(5), kExpressionTwo);
    setNotationStyles(2, 1);
    // The answer depends on the mode: under this style the double brackets have a TeX form but no
    // AsciiMath one, so a caller has to ask for the mode it will write.
    EXPECT_FALSE(gi.canWriteMarkup(1));
    EXPECT_TRUE(gi.canWriteMarkup(0));
    EXPECT_EQ(gi.getMarkup(0), CString("\\llbracket x\\rrbracket"));
    EXPECT_EQ(c.getMarkup(0), CString("C(5,2)"));
    EXPECT_EQ(c.getMarkup(1), CString("C(5,2)"));
    setNotationStyles(1, 0);
    EXPECT_EQ(gi.getMarkup(1), CString("[x]"));
}

TEST_F(ExpressionMarkup, NegativeFractionUnderOption301IsEnclosed)
{
    MExpression half = mk(kExpressionQuotient, kExpressionMinusOne, kExpressionTwo);
    MExpression s = mk(kExpressionSum, half, letter('x'));
    EXPECT_EQ(s.getMarkup(0), CString("-\\frac12+x"));
    // The false does not switch the option off: after this call the negative fraction is enclosed.
    // Before it, the -1 in the numerator is written as a bare sign in front of the fraction.
    s.setOption(kNegativeParens, false);
    EXPECT_EQ(s.getMarkup(0), CString("\\left(-\\frac12\\right)+x"));
}

TEST_F(ExpressionMarkup, UnderTheTimesSignAFirstFactorOneIsWritten)
{
    // Under the times sign the page states a product of numbers: 1 x 10^3
    // in scientific notation, not 10^3. Elsewhere a first 1 stays out, and
    // a first -1 is a difference's own sign under any sign.
    const MExpression power = mk(kExpressionPower, MExpression(10), MExpression(3));
    MExpression times = mk(kExpressionProduct, kExpressionOne, power);
    times.setOption(kProductTimes, false);
    MExpression dot = mk(kExpressionProduct, kExpressionOne, letter('x'));
    // The option is set on the sum while the product is its second term. The -1 must still turn
    // into the minus between the terms, giving 5-10^3 and not 5-1\times10^3.
    MExpression difference = mk(kExpressionSum, MExpression(5), mk(kExpressionProduct, kExpressionMinusOne, power));
    difference.setOption(kProductTimes, false);
    MExpression negated = mk(kExpressionProduct, kExpressionMinusOne, power);
    negated.setOption(kProductTimes, false);
    const MarkupCase cases[] = {
        { "one times a power of ten", times, "1\\times10^3", "1xx10^3" },
        { "one dot x", dot, "x", "x" },
        { "five minus a power of ten", difference, "5-10^3", "5-10^3" },
        { "minus a power of ten", negated, "-10^3", "-10^3" },
    };
    for (const MarkupCase& c : cases) {
        EXPECT_EQ(c.expression.getMarkup(0), CString(c.tex)) << c.name;
        EXPECT_EQ(c.expression.getMarkup(1), CString(c.ascii)) << c.name;
    }
}

// One invalid term makes the whole sum unwritable. getMarkup itself still returns a text for an
// invalid expression, as the last row of the first table shows, so canWriteMarkup is the way to
// find out.
TEST_F(ExpressionMarkup, InvalidTreesCannotBeWritten)
{
    const MExpression bad = mk(kExpressionSum, letter('x'), MExpression(kExpressionInvalid, nullptr, nullptr));
    EXPECT_FALSE(bad.canWriteMarkup(0));
    EXPECT_TRUE(mk(kExpressionSum, letter('x'), kExpressionOne).canWriteMarkup(1));
}

} // namespace

}  // namespace mexpression_markup_test
