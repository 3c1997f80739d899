// Property: the source text of a tree reads back to an equal tree.

#include "expressiontesting.h"
#include "randomexpressions.h"

#include <gtest/gtest.h>

namespace mexpression_roundtrip_test {

namespace {

TEST(ExpressionRoundTripTest, SourceTextReadsBackToAnEqualTree)
{
    RandomExpressions random(20261215);
    for (int k = 0; k < 3000; ++k) {
        MExpression tree = random.tree(1 + k % 5);
        const CString text = tree.toSourceText();
        const MExpression back(text.constData());
        ASSERT_EQ(describe(back), describe(tree)) << text.constData();
        ASSERT_EQ(back.computeHash(), tree.computeHash()) << text.constData() << " " << describe(tree).constData();
    }
}

TEST(ExpressionRoundTripTest, WorkedExamplesReadBackUnchanged)
{
    const char* const kTexts[] = {
        "2xy * -9xx", "x^n + y^(n-1)", "(x+1)(x-1)", "3x^2", "-x^2", "2^(2m + 1)", "sqrt(10a)",
        "log(e, 5000)", "ln(z)", "int(4h-r)", "leibniz(1, e^x, x)",
        "2^3^2", "a/b/c", "-2^2", "x--y", "compose(f, g)", "lagrange(2, f)", "abs(x)^2",
    };
    for (const char* text : kTexts) {
        MExpression e(text);
        const CString source = e.toSourceText();
        EXPECT_EQ(describe(MExpression(source.constData())), describe(e)) << text << " -> " << source.constData();
    }
}

// The reader only tidies terms (mode 605), so the sum 1 + 1/n inside the
// limit's function comes back as written rather than added up into one
// fraction.
TEST(ExpressionRoundTripTest, LimitPhraseReadsBackUnchanged)
{
    MExpression e("lim(n, INFINITY, (1+1/n)^n)");
    const CString source = e.toSourceText();
    EXPECT_EQ(describe(MExpression(source.constData())), describe(e)) << source.constData();
}

} // namespace

}  // namespace mexpression_roundtrip_test
