// The kit's rules on the choices' looks and values: each fails a fixture
// topic that plants its fault (an answer alone in a look, two choices of
// one value as written or at a tie, a system's rows swapped in a twin), a
// reason for one look lets that look through and no other, and the rules'
// own tables.

#include "choicelooks.h"
#include "choicerules.h"
#include "choicevalues.h"
#include "plantedchoicefaults.h"
#include "topickit.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace choicelooks_test {

namespace {

MMathList lookExpression(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList lookEquation(const char* left, const char* right)
{
    return MMathList(MMathObject(MEquation(MExpression(left), MExpression(right))));
}

bool mentions(const QStringList& problems, const QString& what)
{
    for (const QString& problem : problems) {
        if (problem.contains(what))
            return true;
    }
    return false;
}

// The looks' values of choices, one list per look.
QList<QStringList> lookValuesOf(std::initializer_list<MMathList> choices)
{
    QList<const MMathList*> pointers;
    for (const MMathList& choice : choices)
        pointers << &choice;
    return choiceLookValues(pointers);
}

MExpQuestion questionWithChoices(std::initializer_list<MMathList> choices)
{
    MExpQuestion question;
    question.setQuestionType(kQuestionMultipleChoice);
    question.setSignature({ 9004, 1, 0, 0, 0, 0, 0 });
    question.setQuestion(MMathList(MMathObject(CString("Simplify."))));
    int position = 0;
    for (const MMathList& choice : choices) {
        question.setChoice(position, choice, position == 0);
        ++position;
    }
    return question;
}

} // namespace

TEST(ChoiceLooks, EachPlantedFaultFailsItsRule)
{
    struct Case
    {
        MPlantedChoiceFault fault;
        const char* problem;
    };
    const Case cases[] = {
        { MPlantedChoiceFault::kLoneWithoutNumber, "a number other than an exponent" },
        { MPlantedChoiceFault::kLoneWithoutBars, "absolute-value bars" },
        { MPlantedChoiceFault::kLoneWithoutMinus, "a minus sign" },
        { MPlantedChoiceFault::kLoneTermCount, "the count of terms that carry a number" },
        { MPlantedChoiceFault::kOneValueAsWritten, "name one value as written" },
        { MPlantedChoiceFault::kOneValueAtATie, "rounds the answer's value" },
        { MPlantedChoiceFault::kSystemTwin, "are twins" },
    };
    const MTopicOptions defaults{ QStringLiteral("Defaults"), nullptr };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const MTopicSweep sweep = sweepTopic(plantedChoiceFaultTopic(c.fault), defaults, 200);
        EXPECT_TRUE(mentions(sweep.problems, QString::fromUtf8(c.problem)))
            << sweep.problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ChoiceLooks, AReasonForOneLookExcusesThatLookAlone)
{
    const MTopicOptions defaults{ QStringLiteral("Defaults"), nullptr };
    MTopicKitTopic minus = plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutMinus);
    minus.choiceRules.lookReasons.insert(QStringLiteral("a minus sign"), QStringLiteral("the planted choices"));
    const MTopicSweep excused = sweepTopic(minus, defaults, 200);
    EXPECT_GT(excused.giveaways.giveaways, 100);
    EXPECT_EQ(excused.giveaways.unexcused(minus.choiceRules), 0);
    EXPECT_FALSE(mentions(excused.problems, QStringLiteral("alone in its printed form or a look")));

    MTopicKitTopic bars = plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutBars);
    bars.choiceRules.lookReasons.insert(QStringLiteral("a minus sign"), QStringLiteral("another look"));
    const MTopicSweep held = sweepTopic(bars, defaults, 200);
    EXPECT_TRUE(mentions(held.problems, QStringLiteral("absolute-value bars")));
}

TEST(ChoiceLooks, EachGiveawayCountsOnEveryQuestionThatMadeItsChoices)
{
    // Both formats' questions make their choices by the same rules.
    const MTopicSweep sweep = sweepTopic(plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutNumber),
                                         MTopicOptions{ QStringLiteral("Defaults"), nullptr }, 200);
    EXPECT_GE(sweep.giveaways.withChoices, 200);
    EXPECT_EQ(sweep.giveaways.giveaways, sweep.giveaways.withChoices);
}

TEST(ChoiceLooks, LooksAreReadAsTheChoicesPrint)
{
    // A number: a coefficient or a constant, not an exponent nor a unit coefficient.
    const QList<QStringList> powers = lookValuesOf({ lookExpression("n^4"), lookExpression("9n^5"),
                                                     lookExpression("-n^2"), lookExpression("sqrt(x)") });
    EXPECT_EQ(powers.at(0), (QStringList{ "no", "yes", "no", "no" }));
    // Bars.
    const QList<QStringList> bars = lookValuesOf({ lookExpression("6abs(z)sqrt(xy)"), lookExpression("6z*sqrt(xy)") });
    EXPECT_EQ(bars.at(1), (QStringList{ "yes", "no" }));
    // A minus sign beside letters; the sign of a lone number, or of a side that is one, is its value; no
    // letters, no look.
    const QList<QStringList> minus
        = lookValuesOf({ lookEquation("x", "-k + w + v"), lookEquation("x", "k + w + v"), lookExpression("-3"),
                         lookExpression("-3(x + 1)"), lookExpression("-1/(4x)"), lookExpression("x - 2"),
                         lookEquation("y", "-5") });
    EXPECT_EQ(minus.at(2), (QStringList{ "yes", "no", "", "yes", "yes", "yes", "no" }));
    // Terms with a number: summands, and a fraction's numerator and denominator.
    const QList<QStringList> terms
        = lookValuesOf({ lookEquation("3x + 2y", "6"), lookEquation("x - 2y", "7"), lookExpression("2x/(9y)"),
                         lookExpression("x/(3y)"), lookExpression("n^4") });
    EXPECT_EQ(terms.at(3), (QStringList{ "3", "2", "2", "1", "0" }));
}

TEST(ChoiceLooks, TheIssuesExamplesStandAlone)
{
    struct Case
    {
        const char* look;
        MExpQuestion question;
    };
    const Case cases[] = {
        { "a number other than an exponent",
          questionWithChoices({ lookExpression("n^4"), lookExpression("9n^5"), lookExpression("6n^3"),
                                lookExpression("6n^2"), lookExpression("9n^4") }) },
        { "absolute-value bars",
          questionWithChoices({ lookExpression("-60x^2z^2sqrt(xy)"), lookExpression("6x^2abs(z)sqrt(xy)"),
                                lookExpression("-60abs(y)z^2sqrt(xy)"), lookExpression("-60abs(x)z^2sqrt(y)"),
                                lookExpression("60abs(z)sqrt(xy)") }) },
        { "a minus sign",
          questionWithChoices({ lookEquation("x", "k + w + v"), lookEquation("x", "-k + w + v"),
                                lookEquation("x", "k - w + v"), lookEquation("x", "k + w - v"),
                                lookEquation("x", "-k - w - v") }) },
        { "the count of terms that carry a number",
          questionWithChoices({ lookEquation("3x + 2y", "6"), lookEquation("y", "x + 2"), lookEquation("y", "x - 4"),
                                lookEquation("x + 2y", "4"), lookEquation("y", "3x") }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        EXPECT_EQ(answerLoneLook(c.question), QString::fromUtf8(c.look));
    }
    // Looks the choices share, or scattered, give nothing away.
    EXPECT_EQ(answerLoneLook(questionWithChoices({ lookExpression("x + 2"), lookExpression("x + 3"),
                                                   lookExpression("2x + 3"), lookExpression("x - 3"),
                                                   lookExpression("3x - 2") })),
              QString());
}

TEST(ChoiceValues, NumbersAreReadAsValues)
{
    EXPECT_EQ(numbersAsValues(QStringLiteral("IQR = 8.0")), QStringLiteral("IQR = 8"));
    EXPECT_EQ(numbersAsValues(QStringLiteral("2.50 and 1,000 and -0.0")), QStringLiteral("2.5 and 1000 and 0"));
    EXPECT_EQ(numbersAsValues(QStringLiteral("x = 10, 20")), QStringLiteral("x = 10, 20"));
    EXPECT_EQ(numbersAsValues(QStringLiteral("0.05")), QStringLiteral("0.05"));
}

TEST(ChoiceValues, TheIssuesExamplesNameOneValue)
{
    MChoiceRulesAllowance none;
    // Centre and spread: 8.0 beside 8.
    const MExpQuestion written
        = questionWithChoices({ MMathList(MMathObject(CString("IQR = 8.0"))), MMathList(MMathObject(CString("IQR = 8"))),
                                MMathList(MMathObject(CString("IQR = 6.5"))) });
    EXPECT_TRUE(mentions(choicesOfOneValue(none, written), QStringLiteral("name one value as written")));
    // Proportions: 2.63 beside 2.62 for 21/8.
    const MExpQuestion tie = questionWithChoices({ lookExpression("2.63"), lookExpression("2.62"), lookExpression("2.64") });
    EXPECT_TRUE(choicesOfOneValue(none, tie).isEmpty());
    MChoiceRulesAllowance exact;
    exact.exactValue = [](const MExpQuestion&, double& v) {
        v = 21.0 / 8.0;
        return true;
    };
    const QStringList tied = choicesOfOneValue(exact, tie);
    ASSERT_EQ(tied.size(), 1) << tied.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tied.first().contains(QStringLiteral("(2.62)")));
    // Off the tie only the answer rounds the value.
    exact.exactValue = [](const MExpQuestion&, double& v) {
        v = 2.6251;
        return true;
    };
    EXPECT_TRUE(choicesOfOneValue(exact, tie).isEmpty());
}

} // namespace choicelooks_test
