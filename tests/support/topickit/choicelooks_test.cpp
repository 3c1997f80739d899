// The kit's rules on the choices' looks and values: each fails a fixture
// topic that plants its fault (an answer alone in a look, a look that wrong
// choices alone take, two choices of one value as written or at a tie, a
// system's rows swapped in a twin), a reason for one look lets that look
// through and no other, the looks are read from both formats as printed,
// and the issue's examples stand apart.

#include "choicelooks.h"
#include "choicerules.h"
#include "choicevalues.h"
#include "plantedchoicefaults.h"
#include "topickit.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "questions/mexpquestion.h"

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

MMathList lookWords(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

// An expression and, after " ;  ", the set of its excluded values, as the
// rational expressions' answers print.
MMathList lookWithExcluded(const char* text, int value)
{
    MSolutionSet set;
    set.addSolution(MExpression(value));
    MMathList list{ MMathObject(MExpression(text)) };
    list.append(MMathObject(CString(" ;  ")));
    list.append(MMathObject(set));
    return list;
}

// A solution set of the values, as the equations' answers print.
MMathList lookSet(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* value : values)
        set.addSolution(MExpression(value));
    return MMathList(MMathObject(set));
}

bool mentions(const QStringList& problems, const QString& what)
{
    for (const QString& problem : problems) {
        if (problem.contains(what))
            return true;
    }
    return false;
}

MExpQuestion questionWithChoices(std::initializer_list<MMathList> choices)
{
    MExpQuestion question;
    question.setQuestionType(kQuestionMultipleChoice);
    question.setSignature({ 9004, 1, 0, 0, 0, 0, 0 });
    question.setQuestion(MMathList(MMathObject(CString("Simplify."))));
    question.setNumChoicesShown(int(choices.size()));
    int position = 0;
    for (const MMathList& choice : choices) {
        question.setChoice(position, choice, position == 0);
        ++position;
    }
    return question;
}

const MTopicOptions kDefaults { QStringLiteral("Defaults"), nullptr };

QString quoted(const char* look)
{
    return QStringLiteral("\"%1\"").arg(QString::fromUtf8(look));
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
        { MPlantedChoiceFault::kLoneWithoutNumber, "\"digits\"" },
        { MPlantedChoiceFault::kLoneWithoutBars, "\"absolute-value bars\"" },
        { MPlantedChoiceFault::kLoneWithoutMinus, "\"a minus between terms\"" },
        { MPlantedChoiceFault::kLoneTermCount, "\"the count of numbers\"" },
        { MPlantedChoiceFault::kLoneWithoutXTerm, "\"each letter\"" },
        { MPlantedChoiceFault::kWrongTrailingZeros, "\"trailing zeros\"" },
        { MPlantedChoiceFault::kWrongMinusBetweenTerms, "\"a minus between terms\"" },
        { MPlantedChoiceFault::kOneValueAsWritten, "name one value as written" },
        { MPlantedChoiceFault::kOneValueAtATie, "rounds the answer's value" },
        { MPlantedChoiceFault::kSystemTwin, "are twins" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const MTopicSweep sweep = sweepTopic(plantedChoiceFaultTopic(c.fault), kDefaults, 200);
        EXPECT_TRUE(mentions(sweep.problems, QString::fromUtf8(c.problem)))
            << sweep.problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ChoiceLooks, WrongChoicesAloneInALookAreStruckOutNotTheAnswer)
{
    // The planted trailing zeros and minus signs mark wrong choices only:
    // the sweep finds them by the wrong choices' side.
    for (MPlantedChoiceFault fault :
        { MPlantedChoiceFault::kWrongTrailingZeros, MPlantedChoiceFault::kWrongMinusBetweenTerms }) {
        MTopicSweep sweep = sweepTopic(plantedChoiceFaultTopic(fault), kDefaults, 200);
        const QString look = fault == MPlantedChoiceFault::kWrongTrailingZeros
            ? QStringLiteral("trailing zeros")
            : QStringLiteral("a minus between terms");
        SCOPED_TRACE(look.toStdString());
        EXPECT_GT(sweep.giveaways.wrongAlone.value(look), 150);
    }
    const MTopicSweep xTerm
        = sweepTopic(plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutXTerm), kDefaults, 200);
    EXPECT_EQ(xTerm.giveaways.answerAlone.value(QStringLiteral("each letter")), xTerm.giveaways.withChoices);
}

TEST(ChoiceLooks, AReasonForOneLookExcusesThatLookAlone)
{
    MTopicKitTopic minus = plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutMinus);
    minus.choiceRules.lookReasons.insert(
        QStringLiteral("a minus between terms"), QStringLiteral("the planted choices"));
    const MTopicSweep excused = sweepTopic(minus, kDefaults, 200);
    EXPECT_GT(excused.giveaways.byKind.value(QStringLiteral("a minus between terms")), 100);
    EXPECT_FALSE(mentions(excused.problems, quoted("a minus between terms")))
        << excused.problems.join(QLatin1Char('\n')).toStdString();

    MTopicKitTopic bars = plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutBars);
    bars.choiceRules.lookReasons.insert(QStringLiteral("a minus between terms"), QStringLiteral("another look"));
    const MTopicSweep held = sweepTopic(bars, kDefaults, 200);
    EXPECT_TRUE(mentions(held.problems, quoted("absolute-value bars")));
}

TEST(ChoiceLooks, EachCueCountsOnEveryQuestionThatMadeItsChoices)
{
    // Both question types make their choices by the same rules.
    const MTopicSweep sweep
        = sweepTopic(plantedChoiceFaultTopic(MPlantedChoiceFault::kLoneWithoutNumber), kDefaults, 200);
    EXPECT_GE(sweep.giveaways.withChoices, 200);
    EXPECT_EQ(sweep.giveaways.answerAlone.value(QStringLiteral("digits")), sweep.giveaways.withChoices);
}

TEST(ChoiceLooks, LooksAreReadAsTheChoicesPrintInBothFormats)
{
    struct Case
    {
        const char* name;
        MMathList choice;
        int look;
        const char* value;
    };
    const Case cases[] = {
        // Digits are numbers other than exponents; a unit coefficient prints none.
        { "an exponent is not a digit", lookExpression("n^4"), kLookDigits, "no" },
        { "a coefficient", lookExpression("9n^5"), kLookDigits, "yes" },
        { "a unit coefficient", lookExpression("-n^2"), kLookDigits, "no" },
        { "an exponent", lookExpression("9n^5"), kLookExponents, "yes" },
        { "the letters", lookEquation("x", "-k + w + v"), kLookEachLetter, "kvwx" },
        // A sign in front is not one between terms.
        { "a leading minus", lookEquation("x", "-k + w + v"), kLookLeadingSign, "yes" },
        { "no minus between", lookEquation("x", "-k + w + v"), kLookMinusBetweenTerms, "no" },
        { "a minus between", lookEquation("x", "k - w + v"), kLookMinusBetweenTerms, "yes" },
        { "no leading minus", lookEquation("x", "k - w + v"), kLookLeadingSign, "no" },
        { "a negative number", lookExpression("-3"), kLookLeadingSign, "yes" },
        { "a fraction's own sign", lookExpression("-1/(4x)"), kLookMinusBetweenTerms, "no" },
        { "a denominator's sign", lookExpression("5/(x - 2)"), kLookMinusBetweenTerms, "yes" },
        { "a stacked fraction", lookExpression("5/(x - 2)"), kLookFractionBars, "yes" },
        { "a quotient's parts print without brackets", lookExpression("5/(x - 2)"), kLookParentheses, "no" },
        { "a factor's bracket", lookExpression("3(x + 1)"), kLookParentheses, "yes" },
        { "a product's factors", lookExpression("(x + 2)(x - 2)"), kLookParentheses, "yes" },
        { "a root", lookExpression("3sqrt(2)"), kLookRadicals, "yes" },
        { "bars", lookExpression("6abs(z)sqrt(xy)"), kLookAbsoluteValueBars, "yes" },
        { "no bars", lookExpression("6z*sqrt(xy)"), kLookAbsoluteValueBars, "no" },
        // Terms of each side; a fraction is one.
        { "terms of both sides", lookEquation("3x + 2y", "6"), kLookTermCount, "3" },
        { "a fraction is one term", lookExpression("2x/(9y)"), kLookTermCount, "1" },
        { "a sum of a fraction", lookExpression("x + 3 - 3/(x + 8)"), kLookTermCount, "3" },
        { "numbers", lookEquation("3x + 2y", "6"), kLookNumberCount, "3" },
        // Decimals, trailing zeros and words from a text.
        { "places", lookWords("Median = 16.0 and Mean = 16.13"), kLookDecimalPlaces, "1 2" },
        { "trailing zeros", lookWords("Median = 16.0 and Mean = 16.13"), kLookTrailingZeros, "yes" },
        { "no trailing zeros", lookWords("Median = 14.5 and Mean = 15.19"), kLookTrailingZeros, "no" },
        { "a decimal point", lookWords("Median = 14.5 and Mean = 15.19"), kLookDecimalPoint, "yes" },
        { "words", lookWords("Median = 14.5 and Mean = 15.19"), kLookWords, "and mean median" },
        { "thousands", lookWords("6,110,000"), kLookNumberCount, "1" },
        { "a hyphen is no sign", lookWords("y-intercept = 5"), kLookLeadingSign, "no" },
        { "no words", lookExpression("x + 2"), kLookWords, "none" },
        { "a solution set in words", MMathList(MMathObject(MSolutionSet())), kLookDigits, "no" },
        // An exponent drawn in runs (x, then - 1) is one exponent; a sign
        // after an exponent raised over a fraction stands between terms.
        { "a minus inside an exponent", lookExpression("3^(x - 1)"), kLookLeadingSign, "no" },
        { "a minus between an exponent's terms", lookExpression("3^(x - 1)"), kLookMinusBetweenTerms, "yes" },
        { "a plus after a fraction's power", lookExpression("2((1/2))^(x + 1) + 2"), kLookPlusBetweenTerms, "yes" },
        { "a minus after a fraction's power", lookExpression("2((1/2))^(x + 1) - 2"), kLookMinusBetweenTerms, "yes" },
        { "no leading minus after a fraction's power", lookExpression("2((1/2))^(x + 1) - 2"), kLookLeadingSign, "no" },
        // A value after " ;  " starts a side of its own: its sign leads.
        { "a set's negative value", lookWithExcluded("1/(x + 10)", -10), kLookLeadingSign, "yes" },
        { "no minus before a set", lookWithExcluded("1/(x + 10)", -10), kLookMinusBetweenTerms, "no" },
        { "a set's value is a term", lookWithExcluded("(7x + 1)/(5x)", 0), kLookTermCount, "2" },
        { "a set's negative value is a term", lookWithExcluded("1/(x + 10)", -10), kLookTermCount, "2" },
        // A lone number's sign is its value: terms are counted where letters,
        // bars or signs between terms show, and -4 shows none of them, as 4 does not.
        { "a negative number has no terms", lookExpression("-3"), kLookTermCount, "" },
        { "a set's lone number has no terms", lookSet({ "4" }), kLookTermCount, "" },
        { "a set's negative value has no terms", lookSet({ "-4" }), kLookTermCount, "" },
        { "a set's negative values have no terms", lookSet({ "-4", "4" }), kLookTermCount, "" },
        { "a set's fraction is a term", lookSet({ "2", "-2/7" }), kLookTermCount, "2" },
        // A negative fraction's coefficient added prints as a minus between terms.
        { "a negative fraction added", lookExpression("(1/4)x^2 + (-81/4)y^2"), kLookMinusBetweenTerms, "yes" },
        { "no sign leads a negative fraction added", lookExpression("(1/4)x^2 + (-81/4)y^2"), kLookLeadingSign,
          "no" },
    };
    for (const Case& c : cases) {
        for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
            SCOPED_TRACE(std::string(c.name) + (format == MChoiceFormat::kText ? " (text)" : " (layout)"));
            const MChoiceLooks looks = choiceLooks(c.choice, format);
            ASSERT_TRUE(looks.read);
            EXPECT_EQ(looks.values.at(c.look), QString::fromUtf8(c.value)) << choiceLookName(c.look).toStdString();
        }
    }
}

TEST(ChoiceLooks, TheIssuesExamplesStandApart)
{
    struct Case
    {
        const char* look;
        MExpQuestion question;
    };
    const Case cases[] = {
        // Literal equations: the one choice without a subtraction between its terms.
        { "a minus between terms",
            questionWithChoices({ lookEquation("x", "-m + n + p"), lookEquation("x", "-m - n - p"),
                lookEquation("x", "-m + n - p"), lookEquation("x", "-m - n + p"), lookEquation("x", "m - n + p") }) },
        // Writing linear equations through (3, 2) with slope 0: the one line without an x term.
        { "each letter",
            questionWithChoices({ lookEquation("y", "2"), lookEquation("y", "3x + 2"), lookEquation("y", "2x + 3"),
                lookEquation("y", "-3x + 2") }) },
        // Verbal expressions: a numeric power, the one choice without a letter.
        { "letters",
            questionWithChoices(
                { lookExpression("5^3"), lookExpression("x^5"), lookExpression("3x"), lookExpression("x + 3") }) },
        { "digits",
            questionWithChoices({ lookExpression("n^4"), lookExpression("9n^5"), lookExpression("6n^3"),
                lookExpression("6n^2"), lookExpression("9n^4") }) },
        { "absolute-value bars",
            questionWithChoices({ lookExpression("-60x^2z^2sqrt(xy)"), lookExpression("6x^2abs(z)sqrt(xy)"),
                lookExpression("-60abs(y)z^2sqrt(xy)"), lookExpression("-60abs(x)z^2sqrt(y)"),
                lookExpression("60abs(z)sqrt(xy)") }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        EXPECT_TRUE(answerAloneInLooks(c.question).contains(QString::fromUtf8(c.look)))
            << answerAloneInLooks(c.question).join(QStringLiteral(", ")).toStdString();
    }
    // Looks the choices share, or scattered, give nothing away.
    EXPECT_EQ(answerAloneInLooks(questionWithChoices({ lookExpression("x + 2"), lookExpression("x + 3"),
                  lookExpression("2x + 3"), lookExpression("x - 3"), lookExpression("3x - 2") })),
        QStringList());
    // Simplifying with excluded values: a negative value's sign is no term,
    // so {-4} counts its terms as {4} does.
    EXPECT_FALSE(answerAloneInLooks(questionWithChoices({ lookSet({ "-4" }), lookSet({ "4" }),
                                                          lookSet({ "2", "-2/7" }), lookSet({ "3/2", "-8" }) }))
                     .contains(QStringLiteral("the count of terms")));
    // Reading a dot plot: the wrong choices' trailing zeros, which the answer
    // has not, are read in both formats.
    const MExpQuestion dotPlot = questionWithChoices({ lookWords("Median = 14.5 and Mean = 15.19"),
        lookWords("Median = 16.0 and Mean = 16.13"), lookWords("Median = 16.0 and Mean = 16.00"),
        lookWords("Median = 16.5 and Mean = 16.25"), lookWords("Median = 18.0 and Mean = 17.44") });
    for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
        const MShownLooks shown = shownLooks(dotPlot, format);
        ASSERT_EQ(shown.choices.size(), 5);
        QStringList zeros;
        for (const MChoiceLooks& choice : shown.choices)
            zeros << choice.values.at(kLookTrailingZeros);
        EXPECT_EQ(zeros, (QStringList { "no", "yes", "yes", "no", "yes" }));
    }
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
    const MExpQuestion written = questionWithChoices({ MMathList(MMathObject(CString("IQR = 8.0"))),
        MMathList(MMathObject(CString("IQR = 8"))), MMathList(MMathObject(CString("IQR = 6.5"))) });
    EXPECT_TRUE(mentions(choicesOfOneValue(none, written), QStringLiteral("name one value as written")));
    // Proportions: 2.63 beside 2.62 for 21/8.
    const MExpQuestion tie
        = questionWithChoices({ lookExpression("2.63"), lookExpression("2.62"), lookExpression("2.64") });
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
