// The twin rule: each planted twin (another letter, the factors in another
// order, the answer in other words) fails it, the fixture topic passes, and
// the printed key's table of what a student reads as one question.

#include "plantedtwins.h"
#include "topickit.h"
#include "twinrule.h"
#include "wrongfixturetopic.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"

#include <gtest/gtest.h>

namespace twinrule_test {

namespace {

// The set size stays 0, so sweepTwins fills its sets to the full kTwinSetSize of 20.
const MTopicOptions kDefaults{ QStringLiteral("Defaults"), nullptr };

MMathObject expression(const char* text)
{
    return MMathObject(MExpression(text));
}

MMathObject words(const char* text)
{
    return MMathObject(CString(text));
}

// The instruction and body make up the printed key. The answer, stored as the correct choice 0, is
// cleared from the copy the key is taken of, so it shows only in the text of a reported problem.
MExpQuestion questionOf(const char* instruction, const MMathObject& body, const MMathObject& answer)
{
    MExpQuestion question;
    question.setQuestionType(kQuestionMultipleChoice);
    question.setInstruction(CString(instruction), true);
    question.setQuestion(MMathList(body));
    question.setChoiceObject(0, answer, true);
    return question;
}

// False for an empty list, so a sweep that finds nothing fails the expectations that use this.
bool problemsMention(const QStringList& problems, const char* what)
{
    for (const QString& problem : problems) {
        if (problem.contains(QString::fromLatin1(what)))
            return true;
    }
    return false;
}

} // namespace

TEST(TwinRule, EachPlantedTwinFailsTheRule)
{
    for (MPlantedTwin twin : { MPlantedTwin::kByLetter, MPlantedTwin::kByFactorOrder, MPlantedTwin::kByAnswerWording }) {
        const MTopicKitTopic topic = plantedTwinTopic(twin);
        SCOPED_TRACE(topic.className);
        const MTwinSweep sweep = sweepTwins(topic, kDefaults, 10);
        EXPECT_EQ(sweep.sets, 10);
        // 10 sets of 20. The twins counted next are pairs that both got into a set, so the set's
        // own duplicate test did not refuse them and it is the printed key that finds them.
        EXPECT_EQ(sweep.questions, 200);
        // Every second question is a twin of the one before it.
        EXPECT_GE(sweep.twins, 50) << sweep.problems.join(QLatin1Char('\n')).toStdString();
        // The list can also hold a problem that is no twin, such as a class that is not
        // registered, so the wording is checked besides the count.
        EXPECT_TRUE(problemsMention(sweep.problems, "are twins"));
        // The kit's sweep holds each of its sets to the rule too.
        EXPECT_TRUE(problemsMention(sweepTopic(topic, kDefaults, 100).problems, "are twins"));
    }
}

TEST(TwinRule, TheFixtureTopicHasNoTwins)
{
    const MTwinSweep sweep = sweepTwins(rightFixtureTopic(), kDefaults, 20);
    // Without this count the test could pass on nothing: for an unregistered class sweepTwins
    // returns 0 twins and 0 questions.
    EXPECT_EQ(sweep.questions, 400);
    EXPECT_EQ(sweep.twins, 0) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(TwinRule, TheKeyIsWhatAStudentReads)
{
    struct Case
    {
        const char* name;
        MExpQuestion first;
        MExpQuestion second;
        bool twins;
    };
    const char* const words_ = "Write as a verbal expression: ";
    // Factors are sorted by their text, so "11 * n" and "n * 11" both become 11 times n, and the
    // sorting goes down into children, which reaches the product over the bar. Factors 1 and -1
    // keep their places, so 1 * (-1) and (-1) * 1 stay apart. Terms of a sum are not sorted, so n
    // + 7 and 7 + n are two questions.
    const Case cases[] = {
        { "another letter", questionOf(words_, expression("n + 7"), words("n plus 7")),
          questionOf(words_, expression("t + 7"), words("t plus 7")), true },
        { "the factors in another order", questionOf(words_, expression("11 * n"), words("the product of 11 and n")),
          questionOf(words_, expression("n * 11"), words("n times 11")), true },
        { "the factors of a product over a bar", questionOf("Simplify: ", expression("(2^3 * 5^2) / 2"), expression("100")),
          questionOf("Simplify: ", expression("(5^2 * 2^3) / 2"), expression("100")), true },
        { "the answer in other words", questionOf(words_, expression("n - 7"), words("a number minus 7")),
          questionOf(words_, expression("n - 7"), words("7 less than n")), true },
        // A leading 1 or -1 prints as a sign: 6 + (-1) and 6 - 1 are two questions.
        { "a unit factor moved", questionOf("Evaluate ", expression("6 + 1 * (-1)"), expression("5")),
          questionOf("Evaluate ", expression("6 + (-1) * 1"), expression("5")), false },
        { "another number", questionOf(words_, expression("n + 7"), words("n plus 7")),
          questionOf(words_, expression("n + 8"), words("n plus 8")), false },
        { "terms in another order", questionOf(words_, expression("n + 7"), words("n plus 7")),
          questionOf(words_, expression("7 + n"), words("7 plus n")), false },
        { "another instruction", questionOf("Factor: ", expression("x^2 - 4"), expression("(x + 2)(x - 2)")),
          questionOf("Simplify: ", expression("x^2 - 4"), expression("x^2 - 4")), false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printedQuestionKey(c.first) == printedQuestionKey(c.second), c.twins)
            << c.name << ": " << printedQuestionKey(c.first).toStdString() << " / "
            << printedQuestionKey(c.second).toStdString();
        // The same pair as a set of two: the second question is reported against the first one
        // with its key, so a pair of twins gives one problem, not two.
        EXPECT_EQ(checkPrintedTwins(MChoiceRulesAllowance(), { &c.first, &c.second }).size(), c.twins ? 1 : 0)
            << c.name;
    }
}

TEST(TwinRule, AxisLettersKeepTheirNames)
{
    // y = 3 and x = 3 are two lines where x and y name the axes.
    const MExpQuestion horizontal = questionOf("Find the slope of the line: ", MMathObject(MEquation(MExpression("y"), MExpression("3"))), expression("0"));
    const MExpQuestion vertical = questionOf("Find the slope of the line: ", MMathObject(MEquation(MExpression("x"), MExpression("3"))), words("Undefined"));
    // Neither question draws a plane and no letters are kept, so the single letter of each is
    // renamed alike and both read as the same equation. The answers 0 and Undefined differ, but
    // they are no part of the key.
    EXPECT_EQ(printedQuestionKey(horizontal), printedQuestionKey(vertical));
    EXPECT_NE(printedQuestionKey(horizontal, QStringLiteral("xy")), printedQuestionKey(vertical, QStringLiteral("xy")));
    // A topic states its kept letters in its allowance, and checkPrintedTwins passes them on to
    // the key; with x and y kept, the two lines are no longer twins.
    MChoiceRulesAllowance axes;
    axes.keptLetters = QStringLiteral("xy");
    EXPECT_TRUE(checkPrintedTwins(axes, { &horizontal, &vertical }).isEmpty());
}

} // namespace twinrule_test
