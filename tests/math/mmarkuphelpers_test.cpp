/*
 * Checks string helpers that build math markup in two notations, picked by a leading mode
 * argument: 0 gives TeX, 1 gives AsciiMath. Some helpers join, group or escape pieces, others
 * decide whether a piece can stand alone as one atom. Built strings are compared exactly, since
 * one blank or brace can change how the markup reads. The AsciiMath keyword list is shared state
 * that has to be built before it is read.
 */
#include "math/mmarkuphelpers.h"

#include <gtest/gtest.h>

namespace mmarkuphelpers_test {

namespace {

struct JoinCase {
    int mode;
    const char* left;
    const char* right;
    const char* expected;
};

TEST(MarkupStrings, JoinInsertsABlankOnlyWherePiecesWouldRunTogether)
{
    // In AsciiMath "2" and "3" would fuse into 23, and "s" and "in" into the function sin. In TeX
    // "\alpha" and "x" would name another command, while a digit ends the command name, so
    // "\alpha2" needs no blank.
    const JoinCase cases[] = {
        { 1, "2", "3", "2 3" },         { 1, "2", ".5", "2 .5" },    { 1, "s", "in", "s in" },
        { 1, "x", "2", "x2" },          { 1, "", "abc", "abc" },     { 1, "x", "", "x" },
        { 0, "\\alpha", "x", "\\alpha x" }, { 0, "\\\\", "x", "\\\\x" }, { 0, "2", "x", "2x" },
        { 0, "\\alpha", "2", "\\alpha2" },  { 1, "c", "os", "c os" },     { 1, "a", "b", "ab" },
        { 1, "twoheadrightarrowtai", "l", "twoheadrightarrowtai l" }, { 1, "x", "y", "xy" },
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(joinMarkup(c.mode, c.left, c.right), CString(c.expected)) << c.left << " | " << c.right;
    EXPECT_EQ(joinMarkup4(1, "1", "2", "3", "x"), CString("1 2 3x"));
}

TEST(MarkupStrings, TexAtoms)
{
    for (const char* atom : { "x", "7", "-", "{x+1}", "\\alpha", "\\sqrt{2}", "\\sqrt[3]{x}", "\\hat x", "\\frac{1}{2}" })
        EXPECT_TRUE(isTexAtom(atom)) << atom;
    // "\frac{1}" lacks its second argument, and TeX reads 12 as two tokens, so a script would take
    // only the 1.
    for (const char* other : { "xy", "\\hat{x}y", "\\frac{1}", "x+1", "-1", "12" })
        EXPECT_FALSE(isTexAtom(other)) << other;
    EXPECT_EQ(groupTexArgument("x"), CString("x"));
    EXPECT_EQ(groupTexArgument("\\pi"), CString("\\pi"));
    EXPECT_EQ(groupTexArgument("\\alpha_1"), CString("{\\alpha_1}"));
    EXPECT_EQ(groupTexArgument("12"), CString("{12}"));
}

TEST(MarkupStrings, AsciiMathAtoms)
{
    for (const char* atom : { "x", "-3", "3.25", "(x+1)", "sqrt x", "sin(x)", "root(3)(x)", "color(red)(x)", "text(abc)" })
        EXPECT_TRUE(isAsciiMathAtom(atom)) << atom;
    for (const char* other : { "x+1", "sin", "text(a)b", "x^2", "x_1" })
        EXPECT_FALSE(isAsciiMathAtom(other)) << other;
    // The two flags admit a subscript and a superscript, in that order; without them both forms
    // are refused above.
    EXPECT_TRUE(isAsciiMathAtom("x^2", 0, 1));
    EXPECT_TRUE(isAsciiMathAtom("x_1", 1, 0));
}

TEST(MarkupStrings, NumbersAndTopLevelSearch)
{
    for (const char* n : { "12", "1.5", ".5" })
        EXPECT_TRUE(isPlainNumber(n, false)) << n;
    for (const char* n : { "-3", "-.5", "-" })
        EXPECT_TRUE(isPlainNumber(n, true)) << n;
    for (const char* n : { "1.", "1.2.3", "x", "", "-3" })
        EXPECT_FALSE(isPlainNumber(n, false)) << n;
    EXPECT_EQ(findTopLevelChar("(a^b)^c", '^'), 5);
    // The unmatched ")" leaves the "^" at index 2 outside the top level.
    EXPECT_EQ(findTopLevelChar("a)^b", '^'), -1);
    EXPECT_EQ(texIntegerArgument(9), CString("9"));
    EXPECT_EQ(texIntegerArgument(10), CString("{10}"));
    EXPECT_EQ(texIntegerArgument(-1), CString("{-1}"));
}

TEST(MarkupStrings, EscapingAndTextItems)
{
    EXPECT_EQ(escapeMarkup("a<b & c"), CString("a&lt;b &amp; c"));
    EXPECT_EQ(escapeMarkup("a   b"), CString("a &nbsp; b"));
    // An empty HTML comment parts the backslash from its parenthesis, so the pair no longer forms
    // a math delimiter.
    EXPECT_EQ(escapeMarkup("`\\(x\\)"), CString("'\\<!---->(x\\<!---->)"));
    EXPECT_EQ(textMarkup(1, "abc"), CString("text(abc)"));
    EXPECT_EQ(textMarkup(0, "abc"), CString("\\text{abc}"));
    EXPECT_EQ(textMarkup(0, "a"), CString("\\text a"));
    EXPECT_EQ(textMarkup(0, "1"), CString("\\text1"));
    // User text cannot end the text item early or start a command.
    EXPECT_EQ(textMarkup(1, "f(x) = 1"), CString("text(f(x)\")\"text( = 1)"));
    // Braces and the backslash become commands of their own, which splits the letters into
    // separate \text items.
    EXPECT_EQ(textMarkup(0, "a}\\b{"), CString("\\text a\\}\\backslash\\text b\\{"));
    EXPECT_EQ(nameMarkup(0, "AB"), CString("AB"));
    EXPECT_EQ(nameMarkup(1, "sin"), CString("si n"));
    EXPECT_EQ(nameMarkup(0, "A'"), CString("\\textit{A'}"));
    // An empty result means the name cannot be written in that mode.
    EXPECT_EQ(nameMarkup(0, "A\\b"), CString());
    EXPECT_EQ(nameMarkup(1, "A'"), CString());
}

TEST(MarkupStrings, Relations)
{
    EXPECT_EQ(relationMarkup(0, 40), CString("\\lt"));
    EXPECT_EQ(relationMarkup(1, 60), CString("lt="));
    EXPECT_EQ(relationMarkup(0, 100), CString("\\ne"));
    EXPECT_EQ(relationMarkup(1, 50), CString(">"));
    EXPECT_EQ(relationMarkup(0, 45), CString());
    EXPECT_TRUE(isMarkupBracketFree(1, "x+1"));
    EXPECT_FALSE(isMarkupBracketFree(0, "\\(x"));
}

TEST(MarkupStrings, KeywordListHoldsTheTableShortestFirst)
{
    buildAsciiMathKeywordList();
    // The size is asserted first because first() and last() need a filled list. The longest entry
    // has 21 letters, as "twoheadrightarrowtail" in the join cases does.
    ASSERT_EQ(asciiMathKeywords.size(), 315);
    EXPECT_EQ(asciiMathKeywords.first().size(), 2);
    EXPECT_EQ(asciiMathKeywords.last().size(), 21);
}

} // namespace

}  // namespace mmarkuphelpers_test
