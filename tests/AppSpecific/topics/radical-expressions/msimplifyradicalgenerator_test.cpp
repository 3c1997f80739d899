// "Simplifying single radicals": the topic kit for every preset and option
// case, the registration, the stored record, the dialog's rules and the
// questions of the smallest sizes.

#include "radicalexpressionstopics.h"
#include "choicelooks.h"
#include "loneanswerform.h"
#include "lookcues.h"

#include "topics/radical-expressions/msimplifyradicalgenerator.h"
#include "topics/radical-expressions/msimplifyradicaloptions.h"
#include "topicsupport/choiceforms.h"

#include "ui_msimplifyradicaloptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/questionbuilders.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>

#include <memory>

namespace msimplifyradicalgenerator_test {

namespace {

using G = MSimplifyRadicalGenerator;

std::unique_ptr<MExpQuestion> question(G& set)
{
    return makeOneQuestion(set);
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(SimplifyRadicalKit, EveryPresetAndCaseSweepsCleanly)
{
    // The visitor feeds the swept questions into the shared radicalCaseCounts(), the store that
    // expectNoAbsoluteValues() and expectFewCuesInLooks() read through of().
    const MTopicKitTopic topic = simplifyRadicalTopic();
    for (const MTopicOptions& options : simplifyRadicalCases()) {
        const MTopicSweep sweep = sweepTopic(topic, options, 1000, 20, 1, radicalCaseCounts().visitor(topic));
        // Without this floor a sweep that made hardly any questions would have no problems to list
        // and would pass.
        EXPECT_GE(sweep.questions, 1000) << options.name.toStdString();
        // The check is on the whole list; mid(0, 10) only cuts the message to the first ten
        // problems.
        EXPECT_TRUE(sweep.problems.isEmpty())
            << options.name.toStdString() << ": " << sweep.problems.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    }
}

TEST(SimplifyRadicalKit, WithoutAbsoluteValuesNoChoiceHoldsOne)
{
    // The lambda picks the cases to skip because they may hold absolute values: Hard, which turns
    // them on, and names containing "absolute", such as "three variables with absolute values,
    // size 7". Renaming a case can therefore change whether it is checked.
    expectNoAbsoluteValues(simplifyRadicalTopic(), simplifyRadicalCases(), [](const QString& name) { return name.contains(QStringLiteral("absolute")) || name == QStringLiteral("Hard"); });
}

TEST(SimplifyRadicalKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : simplifyRadicalCases())
        expectOptionsRoundTrip(simplifyRadicalTopic(), options);
}

TEST(SimplifyRadicalKit, OutOfRangeValuesLoadAsDefaultsAndTheSizeAtItsLargest)
{
    expectOutOfRangeLoadsCleanly(simplifyRadicalTopic());
}

TEST(SimplifyRadicalKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets()) {
        // Easy allows 25 questions (k^2 f with k and f from 2 to 6).
        const bool easy = options.name == topicPreset(MTopicPreset::kEasy).name;
        // A set of 50 could not be filled from Easy's 25 different questions, while 20 leaves some
        // room for repeated draws.
        expectThreadedSet(simplifyRadicalTopic(), options, easy ? 20 : 50);
    }
}

TEST(SimplifyRadicalKit, SizeZeroWithoutCoefficientsOrVariablesIsExhausted)
{
    // At size 0 the largest number is 2, so the one radicand that can be built is 2 * 2 * 2 = 8.
    // With no coefficient or letter to vary it, there is no second question to fill a set with.
    expectExhaustionReported(simplifyRadicalTopic(), topicCase<G>("size 0, plain", [](G& g) {
                                 g.numberSize = 0;
                                 g.numVariables = 0;
                             }),
                             10);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(SimplifyRadicalGenerator, IsMadeByClassNameWithItsTexts)
{
    // Registration has to come first, because the next call finds the class by its name.
    registerAlgebra1Topics();
    expectMadeByName("MSimplifyRadicalGenerator", "Simplify.", "Simplifying Radicals", "Simplifying Radicals", 680);
}

TEST(SimplifyRadicalGenerator, StoresVersionOneAndTheSixFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numVariables = 2;
        g.numberSize = 9;
        g.haveCoefficients = 1;
        g.includeUnsimplified = 0;
        g.useAbsoluteValues = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // The leading 1 is the version. The rest are the fields in stored order: question type 1,
        // variables 2, size 9, coefficients 1, unsimplified 0, absolute values 1. Changing this
        // order changes the fingerprint and the layout of stored sets.
        for (qint32 v : { 1, 1, 2, 9, 1, 0, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(SimplifyRadicalGenerator, LargestNumberOfEachSize)
{
    const int expected[] = { 2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100 };
    for (int size = 0; size < 11; ++size)
        EXPECT_EQ(G::largestNumber(size), expected[size]);
    // 13 is not in the table, so the fallback for a size outside 0 to 10 cannot be mistaken for
    // clamping, which would give 2 or 100.
    EXPECT_EQ(G::largestNumber(11), 13);
    EXPECT_EQ(G::largestNumber(-1), 13);
}

TEST(SimplifyRadicalGenerator, DirectionsAskForAbsoluteValuesOnlyWithVariables)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useAbsoluteValues = 1; });
    EXPECT_EQ(set->getDirections(), "Simplify.  Use absolute value signs when necessary.");
    // useAbsoluteValues stays 1 here, so the shorter directions must come from the missing
    // variables alone.
    set->numVariables = 0;
    set->settingsToDialog();
    EXPECT_EQ(set->getDirections(), "Simplify.");
}

// --- the dialog --------------------------------------------------------------------------------------

TEST(SimplifyRadicalOptions, LabelAndAbsoluteValueBoxFollowTheControls)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.numberSize = 8; });
    auto* dialog = set->options();
    Ui::MSimplifyRadicalOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    // Size 8 stands for 25 in the table of largest numbers, and the label shows it with the
    // plus-minus sign.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b125"));
    EXPECT_TRUE(ui.IDC_USEABS->isEnabled());
    // With no letters there is nothing to put between bars, so the box has to become disabled
    // although the other controls stay as they were.
    ui.IDC_ZERO->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(ui.IDC_USEABS->isEnabled());
    // No updateData() call comes between the click and this check, so the field has to follow the
    // radio button by way of optionsChanged().
    EXPECT_EQ(dialog->numVariables, 0);
}

TEST(SimplifyRadicalOptions, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    // The question type is set to 1 beforehand and expected to be 1 after each click below, which
    // shows that no preset touches it.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    struct Row
    {
        // The handlers belong to the base class, so a pointer to its member lets one loop click
        // all three buttons on the derived dialog.
        void (MQueryOptions::*click)();
        qint32 size, variables, coefficients, unsimplified, absolute;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 4, 0, 0, 0, 0 },
                         { &MQueryOptions::onMediumClicked, 6, 1, 1, 1, 0 },
                         { &MQueryOptions::onHardClicked, 6, 3, 1, 1, 1 } };
    // The rows run on one dialog without a reset, so each preset starts from the fields the one
    // before it left.
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MSimplifyRadicalFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.numVariables, row.variables);
        EXPECT_EQ(f.haveCoefficients, row.coefficients);
        EXPECT_EQ(f.includeUnsimplified, row.unsimplified);
        EXPECT_EQ(f.useAbsoluteValues, row.absolute);
        EXPECT_EQ(f.useMultipleChoice, 1);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(SimplifyRadicalGenerator, SizeZeroAsksTheRootOfEightWithFallbackWrongChoices)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.numberSize = 0;
        g.numVariables = 0;
        g.useMultipleChoice = 1;
    });
    // A fixed seed makes the draws, and so any failure, repeatable.
    threadSrand(3);
    QSet<QString> wrongs;
    for (int i = 0; i < 20; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        EXPECT_EQ(made->getInstructionText(), "Simplify: ");
        EXPECT_EQ(printedText(made->bodyList()), QStringLiteral("sqrt(8)"));
        const MExpression& answer = expressionIn(made->choiceAt(made->getCorrectIndex()));
        EXPECT_TRUE(answer.isEquivalentTo(MExpression("2sqrt(2)"))) << answer.toText().toQString().toStdString();
        // The signature holds 100000 times the radicand: 100000 * 8 = 800000, with nothing added
        // as there are no exponents.
        EXPECT_EQ(made->getSignature()[1], 800000);
        for (int c = 0; c < made->getNumChoices(); ++c) {
            if (c == made->getCorrectIndex())
                continue;
            // Only 30, with or without a coefficient, is left to draw.
            const MExpression& wrong = expressionIn(made->choiceAt(c));
            double value = 0;
            ASSERT_TRUE(wrong.evaluate(&value));
            // A wrong choice must be a whole multiple of sqrt(30): 2sqrt(30) gives k = 2, while
            // the answer's 2sqrt(2) would give about 0.516 and fail.
            const double k = value / std::sqrt(30.0);
            EXPECT_NEAR(k, std::round(k), 1e-9) << made->getChoiceText(c).toQString().toStdString();
            wrongs << made->getChoiceText(c).toQString();
        }
    }
    // Texts are gathered over all 20 questions, which ask the same thing, so this shows that the
    // wrong choices vary from one to the next.
    EXPECT_GT(wrongs.size(), 4);
}

TEST(SimplifyRadicalGenerator, CoefficientsAreNeverZeroOrOneAndCanBeMinusOne)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.numberSize = 0;
        g.numVariables = 0;
        g.haveCoefficients = 1;
    });
    threadSrand(5);
    QSet<int> coefficients;
    for (int i = 0; i < 200; ++i) {
        const auto made = question(*set);
        // This entry holds the coefficient times 1000, so the division is exact for negative
        // values too: -2000 / 1000 = -2.
        coefficients << made->getSignature()[2] / 1000;
    }
    // Size 0 limits the coefficients to -2 through 2, and 0 and 1 are left out. Comparing whole
    // sets fails on an extra value as well as on a missing one; 200 draws make a miss by chance
    // very unlikely.
    EXPECT_EQ(coefficients, QSet<int>({ -2, -1, 2 }));
}

TEST(SimplifyRadicalGenerator, SignaturesIgnoreLettersAndTheThirdExponent)
{
    // 100000 D + 10 (1000 e2) + 101 (1000 e1), in wrapping 32 bits.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.numVariables = 3; });
    threadSrand(9);
    for (int i = 0; i < 50; ++i) {
        const auto made = question(*set);
        const MExpression& body = expressionIn(made->bodyList());
        const qint32 s1 = made->getSignature()[1];
        // In C++ the remainder of a negative number is negative, so 100000 is added before the
        // second remainder: -250 becomes 99750. The terms 100000 D, 10000 e2 and 101000 e1 are all
        // multiples of 10, hence the final digit 0.
        EXPECT_EQ((s1 % 100000 + 100000) % 100000 % 10, 0) << body.toText().toQString().toStdString();
    }
}

TEST(SimplifyRadicalGenerator, LargeRadicandsWrapInsteadOfSharingOneSignature)
{
    // At N = 100 the radicands reach a million: clamped, every one above
    // 21474 would share one signature and a set would keep just one.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        // Size 10 stands for 100, so radicands go up to 100 * 100 * 100.
        g.numberSize = 10;
        g.numVariables = 0;
    });
    threadSrand(11);
    QSet<qint32> signatures;
    for (int i = 0; i < 100; ++i)
        signatures << question(*set)->getSignature()[1];
    // The limit is below 100 because the same radicand may be drawn more than once.
    EXPECT_GT(signatures.size(), 90);
}

TEST(SimplifyRadicalGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A perfect square simplified to the only choice without a root.
    for (const MTopicOptions& options : simplifyRadicalCases()) {
        QString lonely;
        const double share = loneAnswerFormShare(simplifyRadicalTopic(), options, 1000, &lonely);
        EXPECT_LE(share, kLoneAnswerFormLimit) << options.name.toStdString() << ": " << lonely.toStdString();
    }
}

TEST(SimplifyRadicalGenerator, AnAnswerWithoutBarsHasAWrongChoiceWithoutThem)
{
    // Hard answered -60xxzz·√(xy), the only choice without absolute-value
    // bars, beside choices with |z|, |y| and |x|.
    QString example;
    // Hard is the preset to test, since it is the one that turns absolute values on.
    EXPECT_EQ(kitAnswersAloneInLook(simplifyRadicalTopic(), topicPreset(MTopicPreset::kHard), 5, 300,
                                    choiceforms::printedLookName(choiceforms::kLookBars), &example),
              0)
        << example.toStdString();
}

TEST(SimplifyRadicalGenerator, WrongChoicesLookLikeTheAnswer)
{
    // A radical that cannot be simplified (√(30x)) stood alone without an
    // exponent and with fewer numbers among simplified radicals (3x²√(2x)),
    // and one whose letter's exponent was 0 alone without it (Medium: 11 %,
    // 8 % and 4 % of its questions).
    expectFewCuesInLooks(simplifyRadicalTopic(),
                         { QStringLiteral("exponents"), QStringLiteral("the count of numbers"),
                           QStringLiteral("each letter"), QStringLiteral("letters") });
}

}  // namespace msimplifyradicalgenerator_test
