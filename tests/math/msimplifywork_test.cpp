// The work budget of the simplifier: short texts that once ran the rewrites
// for minutes finish, and a call that runs out of work leaves the tree and
// the caller's record as they were and says so.

#include "expressiontesting.h"
#include "math/msimplifyoptions.h"
#include "math/msimplifywork.h"

#include <gtest/gtest.h>

#include <string>

namespace msimplifywork_test {

namespace {

std::string repeated(const std::string& part, int times)
{
    std::string s;
    for (int k = 0; k < times; ++k)
        s += part;
    return s;
}

} // namespace

TEST(MSimplifyWorkTest, ShortTextsThatCycledFinish)
{
    // Cycles through fraction addition, common factors and fraction
    // cancelling; most ran into numbers past the range on the way.
    const char* const texts[] = {
        "3/3000032/4000-a",
        "l-/22222223/222",
        "88888^88+8x-6  y8 y8^8888",
        "888 88 8/y  yc-37/3/88  37/3/3e*si-37/3evn(L)",
        "8^83+58-X+58 83+58-X+58  y888a8 y888a88 8+1",
        "((e)^(-2x^2)x+y+1)^23",
        // Slow under the fuzzer's sanitizers.
        "+ i2 - 3x^pi2 - 4x6x^421474/83647/(3^x2)",
        "((yx++1)^23csc(-) + 7a^2) - .",
        "x-2x-cos(-5)(x-Ecl6)(s-7)(x-)8(x-9)(x-10)(x-11)(x-1-1gg2)(x-1s)",
    };
    for (const char* text : texts) {
        for (int mode : { 600, 601 }) {
            SCOPED_TRACE(std::string(text) + " in " + std::to_string(mode));
            const quint64 spentBefore = MSimplifyWork::spentCalls();
            MExpression e(text);
            EXPECT_NE(e.simplify(mode), kSimplifyOutOfWork);
            EXPECT_EQ(MSimplifyWork::spentCalls(), spentBefore);
            EXPECT_FALSE(e.isValid() && e.holdsNumberOutOfRange());
        }
    }
    // A common factor is never taken out of a power of a number past the
    // range: dividing it out again would leave a fraction to factor anew.
    MExpression powers("88888^88+8x-6  y8 y8^8888");
    powers.simplify(601);
    EXPECT_EQ(powers.kind(), kExpressionSum);
    EXPECT_FALSE(powers.containsKind(kExpressionQuotient));
}

TEST(MSimplifyWorkTest, OutOfWorkLeavesTheTreeAndTheRecordAsTheyWere)
{
    // Multiplied out, twelve sums of three terms give 531,441 products, and
    // products of powers of e are no like terms that could combine.
    const std::string text = repeated("(y e^(x^2)+e^(x^2)+x)", 12);
    MExpression e(text.c_str());
    const MExpression before(e);
    MSimplifyOptions record;
    record.depthBudget = 400;
    const quint64 spentBefore = MSimplifyWork::spentCalls();
    // Code 607 presets fields of the record and continues as 600.
    EXPECT_EQ(e.simplify(607, &record), kSimplifyOutOfWork);
    EXPECT_EQ(MSimplifyWork::spentCalls(), spentBefore + 1);
    EXPECT_TRUE(e.isStructurallyEqual(before));
    EXPECT_EQ(e.status(), before.status());
    EXPECT_EQ(e.toText(), before.toText());
    const MSimplifyOptions defaults;
    EXPECT_EQ(record.rationalExponentsAsRoots, defaults.rationalExponentsAsRoots);
    EXPECT_EQ(record.extraRules, defaults.extraRules);
    EXPECT_EQ(record.depthBudget, 400);

    // The next call has a budget of its own, and a small tree is simplified.
    MExpression small("(a+b)(a-b)");
    EXPECT_NE(small.simplify(600), kSimplifyOutOfWork);
    EXPECT_EQ(small.toText(), MExpression("aa - bb").toText());
}

TEST(MSimplifyWorkTest, AnExpansionPaysForItsWrittenSize)
{
    // Found by the fuzzer: three powers of sums multiply out to 3,267 terms
    // whose text runs to 450 kB, once within 16,000 steps, as only the
    // products were counted and not how large they grew. The written result
    // of a call that finishes now costs at least a step for every few
    // characters, and the found text is given up with the share of the
    // budget that the fuzzer's sanitizer build gets.
    constexpr qint64 kCharactersPerStep = 2;
    MExpression sixteenth("(cjjj +G 6)^2 ^+4( -xx +G )im^jjjjjjj(-o +G 6)^2 ^+4( -xx +G )");
    ASSERT_NE(sixteenth.simplify(600), kSimplifyOutOfWork);
    EXPECT_EQ(sixteenth.kind(), kExpressionSum);
    EXPECT_LE(sixteenth.toSourceText().getLength(), kCharactersPerStep * MSimplifyWork::lastCallSteps());

    struct FuzzShare
    {
        FuzzShare() { MSimplifyWork::setBudgetPercent(1); }
        ~FuzzShare() { MSimplifyWork::setBudgetPercent(100); }
    } share;
    MExpression found("(cjjj +G 6)^2 ^+5( -xx +G )im^jjjjjjj(-o +G 6)^2 ^+5( -xx +G )");
    const MExpression before(found);
    EXPECT_EQ(found.simplify(600), kSimplifyOutOfWork);
    EXPECT_TRUE(found.isStructurallyEqual(before));
    // Its factored form stays small.
    EXPECT_NE(found.simplify(601), kSimplifyOutOfWork);
    EXPECT_EQ(found.kind(), kExpressionProduct);
}

TEST(MSimplifyWorkTest, HeavyButFiniteWorkIsNotCut)
{
    // The highest order the Leibniz rule carries out, of a product of four
    // functions: each pass is simplified before the next.
    MExpression e("leibniz(9, x^2*sin(x)*e^(x)*ln(x), x)");
    EXPECT_NE(e.simplify(600), kSimplifyOutOfWork);
    EXPECT_NE(e.kind(), kExpressionLeibniz);
    EXPECT_TRUE(e.isComplete());
}

}  // namespace msimplifywork_test
