// "Adding and subtracting rational numbers": the topic kit for every preset
// and option case, the stored form, the signatures, the positive-only rule
// and the dialog's exclusive boxes and label.

#include "beginningalgebratopics.h"

#include "topics/beginning-algebra/maddrationalgenerator.h"
#include "topics/beginning-algebra/maddrationaloptions.h"

#include "ui_maddrationaloptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <cstring>
#include <memory>

namespace maddrationalgenerator_test {

namespace {

using G = MAddRationalGenerator;

} // namespace

TEST(AddRationalKit, EveryPresetAndCasePassesTheKitAlsoOnThreadsWithBothPositiveOptions)
{
    // The extra case sets both positive options, which the dialog never leaves checked together.
    // It runs on the worker threads after the presets, so the conflict is also settled while
    // several threads make questions.
    expectKitChecks(addRationalTopic(), addRationalCases(),
                    beginningAlgebraKitChecks({ topicCase<G>("both positive options", [](G& g) {
                        g.m_bAllPositive = 1;
                        g.m_bAvoidAllPositive = 1;
                    }) }));
}

TEST(AddRationalGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MAddRationalGenerator");
    ASSERT_NE(record, nullptr);
    // The class record creates a plain object, so the result is cast to a generator first and to
    // this topic next. A wrong class gives null and stops the test before anything is read from
    // it.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getDirections(), "Add or subtract...which one?");
    EXPECT_EQ(set->getDescription(), "Adding and Subtracting Rational Numbers");
    EXPECT_EQ(set->options()->windowTitle(), "Adding and Subtracting Rational Numbers");
    // The fields are compared as one block of nine 32-bit integers, so the order of their
    // declaration counts as well as their values. A field added or moved in MAddRationalFields
    // changes this block.
    const qint32 expected[] = { 0, 1, 0, 2, 1, 0, 1, 0, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MAddRationalFields*>(set->options()), expected, sizeof(expected)), 0);
    const int largest[] = { 5, 8, 12, 16, 25, 50, 100, 500, 1000, 13, 13 };
    // Indexes 0 to 8 have entries of their own. 9 and -1 lie just outside on either side and must
    // both give 13, a number that no valid index gives.
    const int index[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1 };
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(G::largestNumberOfIndex(index[i]), largest[i]) << index[i];
}

// The dialog's directions follow the options it shows (what its samples
// are made from), while the set keeps its own until the teacher confirms.
TEST(AddRationalGenerator, TheDialogShowsTheDirectionsOfItsOwnOptions)
{
    SetPtr<G> set = newTopicSet<G>();
    // Taken before the dialog's options are changed, so each round can show that the set's own
    // directions have not moved.
    const CString own = set->getDirections();
    const struct {
        qint32 operations;
        const char* directions;
    } cases[] = { { 0, "Find each sum." }, { 1, "Find each difference." }, { 2, "Evaluate each expression." } };
    for (const auto& c : cases) {
        set->options()->m_nOperations = c.operations;
        EXPECT_EQ(set->getDialogDirections(), c.directions) << c.operations;
        EXPECT_EQ(set->getDirections(), own) << c.operations;
        // The sample is made from the dialog's options and carries its own texts, which is how it
        // can show other directions than the set does.
        std::unique_ptr<MQuestion> sample(set->makeValidQuestion());
        ASSERT_NE(sample, nullptr);
        ASSERT_NE(sample->setTexts(), nullptr);
        EXPECT_EQ(sample->setTexts()->directions, c.directions);
    }
    // Confirming copies the dialog's options into the set, here operations 2 from the last round.
    // The directions are read only after a question has been accepted, because the set takes its
    // texts from that question.
    set->dialogToSettings();
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDirections(), "Evaluate each expression.");
}

// Version one holds eight integers and version two adds the positive-only flag after them. Loading
// the older form must therefore supply the ninth value itself.
TEST(AddRationalGenerator, VersionOneLoadsWithAllPositiveOffAndStoresAsVersionTwo)
{
    SetPtr<G> old = newTopicSet<G>();
    const qint32 eight[] = { 1, 4, 2, 0, 0, 2, 0, 1 };
    const QByteArray bytes = storedSet(*old, storedInts({ 1 }) + storedInts(eight));
    // The flag starts at 1 so that the load has something to clear. Starting from 0, a load that
    // left the field untouched would pass as well.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bAllPositive = 1; });
    loadWith(bytes, [&](CArchive& ar) { set->Serialize(ar); });
    // The size of the array limits the comparison to the first eight fields; the ninth is checked
    // separately below.
    EXPECT_EQ(std::memcmp(static_cast<const MAddRationalFields*>(set.get()), eight, sizeof(eight)), 0);
    EXPECT_EQ(set->m_bAllPositive, 0);
    EXPECT_EQ(set->options()->m_bAllPositive, 0);
    // The version number comes first, then the eight loaded values in their old order, then the
    // cleared flag: ten integers in all.
    const QByteArray expected = storedInts({ 2 }) + storedInts(eight) + storedInts({ 0 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    SetPtr<G> fresh = newTopicSet<G>();
    // Version 3 is one past the newest that can be read, the nearest number that must be refused.
    expectFutureVersionRefused(*old, bytes, *fresh, 3);
}

TEST(AddRationalGenerator, SignaturesRecordTheNumbersAndSteps)
{
    // Two-number differences without negatives keep the signature simple: the first number in
    // entry 1, the second in entry 3, each times 100.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nOperations = 1;
        g.m_nNumberSize = 2;
        g.m_bAllPositive = 1;
    });
    // The fixed seed makes the 3000 questions the same on each run, so the two pairs looked for
    // below are either found always or never.
    threadSrand(21);
    bool seen73 = false;
    bool seen75 = false;
    for (int i = 0; i < 3000; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        EXPECT_EQ(s[0], 104);
        EXPECT_EQ(s[2], 20);
        EXPECT_EQ(s[4] % 100, 0);
        double answer = 0;
        ASSERT_TRUE(static_cast<const MExpression*>(q->choiceAt(q->getCorrectIndex()).at(0)->getObject())->evaluate(&answer));
        // For 7 - 3 the entries are 700 and 300, and the answer 4 times 100 is their difference.
        // Whole numbers of this size are exact in a double, so the comparison needs no tolerance.
        EXPECT_EQ(answer * 100, s[1] - s[3]);
        EXPECT_GE(answer, 0);
        // Entry 0 is left out because it has been checked already. The rest is compared as a
        // whole, so unused entries must be 0.
        const std::vector<int> values(s.begin() + 1, s.end());
        // 7 - 3 and 7 - 5 share their first number, so finding both shows that the signature tells
        // questions apart by the second.
        seen73 = seen73 || values == std::vector<int>({ 700, 20, 300, 0, 0, 0 });
        seen75 = seen75 || values == std::vector<int>({ 700, 20, 500, 0, 0, 0 });
    }
    EXPECT_TRUE(seen73);
    EXPECT_TRUE(seen75);
    // The set takes the texts with the question it accepts.
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDirections(), "Find each difference.");
}

TEST(AddRationalGenerator, SubtractionsPrintTheNumberAloneAndNegativesInParentheses)
{
    for (int paren = 0; paren < 2; ++paren) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = 2;
            g.m_bNegInParen = paren;
        });
        // Both rounds start from the same seed, so the setting for parentheses is the only thing
        // that differs at the start.
        threadSrand(12);
        bool sawBracketedNegative = false;
        for (int i = 0; i < 300; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_FALSE(q->isRejected());
            EXPECT_EQ(printedFormProblem(*q), QString()) << paren;
            const auto& body = *static_cast<const MExpression*>(q->bodyList().at(0)->getObject());
            // find gives a negative result when the text is absent. The flag stays set once a
            // bracketed negative has been seen.
            sawBracketedNegative = sawBracketedNegative || body.getMarkup(1).find("(-") >= 0;
        }
        // This is strict one way only: without the option no body may show "(-", while with it one
        // body among the 300 is enough.
        EXPECT_EQ(sawBracketedNegative, paren == 1);
    }
}

// Positive numbers alone do not keep a chain of subtractions from going below zero. 9 - 4 - 6
// passes the first step with 5 and then ends at -1, so the partial and the final difference are
// both checked.
TEST(AddRationalGenerator, AllPositiveSubtractionsOfThreeStayAtOrAboveZero)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nOperations = 1;
        g.m_nComplexity = 1;
        g.m_bAllPositive = 1;
        g.m_bMultipleChoice = 1;
    });
    threadSrand(8);
    for (int i = 0; i < 1000; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        EXPECT_GE(s[1] - s[3], 0);
        EXPECT_GE(s[1] - s[3] - s[5], 0);
        // The rule covers the wrong choices too, since a negative one could be ruled out without
        // working.
        for (int c = 0; c < q->getNumChoices(); ++c) {
            double v = 0;
            ASSERT_TRUE(static_cast<const MExpression*>(q->choiceAt(c).at(0)->getObject())->evaluate(&v));
            EXPECT_GE(v, 0);
        }
    }
}

TEST(AddRationalOptions, PositiveOnlyAndAvoidingExcludeEachOtherAndTheLabelShowsTheLargest)
{
    SetPtr<G> set = newTopicSet<G>();
    MAddRationalOptions& dialog = *set->options();
    Ui::MAddRationalOptions& ui = *dialog.form();
    // Passing false writes the dialog's fields into its controls; without it the boxes would not
    // show the options yet.
    dialog.updateData(false);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("(\u00b15)"));
    ASSERT_TRUE(ui.IDC_AVOIDADDPOS->isChecked());
    // click() acts as the user would and so runs the dialog's handlers. Each click must clear the
    // other box and also its field, without a further exchange of data.
    ui.IDC_ALLPOSITIVE->click();
    EXPECT_TRUE(ui.IDC_ALLPOSITIVE->isChecked());
    EXPECT_FALSE(ui.IDC_AVOIDADDPOS->isChecked());
    EXPECT_EQ(dialog.m_bAvoidAllPositive, 0);
    ui.IDC_AVOIDADDPOS->click();
    EXPECT_TRUE(ui.IDC_AVOIDADDPOS->isChecked());
    EXPECT_FALSE(ui.IDC_ALLPOSITIVE->isChecked());
    EXPECT_EQ(dialog.m_bAllPositive, 0);
    ui.numRange->setValue(3);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b116"));
    // The presets leave the question type and positive-only alone.
    dialog.m_bMultipleChoice = 1;
    dialog.m_bAllPositive = 1;
    // The two fields are written to the controls before the preset is chosen, so that controls and
    // fields agree when the handler runs.
    dialog.updateData(false);
    dialog.onHardClicked();
    // The first and last entries are the question type and positive-only, both set to 1 above. The
    // others come from the preset, which also replaces the slider's value of 3.
    const qint32 hard[] = { 1, 6, 0, 2, 1, 2, 1, 0, 1 };
    EXPECT_EQ(std::memcmp(static_cast<const MAddRationalFields*>(&dialog), hard, sizeof(hard)), 0);
}

// With no third argument the limit is 0, so a single answer standing alone in its printed form
// fails the test.
TEST(AddRationalChoices, TheAnswerHasAWrongChoiceOfItsForm)
{
    // Decimal sums once answered with two places among wrong choices of one.
    expectAnswersShareTheirForm(addRationalTopic(), addRationalCases());
}

TEST(AddRationalChoices, TheAnswerSharesItsSign)
{
    // A positive sum once stood among three negative wrong choices.
    expectLooksWithoutCues(addRationalTopic(), topicPresets(), { "a leading sign" }, 1000);
}

}  // namespace maddrationalgenerator_test
