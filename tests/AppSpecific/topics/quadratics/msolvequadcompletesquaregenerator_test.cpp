// "Solving equations by completing the square": the topic kit for every
// preset and option case, with every answer checked against the body's own
// roots; the stored order and texts, the fractions button, D never 0, the
// parity of b by the fractions option, and the smallest numbers.

#include "quadraticstopics.h"
#include "lookcues.h"
#include "loneanswerform.h"

#include "topics/quadratics/msolvequadcompletesquaregenerator.h"
#include "topics/quadratics/msolvequadcompletesquareoptions.h"

#include "ui_msolvequadcompletesquareoptions.h"

#include "foundation/carchive.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topicsupport/mattemptbudget.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QRadioButton>

#include <cstdlib>

namespace msolvequadcompletesquaregenerator_test {

namespace {

using G = MSolveQuadCompleteSquareGenerator;

} // namespace

TEST(SolveQuadCompleteSquareKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(completingTheSquareTopic(), completingTheSquareCases(), quadraticEquationKitChecks());
}

TEST(SolveQuadCompleteSquareKit, TooFewDistinctQuestionsReportExhaustion)
{
    // a = 1, b from ±2, ±4, ±6 and c from ±1 ... ±9: at most 108 triples.
    expectExhaustionReported(completingTheSquareTopic(), topicCase<G>("a is 1 up to 3", [](G& g) {
                                 g.numberSize = 0;
                                 g.equationForm = 0;
                             }),
                             120);
}

TEST(SolveQuadCompleteSquareGenerator, StoresItsEightFieldsAndTexts)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.leadingCoefficient = 2;
        g.irrationalAsDecimals = 0;
        g.quadraticOnLeft = 0;
        g.includeNoRealSolution = 1;
        g.fractionsRequired = 1;
        g.equationForm = 3;
        g.numberSize = 6;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 2, 0, 0, 1, 1, 3, 6 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getTrailingSpace(), 800);
    EXPECT_STREQ(set->getEffectiveDirections().constData(), "Solve each equation by completing the square.");
    EXPECT_STREQ(set->getDescription().constData(), "Solving Quadratic Equations by Completing the Square");
    MSolveQuadCompleteSquareOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Solving Quadratic Equations By Completing the Square"));
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b120"));
    // The first button of the fractions group is the one without fractions.
    SetPtr<G> fresh = newTopicSet<G>();
    fresh->options()->updateData(false);
    EXPECT_TRUE(fresh->options()->form()->IDC_FRACTIONS->isChecked());
    EXPECT_EQ(fresh->options()->form()->IDC_FRACTIONS->text(),
              QStringLiteral("Fractions not required to complete the square"));
}

TEST(SolveQuadCompleteSquareGenerator, DrawsFollowTheFractionsOptionAndNeverGiveDZero)
{
    struct Case
    {
        int lead;
        int fractions;
        int size;
    };
    const Case cases[] = { { 0, 0, 3 }, { 0, 1, 3 }, { 2, 0, 0 }, { 1, 1, 8 } };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.leadingCoefficient = c.lead;
            g.fractionsRequired = c.fractions;
            g.includeNoRealSolution = 1;
            g.numberSize = c.size;
        });
        const int n = quadsolve::largestNumberOfIndex(c.size);
        threadSrand(47);
        int none = 0;
        for (int i = 0; i < 600; ++i) {
            quadsolve::MQuadratic q;
            MAttemptBudget budget;
            ASSERT_TRUE(G::makeQuadratic(*set->options(), q, budget));
            EXPECT_NE(q.discriminant(), 0);
            none += q.discriminant() < 0;
            EXPECT_EQ(q.b % (2 * q.a) == 0, c.fractions == 0) << q.a << " " << q.b;
            if (c.lead == 0) {
                EXPECT_EQ(q.a, 1);
            }
            if (c.lead == 1) {
                EXPECT_TRUE(q.a >= 2 && q.a <= n);
            }
            EXPECT_TRUE(q.c != 0 && std::abs(q.c) <= n * n) << q.c;
        }
        EXPECT_GT(none, 20);
        EXPECT_LT(none, 120);
    }
}

TEST(SolveQuadCompleteSquareGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // Rational roots stood alone among roots. "No solution." is the one
    // empty set: it stands beside pairs often enough to tell nothing.
    expectFewLoneAnswers(completingTheSquareTopic(), completingTheSquareCases(), 1000);
}

TEST(SolveQuadCompleteSquareGenerator, ADecimalAnswerHasAWrongChoiceOfItsPlaces)
{
    // With a not 1 and fractions, {3.25, -3.333} stood among sets of
    // thousandths alone (18 of 500).
    const MChoiceFormCount count = countChoiceForms(completingTheSquareTopic(),
                                                    topicCase<G>("a not 1, fractions, decimals", [](G& g) {
                                                        g.leadingCoefficient = 1;
                                                        g.fractionsRequired = 1;
                                                        g.irrationalAsDecimals = 1;
                                                        g.numberSize = 4;
                                                    }),
                                                    500);
    EXPECT_LE(count.giveawayShare(), kLoneAnswerFormLimit) << count.example.toStdString();
}

TEST(SolveQuadCompleteSquareGenerator, WrongRootsPrintAsTheAnswersDo)
{
    // Roots without a negative ({6, 4} among sets that each hold one: 7 % to
    // 13 % of the questions) and a whole root beside thousandths (Hard 7 %)
    // stood alone. "No solution." as a wrong choice is the sign slip's own.
    expectRootsInTheAnswersLooks(completingTheSquareTopic(), { QStringLiteral("digits"), QStringLiteral("words"),
                                                          QStringLiteral("the count of numbers") });
}

TEST(SolveQuadCompleteSquareGenerator, WithFractionsRequiredEveryExactRadicalStandsOverABar)
{
    // With fractions required b is never a multiple of 2a, so every exact
    // answer's radical stands over a bar; the triple with a dropped gave 6 ±
    // 2√21 beside (3 ± √57)/2, two terms a value that only wrong choices
    // took (14.3 % at 1,000). The wrong choices' side is held here (every
    // answer set aside).
    const QList<MTopicOptions> cases = casesNamed(completingTheSquareCases(),
        { QStringLiteral("a not 1, fractions, exact, no real solutions, right side zero") });
    ASSERT_EQ(cases.size(), 1);
    expectNoCuesInLooks(completingTheSquareTopic(), cases, { QStringLiteral("the count of terms") }, 1, 400, 0.02,
                        [](const MExpQuestion&) { return true; });
}

}  // namespace msolvequadcompletesquaregenerator_test
