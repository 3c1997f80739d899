// "Work word problems": the topic kit on every preset and on each size,
// format and question, and each story solved again from the numbers it
// states: 1/T = 1/T1 + 1/T2, rounded to hundredths. Also the job and
// sentence tables, the duration texts, the wrong choices' bounds and the
// dialog's presets and range label.

#include "equationstopics.h"
#include "choicerules.h"
#include "lookcues.h"

#include "topics/equations/mworkgenerator.h"
#include "topics/equations/mworkoptions.h"

#include "ui_mworkoptions.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"
#include "util/wordvocabulary.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace mwork_test {

namespace {

using G = MWorkGenerator;

double number(const MExpQuestion& q, int choice)
{
    return leadingNumber(q.getChoiceText(choice).toQString());
}

// The story solved again from the numbers it states; empty when the answer
// and every wrong choice agree with it.
QString checkStory(const G::Story& g, const MExpQuestion& q)
{
    const QString story = QString::fromUtf8(g.m_strQuestion.constData());
    const bool words = g.m_nProblem == 0 ? g.m_dTime1 <= 10 && g.m_dTime2 <= 10 : true;
    auto stated = [&](double value) {
        // Asking for one worker, the words rule was taken from the drawn times.
        for (bool w : { words, false, true }) {
            if (story.contains(QString::fromUtf8(formatQuantity(value, g.m_strUnit, w).constData())))
                return true;
        }
        return false;
    };
    const double answer = number(q, q.getCorrectIndex());
    double solved = 0;
    if (g.m_nProblem == 0) {
        if (!stated(g.m_dTime1) || !stated(g.m_dTime2))
            return QStringLiteral("the two times are not in the story");
        solved = 1 / (1 / g.m_dTime1 + 1 / g.m_dTime2);
    } else {
        if (!stated(g.m_dCombinedTime) || !stated(g.m_dTime2))
            return QStringLiteral("the time together or the second time is not in the story");
        // 1/T1 = 1/T - 1/T2.
        solved = 1 / (1 / g.m_dCombinedTime - 1 / g.m_dTime2);
    }
    if (!(std::fabs(answer - solved) <= 0.005 + 1e-9 * solved))
        return QStringLiteral("answer %1, the story gives %2").arg(answer).arg(solved);
    if (std::fabs(answer * 100 - std::round(answer * 100)) > 1e-6)
        return QStringLiteral("answer %1 is not in hundredths").arg(answer);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        const double wrong = number(q, i);
        if (std::fabs(wrong - solved) <= 0.005)
            return QStringLiteral("wrong choice %1 is right").arg(wrong);
        if (g.m_nProblem == 0 && wrong > std::min(g.m_dTime1, g.m_dTime2) + 1e-9)
            return QStringLiteral("wrong choice %1 exceeds the faster worker's time").arg(wrong);
        if (g.m_nProblem == 1 && wrong < g.m_dCombinedTime - 1e-9)
            return QStringLiteral("wrong choice %1 is below the time together").arg(wrong);
    }
    return QString();
}

} // namespace

TEST(WorkKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& preset : topicPresets())
        expectSweepPasses(workTopic(), preset, 1000);
    for (const MTopicOptions& options : workCases().mid(4))
        expectSweepPasses(workTopic(), options, 200);
}

TEST(WorkKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : workCases())
        expectOptionsRoundTrip(workTopic(), options);
}

TEST(WorkKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(workTopic());
}

TEST(WorkKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(workTopic(), options, 12);
}

TEST(WorkKit, SmallestWholeTimesReportExhaustion)
{
    // Times 4 to 8: ten pairs of different times.
    expectExhaustionReported(workTopic(), workCase(0, 0, 0), 30);
}

TEST(WorkGenerator, EveryStorySolvesToItsAnswer)
{
    for (const MTopicOptions& options : workCases()) {
        SCOPED_TRACE(options.name.toStdString());
        registerAlgebra1Topics();
        MTopicSetPtr made = newTopicSet("MWorkGenerator", options);
        auto& g = static_cast<G&>(*made);
        g.setQuestionType(kQuestionMultipleChoice);
        const int n = g.largestNumber();
        threadSrand(77);
        int failures = 0;
        for (int i = 0; i < 300 && failures < 5; ++i) {
            G::Story story;
            std::unique_ptr<MQuestion> question(g.makeQuestionTold(story));
            const auto& q = static_cast<const MExpQuestion&>(*question);
            ASSERT_FALSE(q.isRejected());
            const QString why = checkStory(story, q);
            // The first worker's time is worked out again from the rounded
            // time together, a few hundredths off the drawn one.
            const double slack = story.m_nProblem == 1 ? 0.05 : 0;
            const bool inRange = story.m_dTime1 >= n / 2 - slack && story.m_dTime1 <= n + slack
                && story.m_dTime2 >= n / 2 && story.m_dTime2 <= n;
            if (!why.isEmpty() || !inRange) {
                ++failures;
                ADD_FAILURE() << story.m_strQuestion.constData() << " -> " << q.getChoiceText(q.getCorrectIndex()).constData()
                              << ": " << (why.isEmpty() ? "a time outside [n/2, n]" : why.toStdString());
            }
        }
    }
}

// The decimal places of the first number of a text ("4.77 hours": 2).
int decimalPlaces(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.(\\d+))?"));
    return number.match(text).captured(1).size();
}

// A whole "6 hours" stood among "4.77 hours": every wrong time is now
// written to the answer's places, and no answer is alone in its form.
TEST(WorkGenerator, WrongTimesHaveTheAnswersPlaces)
{
    for (const MTopicOptions& options : workCases()) {
        SCOPED_TRACE(options.name.toStdString());
        registerAlgebra1Topics();
        MTopicSetPtr made = newTopicSet("MWorkGenerator", options);
        made->setQuestionType(kQuestionMultipleChoice);
        threadSrand(78);
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<MQuestion> question(made->makeQuestion());
            const auto& q = static_cast<const MExpQuestion&>(*question);
            const int places = decimalPlaces(q.getChoiceText(q.getCorrectIndex()).toQString());
            for (int k = 0; k < q.getNumChoices(); ++k)
                EXPECT_EQ(decimalPlaces(q.getChoiceText(k).toQString()), places)
                    << q.getChoiceText(k).constData() << " beside " << q.getChoiceText(q.getCorrectIndex()).constData();
            EXPECT_FALSE(answerGivesItselfAway(q)) << q.getChoiceText(q.getCorrectIndex()).constData();
        }
    }
}

TEST(WorkGenerator, NoWrongTimeEndsInAZeroTheAnswerNeverShows)
{
    // The answer is written to the fewest places that show it, so it never
    // ends in a 0, while a wrong time to its hundredths did ("6.70 hours")
    // in 21 to 27 % of the questions of every preset.
    expectNoCuesInLooks(workTopic(), topicPresets(), { QStringLiteral("trailing zeros") }, 5, 300);
}

TEST(WorkGenerator, TablesHoldTheJobsAndSentencesWithMatchingDirectives)
{
    ASSERT_EQ(G::kJobCount, 26);
    EXPECT_STREQ(G::kJobs[0].verb, "paint");
    EXPECT_STREQ(G::kJobs[0].object, "a fence");
    EXPECT_STREQ(G::kJobs[25].verb, "pour");
    EXPECT_STREQ(G::kJobs[25].object, "a large concrete driveway");
    EXPECT_EQ(G::kCombinedSentenceCount, 8);
    EXPECT_EQ(G::kOneWorkerSentenceCount, 7);
    EXPECT_STREQ(G::kCombinedSentences[0].text, "%s can %s %s in %s.  ");
    EXPECT_STREQ(G::kCombinedSentences[7].text, "If they worked together how long would it take them?");
    EXPECT_STREQ(G::kOneWorkerSentences[0].text, "Working together, %s and %s can %s %s in %s.  ");
    EXPECT_STREQ(G::kOneWorkerSentences[6].text, "Find how long it would take %s to do it alone.");
    EXPECT_EQ(checkSentenceTable(G::kCombinedSentences, G::kCombinedSentenceCount).toStdString(), "");
    EXPECT_EQ(checkSentenceTable(G::kOneWorkerSentences, G::kOneWorkerSentenceCount).toStdString(), "");
}

TEST(WorkGenerator, DurationsDirectionsAndLargestTimes)
{
    SetPtr<G> set = newTopicSet<G>();
    G::Story story;
    story.setUnit("hour");
    EXPECT_EQ(story.formatDuration(1), "1 hour");
    EXPECT_EQ(story.formatDuration(2.45), "2.45 hours");
    story.setUnit("minute");
    EXPECT_EQ(story.formatDuration(12.5), "12.5 minutes");
    EXPECT_EQ(set->getDirections(), "Solve each question.  Round your answer to the nearest hundredth.");
    EXPECT_EQ(set->getDescription(), "Work Problems");
    const int largest[] = { 8, 10, 12, 14, 16, 18, 20, 50, 100, 200 };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(G::largestNumberAt(i), largest[i]);
    EXPECT_EQ(G::largestNumberAt(10), 13);
    EXPECT_EQ(G::largestNumberAt(-1), 13);
    EXPECT_EQ(topicRecord(*set), storedInts({ 1, 0, 4, 0, 0 }));
}

TEST(WorkOptions, RangeLabelAndPresets)
{
    SetPtr<G> set = newTopicSet<G>();
    MWorkOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), "Work Problems");
    Ui::MWorkOptions& ui = *dialog.form();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "16");
    ui.numRange->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "8");
    ui.numRange->setValue(9);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "200");

    // Easy's whole times run from 7 to 14: from 5 to 10 they make only
    // fifteen pairs, too few for a set of 20.
    dialog.setEasyOptions();
    EXPECT_EQ(dialog.m_nNumberSize, 3);
    EXPECT_EQ(dialog.m_nNumberFormat, 0);
    EXPECT_EQ(dialog.m_nComplexity, 0);
    dialog.setMediumOptions();
    EXPECT_EQ(dialog.m_nNumberSize, 4);
    EXPECT_EQ(dialog.m_nNumberFormat, 1);
    EXPECT_EQ(dialog.m_nComplexity, 0);
    dialog.setHardOptions();
    EXPECT_EQ(dialog.m_nNumberSize, 5);
    EXPECT_EQ(dialog.m_nNumberFormat, 0);
    EXPECT_EQ(dialog.m_nComplexity, 2);
}

}  // namespace mwork_test
