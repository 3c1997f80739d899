// The kit's own checks: a deliberately wrong topic fails the sweep with its
// questions named, the fixture topic passes, a chapter's counts read the
// sweep's questions, and the per-question checks catch choices that write
// their numbers in another form than the answer.

#include "printedtext.h"
#include "sweepcounts.h"
#include "topickit.h"
#include "wrongfixturetopic.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"

#include <gtest/gtest.h>

namespace topickit_test {

namespace {

// Body and signature are the same for every list, so cases differ in their choices alone. The
// first number becomes the correct choice and the rest wrong ones; an empty list would give a
// question with no correct choice.
MExpQuestion questionWithChoices(const QList<MNumber>& choices)
{
    MExpQuestion question;
    question.setQuestionType(kQuestionMultipleChoice);
    // One fixed signature can serve all cases because checkTopicQuestion looks at a single
    // question; in a set these questions would count as sharing a signature.
    question.setSignature({ 9001, 1, 2, 0, 0, 0, 0 });
    question.setQuestion(MMathList(MMathObject(MExpression("x"))));
    for (int i = 0; i < choices.size(); ++i)
        question.setChoiceObject(i, MMathObject(MExpression(choices.at(i))), i == 0);
    return question;
}

} // namespace

TEST(TopicKit, AWrongTopicFailsTheSweepWithEveryFifthQuestionNamed)
{
    // The default set size of 20 and first seed 1 make this ten sets, from seeds 1 to 10, so both
    // question types are swept.
    const MTopicSweep sweep = sweepTopic(wrongFixtureTopic(), MTopicOptions{ QStringLiteral("Defaults"), nullptr }, 200);
    EXPECT_EQ(sweep.questions, 200);
    // One made question in five is wrong; a made question that repeats an
    // earlier one is dropped, so a few less are named than 200 / 5.
    EXPECT_GE(sweep.problems.size(), 30);
    EXPECT_LE(sweep.problems.size(), 40);
    for (const QString& problem : sweep.problems) {
        // Both texts are required in each problem, so a problem of another kind fails here instead
        // of being counted among the planted wrong answers.
        EXPECT_TRUE(problem.contains(QStringLiteral("Find the sum: ")) && problem.contains(QStringLiteral("the answer")))
            << problem.toStdString();
    }
}

TEST(TopicKit, TheFixtureTopicPassesTheSweep)
{
    const MTopicSweep sweep = sweepTopic(rightFixtureTopic(), MTopicOptions{ QStringLiteral("Defaults"), nullptr }, 200);
    EXPECT_EQ(sweep.questions, 200);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(TopicKit, OptionsOfFewQuestionsAreSweptAndVisitedInSetsOfTheirSize)
{
    MTopicOptions few{ QStringLiteral("Defaults"), nullptr };
    // Below the sweep's usual 20, so the set size of the options decides: 30 questions come from
    // 30 / 3 = 10 sets.
    few.setSize = 3;
    const MTopicSweep sweep = sweepTopic(rightFixtureTopic(), few, 30);
    EXPECT_EQ(sweep.questions, 30);
    EXPECT_EQ(sweep.sets, 10);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
    QList<int> numbers;
    forEachTopicQuestion(rightFixtureTopic(), few, 1, 7, [&](const MExpQuestion& q) { numbers << q.getNumber(); });
    // Numbering starts again in each set, which shows where one set ends: 7 questions are two sets
    // of 3 and the first question of a third.
    EXPECT_EQ(numbers, (QList<int>{ 1, 2, 3, 1, 2, 3, 1 }));
}

TEST(TopicKit, SweepCountsReadTheSweepsQuestionsOrMakeTheSameOnesAlone)
{
    const MTopicKitTopic topic = rightFixtureTopic();
    const MTopicOptions defaults{ QStringLiteral("Defaults"), nullptr };
    // Each question as its type, number and printed body; finished once.
    int added = 0;
    int finished = 0;
    // The type and number go in beside the body, so the comparison below also fails when the same
    // bodies come in another order or as another question type.
    const auto add = [&added](QStringList& seen, const MExpQuestion& q) {
        ++added;
        MMathList body = q.bodyList();
        seen << QStringLiteral("%1 %2 %3").arg(q.getQuestionType()).arg(q.getNumber()).arg(printedText(body));
    };
    const auto finish = [&finished](QStringList&) { ++finished; };

    // The visitor has to be handed to the sweep before the count is read: it collects the first 50
    // of the 100 questions as they pass, and of() then finds them ready.
    MSweepCounts<QStringList> swept(50, add, finish);
    const MTopicSweep sweep = sweepTopic(topic, defaults, 100, 20, 1, swept.visitor(topic));
    EXPECT_EQ(sweep.questions, 100);
    EXPECT_EQ(added, 50) << "the sweep's first questions only";
    const QStringList read = swept.of(topic, defaults);
    EXPECT_EQ(added, 50) << "the count reads the sweep's questions, it does not make them again";
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(read.size(), 50);

    // No sweep feeds this counter, so of() has to make its 50 questions itself, and they must
    // match the swept ones one for one.
    MSweepCounts<QStringList> alone(50, add, finish);
    const QStringList made = alone.of(topic, defaults);
    // An assertion that stops the test, because the loop indexes both lists by the size of one.
    ASSERT_EQ(made.size(), read.size());
    for (int i = 0; i < read.size(); ++i)
        ASSERT_EQ(made.at(i).toStdString(), read.at(i).toStdString()) << "question " << i + 1;
    // 50 questions read from the sweep and 50 made alone; finish has run once for each counter.
    EXPECT_EQ(added, 100);
    EXPECT_EQ(finished, 2);
}

TEST(TopicKit, AllChoicesShareTheAnswersNumberForm)
{
    // A default topic has no answer rule of its own, so whatever is reported comes from the kit's
    // general checks.
    const MTopicKitTopic topic;
    struct Case
    {
        const char* name;
        QList<MNumber> choices;
        int problems;
    };
    // The first number of each row is the answer and sets the form for the others, and each wrong
    // choice that breaks it is one problem. In the last row the answer is 5/2, so 3.5 and 2.25
    // give two; in the second, 3 and -2 are integers, which go with any form, and give none.
    const Case cases[] = {
        { "improper fractions", { MNumber(5, 2, 0, 0), MNumber(7, 2, 0, 0), MNumber(-5, 2, 0, 0) }, 0 },
        { "integers with fractions", { MNumber(5, 2, 0, 0), MNumber(3), MNumber(-2) }, 0 },
        { "decimals with integers", { MNumber(2.5), MNumber(3), MNumber(0.5) }, 0 },
        { "a mixed number among fractions", { MNumber(5, 2, 0, 0), MNumber(9, 2, 1, 0), MNumber(7, 2, 0, 0) }, 1 },
        { "a decimal among fractions", { MNumber(5, 2, 0, 0), MNumber(3.5), MNumber(2.25) }, 2 },
    };
    for (const Case& c : cases) {
        const MExpQuestion question = questionWithChoices(c.choices);
        const QStringList problems = checkTopicQuestion(topic, question, kQuestionMultipleChoice);
        EXPECT_EQ(problems.size(), c.problems) << c.name << ": " << problems.join(QLatin1Char('\n')).toStdString();
        // The count alone could be met by a problem of another kind, so the wording is checked
        // too.
        for (const QString& problem : problems)
            EXPECT_TRUE(problem.contains(QStringLiteral("in another form than the answer"))) << problem.toStdString();
    }
}

TEST(TopicKit, FindsPrintedUnitCoefficientsOnly)
{
    struct Case
    {
        const char* text;
        int hits;
    };
    // Hits count the 1s, not the letters, so "1ab" is one hit and "-1x + 1ab" is two. In "2,1z"
    // the comma is a decimal comma and the 1 a digit of the number; in "1 hour" the space keeps
    // the 1 from being a coefficient.
    const Case cases[] = {
        { "c − 1x = d + r , for x", 1 },
        { "x + m = n − 1p", 1 },
        { "-1x + 1ab = 2", 2 },
        { "(1y)", 1 },
        { "10x − 0.1y + 2,1z = x1 + 1/2x", 0 },
        { "x = 1 , for x", 0 },
        { "the 1st of 21 days, 1 hour", 0 },
        { "1 − x", 0 },
    };
    // The texts hold the minus sign "−", which takes three bytes in UTF-8; read as Latin-1 it
    // would become three other characters.
    for (const Case& c : cases)
        EXPECT_EQ(unitCoefficients(QString::fromUtf8(c.text)).size(), c.hits) << c.text;
}

TEST(TopicKit, ReadsThePrintedTextBackFromTheDrawing)
{
    MMathList line(MMathObject(MExpression("3x + 4")));
    line.append(MMathObject(CString(" , for ")));
    EXPECT_EQ(unitCoefficients(printedText(line)).size(), 0) << printedText(line).toStdString();
    // Guards the check above, which an empty printed text would pass as well.
    EXPECT_TRUE(printedText(line).contains(QStringLiteral("3x"))) << printedText(line).toStdString();
    // A subtracted letter, as a difference builds it: c + (-1) x.
    MExpression difference;
    MExpression("c").buildDifference(difference, MExpression("x"));
    MMathList subtracted{ MMathObject(difference) };
    // The factor -1 has to print as a bare minus sign; printed as "− 1x" it would be one hit.
    EXPECT_EQ(unitCoefficients(printedText(subtracted)).size(), 0) << printedText(subtracted).toStdString();
    // One over x is a fraction, not a coefficient.
    MMathList fraction{ MMathObject(MExpression("1/x")) };
    // Read back side by side, the 1 above the bar and the x below it would look like "1x" and
    // count as a hit.
    EXPECT_EQ(unitCoefficients(printedText(fraction)).size(), 0) << printedText(fraction).toStdString();
}

}  // namespace topickit_test
