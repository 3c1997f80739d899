// The math list text notation: runs and spans, escapes, the kinds a span
// becomes, geometry phrases, the error display of unreadable spans and the
// way back to text.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/mcompoundinequality.h"
#include "math/mfancytext.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "../util/paintingtesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace mmathlist_notation_test {

namespace {

// Cuts the text into a fresh list through splitNotation, which takes no width or painter, unlike
// the parseText calls further down.
MMathList split(const char* text)
{
    MMathList list;
    list.splitNotation(CString(text));
    return list;
}

// The element kinds in list order, so that one comparison checks both how many pieces a text gives
// and what each became.
std::vector<int> typesOf(const MMathList& list)
{
    std::vector<int> types;
    for (int k = 0; k < list.count(); ++k)
        types.push_back(list.at(k)->type());
    return types;
}

} // namespace

TEST(MathListNotationTest, TextIsCutIntoRunsAndSpans)
{
    const MMathList solve = split("Solve [2x + 3 = 7] for x.");
    // Asserted, since the lines below index elements 0 and 2. The blanks beside the span belong to
    // the text runs and must survive.
    ASSERT_EQ(typesOf(solve), (std::vector<int>{ kMathObjectText, kMathObjectEquation, kMathObjectText }));
    EXPECT_EQ(solve.at(0)->toText(), CString("Solve "));
    EXPECT_EQ(solve.at(2)->toText(), CString(" for x."));

    struct Case {
        const char* text;
        std::vector<int> types;
        const char* firstText; // the first element's display text, when given
    };
    // An escaped bracket neither opens a span nor counts towards nesting: in "[x \[ 1] y" the
    // first "]" closes the span. A plain text run drops the escaping backslash ("a [b] c"), while
    // a span that cannot be read as math keeps it, so its source stays whole.
    const Case cases[] = {
        { "a \\[b] c", { kMathObjectText }, "a [b] c" },      // escaped bracket: no span
        { "a ] b", { kMathObjectText }, "a ] b" },            // stray closing bracket
        { "[a [b] c]", { kMathObjectFancyText }, "[a [b] c]" }, // spans nest: one span
        { "[x \\[ 1] y", { kMathObjectFancyText, kMathObjectText }, "[x \\[ 1]" },
        { "[x + 1", { kMathObjectExpression }, nullptr },     // unclosed: to the end
        { "a [", { kMathObjectText, kMathObjectText }, "a " }, // a lone "[" stays text
        { "[]", { kMathObjectExpression }, "0" },
        { "[x]\r\n[y]", { kMathObjectExpression, kMathObjectText, kMathObjectExpression }, nullptr },
    };
    for (const Case& c : cases) {
        const MMathList list = split(c.text);
        EXPECT_EQ(typesOf(list), c.types) << c.text;
        // A wrong list of kinds does not stop the loop, so the count is tested before the first
        // element is read.
        if (c.firstText && list.count() > 0) {
            EXPECT_EQ(list.at(0)->toText(), CString(c.firstText)) << c.text;
        }
    }
    // With nothing after it the open bracket becomes a text element of its own, whereas "[x + 1"
    // above is read as a span running to the end.
    EXPECT_EQ(split("a [").at(1)->toText(), CString("["));
    // A carriage return and line feed count as one line break, so sources with either line ending
    // write back alike.
    EXPECT_EQ(split("[x]\r\n[y]").at(1)->toText(), CString("\n"));
    EXPECT_EQ(split("[x]\r\n[y]").toSourceText(), split("[x]\n[y]").toSourceText());
}

TEST(MathListNotationTest, EachSpanBecomesItsKind)
{
    struct Case {
        const char* span;
        int type;
    };
    // A missing side is judged by the relation: "[x < ]" still gives an inequality, but "[~= 3]"
    // falls back to fancy text. Two values make an ordered pair with or without parentheses, three
    // in parentheses make a tuple, and the unbalanced "[1, 2)]" is not read as a pair.
    const Case cases[] = {
        { "[x ~= 3.1]", kMathObjectApproximation },
        { "[x =~ 3.1]", kMathObjectApproximation },
        { "[~= 3]", kMathObjectFancyText },
        { "[1 < x < 5]", kMathObjectCompoundInequality },
        { "[x > 1 or x < -1]", kMathObjectCompoundInequality },
        { "[x <> 2]", kMathObjectInequality },
        { "[2x + 1 >= 3]", kMathObjectInequality },
        { "[y = 2x + 1]", kMathObjectEquation },
        { "[(1, 2)]", kMathObjectOrderedPair },
        { "[(1, 2, 3)]", kMathObjectTuple },
        { "[1, 2]", kMathObjectOrderedPair },
        { "[f(1, 2)]", kMathObjectFancyText }, // no pair: the comma is inside parentheses
        { "[2x + 1]", kMathObjectExpression },
        { "[2x +]", kMathObjectFancyText },
        { "[x < ]", kMathObjectInequality }, // an empty side reads as 0
        { "[1, 2)]", kMathObjectFancyText },
    };
    for (const Case& c : cases) {
        const MMathList list = split(c.span);
        ASSERT_EQ(list.count(), 1) << c.span;
        EXPECT_EQ(list.at(0)->type(), c.type) << c.span;
    }
    const MMathList notEqual = split("[x <> 2]");
    // The kind alone would not tell "<>" from "<", so the stored relation is checked too.
    EXPECT_EQ(static_cast<MInequality*>(notEqual.at(0)->getObject())->relation(), kRelationNotEqual);
}

TEST(MathListNotationTest, UnreadableSpansShowInTheErrorStyleAndWriteBackUnchanged)
{
    const MMathList list = split("[2x +]");
    // The static_cast below is valid only for this kind, hence the assertion.
    ASSERT_EQ(list.at(0)->type(), kMathObjectFancyText);
    const auto* text = static_cast<MFancyText*>(list.at(0)->getObject());
    // The brackets stay in the displayed text. That lets toSourceText give back the very span that
    // was typed, although the element is styled fancy text and not a plain run.
    EXPECT_EQ(text->getText(), CString("[2x +]"));
    EXPECT_EQ(text->flags(), MFancyText::kUnderline);
    EXPECT_EQ(text->family(), CString("Times New Roman"));
    EXPECT_EQ(text->color(), 2799100);
    EXPECT_TRUE(list.isTextRepresentable());
    EXPECT_EQ(list.toSourceText(), CString("[2x +]"));
}

TEST(MathListNotationTest, GeometryPhrases)
{
    struct Case {
        const char* span;
        const char* phrase; // the phrase written back, or null when the span is no phrase
    };
    // Keywords match in either case and extra blanks are dropped, but the name keeps its own case:
    // "[LINE ab]" is written "[line ab]". Short forms are written out in full, so "[m arc AB]" and
    // "[Congruent]" come back longer than they were typed. A keyword without a name, or with a
    // letter joined to it as in "[lines]", is no phrase.
    const Case cases[] = {
        { "[line ab]", "[line ab]" },
        { "[LINE ab]", "[line ab]" },
        { "[ line ab ]", "[line ab]" },
        { "[line  ab]", "[line ab]" },
        { "[ray CD]", "[ray CD]" },
        { "[segment AB]", "[segment AB]" },
        { "[m segment AB]", "[measure of segment AB]" },
        { "[measure segment AB]", "[measure of segment AB]" },
        { "[arc AB]", "[arc AB]" },
        { "[m arc AB]", "[measure of arc AB]" },
        { "[length arc AB]", "[length of arc AB]" },
        { "[angle ABC]", "[angle ABC]" },
        { "[m angle ABC]", "[measure of angle ABC]" },
        { "[circle O]", "[circle O]" },
        { "[triangle ABC]", "[triangle ABC]" },
        { "[Congruent]", "[is congruent to]" },
        { "[congruent to]", "[is congruent to]" },
        { "[line ]", nullptr },
        { "[triangle]", nullptr },
        { "[lines]", nullptr },
    };
    for (const Case& c : cases) {
        MMathList list;
        list.parseSpan(CString(c.span));
        ASSERT_EQ(list.count(), 1) << c.span;
        if (c.phrase)
            EXPECT_EQ(list.toSourceText(), CString(c.phrase)) << c.span;
        else
            EXPECT_NE(list.toSourceText(), CString(c.span)) << c.span; // read as math, not kept as a phrase
    }
    // A phrase parser that does not match returns false and must add nothing to the list, so that
    // the same span can still be tried as something else.
    MMathList none;
    EXPECT_FALSE(none.parseLinePhrase(CString("[line ]")));
    EXPECT_FALSE(none.parseArcPhrase(CString("[x + 1]")));
    EXPECT_EQ(none.count(), 0);

    const MMathList congruent = split("A [is congruent to] B");
    ASSERT_EQ(congruent.count(), 3);
    EXPECT_EQ(congruent.at(0)->toText(), CString("A "));
    EXPECT_EQ(congruent.at(2)->toText(), CString(" B"));
}

TEST(MathListNotationTest, SpanHelpers)
{
    // Blanks are trimmed both outside the brackets and just inside them.
    EXPECT_EQ(tidySpanText(CString("  [  line ab  ]  ")), CString("[line ab]"));
    EXPECT_EQ(tidySpanText(CString(" [] ")), CString("[]"));
    CString s(" [ m angle B ] ");
    stripSpanBrackets(s);
    EXPECT_EQ(s, CString("m angle B"));
    // Without a closing bracket the text is left untouched, opening bracket included.
    CString open("[x");
    stripSpanBrackets(open);
    EXPECT_EQ(open, CString("[x"));
}

TEST(MathListNotationTest, WrittenTextReadsBackToTheSameList)
{
    const char* const texts[] = {
        "Solve [2x + 3 = 7] for x.",
        "Is [x > 1 or x < -1] the same as [-2 < x <= 3]? Use [x ~= 1.41] and \\[sic].",
        "Plot [(1, 2)], [(1, 2, 3)] and [y <> 4].\nThen [line AB] and [m arc CD].",
        "Unread: [2x +] and ] stray.",
    };
    // One canvas serves both readings, so they are measured alike and a difference between the
    // lists can only come from the text.
    TwipsCanvas canvas;
    for (const char* text : texts) {
        MMathList first;
        first.parseText(CString(text), 8640, canvas.get());
        // The written form, not the original, is the reference for the second reading, because
        // writing normalises: "[m arc CD]" becomes "[measure of arc CD]". Comparing the lists as
        // well would catch a difference that the text does not show.
        const CString written = first.toSourceText();
        MMathList second;
        second.parseText(written, 8640, canvas.get());
        EXPECT_EQ(second.toSourceText(), written) << text;
        EXPECT_TRUE(second.isEqual(first)) << text << " -> " << written.constData();
    }
}

TEST(MathListNotationTest, AnyTextReadsAndItsWrittenFormIsStable)
{
    // Seeded random texts of the characters that matter to the notation.
    const char alphabet[] = "[]\\ x2+-<>=~,()and or\n\r";
    // The fixed seed makes a failing round come up again on the next run. The state carries on
    // from round to round, so the rounds draw different texts.
    unsigned state = 12345;
    auto next = [&state] {
        // Unsigned arithmetic wraps by definition, which this generator relies on. The low bits of
        // such a sequence repeat quickly, so the shift drops 16 of them and the mask leaves a
        // value from 0 to 32767.
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    for (int round = 0; round < 400; ++round) {
        CString text;
        // Lengths run from 0 to 23, so the empty text can occur as well.
        const int n = int(next() % 24);
        // One is taken from sizeof to leave out the string's terminating zero.
        for (int k = 0; k < n; ++k)
            text += alphabet[next() % (sizeof(alphabet) - 1)];
        MMathList first;
        first.splitNotation(text);
        // Only the written form has to be stable. The random text itself may differ from it, for
        // instance where "\r\n" is written as "\n".
        const CString written = first.toSourceText();
        MMathList second;
        second.splitNotation(written);
        EXPECT_EQ(second.toSourceText(), written) << text.constData();
    }
}

}  // namespace mmathlist_notation_test
