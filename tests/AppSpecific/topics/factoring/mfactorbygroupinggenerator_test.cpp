// "By grouping": the topic kit for every preset and option case, the
// stored form, the dialog's label and enabling rules, the one-variable
// shape, the number ranges, and the order that must be changed.

#include "factoringtopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/factoring/mfactorbygroupinggenerator.h"
#include "topics/factoring/mfactorbygroupingoptions.h"

#include "ui_mfactorbygroupingoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mterm.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QSlider>

#include <cstdlib>

#include <memory>

namespace mfactorbygroupinggenerator_test {

namespace {

using G = MFactorByGroupingGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

const MExpression& firstOf(const MMathList& list)
{
    return *static_cast<const MExpression*>(list.at(0)->getObject());
}

MExpression times(const MExpression& a, const MExpression& b)
{
    MExpression e(kExpressionProduct, a, b);
    e.simplify(600);
    return e;
}

} // namespace

TEST(FactorByGroupingKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = groupingFactorTopic();
    for (const MTopicOptions& options : groupingFactorCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(FactorByGroupingKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = groupingFactorTopic();
    for (const MTopicOptions& options : groupingFactorCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(FactorByGroupingKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(groupingFactorTopic());
}

TEST(FactorByGroupingKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = groupingFactorTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(FactorByGroupingKit, TooFewDistinctQuestionsReportExhaustion)
{
    // One variable, numbers up to 3, q positive: 7 coprime pairs (p, q)
    // times 14 pairs (r, s), 98 signatures.
    expectExhaustionReported(groupingFactorTopic(), topicCase<G>("one variable up to 3, no negative", [](G& g) {
                                 g.p_nNumberSize = 0;
                                 g.p_bNoNegative = 1;
                             }),
                             200);
}

TEST(FactorByGroupingGenerator, StoresVersionOneAndTheSevenFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nNumberSize = 6;
        g.p_nCommonFactor = 2;
        g.p_bCommonFactorVariable = 1;
        g.p_nNumVariables = 1;
        g.p_nComplexity = 2;
        g.p_bNoNegative = 0;
    });
    const QByteArray expected = storedInts({ 1, 1, 6, 2, 1, 1, 2, 0 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(FactorByGroupingGenerator, DialogLabelAndEnablingFollowTheOptions)
{
    const int expected[][2] = { { 0, 3 }, { 1, 5 }, { 2, 8 }, { 3, 10 }, { 4, 12 }, { 5, 14 }, { 6, 20 }, { 7, 50 }, { 8, 100 }, { 9, 13 } };
    for (const auto& row : expected)
        EXPECT_EQ(G::largestNumberOfIndex(row[0]), row[1]) << row[0];
    SetPtr<G> set = newTopicSet<G>();
    MFactorByGroupingOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b18"));
    EXPECT_FALSE(dialog.form()->IDC_THREE->isEnabled());
    EXPECT_FALSE(dialog.form()->IDC_CFVARIABLE->isEnabled());
    dialog.form()->IDC_LEVEL2->setChecked(true);
    dialog.form()->IDC_CFSOMETIMES->setChecked(true);
    dialog.form()->numRange->setValue(8);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b1100"));
    EXPECT_TRUE(dialog.form()->IDC_THREE->isEnabled());
    EXPECT_TRUE(dialog.form()->IDC_CFVARIABLE->isEnabled());
}

TEST(FactorByGroupingGenerator, NumbersStayInTheirRanges)
{
    // Size 0: p, r in 1..3, q, s in -3..3 without 0 (q positive without
    // negatives), a constant factor 2..3 that leaves the first value 1000.
    for (int noNegative : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.p_nNumberSize = 0;
            g.p_nCommonFactor = 2;
            g.p_bNoNegative = noNegative;
        });
        threadSrand(7);
        bool negativeS = false;
        for (int i = 0; i < 300; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const auto& sig = q->getSignature();
            EXPECT_EQ(sig[1], 1000);
            EXPECT_TRUE(sig[2] >= 1 && sig[2] <= 3 && sig[4] >= 1 && sig[4] <= 3) << sig[2] << " " << sig[4];
            EXPECT_TRUE(std::abs(sig[3]) >= 1 && std::abs(sig[3]) <= 3 && std::abs(sig[5]) >= 1 && std::abs(sig[5]) <= 3);
            if (noNegative) {
                EXPECT_GT(sig[3], 0);
            }
            negativeS = negativeS || sig[5] < 0;
        }
        EXPECT_TRUE(negativeS);
    }
}

TEST(FactorByGroupingGenerator, OneVariableMultipliesOutToACubic)
{
    // (p·x² + q)(r·x + s) = pr·x³ + ps·x² + qr·x + qs.
    SetPtr<G> set = newTopicSet<G>();
    threadSrand(2);
    for (int i = 0; i < 200; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const auto& sig = q->getSignature();
        const MExpression& body = firstOf(q->bodyList());
        ASSERT_EQ(body.kind(), kExpressionSum);
        ASSERT_EQ(body.childCount(), 4) << body.toText().toQString().toStdString();
        const int expected[] = { sig[2] * sig[4], sig[2] * sig[5], sig[3] * sig[4], sig[3] * sig[5] };
        int seen = 0;
        for (int c = 0; c < 4; ++c) {
            const MTerm& term = body.child(c).term();
            const int degree = term.getDegree(false);
            ASSERT_TRUE(degree >= 0 && degree <= 3);
            int coefficient = 0;
            ASSERT_TRUE(term.getConstantFactors(false, false).getInteger(coefficient));
            EXPECT_EQ(coefficient, expected[3 - degree]) << body.toText().toQString().toStdString();
            seen |= 1 << degree;
        }
        EXPECT_EQ(seen, 15);
    }
}

TEST(FactorByGroupingGenerator, OrderToChangeKeepsTheFirstTwoTermsApart)
{
    // Terms a, b, c, d group as (a + b) + (c + d) with one binomial exactly
    // when a·d = b·c.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nComplexity = 2;
        g.p_nCommonFactor = 1;
        g.p_bCommonFactorVariable = 1;
    });
    threadSrand(9);
    for (int i = 0; i < 300; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const MExpression& body = firstOf(q->bodyList());
        ASSERT_EQ(body.kind(), kExpressionSum);
        ASSERT_EQ(body.childCount(), 4);
        const MExpression ad = times(body.child(0), body.child(3));
        const MExpression bc = times(body.child(1), body.child(2));
        EXPECT_FALSE(ad.isEquivalentTo(bc)) << body.toText().toQString().toStdString();
    }
}

TEST(FactorByGroupingGenerator, WrongChoicesKeepTheAnswersLetters)
{
    // Slips such as G(P + Q)(P + S) dropped a letter the answer and the
    // polynomial hold: (x + 6)(x + 1) beside (x - 6)(y + 1) (Medium 42 %,
    // Hard 53 % of questions).
    const auto letters = [](const QString& text) {
        QSet<QChar> found;
        for (const QChar c : text) {
            if (c.isLetter())
                found.insert(c);
        }
        return found;
    };
    for (const MTopicOptions& options : groupingFactorCases()) {
        int apart = 0;
        QString example;
        forEachTopicQuestion(groupingFactorTopic(), options, 41, 400, [&](const MExpQuestion& q) {
            const QSet<QChar> answer = letters(q.getChoiceText(q.getCorrectIndex()).toQString());
            for (int i = 0; i < shownChoiceCount(q); ++i) {
                if (letters(q.getChoiceText(i).toQString()) != answer) {
                    ++apart;
                    example = describeChoices(q);
                    break;
                }
            }
        }, true);
        EXPECT_LE(apart, 2) << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(FactorByGroupingGenerator, AChoiceRepeatsAnotherOnlyByItsValue)
{
    // The expression hash sets the letters aside: it took the letters
    // exchanged between the factors, and the leading coefficients exchanged
    // where the letters' slip gave the same numbers, for repeats, and
    // dropped them as choices.
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        { "(2a - 3)(3b - 8)", "(2b - 3)(3a - 8)", false },
        { "(8m + 5)(4n + 5)", "(4n + 5)(8m + 5)", true },
        { "(8m + 5)(4n + 5)", "(8n + 5)(4m + 5)", false },
        { "6(8b - 5x)(3w - 8f)", "6(8w - 5x)(3b - 8f)", false },
        { "2(x + 3)(y - 1)", "(2x + 6)(y - 1)", true },
        { "(x + n)(y + 1)", "(x + n)(y + n)", false },
    };
    for (const Case& c : cases) {
        const MExpression a(c.a);
        const MExpression b(c.b);
        EXPECT_EQ(G::sameProduct(a, b), c.same) << c.a << " beside " << c.b;
        EXPECT_EQ(G::sameProduct(b, a), c.same) << c.b << " beside " << c.a;
    }
}

TEST(FactorByGroupingGenerator, TheAnswersSignsAndCountOfNumbersAreShared)
{
    // (2a - 3)(3b - 8) stood alone without a plus among its sign slips (up to
    // 9 % of the questions; 2.3 % still with two letters in an order to
    // change, where every slip that kept the signs stood apart),
    // 8(2u + 5v)(7v + 8) alone in its count of numbers, (p^2 + 1)^2 struck
    // out as the one square (4 to 7 %), and with numbers up to 3 the slip
    // (x + n)(y + n) beside (x + n)(y + 1) the one choice without a number
    // (3.7 %), where slips of other values had been dropped as repeats.
    expectNoCuesInLooks(groupingFactorTopic(), groupingFactorCases(),
                        { QStringLiteral("a minus between terms"), QStringLiteral("a plus between terms"),
                          QStringLiteral("the count of numbers") },
                        5, 300);
}

}  // namespace mfactorbygroupinggenerator_test
