// "Quadratic expressions": the topic kit for every preset and option case,
// the stored form (p_bCanBeBinomial before p_bTwoVariables), the range
// label, and the factors it draws.

#include "factoringtopics.h"
#include "choicelooks.h"
#include "topicclasssets.h"

#include "topics/factoring/mfactorgenerator.h"
#include "topics/factoring/mfactoroptions.h"

#include "ui_mfactoroptions.h"

#include "printedtext.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QHash>
#include <QLabel>
#include <QSlider>

#include <memory>

namespace mfactorgenerator_test {

namespace {

using G = MFactorGenerator;

// The printed body with its letters renamed a, b, ... in order of first use,
// so that two bodies that differ only in their letters read alike.
QString bodyUpToLetters(const MExpQuestion& q)
{
    MMathList body = q.bodyList();
    const QString text = printedText(body).simplified();
    QHash<QChar, QChar> names;
    QString renamed;
    for (QChar c : text) {
        if (c.isLetter()) {
            if (!names.contains(c))
                names.insert(c, QChar('a' + names.size()));
            c = names.value(c);
        }
        renamed += c;
    }
    return renamed;
}

} // namespace

TEST(FactorQuadraticKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = quadraticFactorTopic();
    for (const MTopicOptions& options : quadraticFactorCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(FactorQuadraticKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = quadraticFactorTopic();
    for (const MTopicOptions& options : quadraticFactorCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(FactorQuadraticKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(quadraticFactorTopic());
}

TEST(FactorQuadraticKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = quadraticFactorTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(FactorQuadraticKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Monic, constants up to 5 and no common factor: at most 100 signatures.
    expectExhaustionReported(quadraticFactorTopic(), topicCase<G>("monic up to 5", [](G& g) {
                                 g.p_nNumberSize = 0;
                                 g.p_nCommonFactor = 0;
                                 g.p_nComplexity = 0;
                                 g.p_bCanBeBinomial = 0;
                                 g.p_bCanBeUnfactorable = 0;
                             }),
                             150);
}

TEST(FactorQuadraticGenerator, StoresTheBinomialFlagBeforeTwoVariables)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nNumberSize = 5;
        g.p_nCommonFactor = 2;
        g.p_bIncludeDiffSquares = 0;
        g.p_bIncludePerfectSquares = 1;
        g.p_bLeadCoefNeg = 1;
        g.p_nComplexity = 2;
        g.p_bTwoVariables = 1;
        g.p_bCanBeBinomial = 0;
        g.p_bCanBeUnfactorable = 1;
    });
    const QByteArray expected = storedInts({ 1, 1, 5, 2, 0, 1, 1, 2, 0, 1, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    SetPtr<G> future = newTopicSet<G>();
    const qint32 zeros[10] = {};
    expectFutureVersionRefused(*future, storedSet(*future, storedInts({ 1 }) + storedInts(zeros)), *future, 2);
    EXPECT_EQ(future->p_nCommonFactor, 1);
    EXPECT_EQ(future->p_bCanBeBinomial, 1);
}

TEST(FactorQuadraticGenerator, EveryQuestionPrintsItsInstruction)
{
    SetPtr<G> set = newTopicSet<G>();
    threadSrand(8);
    for (int type : { kQuestionFreeResponse, kQuestionMultipleChoice }) {
        set->setQuestionType(type);
        std::unique_ptr<MQuestion> q(set->makeQuestion());
        EXPECT_EQ(q->getInstructionText(), "Factor completely:  ");
        // The number label carries it only when it is shown.
        EXPECT_TRUE(q->getShowInstruction());
    }
}

TEST(FactorQuadraticGenerator, RangeLabelShowsPlusMinusTheLargestNumber)
{
    const int expected[][2] = { { 0, 5 }, { 1, 7 }, { 2, 10 }, { 3, 12 }, { 4, 14 }, { 5, 16 }, { 6, 20 }, { 7, 50 }, { 8, 10 } };
    for (const auto& row : expected)
        EXPECT_EQ(G::largestNumberOfIndex(row[0]), row[1]) << row[0];
    SetPtr<G> set = newTopicSet<G>();
    MFactorOptions& dialog = *set->options();
    dialog.updateData(false);
    for (int position : { 0, 7 }) {
        dialog.form()->numRange->setValue(position);
        dialog.optionsChanged();
        EXPECT_EQ(dialog.form()->rangeLabel->text(), position ? QStringLiteral("(\u00b150)") : QStringLiteral("(\u00b15)"));
    }
}

TEST(FactorQuadraticGenerator, DrawnFactorsFollowTheComplexityAndCommonFactor)
{
    // Composite with L = 5 is always 4; "always" with L = 5 gives k of 2 or 3,
    // negated with a negative lead; every binomial is free of an inner factor.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumberSize = 0;
        g.p_nComplexity = 2;
        g.p_nCommonFactor = 2;
        g.p_bLeadCoefNeg = 1;
    });
    threadSrand(5);
    bool negative = false;
    for (int i = 0; i < 500; ++i) {
        G::Factors f;
        ASSERT_TRUE(G::drawFactors(*set->options(), f));
        EXPECT_EQ(f.p * f.r, 4);
        EXPECT_TRUE(std::abs(f.k) == 2 || std::abs(f.k) == 3) << f.k;
        EXPECT_EQ(gcd(f.p, f.q), 1);
        EXPECT_TRUE(f.s == 0 || gcd(f.r, f.s) == 1);
        negative = negative || f.k < 0;
    }
    EXPECT_TRUE(negative);
}

TEST(FactorQuadraticGenerator, TwinsInFactorOrderOrLetterShareOneSignature)
{
    // (x + 6)(x + 1) beside (x + 1)(x + 6), and 3m² - 9m - 54 beside
    // 3k² - 9k - 54: one question for a student, so one signature.
    registerAlgebra1Topics();
    for (const MTopicOptions& options : quadraticFactorCases()) {
        MTopicSetPtr set = newTopicSet("MFactorGenerator", options);
        ASSERT_TRUE(set);
        QHash<QString, MQuestionSignature> seen;
        int twins = 0;
        threadSrand(17);
        for (int i = 0; i < 4000; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            const auto* q = static_cast<const MExpQuestion*>(made.get());
            if (q->isRejected())
                continue;
            const QString body = bodyUpToLetters(*q);
            const auto found = seen.constFind(body);
            if (found == seen.constEnd()) {
                seen.insert(body, q->getSignature());
                continue;
            }
            ++twins;
            EXPECT_EQ(found.value(), q->getSignature()) << options.name.toStdString() << ": " << body.toStdString();
        }
        // Sizes up to 50 seldom repeat a body; the smaller ones always do.
        if (!options.name.contains("50")) {
            EXPECT_GT(twins, 0) << options.name.toStdString();
        }
    }
}

TEST(FactorQuadraticGenerator, OnlyNotFactorableStandsAloneInItsForm)
{
    // The allowance of the sweep holds for the worded answer alone: every
    // factorization has a wrong choice of its form beside it.
    for (const MTopicOptions& options : quadraticFactorCases())
        EXPECT_EQ(giveawayBesideNotFactorable(quadraticFactorTopic(), options, 29, 120), QString()) << options.name.toStdString();
}

TEST(FactorQuadraticGenerator, WrongChoicesShareTheAnswersLooks)
{
    // "Not factorable" stood beside factorizations on the defaults and Easy,
    // where no trinomial is unfactorable (28 % of questions); (x - 3)(x - 5)
    // was the only choice without a plus among slips that each change a
    // constant's sign (12 % on the defaults); and "Not factorable" stood
    // alone without a plus or a minus among factorizations with both
    // (Hard 5 %).
    const QList<int> looks{ kLookWords, kLookLeadingSign, kLookPlusBetweenTerms, kLookMinusBetweenTerms };
    for (const MTopicOptions& options : quadraticFactorCases()) {
        const MLooksApart apart = looksApart(quadraticFactorTopic(), options, looks, 37, 400, 8);
        EXPECT_TRUE(apart.wrongOnly.isEmpty()) << options.name.toStdString() << ": "
                                               << apart.wrongOnly.join(QStringLiteral("; ")).toStdString();
        EXPECT_LE(apart.answerAlone, 4) << options.name.toStdString() << ": " << apart.example.toStdString();
    }
}

}  // namespace mfactorgenerator_test
