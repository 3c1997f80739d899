// The systems word problems: the topic kit on every preset and scenario with
// each problem's numbers read back from its text and solved, the answer
// texts, the digit-reversal wrong answers, the dialog's rules, exhaustion
// and the stored form.

#include "systemstopics.h"
#include "lookcues.h"

#include "topics/systems/meqsystemwordsgenerator.h"
#include "topics/systems/meqsystemwordsoptions.h"

#include "ui_meqsystemwordsoptions.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <cmath>
#include <memory>

namespace meqsystemwords_test {

namespace {

using G = MEqSystemWordsGenerator;

} // namespace

TEST(EqSystemWordsKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = wordsTopic();
    for (const MTopicOptions& options : wordsCases())
        expectSweepPasses(topic, options, 1000);
}

// The numbers are taken from the problem's wording and solved again, so a text that disagrees with
// its stated answer shows up here.
TEST(EqSystemWordsKit, EveryScenarioReadsBackFromItsText)
{
    // Each scenario under each complexity that makes it, and with decimals.
    const MTopicKitTopic topic = wordsTopic();
    QList<MTopicOptions> cases;
    // Scenario numbers start at 1. Each one adds four cases, three complexities and one with
    // decimals, which makes 32 for the eight scenarios.
    for (int scenario = 1; scenario <= G::kScenarioCount; ++scenario) {
        for (qint32 complexity = 0; complexity < 3; ++complexity)
            cases << wordsScenarioCase(scenario, complexity);
        cases << wordsScenarioCase(scenario, 3, 1);
    }
    int checked = 0;
    QStringList problems;
    for (int i = 0; i < cases.size(); ++i) {
        // The added 1 makes up for the integer division: 2000 / 32 is 62, and 62 * 32 = 1984 would
        // fall short, while 63 * 32 = 2016 reaches the 2000 required below. Each case has its own
        // seed.
        forEachTopicQuestion(topic, cases.at(i), 20261216u + unsigned(i), 2000 / cases.size() + 1,
                             [&](const MExpQuestion& question) {
                                 ++checked;
                                 // A question that passes adds nothing to the list, so an empty
                                 // list at the end means that each one was read back correctly.
                                 problems << checkTopicQuestion(topic, question, 0);
                             });
    }
    EXPECT_GE(checked, 2000);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems, first: " << problems.value(0).toStdString();
}

// The last check asks scenario 8 for 100 problems. The 90 two-digit numbers less 11, 22 and so on
// up to 99 leave 81, so the set has to report that it ran out.
TEST(EqSystemWordsKit, OptionsRoundTripOutOfRangeThreadsAndExhaustion)
{
    const MTopicKitTopic topic = wordsTopic();
    for (const MTopicOptions& options : wordsCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
    // Two-digit numbers with different digits: 81 problems.
    expectExhaustionReported(topic, wordsScenarioCase(8, 1), 100);
}

TEST(EqSystemWordsGenerator, AnswerTextsJoinBareValuesWithAnd)
{
    SetPtr<G> set = newSystemsSet<G>();
    // The problem is built directly and its fields are set by hand, so the answer text is tested
    // apart from the random choice of numbers.
    MEqSystemWordsProblem problem(*set->options());
    problem.m_nScenario = 1;
    EXPECT_EQ(problem.makeAnswerList(7, 12).at(0)->toText(), "7 and 12");
    problem.m_nScenario = 2;
    problem.m_strLabel1 = "Boat:";
    problem.m_strLabel2 = "Current:";
    problem.m_strUnit1 = problem.m_strUnit2 = "mph";
    EXPECT_EQ(problem.makeAnswerList(12, 3).at(0)->toText(), "Boat: 12 mph, Current: 3 mph");
    problem.m_nScenario = 3;
    // The same object is reused, so the units of the boat problem must be cleared before the
    // prices are written.
    problem.m_strUnit1 = problem.m_strUnit2 = CString();
    problem.m_strLabel1 = "cherry pie:";
    problem.m_strLabel2 = "apple pie:";
    // Money without a decimal step shows cents only where there are some: 4.5 becomes $4.50 but 12
    // stays $12.
    problem.m_bMoney1 = problem.m_bMoney2 = 1;
    EXPECT_EQ(problem.makeAnswerList(4.5, 12).at(0)->toText(), "cherry pie: $4.50, apple pie: $12");
    // The option is changed after the problem was built, and the next call already follows it. The
    // label goes too, since a single value needs none to tell it apart.
    set->options()->p_bXOnly = 1;
    EXPECT_EQ(problem.makeAnswerList(4.5, 12).at(0)->toText(), "$4.50");
}

TEST(EqSystemWordsGenerator, DecimalChoicesAreWrittenToTheStepsPlaces)
{
    // With tenths or hundredths a whole or shorter value is written to the
    // step's places and money always with its cents: "$5" or "2.5 mph"
    // beside "$5.30" and "2.35 mph" would give the answer away.
    SetPtr<G> set = newSystemsSet<G>();
    MEqSystemWordsProblem problem(*set->options());
    problem.m_nScenario = 3;
    problem.m_strLabel1 = "cherry pie:";
    problem.m_strLabel2 = "apple pie:";
    problem.m_bMoney1 = problem.m_bMoney2 = 1;
    // Tenths still give money two places, so 12.3 is written $12.30, while the speeds below get
    // one place and 12 becomes 12.0.
    problem.m_dStep = 0.1;
    EXPECT_EQ(problem.makeAnswerList(5, 12.3).at(0)->toText(), "cherry pie: $5.00, apple pie: $12.30");
    problem.m_nScenario = 2;
    // The money flags are left over from the pies and would otherwise still apply to the speeds.
    problem.m_bMoney1 = problem.m_bMoney2 = 0;
    problem.m_strLabel1 = "Boat:";
    problem.m_strLabel2 = "Current:";
    problem.m_strUnit1 = problem.m_strUnit2 = "mph";
    EXPECT_EQ(problem.makeAnswerList(12, 3.5).at(0)->toText(), "Boat: 12.0 mph, Current: 3.5 mph");
    problem.m_dStep = 0.01;
    EXPECT_EQ(problem.makeAnswerList(12.5, 3.25).at(0)->toText(), "Boat: 12.50 mph, Current: 3.25 mph");
    problem.m_nScenario = 1;
    problem.m_strLabel1 = problem.m_strLabel2 = problem.m_strUnit1 = problem.m_strUnit2 = CString();
    EXPECT_EQ(problem.makeAnswerList(7, 1.25).at(0)->toText(), "7.00 and 1.25");
}

TEST(EqSystemWordsGenerator, NoAnswerIsAloneInItsTrailingZero)
{
    // With tenths a whole answer ("13.0 mph") stood among wrong choices that
    // all ended otherwise (decimals with one value asked: 5.1 % of 1,000).
    expectNoCuesInLooks(wordsTopic(), wordsCases(), { QStringLiteral("trailing zeros") }, 5, 1000);
}

TEST(EqSystemWordsGenerator, DigitReversalAnswersAreWholeAndTheirWrongOnesTwoDigit)
{
    SetPtr<G> set = newSystemsSet<G>([](G& g) {
        // scenarioFlag() gives access to the option itself, so this leaves scenario 8 as the
        // single one switched on.
        for (int n = 1; n <= G::kScenarioCount; ++n)
            g.scenarioFlag(n) = n == 8;
        g.p_bMultipleChoice = 1;
    });
    threadSrand(12);
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
        // A rejected question need not have usable choices, so the test stops here before reading
        // them.
        ASSERT_FALSE(q->isRejected());
        for (int k = 0; k < 5; ++k) {
            bool whole = false;
            // toInt() clears the flag for text that is not a plain integer, so "13.0" or a value
            // with a unit would fail too.
            const int value = q->getChoiceText(k).toQString().toInt(&whole);
            EXPECT_TRUE(whole) << q->getChoiceText(k).constData();
            if (k != q->getCorrectIndex()) {
                // Wrong choices must look like possible answers. 98 is the largest two-digit
                // number with two different digits, and the lower bound keeps out 10 and 11.
                EXPECT_GE(value, 12);
                EXPECT_LE(value, 98);
            }
        }
    }
}

TEST(EqSystemWordsGenerator, StoredFormAndSizeLimits)
{
    SetPtr<G> set = newSystemsSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nNumberSize = 7;
        g.p_nNumberFormat = 1;
        g.p_nComplexity = 3;
        g.p_bScenario2 = 0;
        g.p_bScenario7 = 0;
    });
    // After the version come multiple choice, size 7, format 1 and complexity 3, then one option
    // left at 0 and the eight scenario flags, with zeros for scenarios 2 and 7.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 7, 1, 3, 0, 1, 0, 1, 1, 1, 1, 0, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getDescription(), "Systems of Equations Word Problems");
    EXPECT_EQ(set->getDirections(), "");
    // This scale has ten positions and starts at 6, unlike the nine of the elimination and
    // substitution dialogs, which start at 4.
    const int limits[] = { 6, 8, 10, 12, 14, 16, 18, 20, 50, 100 };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(G::sizeLimitOfPosition(i), limits[i]);
    // Positions outside the table, on either side, give 13. No position in the table has that
    // value, so the fallback cannot be mistaken for an entry.
    EXPECT_EQ(G::sizeLimitOfPosition(10), 13);
    EXPECT_EQ(G::sizeLimitOfPosition(-1), 13);
}

TEST(EqSystemWordsOptions, FormatAndComplexityKeepTheScenariosThatFit)
{
    SetPtr<G> set = newSystemsSet<G>();
    MEqSystemWordsOptions& dialog = *set->options();
    Ui::MEqSystemWordsOptions& form = *dialog.form();
    EXPECT_EQ(dialog.windowTitle(), "Systems of Equations Word Problems");
    // The form is filled from the options first, and optionsChanged() then applies the rules to
    // it. The label 14 belongs to position 4.
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(form.rangeLabel->text(), "14");

    // Complexity 1 (the default) clears the sum and the easy current.
    EXPECT_FALSE(form.IDC_SCENARIO1->isEnabled());
    EXPECT_FALSE(form.IDC_SCENARIO2->isChecked());
    EXPECT_TRUE(form.IDC_SCENARIO8->isEnabled());

    // Decimals rule out scenarios 6 and 8. Scenario 8 reverses the digits of a whole number, which
    // has no meaning for a decimal.
    form.IDC_DECIMALS->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(form.IDC_SCENARIO6->isEnabled());
    EXPECT_FALSE(form.IDC_SCENARIO6->isChecked());
    EXPECT_FALSE(form.IDC_SCENARIO8->isEnabled());
    EXPECT_FALSE(form.IDC_SCENARIO8->isChecked());
    EXPECT_EQ(dialog.p_bScenario6, 0);

    form.IDC_INTEGERS->setChecked(true);
    form.IDC_MULTBOTH->setChecked(true);
    // Ticked on purpose although this complexity does not allow it, so that optionsChanged() has
    // something to clear.
    form.IDC_SCENARIO8->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(form.IDC_SCENARIO8->isChecked());
    // The flags are 0 or 1, so a sum of 0 means that all three are off.
    EXPECT_EQ(dialog.p_bScenario1 + dialog.p_bScenario2 + dialog.p_bScenario8, 0);
    // Scenario 6 was disabled by the decimals alone, so it is available again once integers are
    // chosen.
    EXPECT_TRUE(form.IDC_SCENARIO6->isEnabled());

    form.IDC_ADDORSUB->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(form.IDC_SCENARIO7->isEnabled());
    EXPECT_TRUE(form.IDC_SCENARIO1->isEnabled());

    // Unticking every scenario ticks the school fundraiser.
    for (QCheckBox* box : { form.IDC_SCENARIO1, form.IDC_SCENARIO2, form.IDC_SCENARIO3, form.IDC_SCENARIO4,
                            form.IDC_SCENARIO5, form.IDC_SCENARIO6, form.IDC_SCENARIO7, form.IDC_SCENARIO8 })
        box->setChecked(false);
    // A single call after the last box is cleared, so the rule meets a form with no scenario left.
    // It must tick one in the form and in the stored option, or the set would have nothing to
    // make.
    dialog.optionsChanged();
    EXPECT_TRUE(form.IDC_SCENARIO3->isChecked());
    EXPECT_EQ(dialog.p_bScenario3, 1);

    form.numRange->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(form.rangeLabel->text(), "6");
}

}  // namespace meqsystemwords_test
