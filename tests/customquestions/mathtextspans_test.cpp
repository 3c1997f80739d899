/*
 * Checks how bracketed math is cut out of a text, and which of the pieces found are reported as
 * unreadable.
 */
#include "customquestions/mathtextspans.h"

#include <gtest/gtest.h>

namespace {

TEST(MathTextSpans, FindsOutermostSpansAndNamesTheUnreadable)
{
    // Inner brackets stay within the outer span, an escaped bracket opens none, and an unclosed
    // one runs to the end of the text.
    const struct
    {
        const char* text;
        QStringList spans;
        QStringList unreadable;
    } cases[] = {
        { "In what quadrant is [(-2, 10)]?", { "[(-2, 10)]" }, {} },
        { "Solve [2x + 1 = 5] now", { "[2x + 1 = 5]" }, {} },
        { "a [b [c] d] e", { "[b [c] d]" }, { "[b [c] d]" } },
        { "price \\[x] only", {}, {} },
        { "unclosed [2x +", { "[2x +" }, { "[2x +" } },
        { "[x >= 2] and [2x +]", { "[x >= 2]", "[2x +]" }, { "[2x +]" } },
        { "no math at all", {}, {} },
        { "", {}, {} },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathSpansOf(CString(c.text)), c.spans) << c.text;
        EXPECT_EQ(unreadableMathSpans(CString(c.text)), c.unreadable) << c.text;
    }
}

} // namespace
