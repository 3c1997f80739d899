// "Absolute value equations": the left-side builder, the topic kit on every
// preset and on each count of operations inside and outside with the
// special cases, the stored form, the answers and the dialog.

#include "equationstopics.h"
#include "lookcues.h"
#include "choicerules.h"

#include "topics/equations/mabsvalueequationsgenerator.h"
#include "topics/equations/mabsvalueequationsoptions.h"
#include "topics/topicsupport/mattemptbudget.h"

#include "ui_mabsvalueequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace mabsvalueequations_test {

namespace {

using G = MAbsValueEquationsGenerator;

} // namespace

TEST(AbsValueEquationsKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : absValueCases())
        expectSweepPasses(absValueTopic(), options, 200);
}

TEST(AbsValueEquationsKit, PresetsSweepAThousandQuestions)
{
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(absValueTopic(), options, 1000);
}

TEST(AbsValueEquationsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : absValueCases())
        expectOptionsRoundTrip(absValueTopic(), options);
}

TEST(AbsValueEquationsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(absValueTopic());
}

TEST(AbsValueEquationsKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(absValueTopic(), options, 50);
}

TEST(AbsValueEquationsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // |x| = a with a from 1 to 3.
    expectExhaustionReported(absValueTopic(), topicCase<G>("bare bars", [](G& g) {
                                 g.m_nNumberSize = 0;
                                 g.m_nOpsInside = 0;
                             }),
                             20);
}

TEST(AbsValueEquationsGenerator, DefaultsStoreAndTheSizeTable)
{
    SetPtr<G> set = newTopicSet<G>();
    EXPECT_EQ(set->getDescription(), "Solving Absolute Value Equations");
    EXPECT_EQ(topicRecord(*set), storedInts({ 1, 0, 7, 0, 1, 0, 0, 0, 1 }));
    const int expected[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 60, 13 };
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(G::largestNumberOfIndex(i), expected[i]) << i;
}

TEST(AbsValueEquationsGenerator, BareBarsEqualTheAbsoluteValueOfANumberInRange)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nOpsInside = 0; });
    threadSrand(6);
    for (int i = 0; i < 300; ++i) {
        MAttemptBudget budget;
        MEquation equation;
        MEquation wrong;
        int signature[6] = {};
        int builtCase = -1;
        const MExpression x("x");
        ASSERT_TRUE(G::makeEquation(*set->options(), x, equation, wrong, signature, builtCase, budget));
        EXPECT_EQ(builtCase, G::kTwoSolutions);
        ASSERT_EQ(equation.left().kind(), kExpressionAbsoluteValue) << equation.toSourceText().constData();
        EXPECT_TRUE(equation.left().child(0).isStructurallyEqual(x));
        int r = 0;
        ASSERT_TRUE(equation.right().getInteger(r)) << equation.toText().constData();
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 10);
    }
}

TEST(AbsValueEquationsGenerator, SpecialCasesGiveOneSolutionOrNoneAboutAsOftenAsDrawn)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bSpecialCases = 1;
        g.m_nOpsOutside = 2;
        g.m_bMultipleChoice = 1;
    });
    threadSrand(9);
    int counts[3] = {};
    const int n = 1500;
    bool downward = false;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        const auto& q = static_cast<const MExpQuestion&>(*made);
        ASSERT_FALSE(q.isRejected());
        const MSolutionSet* answer = answerSet(q);
        ASSERT_NE(answer, nullptr);
        ASSERT_LE(answer->count(), 2);
        ++counts[answer->count()];
        if (answer->isEmpty()) {
            // The left side stays on one side of R, which lies beyond the vertex value.
            const MEquation& e = *bodyEquation(q);
            const char letter = equationLetter(e);
            double r = 0;
            ASSERT_TRUE(e.right().evaluate(&r));
            bool above = false;
            bool below = false;
            for (double t = -40; t <= 40; t += 0.125) {
                double l = 0;
                if (e.left().evaluate(&l, letter, t)) {
                    above = above || l > r;
                    below = below || l < r;
                }
            }
            EXPECT_NE(above, below) << e.toText().constData();
            downward = downward || below;
        }
        EXPECT_EQ(q.getSignature()[0], 132);
    }
    EXPECT_NEAR(double(counts[1]) / n, 0.066, 0.025);
    EXPECT_NEAR(double(counts[0]) / n, 0.134, 0.03);
    EXPECT_TRUE(downward) << "a no-solution side opening downward";
}

namespace {

bool answersNoSolution(const MExpQuestion& q)
{
    const MMathObject& answer = *q.choiceAt(q.getCorrectIndex()).at(0);
    return answer.type() == kMathObjectSolutionSet && static_cast<const MSolutionSet*>(answer.getObject())->isEmpty();
}

bool showsNoSolution(const MExpQuestion& q, int choice)
{
    const MMathObject& object = *q.choiceAt(choice).at(0);
    return object.type() == kMathObjectSolutionSet && static_cast<const MSolutionSet*>(object.getObject())->isEmpty();
}

} // namespace

TEST(AbsValueEquationsGenerator, NoAnswerStandsAloneInItsForm)
{
    // "|n| = 0" answered {0} as the only one value among pairs and
    // "|8k - 8| = 72" {-8, 10} as the only whole pair among fractions: the
    // last place waits for a wrong choice of the answer's form. "No
    // solution." is the one empty set, alone among sets wherever it is the
    // answer (a reason of the kit's table): set aside here; a wrong choice
    // takes it too, about as often as an answer does, so that it is never a
    // choice to strike out.
    const QList<MTopicOptions> cases = {
        topicPreset(MTopicPreset::kMedium),
        topicCase<G>("bare bars, special cases", [](G& g) {
            g.m_nOpsInside = 0;
            g.m_bSpecialCases = 1;
        }),
        topicCase<G>("decimals, one operation each side", [](G& g) {
            g.m_nNumberFormat = 2;
            g.m_nOpsOutside = 1;
            g.m_bSpecialCases = 1;
        }),
    };
    // A whole pair among decimals ({3, 15} for |b - 9| + 7.6 = 13.6) seldom
    // meets another whole pair, and the last place draws for a while only:
    // held to one question in a hundred.
    for (const MTopicOptions& options : cases) {
        QString example;
        EXPECT_LE(kitGiveaways(absValueTopic(), options, 11, 300, &example, answersNoSolution), 3)
            << options.name.toStdString() << ": " << example.toStdString();
    }
    int emptyAnswers = 0;
    int emptyWrongChoices = 0;
    forEachTopicQuestion(absValueTopic(), cases[1], 11, 300, [&](const MExpQuestion& q) {
        emptyAnswers += answersNoSolution(q);
        for (int i = 0; i < shownChoiceCount(q); ++i)
            emptyWrongChoices += i != q.getCorrectIndex() && showsNoSolution(q, i);
    });
    EXPECT_GT(emptyAnswers, 10);
    EXPECT_GE(4 * emptyAnswers, emptyWrongChoices);
    EXPECT_GE(4 * emptyWrongChoices, emptyAnswers);
}

TEST(AbsValueEquationsGenerator, NoChoiceStandsApartButTheEmptySet)
{
    // The bars dropped gave one value beside answers of two (x = 3 beside
    // -11 or 3) in 40 to 73 % of the questions, "All real numbers." was a
    // text no answer ever is (57 % with special cases), and a positive pair
    // stood alone among pairs with a negative value (2.5 to 4.9 %).
    expectNoCuesInLooks(absValueTopic(), topicPresets(),
                        { QStringLiteral("a leading sign"), QStringLiteral("the count of numbers"),
                          QStringLiteral("the count of terms"), QStringLiteral("fraction bars"),
                          QStringLiteral("words"), QStringLiteral("digits") },
                        5, 300, 0.02, answersNoSolution);
}

TEST(AbsValueEquationsGenerator, NoWrongSetShowsMorePlacesOrAnotherOneValueThanAnswersDo)
{
    // The bars dropped solved to {-6.72, -1.5} beside answers of tenths
    // ("decimals, one and two": 37 of 400), and another equation's whole
    // vertex {4} stood beside the fraction vertex {10/7} ("2 inside, 1
    // outside": 20 of the kit sweep's 200): looks that wrong choices alone
    // took. The wrong choices' side is held here (every answer set aside).
    const QList<MTopicOptions> cases = casesNamed(absValueCases(),
        { QStringLiteral("decimals, one and two"), QStringLiteral("2 inside, 1 outside, special cases") });
    ASSERT_EQ(cases.size(), 2);
    expectNoCuesInLooks(absValueTopic(), cases,
                        { QStringLiteral("the count of numbers"), QStringLiteral("the count of decimal places") }, 1,
                        400, 0.02, [](const MExpQuestion&) { return true; });
}

TEST(AbsValueEquationsBuilder, DivisionsOutsideFollowTheDivisionFlag)
{
    threadSrand(13);
    const MExpression x("x");
    for (bool bigDivision : { false, true }) {
        bool outsideQuotient = false;
        for (int i = 0; i < 400; ++i) {
            MExpression result, vertex, inside, outer;
            char placeholder = 0;
            bool rising = false;
            int report[6] = {};
            ASSERT_TRUE(randomAbsoluteValueExpression(result, vertex, inside, outer, placeholder, rising, x, 10,
                                                      kRandomInteger, 1, 1, report, false, bigDivision));
            EXPECT_NE(placeholder, 'x');
            const bool quotient = outer.kind() == kExpressionQuotient;
            EXPECT_FALSE(quotient && inside.kind() == kExpressionQuotient);
            outsideQuotient = outsideQuotient || quotient;
            double c = 0, atVertex = 0, beside = 0;
            ASSERT_TRUE(vertex.evaluate(&c));
            ASSERT_TRUE(result.evaluate(&atVertex, 'x', c) && result.evaluate(&beside, 'x', c + 2));
            EXPECT_EQ(rising, beside > atVertex);
        }
        EXPECT_EQ(outsideQuotient, bigDivision);
    }
}

TEST(AbsValueEquationsOptions, LabelsEnabledBoxesAndPresets)
{
    SetPtr<G> set = newTopicSet<G>();
    MAbsValueEquationsOptions& dialog = *set->options();
    Ui::MAbsValueEquationsOptions& ui = *dialog.form();
    dialog.updateData(false);
    EXPECT_EQ(ui.IDC_BIGDIV->text(), "Include problems with division as first step, like |2x - 1| / 5");
    struct Case
    {
        int size;
        int inside;
        int outside;
        const char* label;
        bool subVar;
        bool bigDiv;
    };
    for (const Case& c : { Case{ 7, 1, 0, "(\u00b110)", true, false }, Case{ 12, 0, 1, "(\u00b160)", true, false },
                           Case{ 0, 2, 1, "(\u00b13)", true, true }, Case{ 3, 2, 2, "(\u00b16)", false, false },
                           Case{ 3, 1, 1, "(\u00b16)", true, true } }) {
        dialog.m_nNumberSize = c.size;
        dialog.m_nOpsInside = c.inside;
        dialog.m_nOpsOutside = c.outside;
        dialog.m_bBigDiv = 1;
        dialog.updateData(false);
        dialog.optionsChanged();
        EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(ui.IDC_SUBVAR2->isEnabled(), c.subVar) << c.inside << c.outside;
        EXPECT_EQ(ui.IDC_BIGDIV->isEnabled(), c.bigDiv) << c.inside << c.outside;
        // A greyed-out box keeps its value.
        EXPECT_EQ(dialog.m_bBigDiv, 1);
    }
    dialog.setHardOptions();
    EXPECT_EQ(dialog.m_nNumberSize, 7);
    EXPECT_EQ(dialog.m_nOpsInside, 2);
    EXPECT_EQ(dialog.m_nOpsOutside, 1);
    EXPECT_EQ(dialog.m_bSpecialCases, 1);
    EXPECT_EQ(dialog.m_bSubVar, 1);
    dialog.setEasyOptions();
    EXPECT_EQ(dialog.m_nNumberSize, 3);
    EXPECT_EQ(dialog.m_nOpsInside, 1);
    EXPECT_EQ(dialog.m_bBigDiv, 0);
}

TEST(AbsValueEquationsOptions, LoadingTheControlsKeepsEveryField)
{
    // A control that changes while the fields go to the controls must not
    // read the others back half loaded (the size would become 0).
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nNumberSize = 9;
        g.m_nOpsOutside = 2;
    });
    MAbsValueEquationsOptions& dialog = *set->options();
    dialog.updateData(false);
    EXPECT_EQ(dialog.m_nNumberSize, 9);
    EXPECT_EQ(dialog.m_nOpsInside, 1);
    EXPECT_EQ(dialog.m_nOpsOutside, 2);
    dialog.updateData(true);
    EXPECT_EQ(dialog.m_nNumberSize, 9);
    EXPECT_EQ(dialog.m_nOpsInside, 1);
    EXPECT_EQ(dialog.m_nOpsOutside, 2);
}

TEST(AbsValueEquationsGenerator, EquationsThatDifferOnlyInTheirLetterShareASignature)
{
    // |x/5| = 2 and |b/5| = 2 came into one set of 20 as two questions.
    SetPtr<MAbsValueEquationsGenerator> set = newTopicSet<MAbsValueEquationsGenerator>(
        [](MAbsValueEquationsGenerator& g) { g.m_nOpsOutside = 0; });
    const QStringList faults = choiceFormAndTwinFaults(*set, 44, 300).filter(QStringLiteral("two signatures"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << ": " << faults.value(0).toStdString();
}

}  // namespace mabsvalueequations_test
