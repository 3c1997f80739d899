// "Multi-step equations": the side builders, the topic kit on every preset
// and on each side, distribution level and the identity option, the stored
// form, the answers and wrong choices, and the dialog.

#include "equationstopics.h"
#include "choicerules.h"
#include "lookcues.h"

#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/mmultistepbuilders.h"
#include "topics/equations/mmultistepequationsgenerator.h"
#include "topics/equations/mmultistepequationsoptions.h"

#include "ui_mmultistepequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QRadioButton>

#include <cmath>
#include <memory>

namespace mmultistepequations_test {

namespace {

using G = MMultiStepEquationsGenerator;

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(MultiStepEquationsKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : multiStepCases())
        expectSweepPasses(multiStepTopic(), options, 200);
}

TEST(MultiStepEquationsKit, PresetsSweepAThousandQuestions)
{
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(multiStepTopic(), options, 1000);
}

TEST(MultiStepEquationsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : multiStepCases())
        expectOptionsRoundTrip(multiStepTopic(), options);
}

TEST(MultiStepEquationsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(multiStepTopic());
}

TEST(MultiStepEquationsKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(multiStepTopic(), options, 50);
}

// --- the stored form ------------------------------------------------------------------------

TEST(MultiStepEquationsGenerator, DefaultsStoreTheNumberFormatLast)
{
    SetPtr<G> set = newTopicSet<G>();
    EXPECT_EQ(set->getDescription(), "Solving Multi-Step Equations");
    EXPECT_EQ(set->options()->windowTitle(), "Solving Multi-Step Equations");
    // A fresh set is compared with its full list of stored values in order; the last one is the
    // number format, 0 by default.
    EXPECT_EQ(topicRecord(*set), storedInts({ 1, 0, 5, 2, 1, 0, 1, 0 }));

    SetPtr<G> decimals = newTopicSet<G>([](G& g) { g.m_nNumberFormat = 2; });
    const QByteArray stored = storeWith([&](CArchive& ar) { decimals->Serialize(ar); });
    // The format is stored last, as a 32-bit number with its low byte first. The length 4 is
    // passed explicitly because the text would otherwise end at its first zero byte.
    EXPECT_EQ(stored.right(4), QByteArray("\x02\x00\x00\x00", 4));
    // A fresh set starts with format 0, so the 2 expected below can only have come from the
    // archive.
    SetPtr<G> loaded = newTopicSet<G>();
    loadWith(stored, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(loaded->m_nNumberFormat, 2);
    // Loading has to reach the dialog's copy as well as the generator's, or opening the options
    // would show the old format.
    EXPECT_EQ(loaded->options()->m_nNumberFormat, 2);
}

TEST(MultiStepEquationsGenerator, LargestNumberOfEachSizeIndex)
{
    // Entries 0 to 13 are the sizes in rising order. The 13 at the end is what an index past them
    // gives, and -1 gives the same.
    const int expected[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100, 13 };
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(G::largestNumberOfIndex(i), expected[i]) << i;
    EXPECT_EQ(G::largestNumberOfIndex(-1), 13);
}

// --- the builders and the answers ----------------------------------------------------------------

TEST(MultiStepBuilders, DistributeOnceOnOneSideKeepsTheNumberSideAboveTenTimesN)
{
    threadSrand(12);
    const MExpression x("x");
    for (int n : { 3, 8 }) {
        for (int i = 0; i < 300; ++i) {
            // Each call gets its own budget, so the attempts used up by one equation are not
            // charged to the next.
            MAttemptBudget budget;
            MExpression left;
            MExpression right;
            int signature[6] = {};
            ASSERT_TRUE(makeSidesDistributeOnce(x, n, kRandomInteger, false, false, left, right, signature, budget));
            double r = 0;
            // The right side must evaluate without a value for x, which holds only while the
            // variable is kept to the left.
            ASSERT_TRUE(right.evaluate(&r));
            // The bound is strict and applies to the whole part: for n = 3 a right side of 31
            // passes, while 30.9 is cut to 30 and fails.
            EXPECT_GT(std::fabs(std::trunc(r)), 10 * n) << n;
        }
    }
}

TEST(MultiStepBuilders, SpecialPairsOnBothSidesCarryTheirHashes)
{
    threadSrand(31);
    const MExpression x("x");
    int identities = 0;
    int none = 0;
    for (int i = 0; i < 60; ++i) {
        MAttemptBudget budget;
        MExpression left;
        MExpression right;
        int signature[6] = {};
        ASSERT_TRUE(makeSidesIdentityOrNoSolution(x, 8, kRandomInteger, true, left, right, signature, budget));
        // A special pair uses only the first two places of the signature for its sides; the other
        // four carry the mark.
        for (int s = 2; s < 6; ++s)
            EXPECT_EQ(signature[s], kSpecialPairMark);
        // The two sides are stored in ascending order, so a pair with its sides exchanged keeps
        // the same signature.
        EXPECT_LE(signature[0], signature[1]);
        MSolutionSet set;
        // Solving the finished equation tests what the builder really wrote, independently of
        // which of the two forms it meant to make.
        ASSERT_TRUE(MEquation(left, right).solve(set, nullptr, 1));
        identities += set.kind() == kSolutionAllReals;
        none += set.isEmpty();
    }
    EXPECT_GT(identities, 10);
    EXPECT_GT(none, 10);
    // Together with the two counts above, this shows that both forms occur and that no pair has an
    // ordinary solution.
    EXPECT_EQ(identities + none, 60);
}

TEST(MultiStepBuilders, IdentitiesWithoutDistributingAreNeverWrittenAlike)
{
    threadSrand(2);
    const MExpression x("x");
    int special = 0;
    for (int i = 0; i < 1500; ++i) {
        MAttemptBudget budget;
        MExpression left;
        MExpression right;
        int signature[6] = {};
        ASSERT_TRUE(makeSidesNoDistribution(x, 8, kRandomInteger, true, true, left, right, signature, budget));
        MSolutionSet set;
        ASSERT_TRUE(MEquation(left, right).solve(set, nullptr, 1));
        if (set.kind() == kSolutionAllReals) {
            // An identity such as 2x + 3 = 2x + 3 would give its answer away at a glance, so the
            // two sides must differ in form though they are equal in value.
            EXPECT_FALSE(left.isStructurallyEqual(right));
            ++special;
        } else if (set.isEmpty()) {
            ++special;
        }
    }
    // About a tenth of the calls.
    EXPECT_GT(special, 90);
    // Of 1500 calls a tenth is 150; the limits of 90 and 220 leave room for chance but catch a
    // rate that is halved or doubled.
    EXPECT_LT(special, 220);
}

TEST(MultiStepEquationsGenerator, SpecialAnswersAndTheirWrongChoices)
{
    // Multiple choice is switched on because the test also counts the special sets among the wrong
    // choices.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        g.m_nDistribute = 2;
        g.m_bBothSides = 1;
    });
    threadSrand(44);
    int allReals = 0;
    int noSolution = 0;
    int emptyWrong = 0;
    int allWrong = 0;
    for (int i = 0; i < 600; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        const auto& q = static_cast<const MExpQuestion&>(*made);
        ASSERT_FALSE(q.isRejected());
        const MSolutionSet* answer = answerSet(q);
        // The pointer is dereferenced right below, so a question without a solution set must end
        // the test here.
        ASSERT_NE(answer, nullptr);
        if (answer->kind() == kSolutionAllReals) {
            ++allReals;
        }
        if (answer->isEmpty()) {
            ++noSolution;
            EXPECT_TRUE(q.getChoiceText(q.getCorrectIndex()).toQString().contains(QLatin1String("No solution.")));
        }
        for (int c = 0; c < q.getNumChoices(); ++c) {
            if (c == q.getCorrectIndex())
                continue;
            // The cast is unchecked: it relies on the first element of every choice holding a
            // solution set, wrong choices included.
            const auto* wrong = static_cast<const MSolutionSet*>(q.choiceAt(c).at(0)->getObject());
            // Counted by choice and not by question, so a special set offered twice in one
            // question would raise the total above the number of answers.
            emptyWrong += wrong->isEmpty();
            allWrong += wrong->kind() == kSolutionAllReals;
        }
    }
    EXPECT_GT(allReals, 5);
    EXPECT_GT(noSolution, 5);
    // Each special set stands beside the other as its answer, and beside
    // no value: as a wrong choice it is never more common than as an answer.
    EXPECT_EQ(emptyWrong, allReals);
    EXPECT_EQ(allWrong, noSolution);
}

TEST(MultiStepEquationsGenerator, NoChoiceStandsApartByItsSignOrASpecialSet)
{
    // The empty set and all real numbers stood among the wrong choices of
    // 36 % of the questions on the presets that never answer with them, and
    // the answer was the only value of its sign among random values in 12 to
    // 15 % on every preset.
    expectNoCuesInLooks(multiStepTopic(), topicPresets(),
                        { QStringLiteral("a leading sign"), QStringLiteral("digits"),
                          QStringLiteral("the count of numbers"), QStringLiteral("words") },
                        5, 300, 0.02, [](const MExpQuestion& q) {
                            const MSolutionSet* answer = answerSet(q);
                            // The pointer is tested first, so a question without a solution set
                            // counts as an ordinary one.
                            return answer && (answer->isEmpty() || answer->kind() == kSolutionAllReals);
                        });
}

// --- the dialog -----------------------------------------------------------------------------------

TEST(MultiStepEquationsOptions, BothSidesGreysOutTheSideButtonsAndPresetsSetTheirFields)
{
    // The side is set to 1 so that the check after ticking both sides can show that the choice is
    // kept while its buttons are grey.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nVariableSide = 1; });
    MMultiStepEquationsOptions& dialog = *set->options();
    Ui::MMultiStepEquationsOptions& ui = *dialog.form();
    // The form is filled from the fields before optionsChanged() is called, so that the call works
    // on the set's own values.
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_TRUE(ui.IDC_LEFT->isEnabled());
    ui.IDC_BOTHSIDES->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(ui.IDC_LEFT->isEnabled());
    EXPECT_FALSE(ui.IDC_RIGHT->isEnabled());
    EXPECT_FALSE(ui.IDC_EITHER->isEnabled());
    EXPECT_EQ(dialog.m_nVariableSide, 1);
    // The label shows the largest number of the size index, not the index itself: the default 5
    // stands for 8, and 13, set below, for 100.
    EXPECT_EQ(ui.rangeLabel->text(), QStringLiteral("\u00b18"));
    ui.numRange->setValue(13);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QStringLiteral("\u00b1100"));

    struct Case
    {
        // A pointer to a member function lets one loop call the three presets on the same dialog.
        void (MMultiStepEquationsOptions::*preset)();
        qint32 size, format, side, distribute, both, identities;
    };
    // The dialog is not reset between presets, so each must write all six fields itself: Easy has
    // to turn the side of 1 left from above into 2, and Medium has to switch on what Easy switched
    // off.
    for (const Case& c : { Case{ &MMultiStepEquationsOptions::setEasyOptions, 3, 0, 2, 0, 0, 0 },
                           Case{ &MMultiStepEquationsOptions::setMediumOptions, 5, 0, 2, 1, 1, 1 },
                           Case{ &MMultiStepEquationsOptions::setHardOptions, 8, 0, 2, 2, 1, 1 } }) {
        (dialog.*c.preset)();
        EXPECT_EQ(dialog.m_nNumberSize, c.size);
        EXPECT_EQ(dialog.m_nNumberFormat, c.format);
        EXPECT_EQ(dialog.m_nVariableSide, c.side);
        EXPECT_EQ(dialog.m_nDistribute, c.distribute);
        EXPECT_EQ(dialog.m_bBothSides, c.both);
        EXPECT_EQ(dialog.m_bIdentityNoSolution, c.identities);
    }
}

TEST(MultiStepEquationsGenerator, AnAnswerThatDoesNotHoldIsCaught)
{
    // Large fractions have made the engine answer "No solution." for an equation with one.
    const MEquation equation("953/82 k + 30/49 + -87/43 = -594392616/12353341 + 3249/88 k");
    // The coefficients of k differ, 953/82 being about 11.6 and 3249/88 about 36.9, so the
    // equation has exactly one solution. Both the empty set and all real numbers must be refused.
    MSolutionSet none;
    EXPECT_FALSE(answerHolds(equation, none, true)) << equation.toText().constData();
    MSolutionSet all;
    all.setKind(kSolutionAllReals);
    EXPECT_FALSE(answerHolds(equation, all, true));
    const MEquation simple("2x + 1 = 7");
    MSolutionSet three;
    three.addSolution(MExpression(3));
    // 2 · 3 + 1 is 7, so 3 holds; 2 · 2 + 1 is 5, so 2 does not.
    EXPECT_TRUE(answerHolds(simple, three, true));
    MSolutionSet two;
    two.addSolution(MExpression(2));
    EXPECT_FALSE(answerHolds(simple, two, true));
    // A new MSolutionSet is empty and so claims that there is no solution, which is wrong for an
    // equation that 3 solves.
    EXPECT_FALSE(answerHolds(simple, MSolutionSet(), true));
}

TEST(MultiStepEquationsGenerator, OneEquationIsOneQuestionAndSpecialAnswersHaveCompany)
{
    // Two draws wrote "3 (3x + 3) = 36" twice, or in x and in p, under two
    // signatures; "No solution" stood alone among numbers; decimal answers
    // among wrong ones of other places.
    using M = MMultiStepEquationsGenerator;
    // The first case uses size index 0, with numbers up to 3, where equal equations are likeliest
    // to be drawn twice. The second brings in the special answers and the third the decimals.
    const std::function<void(M&)> cases[] = {
        [](M& g) { g.m_nNumberSize = 0; },
        [](M& g) {
            g.m_nDistribute = 2;
            g.m_bBothSides = 1;
            g.m_bIdentityNoSolution = 1;
        },
        [](M& g) { g.m_nNumberFormat = 2; },
    };
    for (const auto& options : cases) {
        SetPtr<M> set = newTopicSet<M>([&](M& g) {
            // The case's own settings go in first and multiple choice is added to each, since the
            // form of the choices can be compared only when there are some.
            options(g);
            g.m_bMultipleChoice = 1;
        });
        const QStringList faults = choiceFormAndTwinFaults(*set, 43, 200);
        // value(0) gives an empty string when the list has no entries, so the message can be built
        // without testing the list first.
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << ": " << faults.value(0).toStdString();
    }
}

}  // namespace mmultistepequations_test
