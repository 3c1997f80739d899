// "One-step inequalities": the topic kit for every preset and option case,
// the shared number lines of a solved inequality, the stored record, the
// set titles and the dialog's rules.

#include "inequalitiestopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/inequalities/inequalitynumberlines.h"
#include "topics/inequalities/monestepinequalitiesgenerator.h"
#include "topics/inequalities/monestepinequalitiesoptions.h"
#include "topicsupport/monestepsides.h"

#include "ui_monestepinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace monestepinequalities_test {

namespace {

using G = MOneStepInequalitiesGenerator;

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(OneStepInequalitiesKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = oneStepInequalitiesTopic();
    for (const MTopicOptions& options : oneStepInequalitiesCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(OneStepInequalitiesKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : oneStepInequalitiesCases())
        expectOptionsRoundTrip(oneStepInequalitiesTopic(), options);
}

TEST(OneStepInequalitiesKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(oneStepInequalitiesTopic());
}

TEST(OneStepInequalitiesKit, FillsSetsOnWorkerThreads)
{
    // Only the presets are filled on threads; the further cases are covered by the sweep above.
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(oneStepInequalitiesTopic(), options, 50);
}

TEST(OneStepInequalitiesKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Adding or subtracting within 5, the variable on the left: a few hundred signatures.
    expectExhaustionReported(oneStepInequalitiesTopic(), topicCase<G>("tiny sums", [](G& g) {
                                 // All three fields narrow the draw: the smallest numbers, adding
                                 // or subtracting only, and a fixed side for the variable.
                                 // Widening any of them could bring the number of distinct
                                 // questions up to the 1000 asked for, and then there would be no
                                 // exhaustion to report.
                                 g.m_nNumberSize = 0;
                                 g.m_nComplexity = 0;
                                 g.m_nVariableSide = 0;
                             }),
                             1000);
}

// --- the number lines of a solved inequality ----------------------------------------------------

TEST(InequalityNumberLines, TheBoundaryLiesTwoToEightUnitsFromTheLeftEnd)
{
    // A boundary between two whole numbers shows how the window is placed around a fraction, and a
    // negative one shows which way it is rounded: the distance below is counted from -3, not from
    // -4.
    const MInequality solved("x > -3.5");
    QSet<int> lows;
    threadSrand(2);
    for (int i = 0; i < 200; ++i) {
        MLineGraph line1;
        MLineGraph line2;
        setNumberLinesForSolution(solved, line1, line2);
        // The distance runs from 2 to 8, so the left end lies between -11 and -5. With -11 the
        // window ends at -1 and with -5 it ends at 5, and -3.5 is inside both, clear of the ends.
        const int r = -3 - line1.min();
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 8);
        lows.insert(line1.min());
        // Both lines must show the same window and the same ray; they differ only in length, as
        // checked after this loop.
        for (const MLineGraph* line : { &line1, &line2 }) {
            EXPECT_EQ(line->min(), line1.min());
            EXPECT_EQ(line->max(), line1.min() + 10);
            ASSERT_EQ(line->intervals().size(), 1);
            const MInterval& piece = *line->intervals().first();
            EXPECT_EQ(piece.low(), -3.5);
            // The sign is a strict ">", so the boundary itself is left out and the low end is
            // open.
            EXPECT_FALSE(piece.lowClosed());
            EXPECT_TRUE(piece.isHighUnbounded());
        }
        EXPECT_DOUBLE_EQ(line1.length(), 2.0);
        EXPECT_DOUBLE_EQ(line2.length(), 1.3);
    }
    // Distances from 2 to 8 allow seven left ends, and 200 draws must meet every one. A draw that
    // was narrower, or always the same, would stay within the bounds above and fail only here.
    EXPECT_EQ(lows.size(), 7);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(OneStepInequalitiesGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MOneStepInequalitiesGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    // As the cast above gives null for a wrong type, this one check covers both a failed creation
    // and an object of another class.
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Solve each inequality and graph its solution.");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Solving One-Step Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MOneStepInequalitiesOptions");
}

TEST(OneStepInequalitiesGenerator, StoresVersionOneAndTheTwelveFieldsInStoredOrder)
{
    // The five flags at the end are given a mix of ones and zeros, so that the pattern they leave
    // in the record can be told from the order they are assigned in.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 5;
        g.m_nNumberFormat = 2;
        g.m_nVariableSide = 1;
        g.m_nComplexity = 0;
        g.m_nDirections = 1;
        g.m_bGiveGraph = 0;
        g.m_bSubVar = 1;
        g.m_bNegPlusVar = 0;
        g.m_bSubNeg = 1;
        g.m_bAddNeg = 1;
        g.m_bNegInParen = 0;
    });
    // After the version, the values read as assigned above as far as the provided graph. The five
    // flags then stand as 1 1 0 1 0, where the assignments read 1 0 1 1 0, so the stored order is
    // not the order of the lines above and has to be kept as it is here.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 5, 2, 1, 0, 1, 0, 1, 1, 0, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(OneStepInequalitiesGenerator, TitlesFollowTheOperationAndTheNumbers)
{
    // The title is built from two fields. Complexity 0 or 1 names the pair of operations, and the
    // number format names the kind of number; with complexity 2 no operation is named and the
    // title says "Containing" instead of "by".
    const struct
    {
        int complexity, format;
        const char* title;
    } cases[] = {
        { 0, 0, "Solving One-Step Inequalities by Adding/Subtracting Integers" },
        { 1, 1, "Solving One-Step Inequalities by Multiplying/Dividing Fractions" },
        { 2, 2, "Solving One-Step Inequalities Containing Decimals" },
    };
    for (const auto& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = c.complexity;
            g.m_nNumberFormat = c.format;
        });
        EXPECT_EQ(set->getDescription(), c.title);
        threadSrand(1);
        // The question itself is not used. It is made so that the title can be read a second time,
        // since making questions must not change it.
        question(*set);
        EXPECT_EQ(set->getDescription(), c.title);
    }
}

TEST(OneStepInequalitiesGenerator, SolveOnlyAnswersWithTheInequalityAlone)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nDirections = 1; });
    threadSrand(6);
    const auto q = question(*set);
    ASSERT_FALSE(q->isRejected());
    EXPECT_EQ(set->getDirections(), "Solve each inequality.");
    EXPECT_EQ(q->getInstructionText(), "Solve: ");
    // The answer holds one item, the inequality, with no number line beside it. The work shape is
    // null for the same reason: nothing is to be graphed.
    EXPECT_EQ(q->choiceAt(q->getCorrectIndex()).count(), 1);
    EXPECT_EQ(q->getWorkShape(), nullptr);
}

TEST(OneStepInequalitiesGenerator, DividingNeverUsesANegativeIntegerDivisor)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nComplexity = 1; });
    threadSrand(9);
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        // The signature keeps the operation at index 1 and the factor or divisor at index 2, in
        // thousandths: 3 is stored as 3000 and -7.5 as -7500. That is why a plain 1 or -1 is
        // looked for as 1000 below.
        const auto& s = q->getSignature();
        // The sign is checked for division only. The check for 1 and -1 after it holds whatever
        // the operation is.
        if (s[1] == kOneStepDivision) {
            EXPECT_GT(s[2], 0);
        }
        // Never 1 or -1 as a factor or divisor.
        EXPECT_NE(std::abs(s[2]), 1000);
    }
}

TEST(OneStepInequalitiesGenerator, NoAnswerStandsAloneInItsForm)
{
    // "20 > x + 13" answered x < 7 among wrong boundaries 20/13 and -20/13,
    // "-7.5n >= 142.2" n <= -18.96 among tenths, and "15n <= -6" offered
    // -2/5 beside the answer -0.4: the last place now waits for a wrong
    // choice of the answer's form, and decimal questions write wrong
    // boundaries as decimals.
    const QList<MTopicOptions> cases = {
        topicCase<G>("integers at the defaults", [](G&) {}),
        topicCase<G>("fractions, solve only", [](G& g) {
            g.m_nNumberFormat = 1;
            g.m_nDirections = 1;
        }),
        topicCase<G>("decimals, multiplying or dividing, solve only", [](G& g) {
            g.m_nNumberFormat = 2;
            g.m_nComplexity = 1;
            g.m_nDirections = 1;
        }),
    };
    expectNoGiveaways(oneStepInequalitiesTopic(), cases, 3, 300);
    // A second pass takes the decimal case alone, picked by its place in the list above, so
    // reordering the list would aim it at another case. No choice, right or wrong, may contain a
    // slash, which keeps a fraction such as -2/5 from standing beside -0.4.
    forEachTopicQuestion(oneStepInequalitiesTopic(), cases[2], 3, 100, [](const MExpQuestion& q) {
        for (int i = 0; i < q.getNumChoices(); ++i)
            EXPECT_FALSE(q.getChoiceText(i).toQString().contains(QLatin1Char('/'))) << q.getChoiceText(i).constData();
    });
}

// --- the dialog ---------------------------------------------------------------------------

TEST(OneStepInequalitiesOptions, SolveOnlyDisablesTheProvidedGraphAndTheLabelShowsTheSize)
{
    // Size 7 is an index; the label must show it as the range it stands for, 100 either way from
    // zero.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberSize = 7; });
    auto* dialog = set->options();
    Ui::MOneStepInequalitiesOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b1100"));
    EXPECT_TRUE(ui.IDC_GIVEGRAPH->isEnabled());
    // In Qt, setChecked() does not emit clicked() as a user's click does. Calling the handler
    // directly afterwards keeps the test from depending on which signal it is connected to.
    ui.IDC_SOLVEONLY->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(ui.IDC_GIVEGRAPH->isEnabled());
}

TEST(OneStepInequalitiesOptions, PresetsLeaveTheTypeTheDirectionsAndTheProvidedGraph)
{
    // None of these three fields belongs to a preset. They are checked once, after Hard and then
    // Easy have run, so a change made by either would show unless the other undid it.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nDirections = 1;
        g.m_bGiveGraph = 0;
    });
    auto* dialog = set->options();
    dialog->updateData(false);
    dialog->onHardClicked();
    const MOneStepInequalitiesFields& f = *dialog;
    EXPECT_EQ(f.m_nNumberSize, 7);
    EXPECT_EQ(f.m_nVariableSide, 2);
    // Each flag is 0 or 1, so a sum of 4 means all four are on, and the sum of 0 after Easy means
    // all are off.
    EXPECT_EQ(f.m_bSubVar + f.m_bNegPlusVar + f.m_bSubNeg + f.m_bAddNeg, 4);
    dialog->onEasyClicked();
    EXPECT_EQ(f.m_nNumberSize, 1);
    EXPECT_EQ(f.m_nVariableSide, 0);
    EXPECT_EQ(f.m_bSubVar + f.m_bNegPlusVar + f.m_bSubNeg + f.m_bAddNeg, 0);
    EXPECT_EQ(f.m_nQuestionType, 1);
    EXPECT_EQ(f.m_nDirections, 1);
    EXPECT_EQ(f.m_bGiveGraph, 0);
}

TEST(OneStepInequalitiesChoices, TheAnswerSharesItsSignWithAWrongChoice)
{
    // "-19 + x >= -156 / 19" once answered x >= 205/19 among three negative
    // boundaries.
    const QList<MTopicOptions> cases = casesNamed(oneStepInequalitiesCases(), { "fractions, every form, solve only" });
    // A case that was renamed would not be found, and this stops the test before it runs on an
    // empty list. In the example above, 19 is 361/19, so x >= 361/19 - 156/19 = 205/19, and the
    // only positive boundary among the four was the answer.
    ASSERT_EQ(cases.size(), 1);
    expectLooksWithoutCues(oneStepInequalitiesTopic(), cases, { "a leading sign" }, 1000);
}

}  // namespace monestepinequalities_test
