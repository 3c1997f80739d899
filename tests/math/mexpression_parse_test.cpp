// The text constructor: the grammar's shapes, the pre-pass, the function
// table, the limit phrase, invalid input (empty operands, deep nesting) and
// the list readers behind the syntax checks.

#include "expressiontesting.h"

#include "math/mexpressionparse.h"
#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "util/syntaxchecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace mexpression_parse_test {

namespace {

// A source text and the tree it must give, spelled as the kind's number followed by the children
// in parentheses. In the rows below 10 is a sum, 11 a product, 12 a quotient and 13 a power, so
// 11(3, 13(x, 2)) is 3 times x^2.
struct ShapeCase
{
    const char* text;
    const char* shape;
};

// Several rows fix groupings that are easy to break. A power takes only the last letter before it
// as base, so ab^2 is a times b^2, but its exponent takes a whole term, so x^2y is x to the 2y. In
// the same way a/2x divides by 2x. A leading minus stays outside a power: -2^2 is -1 times 2^2.
// Runs of minus signs reduce by parity, two to a plus and three to a minus. Some names share a
// kind: sqrt is a root with index 2, ln a log with base e, and int and floor are both 38.
const ShapeCase kShapes[] = {
    { "3x^2", "11(3, 13(x, 2))" },
    { "2^3^2", "13(2, 13(3, 2))" },
    { "a/b/c", "12(12(a, b), c)" },
    { "-2^2", "11(-1, 13(2, 2))" },
    { "-x^2", "11(-1, 13(x, 2))" },
    { "x--y", "10(x, y)" },
    { "x-y", "10(x, -y)" },
    { "x---y", "10(x, -y)" },
    { "2xy * -9xx", "11(2xy, -9xx)" },
    { "x^n + y^(n-1)", "10(13(x, n), 13(y, 10(n, -1)))" },
    { "(x+1)(x-1)", "11(10(x, 1), 10(x, -1))" },
    { "(x+1)x", "11(10(x, 1), x)" },
    { "2(x+1)", "11(2, 10(x, 1))" },
    { "x(y+1)", "11(x, 10(y, 1))" },
    { "2sin(x)", "11(2, 20(x))" },
    { "sin(x)cos(x)", "11(20(x), 21(x))" },
    { "2^(2m + 1)", "13(2, 10(2m, 1))" },
    { "x^2", "13(x, 2)" },
    { "12^2", "13(12, 2)" },
    { "1.5^2", "13(1.5, 2)" },
    { "ab^2", "11(a, 13(b, 2))" },
    { "x^2y", "13(x, 2y)" },
    { "2^3x", "13(2, 3x)" },
    { "a/2x", "12(a, 2x)" },
    { "2x/3", "12(2x, 3)" },
    { "a/b*c", "11(12(a, b), c)" },
    { "a*b/c", "11(a, 12(b, c))" },
    { "a+b+c", "10(a, b, c)" },
    { "((a))", "a" },
    { "-(x+1)", "11(-1, 10(x, 1))" },
    { "-sin(x)", "11(-1, 20(x))" },
    { "x^-(2)", "13(x, 11(-1, 2))" },
    { "sqrt(10a)", "16(2, 10a)" },
    { "root(3, x)", "16(3, x)" },
    { "log(e, 5000)", "17(e, 5000)" },
    { "ln(z)", "17(e, z)" },
    { "int(4h-r)", "38(10(4h, -r))" },
    { "floor(x)", "38(x)" },
    { "abs(x-1)", "15(10(x, -1))" },
    // An argument's leading sign is rewritten only when the argument is read.
    { "abs(+x)", "15(x)" },
    { "log(2,-x)", "17(2, -x)" },
    { "norm(v)", "45(v)" },
    { "factorial(n)", "39(n)" },
    { "perm(5, 2)", "40(5, 2)" },
    { "comb(5, 2)", "41(5, 2)" },
    { "Sin(x)", "20(x)" },
    { "SIN(x)", "20(x)" },
    { "tan(x)", "22(x)" },
    { "sec(x)", "23(x)" },
    { "csc(x)", "24(x)" },
    { "cot(x)", "25(x)" },
    { "asin(x)", "26(x)" },
    { "arccos(x)", "27(x)" },
    { "atan(x)", "28(x)" },
    { "asec(x)", "34(x)" },
    { "arccsc(x)", "35(x)" },
    { "acot(x)", "36(x)" },
    { "compose(f, g, h)", "30(f, g, h)" },
    { "lagrange(2, f)", "32(2, f)" },
    { "lagrange(1, f, x)", "32(1, f, x)" },
    { "leibniz(1, e^x, x)", "33(1, 13(e, x), x)" },
    { "lim(x, 0, f)", "29(x, 0, f)" },
    { "lim(x, 0, f, -1)", "29(x, 0, f, -1)" },
    { "lim(as [x] approaches [2] of [x^2] from the left)", "29(x, 2, 13(x, 2), -1)" },
    { "lim(as [ x ] approaches [ 0 ] from the left of [ sin(x)/x ])", "29(x, 0, 12(20(x), x), -1)" },
    { "lim(as [x] approaches [0] of [sin(x)/x])", "29(x, 0, 12(20(x), x))" },
    { "lim(as [x] approaches [0] of [x] from the right)", "29(x, 0, x, 1)" },
    { "lim(as [x] approaches [ -1 ] of [x])", "29(x, -1, x)" },
    { "(2x+1)/(x-3)", "12(10(2x, 1), 10(x, -3))" },
    { "2.50", "2.5" },
    { "3.0", "3" },
};

TEST(ExpressionParseTest, ShapesOfTheGrammar)
{
    for (const ShapeCase& c : kShapes) {
        const MExpression e(c.text);
        EXPECT_TRUE(e.isComplete()) << c.text;
        EXPECT_EQ(describe(e), CString(c.shape)) << c.text;
        // Text that was read counts as changed and not as simplified, even when it is a single
        // term such as 3.0.
        EXPECT_EQ(e.status(), kStatusChanged) << c.text;
    }
}

TEST(ExpressionParseTest, TermsAndSubscripts)
{
    const MExpression sinx("sinx");
    ASSERT_EQ(sinx.kind(), kExpressionTerm);
    // With no parenthesis after it, sin is not a function name here, and the text is a product of
    // four one-letter variables within one term.
    EXPECT_EQ(sinx.term().variables().count(), 4);
    const MExpression x("x");
    ASSERT_EQ(x.kind(), kExpressionTerm);
    EXPECT_TRUE(x.term().isEqual(MTerm('x', 1)));
    // A quoted subscript belongs to its variable, so the spaces and the plus inside the quotes
    // neither split the term nor make a sum.
    const MExpression quoted("x_\"a + b\"");
    ASSERT_EQ(quoted.kind(), kExpressionTerm);
    EXPECT_EQ(quoted.term().variables().count(), 1);
    EXPECT_EQ(MExpression("x_[n+1]").kind(), kExpressionTerm);
    EXPECT_EQ(MExpression("x12").kind(), kExpressionTerm);
}

// Empty text and a null pointer are both accepted and give a term. For the empty text that is 0,
// marked as simplified at once, unlike text with content.
TEST(ExpressionParseTest, EmptyTextIsZeroSimplified)
{
    const MExpression e("");
    EXPECT_EQ(e.kind(), kExpressionTerm);
    EXPECT_TRUE(e.term().isEqual(MTerm(0)));
    EXPECT_EQ(e.status(), kStatusSimplified);
    EXPECT_EQ(MExpression(nullptr).kind(), kExpressionTerm);
}

TEST(ExpressionParseTest, OptionsAreTheDefaults)
{
    const MExpression e("x/2+sin(y)");
    EXPECT_EQ(e.quotientStyle(), kQuotientStacked);
    // Child 0 is the quotient x/2, not a product: the options can be asked of a node of another
    // kind and then give the default.
    EXPECT_EQ(e.child(0).productSign(), kProductDot);
    EXPECT_EQ(e.child(1).angleUnit(), kAngleDegrees);
    EXPECT_FALSE(e.layoutValid());
}

// The rows cover missing operands, wrong argument counts, unbalanced brackets and stray
// characters. Some lie close to valid text: xsin(x) is refused although 2sin(x) is read as a
// product, and x! is refused although factorial(n) works.
TEST(ExpressionParseTest, InvalidTexts)
{
    const char* const kInvalid[] = {
        "2x +",         "x^",          "*x",         "x*",         "/x",          "x//y",
        "(+x)",         "x sin(x)",    "xsin(x)",    "root(2)",    "perm(5)",     "compose(f)",
        "abs()",        "root(2,,x)",  "sin(x, y)",  "[foo]",      "x|y",         "x!",
        "{x}",          "a\\b",        "()",         "f(x",        "x)",          "[x",
        "lim(x, 0)",    "lim(as [x] of [x])",        "as [x] approaches [0] of [x]",
        "det([[1, 2], [3]])",          "2[[1, 2]]",  "leibniz(f)",  "x+#",        "\xe9",
    };
    for (const char* text : kInvalid)
        EXPECT_FALSE(MExpression(text).isComplete()) << text;
    EXPECT_EQ(MExpression("2x +").kind(), kExpressionInvalid);
    EXPECT_EQ(MExpression("x sin(x)").kind(), kExpressionInvalid);
    EXPECT_EQ(MExpression("[foo]").kind(), kExpressionInvalid);
    EXPECT_EQ(MExpression("x|y").childCount(), 0);
    // An invalid operand spreads only as an invalid child.
    const MExpression partly("x+sin(x,y)");
    EXPECT_EQ(partly.kind(), kExpressionSum);
    // isValid speaks for the root alone, which is a proper sum, while isComplete also finds the
    // invalid child. Code that needs the whole tree has to ask isComplete.
    EXPECT_TRUE(partly.isValid());
    EXPECT_FALSE(partly.isComplete());
}

TEST(ExpressionParseTest, NestingIsCappedAndLongChainsAreFlat)
{
    // Repeats the opening and closing parts around the inner text: depth 2 with sin( and x gives
    // sin(sin(x)).
    auto nested = [](const char* open, const char* inner, const char* close, int depth) {
        std::string s;
        for (int k = 0; k < depth; ++k)
            s += open;
        s += inner;
        for (int k = 0; k < depth; ++k)
            s += close;
        return s;
    };
    // Depth 40 must be read and depth 5000 refused. The exact cap between them is not fixed by
    // these checks.
    EXPECT_TRUE(MExpression(nested("sin(", "x", ")", 40).c_str()).isComplete());
    EXPECT_FALSE(MExpression(nested("sin(", "x", ")", 5000).c_str()).isComplete());
    EXPECT_FALSE(MExpression(nested("(1+", "x", ")", 5000).c_str()).isComplete());
    // A chain of subscripts ends at the cap without exhausting the stack.
    MExpression subscripts(nested("x_", "x", "", 5000).c_str());
    EXPECT_EQ(subscripts.kind(), kExpressionTerm);
    EXPECT_FALSE(MExpression(nested("2^(", "x", ")", 5000).c_str()).isComplete());
    // Redundant parentheses leave no nodes behind, so 60 pairs around x+1 give the same tree as
    // none. They still count as nesting, as the refusal of 5000 pairs shows.
    EXPECT_EQ(describe(MExpression(nested("(", "x+1", ")", 60).c_str())), CString("10(x, 1)"));
    EXPECT_FALSE(MExpression(nested("(", "x+1", ")", 5000).c_str()).isComplete());

    std::string sum = "x";
    for (int k = 0; k < 20000; ++k)
        sum += "+x";
    const MExpression flat(sum.c_str());
    EXPECT_EQ(flat.kind(), kExpressionSum);
    // The first x and the 20000 added ones are children of one sum, so a long sum does not grow in
    // depth.
    EXPECT_EQ(flat.childCount(), 20001);
    // Unlike the sum, this chain makes a deep tree, because a/b/b is 12(12(a, b), b). Its 2000
    // quotients must still be accepted, since the text itself nests nothing.
    std::string quotient = "a";
    for (int k = 0; k < 2000; ++k)
        quotient += "/b";
    EXPECT_TRUE(MExpression(quotient.c_str()).isComplete());
}

// Integrals and evaluations keep their operands in a payload object and have no children, so code
// that only walks the children will not meet them. The variable, the integrand and the bounds have
// to be reached through the payload.
TEST(ExpressionParseTest, PayloadForms)
{
    const MExpression integral("integral(2xy+1, y)");
    ASSERT_EQ(integral.kind(), kExpressionIntegral);
    ASSERT_NE(integral.getIntegral(), nullptr);
    EXPECT_EQ(integral.childCount(), 0);
    EXPECT_EQ(describe(*integral.getIntegral()->variable()), CString("y"));
    const MExpression bounded("integral(log(3, e^x), x, -PI, PI)");
    ASSERT_EQ(bounded.kind(), kExpressionIntegral);
    const MExpression evaluation("eval(2x-xx, -50, 50)");
    ASSERT_EQ(evaluation.kind(), kExpressionEvaluation);
    ASSERT_NE(evaluation.getEvaluation(), nullptr);
    EXPECT_NE(evaluation.getEvaluation()->to(), nullptr);
    EXPECT_EQ(evaluation.childCount(), 0);
    const MExpression at("eval(x^2, 3)");
    ASSERT_EQ(at.kind(), kExpressionEvaluation);
    // With a single point there is no upper end, so to() is null and must be tested before use.
    EXPECT_EQ(at.getEvaluation()->to(), nullptr);
    const MExpression v2("vector(1, x)");
    ASSERT_EQ(v2.kind(), kExpressionVector2D);
    // Components are counted from 0, so component 1 of vector(1, x) is x.
    EXPECT_EQ(describe(*v2.getVector2D()->component(1)), CString("x"));
    EXPECT_EQ(MExpression("vector(1, 2, 3)").kind(), kExpressionVector3D);
    // The number of arguments picks the kind: one gives a vector variable, two or three a vector
    // with components, and four are refused.
    EXPECT_EQ(MExpression("vector(v)").kind(), kExpressionVectorVariable);
    EXPECT_FALSE(MExpression("vector(1, 2, 3, 4)").isComplete());
}

// Upper and lower case are treated alike, but the whole name must match, so si is no function. A
// call also needs its parenthesis directly after the name, which is why "sqrt x" does not count.
TEST(ExpressionParseTest, FunctionNames)
{
    EXPECT_TRUE(isFunctionName("ARCSIN"));
    EXPECT_TRUE(isFunctionName("norm"));
    EXPECT_FALSE(isFunctionName("magnitude"));
    EXPECT_FALSE(isFunctionName("si"));
    EXPECT_TRUE(startsWithFunctionCall("Sqrt(x)"));
    EXPECT_FALSE(startsWithFunctionCall("sqrt x"));
    EXPECT_FALSE(startsWithFunctionCall("f(x)"));
}

TEST(ExpressionParseTest, NumberLists)
{
    // The count starts at -1 so that the later 2 can only have come from the call.
    int count = -1;
    CString error;
    // The returned array belongs to the caller and is released with delete[], which the array form
    // of unique_ptr does.
    std::unique_ptr<double[]> values(parseNumberList("(1, 2)", count, error, 0));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(error, "");

    struct Failure
    {
        const char* text;
        const char* message;
    };
    // One bad entry fails the whole list, even when the entries before it can be computed. The
    // message quotes an invalid entry just as it stands between the commas, including the leading
    // space in ' 2x +'.
    const Failure kFailures[] = {
        { "(1, 2+3, x)", "Could not approximate x" },
        { "(1,,2)", "Function parameter required" },
        { "()", "Function parameter required" },
        { "(1,abs())", "Invalid expression 'abs()'" },
        { "(1, 2x +)", "Invalid expression ' 2x +'" },
    };
    for (const Failure& f : kFailures) {
        // The error is cleared for each row, so a message left by the row before cannot pass for
        // this one. A failure must also set the count to 0; it still holds 2 from the successful
        // call when the loop begins.
        error = "";
        EXPECT_EQ(parseNumberList(f.text, count, error, 0), nullptr) << f.text;
        EXPECT_EQ(error, f.message) << f.text;
        EXPECT_EQ(count, 0) << f.text;
    }

    // The last argument is the quotient style given to the parsed expressions, here the division
    // sign in place of the stacked default.
    std::unique_ptr<MExpression[]> list(parseExpressionList("(x/2, 3)", count, error, kQuotientDivisionSign));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list[0].quotientStyle(), kQuotientDivisionSign);
    EXPECT_EQ(approximateExpressionList(list.get(), 0, error), nullptr);
}

TEST(ExpressionParseTest, SyntaxChecksReadThroughTheRegisteredReaders)
{
    CString name, error;
    int count = 0;
    // The call is split into its name and its computed arguments, so 2+3 arrives as 5 and 2^3 as
    // 8.
    std::unique_ptr<double[]> values(parseFunctionCall("line(1, 2+3, 2^3)", name, count, error, 0));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(name, "line");
    ASSERT_EQ(count, 3);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(values[2], 8);
    double value = 0;
    EXPECT_TRUE(approximateExpressionText("3/4", value, error, 0));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_FALSE(approximateExpressionText("x sin(x)", value, error, 0));
    EXPECT_EQ(error, "Invalid expression 'x sin(x)'");
    // This text parses but has no number as its value. The message then quotes the expression as
    // written back from the tree, with spaces around the plus, whereas text that does not parse is
    // quoted as typed.
    EXPECT_FALSE(approximateExpressionText("x+1", value, error, 0));
    EXPECT_EQ(error, "Could not approximate 'x + 1'");
}

} // namespace

namespace {

// Random texts over the grammar's own characters never crash the reader,
// and whatever it reads completely writes a source text it reads again.
TEST(ExpressionParseTest, RandomTextsAreReadOrRefusedCleanly)
{
    // The string ends in the letters of sin, log, abs and sqrt, which makes function names more
    // likely to turn up by chance.
    static const char kAlphabet[] = "xy2.()()+-*/^[],_\" sinlogabsqrt";
    // The fixed seed makes the engine give the same sequence in each run, so a failing text can be
    // met again.
    std::mt19937 engine(7);
    // The upper bound is inclusive and sizeof counts the closing zero, hence minus 2: for a string
    // of two characters sizeof is 3 and the last index is 1.
    std::uniform_int_distribution<int> letter(0, int(sizeof kAlphabet) - 2);
    std::uniform_int_distribution<int> length(1, 40);
    int complete = 0;
    for (int k = 0; k < 20000; ++k) {
        std::string text;
        for (int n = length(engine); n > 0; --n)
            text += kAlphabet[letter(engine)];
        MExpression e(text.c_str());
        if (!e.isComplete())
            continue;
        ++complete;
        const CString source = e.toSourceText();
        // Only readability is required of the written text; the two trees are not compared.
        EXPECT_TRUE(MExpression(source.constData()).isComplete()) << text << " -> " << source.constData();
    }
    // Refused texts are skipped, so without this count a parser that refuses everything would
    // pass.
    EXPECT_GT(complete, 100);
}

} // namespace

}  // namespace mexpression_parse_test
