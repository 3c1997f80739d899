// The two text writers: the source text that the reader reads back and the
// display text for people.

#include "expressiontesting.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"

#include <gtest/gtest.h>

namespace mexpression_text_test {

namespace {

// A side of -1 means from the left, 1 from the right and 0 both. The tree is built into the local
// node and returned by value.
MExpression limitOf(const MExpression& function, int side)
{
    MExpression e;
    return buildLimit(e, var('x'), MExpression(0), function, side);
}

// The fraction 1/2 sits in the coefficient of a single term, so there is no quotient node until
// the source writer makes one.
MExpression fractionTerm()
{
    return MExpression(MTerm(MNumber(1, 2, 0, 0), MVariable('x', 1)));
}

// Pairs one tree with both expected texts. They agree for many trees and part where the display
// uses notation such as bars or angle brackets.
struct TextCase
{
    const char* name;
    MExpression tree;
    const char* source;
    const char* display;
};

TEST(ExpressionTextTest, WrittenForms)
{
    MExpression invalid;
    // Clearing is what gives the node its invalid kind. The writers answer it with an error text
    // and do not fail.
    invalid.clear();
    MExpression unknown(var('x'));
    // This kind has no written form, so both writers fall through to their text for unknown nodes.
    unknown.setKind(kExpressionEmpty);
    MExpression summation;
    // The source text encloses a letter used as a base but not a plain number, hence (x) ^ 2
    // beside 2 ^ x. A function call needs no enclosing in source text, as in abs(x) ^ 2, whereas
    // the display writes (|x|) ^ 2.
    const TextCase kCases[] = {
        { "sum with a negative term", MExpression(kExpressionSum, var('x'), MExpression(-3)), "x - 3", "x - 3" },
        { "product with a group", MExpression(kExpressionProduct, MExpression(2), MExpression("x+1")),
          "2 (x + 1)", "2 (x + 1)" },
        { "x squared", MExpression("x^2"), "(x) ^ 2", "(x) ^ 2" },
        { "2 to the x", MExpression("2^x"), "2 ^ x", "2 ^ x" },
        { "power of a sum", MExpression("(x+1)^2"), "(x + 1) ^ 2", "(x + 1) ^ 2" },
        { "power of an absolute value", MExpression("abs(x)^2"), "abs(x) ^ 2", "(|x|) ^ 2" },
        { "power of a root", MExpression("sqrt(x)^3"), "root(2, x) ^ 3", "(root(2, x)) ^ 3" },
        { "exponent product", MExpression("x^(2y*z)"), "(x) ^ ((2y * z))", "(x) ^ ((2y * z))" },
        { "absolute value of a sum", MExpression("abs(x-1)"), "abs((x - 1))", "|(x - 1)|" },
        { "inverse secant", MExpression("arcsec(x)"), "asec(x)", "asec(x)" },
        { "logarithm", MExpression("ln(x)"), "log(e, x)", "log(e, x)" },
        { "functions", MExpression("comb(5, 2)+perm(5, 2)+factorial(3)+int(x)+norm(v)"),
          "comb(5, 2) + perm(5, 2) + factorial(3) + int(x) + norm(v)",
          "comb(5, 2) + perm(5, 2) + factorial(3) + int(x) + norm(v)" },
        { "composition", MExpression("compose(f, g)"), "compose(f, g)", "compose(f, g)" },
        { "derivatives", MExpression("lagrange(2, f)*leibniz(1, f, x)"), "lagrange(2, f) * leibniz(1, f, x)",
          "lagrange(2, f) * leibniz(1, f, x)" },
        { "left limit", limitOf(MExpression("sin(x)/x"), -1),
          "lim(as [ x ] approaches [ 0 ] from the left of [ sin(x) / x ])",
          "lim(x --> 0 from the left of (sin(x) / x))" },
        { "right limit", limitOf(var('f'), 1), "lim(as [ x ] approaches [ 0 ] from the right of [ f ])",
          "lim(x --> 0 from the right of f)" },
        { "two-sided limit", limitOf(var('f'), 0), "lim(as [ x ] approaches [ 0 ] of [ f ])",
          "lim(x --> 0 of f)" },
        { "quotients", MExpression("a/b/c"), "(a / b) / c", "(a / b) / c" },
        { "invalid", invalid, "# Illegal expression-Error 86 # ", "Illegal expression 62.7" },
        { "unknown kind", unknown, "# UNKNOWN NODE-ERROR 87 #", "UNKNOWN TYPE OF NODE.  E6656." },
        // The reader binds "^" to the last letter, so named-symbol bases are enclosed.
        { "power of pi", MExpression(kExpressionPower, MExpression("pi"), MExpression(2)), "(PI) ^ 2", "PI ^ 2" },
        { "power of 2e", MExpression(kExpressionPower, MExpression("2e"), var('x')), "(2e) ^ x", "2e ^ x" },
        // Letters that end in a function name keep the star before a group.
        { "ln times a group", MExpression(kExpressionProduct, MExpression("ln"), MExpression("x+1")),
          "ln * (x + 1)", "ln (x + 1)" },
        { "ln times two groups",
          MExpression(kExpressionProduct, MExpression(kExpressionProduct, MExpression("ln"), MExpression("x+1")),
                      MExpression("x+2")),
          "(ln * (x + 1)) (x + 2)", "(ln (x + 1)) (x + 2)" },
        { "vector", MExpression("vector(1, x)"), "vector(1, x)", "<1, x>" },
        { "evaluation", MExpression("eval(x, 1, 2)"), "eval(x, 1, 2)", "eval [ x ] from [1] to [2]" },
    };
    for (const TextCase& c : kCases) {
        EXPECT_EQ(c.tree.toText(), CString(c.display)) << c.name;
        // Writing source text can restructure the tree, so it runs on a copy while the table entry
        // stays const.
        MExpression copy(c.tree);
        EXPECT_EQ(copy.toSourceText(), CString(c.source)) << c.name;
    }
}

// The order of the checks matters. Display text leaves the term alone, but source text turns 1/2x
// into the quotient x / 2 within the node itself, so the kind checked afterwards differs.
TEST(ExpressionTextTest, SourceTextSplitsFractionCoefficientsInPlace)
{
    MExpression e(fractionTerm());
    EXPECT_EQ(e.toText(), CString("1/2x"));
    EXPECT_EQ(e.kind(), kExpressionTerm);
    EXPECT_EQ(e.toSourceText(), CString("x / 2"));
    EXPECT_EQ(e.kind(), kExpressionQuotient);
    EXPECT_EQ(describe(e), CString("12(x, 2)"));
    MExpression bracketed("x+1");
    // True as the only argument encloses the whole text in square brackets. In the form that takes
    // a string first, the last argument asks for round parentheses instead.
    EXPECT_EQ(bracketed.toSourceText(true), CString("[ x + 1 ]"));
    CString nested;
    EXPECT_EQ(MExpression("x+1").toSourceText(nested, false, true), CString("(x + 1)"));
}

// Whatever side the limit has, its source phrase must parse back to the same tree, so the wording
// in the writer and the reader can only change together.
TEST(ExpressionTextTest, TheLimitPhraseRoundTrips)
{
    for (int side : { -1, 0, 1 }) {
        MExpression e = limitOf(MExpression("sin(x)/x"), side);
        const MExpression back(e.toSourceText().constData());
        // The original is described after its text was written, so any restructuring by the writer
        // is included in the comparison.
        EXPECT_EQ(describe(back), describe(e)) << side;
    }
    const MExpression left("lim(as [ x ] approaches [ 0 ] from the left of [ sin(x) / x ])");
    // The side is stored as the fourth child. The count is asserted first because the next line
    // reads index 3.
    ASSERT_EQ(left.childCount(), 4);
    EXPECT_EQ(describe(left.child(3)), CString("-1"));
}

} // namespace

}  // namespace mexpression_text_test
