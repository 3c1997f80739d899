/*
 * Feeds a topic through the kit once for each set of options and leaves the verdicts to the kit's
 * expectations. How many questions a case gets depends on its place in the list, so the order of
 * the list matters.
 */
#include "chapterkit.h"

namespace {

constexpr int kPresetQuestions = 1000;
constexpr int kCaseQuestions = 250;
constexpr int kOutOfRangeQuestions = 200;
constexpr int kThreadedQuestions = 50;

} // namespace

void expectPresetsAndCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    const int presets = topicPresets().size();
    // With four presets, index 3 still gets 1000 questions and index 4 gets 250.
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases.at(i), i < presets ? kPresetQuestions : kCaseQuestions);
}

void expectOptionsRoundTrips(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(topic, options);
}

void expectOutOfRangeLoadsCleanly(const MTopicKitTopic& topic)
{
    const MTopicSweep sweep = loadOutOfRange(topic, kOutOfRangeQuestions);
    EXPECT_EQ(sweep.questions, kOutOfRangeQuestions);
    EXPECT_EQ(sweep.rejected, 0);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

void expectThreadedSets(const MTopicKitTopic& topic, const QList<MTopicOptions>& further)
{
    for (const MTopicOptions& options : topicPresets() + further)
        expectThreadedSet(topic, options, kThreadedQuestions);
}

QList<MTopicOptions> exactCases(const QList<MTopicOptions>& cases)
{
    QList<MTopicOptions> exact;
    for (const MTopicOptions& options : cases) {
        // The filter goes by the start of the name alone, so a decimal case must be named "format
        // 2..." to be left out.
        if (!options.name.startsWith(QLatin1String("format 2")))
            exact << options;
    }
    return exact;
}
