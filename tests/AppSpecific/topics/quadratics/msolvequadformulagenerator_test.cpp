// "Solving equations with the Quadratic Formula": the topic kit for every
// preset and option case, with every answer checked against the body's own
// roots; the stored order and texts, decimal answers (rational roots too),
// the empty set for D < 0, and the smallest rational equations.

#include "quadraticstopics.h"
#include "lookcues.h"
#include "loneanswerform.h"

#include "topics/quadratics/msolvequadformulagenerator.h"
#include "topics/quadratics/msolvequadformulaoptions.h"

#include "ui_msolvequadformulaoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msolutionset.h"
#include "math/mterm.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "topicsupport/mattemptbudget.h"
#include "util/mrandom.h"

#include <QLabel>

#include <cmath>
#include <memory>

namespace msolvequadformulagenerator_test {

namespace {

using G = MSolveQuadFormulaGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return makeQuadraticQuestion(set);
}

const MSolutionSet& setOf(const MExpQuestion& q, int choice)
{
    return *static_cast<const MSolutionSet*>(q.choiceAt(choice).at(0)->getObject());
}

} // namespace

TEST(SolveQuadFormulaKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(formulaTopic(), formulaCases(), quadraticEquationKitChecks());
}

TEST(SolveQuadFormulaKit, TooFewDistinctQuestionsReportExhaustion)
{
    // a = 1, b from ±1 ... ±3, c from ±1 ... ±9 with b² - 4c a square: a handful.
    expectExhaustionReported(formulaTopic(), topicCase<G>("rational up to 3, nothing else", [](G& g) {
                                 g.complexity = 0;
                                 g.includeNoLinearTerm = 0;
                                 g.includeNoRealSolution = 0;
                                 g.numberSize = 0;
                             }),
                             20);
}

TEST(SolveQuadFormulaGenerator, StoresItsNineFieldsAndTexts)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 7;
        g.includeNoLinearTerm = 0;
        g.includeNoRealSolution = 0;
        g.quadraticOnLeft = 0;
        g.irrationalAsDecimals = 0;
        g.complexity = 1;
        g.equationForm = 3;
        g.leadingCanBeNegative = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 7, 0, 0, 0, 0, 1, 3, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getTrailingSpace(), 900);
    EXPECT_STREQ(set->getEffectiveDirections().constData(), "Solve each equation with the quadratic formula.");
    EXPECT_STREQ(set->getDescription().constData(), "Solving Quadratic Equations with The Quadratic Formula");
    MSolveQuadFormulaOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Solving Quadratic Equations with the Quadratic Formula"));
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b150"));
}

TEST(SolveQuadFormulaGenerator, DecimalsRoundEveryRootAndNoRealSolutionIsEmpty)
{
    // Rational and irrational roots alike become thousandths; a whole value stays an integer.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.irrationalAsDecimals = 1; });
    threadSrand(31);
    int empty = 0;
    int decimal = 0;
    for (int i = 0; i < 800; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const MSolutionSet& answer = setOf(*q, q->getCorrectIndex());
        EXPECT_STREQ(q->getInstructionText().constData(), "Use the quadratic formula: ");
        const MQuestionSignature s = q->getSignature();
        const qint64 d = qint64(s[2]) * s[2] - 4 * qint64(s[1]) * s[3];
        EXPECT_EQ(answer.count() == 0, d < 0);
        if (d < 0) {
            ++empty;
            EXPECT_EQ(answer.emptySetText().toQString(), QStringLiteral("No solution."));
        }
        for (int k = 0; k < answer.count(); ++k) {
            MExpression value;
            ASSERT_TRUE(answer.solutionAt(k, value));
            ASSERT_EQ(value.kind(), kExpressionTerm);
            const MNumber& n = value.term().coefficient();
            double v = 0;
            ASSERT_TRUE(value.evaluate(&v));
            EXPECT_NEAR(v * 1000, std::round(v * 1000), 1e-6);
            if (n.kind() == kNumberDecimal)
                ++decimal;
            else
                EXPECT_EQ(n.kind(), kNumberInteger);
        }
    }
    EXPECT_GT(empty, 30);
    EXPECT_GT(decimal, 500);
}

TEST(SolveQuadFormulaGenerator, SmallestRationalQuadraticsStayInRange)
{
    // N = 3: a = ±1, b from -3 ... 3 (0 only as the no-linear draw), c from ±1 ... ±9, D a square.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.includeNoRealSolution = 0;
        g.leadingCanBeNegative = 1;
        g.numberSize = 0;
    });
    threadSrand(5);
    bool negative = false;
    bool noLinear = false;
    for (int i = 0; i < 500; ++i) {
        quadsolve::MQuadratic q;
        MAttemptBudget budget;
        ASSERT_TRUE(G::makeRandomQuadratic(*set->options(), q, budget));
        EXPECT_EQ(std::abs(q.a), 1);
        EXPECT_LE(std::abs(q.b), 3);
        EXPECT_TRUE(q.c != 0 && std::abs(q.c) <= 9) << q.c;
        EXPECT_TRUE(quadsolve::isSquare(q.discriminant()));
        negative = negative || q.a < 0;
        noLinear = noLinear || q.b == 0;
    }
    EXPECT_TRUE(negative && noLinear);
}

TEST(SolveQuadFormulaGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // Rational roots printed as integers among decimals and roots, and a
    // decimal answer among wrong sets of other places ({0.5, -0.333} among
    // thousandths, 51 of 1,000 up to 100). "No solution." is the one empty
    // set: it stands beside pairs often enough to tell nothing.
    expectFewLoneAnswers(formulaTopic(), formulaCases(), 1000);
}

TEST(SolveQuadFormulaGenerator, WrongRootsPrintAsTheAnswersDo)
{
    // Irrational roots to thousandths stood beside rational answers of
    // halves (Easy: 61 % of its questions had a wrong choice of three places
    // that no answer takes), and the answer's decimals or its radical with
    // or without the -b term stood alone (up to 8 %).
    expectRootsInTheAnswersLooks(formulaTopic());
}

TEST(SolveQuadFormulaGenerator, AtTheSmallestSizeNoHalvesStandBesideNoSolution)
{
    // With numbers up to 3 the rational answers lead with 1 and are whole,
    // yet {0.5} (a double root of x² + ... with a of 2) stood beside "No
    // solution." as a form only wrong choices took (2.4 % at 1,000). The
    // wrong choices' side is held here (every answer set aside).
    const QList<MTopicOptions> cases = casesNamed(formulaCases(),
        { QStringLiteral("both, decimals, a number on both sides, smallest numbers") });
    ASSERT_EQ(cases.size(), 1);
    expectNoCuesInLooks(formulaTopic(), cases, { QStringLiteral("the count of decimal places") }, 1, 1000, 0.02,
                        [](const MExpQuestion&) { return true; });
}

TEST(SolveQuadFormulaGenerator, BesideNoSolutionNoWrongChoiceIsADoubleRoot)
{
    // Beside "No solution." the wrong choices state two roots of the kinds
    // asked for; a double root states one value, which no such pair does.
    // Irrational solutions took it while rational ones refused it.
    struct Case
    {
        const char* name;
        qint32 complexity;
    };
    const Case cases[] = { { "rational", 0 }, { "irrational", 1 }, { "both", 2 } };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) {
            g.complexity = c.complexity;
            g.includeNoRealSolution = 1;
            g.numberSize = 2;
        });
        threadSrand(17);
        int empty = 0;
        int single = 0;
        for (int i = 0; i < 3000; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            if (setOf(*q, q->getCorrectIndex()).count() != 0)
                continue;
            ++empty;
            for (int k = 0; k < 5; ++k) {
                if (k != q->getCorrectIndex() && setOf(*q, k).count() == 1)
                    ++single;
            }
        }
        EXPECT_GT(empty, 100) << c.name;
        EXPECT_EQ(single, 0) << c.name << ": " << single << " double roots beside " << empty << " empty answers";
    }
}

}  // namespace msolvequadformulagenerator_test
