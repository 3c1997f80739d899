/*
 * Checks plain-text syntax helpers for expressions: bracket matching, balance, keyword search,
 * function-call form and comma lists. Table rows run through a loop that streams the input text,
 * so a failure names its row. The last test covers readers plugged in at run time: it installs
 * fakes, one built on parseCommaList, and sets both hooks back to null, since they outlive the
 * test.
 */
#include "util/syntaxchecks.h"

#include "foundation/cstringarray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace syntaxchecks_test {

namespace {

std::vector<std::string> itemsOf(const CStringArray& items)
{
    std::vector<std::string> v;
    for (int i = 0; i < items.getCount(); ++i)
        v.push_back(items.getAt(i).constData());
    return v;
}

} // namespace

TEST(SyntaxChecksTest, MatchingBrackets)
{
    EXPECT_EQ(findMatchingBracket("(a(b)c)", 0), 6);
    EXPECT_EQ(findMatchingBracket("(a(b)c)", 2), 4);
    // 0 stands for no match: the bracket is unclosed, the position holds none, or it is negative.
    // It can't be mistaken for a hit, as a closing bracket comes after its opening one.
    EXPECT_EQ(findMatchingBracket("(a", 0), 0);
    // Only the starting kind counts: the unclosed '(' at 2 doesn't hide the ']' at 3.
    EXPECT_EQ(findMatchingBracket("[a(]", 0), 3);
    EXPECT_EQ(findMatchingBracket("{x{y}}", 0), 5);
    EXPECT_EQ(findMatchingBracket("a(b)", 0), 0);
    EXPECT_EQ(findMatchingBracket("a", -1), 0);
}

TEST(SyntaxChecksTest, WrappedAndEnclosed)
{
    // Wrapped asks that the first parenthesis isn't closed before the end, so the unclosed "(a+b"
    // passes; enclosed also needs its partner as the last character. "(a)+(b)" fails both because
    // its first pair closes at index 2.
    struct Case { const char* text; bool wrapped; bool enclosed; } cases[] = {
        { "(a+b)", true, true }, { "(a)+(b)", false, false }, { "(a+b", true, false },
        { "a", false, false },   { "", false, false },        { "((a)(b))", true, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWrappedInParentheses(c.text), c.wrapped) << c.text;
        EXPECT_EQ(isEnclosedInParentheses(c.text), c.enclosed) << c.text;
    }
    EXPECT_TRUE(isEnclosedInBraces("{1,{2}}"));
    EXPECT_FALSE(isEnclosedInBraces("{1}{2}"));
    EXPECT_TRUE(isEnclosedInBrackets("[a]"));
    EXPECT_FALSE(isEnclosedInBrackets("[a]b"));
    EXPECT_FALSE(isEnclosedInBrackets("(a)"));
}

TEST(SyntaxChecksTest, BalanceAndCharacters)
{
    // Kinds are counted separately, so the crossed "[(])" passes, while ")(" fails because it
    // closes before it opens. Some rows fail on a character alone, such as the backslash or the
    // semicolon.
    struct Case { const char* text; bool balanced; } cases[] = {
        { "(a[1])", true }, { ")(", false }, { "(a]", false }, { "[(])", true },
        { "a\\b", false },  { "2{x}", false }, { "", true }, { "x^2 = \"a\" < 3_1", true },
        { "a;b", false },   { "caf\xC3\xA9", false }, { "((a)", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBalancedParentheses(c.text), c.balanced) << c.text;
    EXPECT_TRUE(hasOnlyExpressionChars("2*(x+1)/[y-3], z.5"));
    EXPECT_FALSE(hasOnlyExpressionChars("x!"));
}

TEST(SyntaxChecksTest, KeywordOutsideBrackets)
{
    int first = -1, last = -1;
    // The keyword matches regardless of case, and first and last receive the bracket group after
    // it, not the keyword: "[1]" spans 13 to 15.
    EXPECT_TRUE(findKeywordOutsideBrackets("sum [k] from [1] to [n]", "FROM", first, last, 0));
    EXPECT_EQ(first, 13);
    EXPECT_EQ(last, 15);
    EXPECT_FALSE(findKeywordOutsideBrackets("x [to] y [1]", "to", first, last, 0));
    EXPECT_TRUE(findBracketGroup("x [ab] y", first, last, 0));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 5);
    EXPECT_FALSE(findBracketGroup("x [ab y", first, last, 0));
    EXPECT_FALSE(findKeywordOutsideBrackets("to x", "to", first, last, 0));
}

TEST(SyntaxChecksTest, FunctionCallMessages)
{
    // An empty error means success; on failure the name comes back empty. "f(x)+g(y)" does end in
    // ')', but the parenthesis opened at 1 closes at 3, so the text is more than one call.
    struct Case { const char* text; const char* name; const char* error; } cases[] = {
        { "f(x)", "f", "" },
        { " line(1,2,3,4) ", "line", "" },
        { "g_2(a)", "g_2", "" },
        { "(x)", "", "No function name" },
        { "f x", "", "No open paren" },
        { "f(x", "", "Function call must end with ')'" },
        { "f(x)+g(y)", "", "Last character does not close function call" },
        { "2f(x)", "", "First character in function name must be a letter" },
        { "f g(x)", "", "Function name 'f g' cannot contain the character ' '" },
        { "", "", "No open paren" },
    };
    for (const Case& c : cases) {
        CString error;
        EXPECT_EQ(checkFunctionCallSyntax(c.text, error), c.name) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(SyntaxChecksTest, CommaLists)
{
    // Only commas outside nested brackets and quotes split. Spaces around the list go, those
    // inside an item stay. Text with no list gives no items and no error, whereas "()" is an
    // error.
    struct Case { const char* text; std::vector<std::string> items; const char* error; } cases[] = {
        { "f(1,2,3)", { "1", "2", "3" }, "" },
        { "(1,(2,3),4)", { "1", "(2,3)", "4" }, "" },
        { "(1,\"a,b\",2)", { "1", "\"a,b\"", "2" }, "" },
        { "(1,[2,3])", { "1", "[2,3]" }, "" },
        { "(a, b)", { "a", " b" }, "" },
        { "  (x)  ", { "x" }, "" },
        { "(1,,2)", {}, "Two commas with nothing between them" },
        { "()", {}, "Two commas with nothing between them" },
        { "no list", {}, "" },
        { "", {}, "" },
    };
    for (const Case& c : cases) {
        CStringArray items;
        // Old contents in both outputs show that they are replaced, even where a row expects
        // nothing.
        items.add("stale");
        CString error = "stale";
        parseCommaList(c.text, items, error);
        EXPECT_EQ(itemsOf(items), c.items) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

namespace {

// The caller owns the returned array. On a list error, count is left unwritten. Adding option to
// the values shows that the argument arrives: 2 with option 10 gives 12.
double* fakeNumberList(const CString& text, int& count, CString& error, int option)
{
    CStringArray items;
    parseCommaList(text, items, error);
    if (!error.isEmpty())
        return nullptr;
    count = items.getCount();
    auto* values = new double[count];
    for (int i = 0; i < count; ++i)
        values[i] = std::atof(items.getAt(i).constData()) + option;
    return values;
}

MExpressionApproximation fakeApproximation(const CString& text, int option)
{
    MExpressionApproximation a;
    a.parsed = text != "bad";
    a.evaluated = text != "x";
    a.value = 2.5 + option;
    a.textForm = text;
    return a;
}

} // namespace

TEST(SyntaxChecksTest, FunctionCallsAndExpressionsGoThroughTheRegisteredReaders)
{
    // The static set-up registers the expression engine's readers; this test
    // starts without any.
    setNumberListParser(nullptr);
    setExpressionApproximator(nullptr);
    CString name, error;
    // Starts at -1 so that the 0 expected below must come from the call.
    int count = -1;
    EXPECT_EQ(parseFunctionCall("line(1,2)", name, count, error, 0), nullptr);
    EXPECT_EQ(name, "line");
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(error.isEmpty());

    setNumberListParser(fakeNumberList);
    setExpressionApproximator(fakeApproximation);
    // The array form of unique_ptr frees with delete[], matching the fake's new[].
    std::unique_ptr<double[]> values(parseFunctionCall(" line(1,2) ", name, count, error, 10));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values[1], 12);
    EXPECT_EQ(error, "");
    EXPECT_EQ(parseFunctionCall("f(x", name, count, error, 0), nullptr);
    EXPECT_EQ(error, "Function call must end with ')'");
    EXPECT_EQ(name, "");

    double value = 0;
    EXPECT_TRUE(approximateExpressionText("1+1.5", value, error, 90));
    EXPECT_EQ(value, 92.5);
    EXPECT_FALSE(approximateExpressionText("bad", value, error, 90));
    EXPECT_EQ(error, "Invalid expression 'bad'");
    EXPECT_FALSE(approximateExpressionText("x", value, error, 90));
    EXPECT_EQ(error, "Could not approximate 'x'");
    setNumberListParser(nullptr);
    setExpressionApproximator(nullptr);
    // With no approximator, even text the fake would accept is reported as invalid, like text that
    // doesn't parse.
    EXPECT_FALSE(approximateExpressionText("1", value, error, 90));
    EXPECT_EQ(error, "Invalid expression '1'");
}

}  // namespace syntaxchecks_test
