// The kit's choice rules: each fails a fixture topic that plants its fault,
// a stated allowance lets the topic pass, and the rules' own tables of
// printed forms, equivalent choices, absurd choices and twins.

#include "choicerules.h"
#include "plantedfaulttopic.h"
#include "topickit.h"

#include "questions/mexpquestion.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/morderedpair.h"
#include "math/msolutionset.h"

#include <gtest/gtest.h>

#include <functional>

namespace choicerules_test {

namespace {

using Make = std::function<MMathObject()>;

MMathObject expression(const char* text)
{
    return MMathObject(MExpression(text));
}

MMathObject equation(const char* left, const char* right)
{
    return MMathObject(MEquation(MExpression(left), MExpression(right)));
}

MMathObject words(const char* utf8)
{
    return MMathObject(CString(QString::fromUtf8(utf8)));
}

// Values go in one by one in the order given, so a case can hold the same roots in two orders, {3,
// -2} and {-2, 3}.
MMathObject solutions(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* value : values)
        set.appendSolution(MExpression(value), 1);
    return MMathObject(set);
}

// A substring match: a case names only the fixed part of a message, not the question text or
// choices around it. An empty list mentions nothing and gives false.
bool problemsMention(const QStringList& problems, const char* what)
{
    for (const QString& problem : problems) {
        if (problem.contains(QString::fromUtf8(what)))
            return true;
    }
    return false;
}

// The answer is choice 0 and the correct one; a caller that needs wrong choices adds them from
// index 1. The type and signature are the same for every question built here, so where
// canonicalQuestion tells two of them apart, the difference comes from the body or the answer.
MExpQuestion questionOf(const MMathList& body, const MMathList& answer)
{
    MExpQuestion question;
    question.setQuestionType(kQuestionMultipleChoice);
    question.setSignature({ 9001, 1, 2, 0, 0, 0, 0 });
    question.setQuestion(body);
    question.setChoice(0, answer, true);
    return question;
}

} // namespace

TEST(ChoiceRules, EachPlantedFaultFailsItsRule)
{
    struct Case
    {
        MPlantedFault fault;
        const char* problem;
    };
    const Case cases[] = {
        { MPlantedFault::kGiveaway, "stands apart by \"a decimal point\"" },
        { MPlantedFault::kEquivalentPair, "are equivalent" },
        { MPlantedFault::kTwin, "are twins" },
        { MPlantedFault::kUnitCoefficient, "a coefficient 1 is printed" },
    };
    // Each fault is planted in a topic of its own, so a rule that stops reporting fails under its
    // own trace and is not covered by another rule's message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const MTopicOptions defaults{ QStringLiteral("Defaults"), nullptr };
        const MTopicSweep sweep = sweepTopic(plantedFaultTopic(c.fault), defaults, 200);
        EXPECT_TRUE(problemsMention(sweep.problems, c.problem)) << sweep.problems.join(QLatin1Char('\n')).toStdString();
    }
    // A stated reason lets the cues through as well.
    MTopicKitTopic topic = plantedFaultTopic(MPlantedFault::kGiveaway);
    // Reasons are keyed by the look as the message words it. Decimals beside whole numbers can
    // differ in all three looks at once, so each gets a reason and no "stands apart by" message is
    // left over.
    for (const char* look : { "a decimal point", "the count of decimal places", "trailing zeros" })
        topic.choiceRules.lookReasons.insert(QString::fromUtf8(look), QStringLiteral("the planted wrong choices are decimals"));
    const MTopicSweep reasoned = sweepTopic(topic, MTopicOptions{ QStringLiteral("Defaults"), nullptr }, 200);
    // The giveaways must still be counted. Without this line the next check would also pass if the
    // topic had merely stopped planting its fault; together they show that the reason quiets the
    // report and not the count.
    EXPECT_GT(reasoned.giveaways.giveaways, 50);
    EXPECT_FALSE(problemsMention(reasoned.problems, "stands apart by"))
        << reasoned.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(ChoiceRules, TheFixtureTopicKeepsItsAnswersInTheCrowd)
{
    const MTopicSweep sweep = sweepTopic(rightFixtureTopic(), MTopicOptions{ QStringLiteral("Defaults"), nullptr }, 200);
    EXPECT_EQ(sweep.giveaways.giveaways, 0);
    // Zero giveaways would also come from a sweep that met no questions with choices, so this
    // count gives the line above its meaning.
    EXPECT_GT(sweep.giveaways.withChoices, 50);
}

// Two choices share a form when nothing in their look sets them apart, whatever their values. The
// table pairs objects that must or must not share one, and compares the forms only with each
// other, so the wording of a form can change without touching the test.
TEST(ChoiceRules, PrintedFormsTellWhatTheEyeTellsApart)
{
    struct Case
    {
        const char* name;
        Make a;
        Make b;
        bool same;
    };
    // The form follows the print and not the value: 3.2*10^5 and 32*10^4 are both 320000 yet must
    // differ, while 1.94 * 8.5 - 0.49 = 16.49 - 0.49 = 16 is computed in doubles, prints whole and
    // must match the integer 5. Words count as one form among themselves, but numbers inside them
    // keep their decimal places: "$2.00/kg" goes with "$2.40/kg", "$2/kg" does not.
    const Case cases[] = {
        { "two integers", [] { return expression("3"); }, [] { return expression("-5"); }, true },
        { "an integer and a fraction", [] { return expression("3"); }, [] { return expression("5/2"); }, false },
        { "decimals to the same places", [] { return MMathObject(MExpression(MNumber(2.5))); },
          [] { return MMathObject(MExpression(MNumber(3.5))); }, true },
        { "decimals to other places", [] { return MMathObject(MExpression(MNumber(2.5))); },
          [] { return MMathObject(MExpression(MNumber(3.25))); }, false },
        { "a decimal that prints whole and an integer",
          [] { return MMathObject(MExpression(MNumber(1.94 * 8.5 - 0.49))); },
          [] { return expression("5"); }, true },
        { "a root and an integer", [] { return expression("3sqrt(2)"); }, [] { return expression("5"); }, false },
        { "two roots", [] { return expression("3sqrt(2)"); }, [] { return expression("2sqrt(3)"); }, true },
        { "a quotient and a sum", [] { return equation("x", "k/(w - v)"); }, [] { return equation("x", "k - w - v"); },
          false },
        { "two special texts", [] { return words("No solution"); }, [] { return words("Infinite number of solutions"); },
          true },
        { "no solutions and all real numbers", [] { return MMathObject(MSolutionSet()); },
          [] {
              // A set built by default stands for no solutions, so the other special case has to
              // be given its kind by a statement. That is why the table holds functions and not
              // plain values.
              MSolutionSet all;
              all.setKind(kSolutionAllReals);
              return MMathObject(all);
          },
          true },
        { "a text and a pair", [] { return words("No solution"); },
          [] { return MMathObject(MOrderedPair(MExpression("2"), MExpression("3"))); }, false },
        { "money without and with cents", [] { return words("$2/kg"); }, [] { return words("$2.40/kg"); }, false },
        { "money with cents", [] { return words("$2.00/kg"); }, [] { return words("$2.40/kg"); }, true },
        { "one hour and two hours", [] { return words("1 hour"); }, [] { return words("2 hours"); }, true },
        { "hours to other places", [] { return words("6 hours"); }, [] { return words("4.77 hours"); }, false },
        { "a compound and a simple inequality", [] { return MMathObject(MCompoundInequality("x < -2 or x > 3")); },
          [] { return MMathObject(MInequality("x > 3")); }, false },
        { "a one-value and a two-value set", [] { return solutions({ "3" }); }, [] { return solutions({ "3", "-2" }); },
          false },
        { "a mantissa and a whole coefficient", [] { return expression("3.2*10^5"); }, [] { return expression("32*10^4"); },
          false },
    };
    for (const Case& c : cases) {
        const QString a = printedForm(MMathList(c.a()));
        const QString b = printedForm(MMathList(c.b()));
        EXPECT_EQ(a == b, c.same) << c.name << ": " << a.toStdString() << " / " << b.toStdString();
    }
}

// Being the only choice of its form is not enough to give an answer away: the wrong choices must
// also look alike, so that the answer is the odd one out.
TEST(ChoiceRules, AnAnswerAloneInItsFormGivesItselfAway)
{
    struct Case
    {
        const char* name;
        QList<double> choices; // the first is the answer
        bool giveaway;
        // The choices a page shows: the first so many.
        int shown = 5;
    };
    // With 6.5, 4.77, 5.12, 7.31, 3.8 the answer 6.5 has a mate of one decimal place in 3.8, so
    // five shown choices hide it. A page of four drops 3.8, and 6.5 stands alone among two-place
    // decimals. With 6, 4.7, 5.12, 7.315, 3.0811 the places run 0, 1, 2, 3, 4: each choice is
    // alone, so the answer is no more striking than the rest.
    const Case cases[] = {
        { "an integer among decimals", { 6, 4.77, 5.12, 7.31, 3.08 }, true },
        { "all to two places", { 6.25, 4.77, 5.12, 7.31, 3.08 }, false },
        { "a decimal beside another of its places", { 6.5, 4.77, 5.12, 7.31, 3.8 }, false },
        { "every choice a form of its own", { 6, 4.7, 5.12, 7.315, 3.0811 }, false },
        { "places scattered as in standard notation", { 1.42, 14.2, 0.142, 142, 1420 }, false },
        { "a decimal among integers", { 6.5, 4, 5, 7, 3 }, true },
        // A page of four shows the answer and the first three wrong choices.
        { "a decimal whose one mate a page of four leaves out", { 6.5, 4.77, 5.12, 7.31, 3.8 }, true, 4 },
        { "a decimal beside a mate a page of four shows", { 6.5, 4.77, 3.8, 7.31, 5.12 }, false, 4 },
    };
    for (const Case& c : cases) {
        MExpQuestion question = questionOf(MMathList(expression("x")), MMathList(MMathObject(MExpression(MNumber(c.choices.first())))));
        for (int i = 1; i < c.choices.size(); ++i)
            question.setChoiceObject(i, MMathObject(MExpression(MNumber(c.choices.at(i)))), false);
        // All five choices stay stored in either case and only the number shown changes, so the
        // rule itself has to leave out those beyond the page.
        question.setNumChoicesShown(c.shown);
        EXPECT_EQ(answerGivesItselfAway(question), c.giveaway) << c.name;
    }
}

TEST(ChoiceRules, EquivalentChoicesAreFoundAtFixedPoints)
{
    struct Case
    {
        const char* name;
        Make a;
        Make b;
        bool equivalent;
    };
    // For k = 6, w = 5, v = 2 the first pair gives -6/3 = -2 and 6/(-5 + 2) = -2, while the second
    // gives 6/3 = 2 and 6/7. The opposite inequalities share both sides and differ only in the
    // sign between them, so comparing the sides alone would wrongly call them equal. Words are
    // equivalent only to the same words.
    const Case cases[] = {
        { "a sign moved into the denominator", [] { return equation("x", "-k/(w - v)"); },
          [] { return equation("x", "k/(-w + v)"); }, true },
        { "another denominator", [] { return equation("x", "k/(w - v)"); }, [] { return equation("x", "k/(w + v)"); },
          false },
        { "factored and expanded", [] { return expression("2(x + 3)"); }, [] { return expression("2x + 6"); }, true },
        { "a fraction and its decimal", [] { return expression("1/2"); },
          [] { return MMathObject(MExpression(MNumber(0.5))); }, true },
        { "the same roots in another order", [] { return solutions({ "3", "-2" }); },
          [] { return solutions({ "-2", "3" }); }, true },
        { "other roots", [] { return solutions({ "3", "-2" }); }, [] { return solutions({ "3", "2" }); }, false },
        { "the same text", [] { return words("No solution"); }, [] { return words("No solution"); }, true },
        { "two texts", [] { return words("No solution"); }, [] { return words("Infinite number of solutions"); },
          false },
        { "opposite inequalities", [] { return MMathObject(MInequality("x > 3")); },
          [] { return MMathObject(MInequality("x < 3")); }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(equivalentChoices(MMathList(c.a()), MMathList(c.b())), c.equivalent) << c.name;
}

TEST(ChoiceRules, AbsurdChoicesAreNamed)
{
    struct Case
    {
        const char* text;
        bool absurd;
    };
    // From 84 to 4 the drop is 80: divided by the new value it gives 80/4 = 2000%, by the old one
    // 80/84 = 95.24%. The same 2000% is right for an increase from 4 to 84, so the size of the
    // percentage alone must not decide. A 100% decrease is expected to be named even from 84 to 0,
    // where the arithmetic holds.
    const Case cases[] = {
        { "From 84 to 4 ⇒ 2000% decrease", true },
        { "From 84 to 0 ⇒ 100% decrease", true },
        { "From 84 to 4 ⇒ 95.24% decrease", false },
        { "From 4 to 84 ⇒ 2000% increase", false },
        { "linear polynomial with 0 terms", true },
        { "linear binomial", false },
    };
    // absurdChoice returns its finding as text, and an empty text means that nothing is absurd.
    for (const Case& c : cases)
        EXPECT_EQ(!absurdChoice(MMathList(words(c.text))).isEmpty(), c.absurd) << c.text;
}

TEST(ChoiceRules, TwinsAreTheSameQuestionForAStudent)
{
    struct Case
    {
        const char* name;
        MMathList bodyA;
        MMathList bodyB;
        bool twins;
    };
    // The two systems hold the same equations in opposite order with the same joining word. They
    // are built ahead of the table because a list starts from one object and grows by append.
    MMathList systemA(equation("x + y", "3"));
    systemA.append(words(" and "));
    systemA.append(equation("2x - y", "0"));
    MMathList systemB(equation("2x - y", "0"));
    systemB.append(words(" and "));
    systemB.append(equation("x + y", "3"));
    // Order of factors and choice of letter may differ, even both at once, but the constants may
    // not: -54 and -55 make two questions. In the last case, exchanging x and y in x^2 + y and
    // then reordering the sum would give x + y^2; the two must still stay apart.
    const Case cases[] = {
        { "factors swapped", MMathList(expression("(x + 6)(x + 1)")), MMathList(expression("(x + 1)(x + 6)")), true },
        { "another letter", MMathList(expression("3m^2 - 9m - 54")), MMathList(expression("3k^2 - 9k - 54")), true },
        { "factors swapped and another letter", MMathList(equation("(x + 3)(x - 2)", "0")),
          MMathList(equation("(t - 2)(t + 3)", "0")), true },
        { "the equations of a system swapped", systemA, systemB, true },
        { "another constant", MMathList(expression("3m^2 - 9m - 54")), MMathList(expression("3m^2 - 9m - 55")), false },
        { "two letters exchanged in a sum", MMathList(expression("x^2 + y")), MMathList(expression("x + y^2")), false },
    };
    // Both questions get the answer 1, so the bodies alone decide. Each pair is checked twice,
    // through the canonical text and through checkTwins, which must report a twin pair once and
    // not once for each of its questions.
    for (const Case& c : cases) {
        const MExpQuestion a = questionOf(c.bodyA, MMathList(expression("1")));
        const MExpQuestion b = questionOf(c.bodyB, MMathList(expression("1")));
        EXPECT_EQ(canonicalQuestion(a) == canonicalQuestion(b), c.twins)
            << c.name << ": " << canonicalQuestion(a).toStdString() << " / " << canonicalQuestion(b).toStdString();
        const QStringList problems = checkTwins(MChoiceRulesAllowance(), { &a, &b });
        EXPECT_EQ(problems.size(), c.twins ? 1 : 0) << c.name;
    }
    // Questions with other answers are other questions.
    const MExpQuestion a = questionOf(MMathList(expression("x + 1")), MMathList(expression("1")));
    const MExpQuestion b = questionOf(MMathList(expression("x + 1")), MMathList(expression("2")));
    EXPECT_NE(canonicalQuestion(a), canonicalQuestion(b));
}

TEST(ChoiceRules, LabelledValuesAndAxisLettersKeepTheirPlaces)
{
    // "x-intercept = 5, y-intercept = 4" and "x-intercept = 4, y-intercept = 5" are two lines.
    const auto intercepts = [](const char* p, const char* q) {
        // Letters, labels and numbers are separate items of the list. If the canonical text sorted
        // the numbers freely, 5 and 4 would lose the labels they belong to and two different lines
        // would look like one.
        MMathList body(expression("x"));
        body.append(words("-intercept = "));
        body.append(expression(p));
        body.append(words(", "));
        body.append(expression("y"));
        body.append(words("-intercept = "));
        body.append(expression(q));
        return questionOf(body, MMathList(expression("1")));
    };
    const MExpQuestion first = intercepts("5", "4");
    const MExpQuestion swapped = intercepts("4", "5");
    EXPECT_NE(canonicalQuestion(first), canonicalQuestion(swapped));
    // The same question built anew must give the same text; otherwise a canonical text that
    // differs on every call would pass the check above.
    EXPECT_EQ(canonicalQuestion(first), canonicalQuestion(intercepts("5", "4")));
    // y = 3 and x = 3: one question in another letter, unless x and y name the axes.
    const MExpQuestion horizontal = questionOf(MMathList(equation("y", "3")), MMathList(equation("y", "3")));
    // The equation stands in both the body and the answer, so the letter has to be renamed in both
    // for the two questions to match.
    const MExpQuestion vertical = questionOf(MMathList(equation("x", "3")), MMathList(equation("x", "3")));
    EXPECT_EQ(canonicalQuestion(horizontal), canonicalQuestion(vertical));
    EXPECT_NE(canonicalQuestion(horizontal, QStringLiteral("xy")), canonicalQuestion(vertical, QStringLiteral("xy")));
    MChoiceRulesAllowance axes;
    // The letters to keep reach checkTwins through the allowance, here with the same effect as the
    // second argument above: no twins are reported.
    axes.keptLetters = QStringLiteral("xy");
    EXPECT_EQ(checkTwins(axes, { &horizontal, &vertical }), QStringList());
}

}  // namespace choicerules_test
