#include "chapterkit.h"

namespace {

constexpr int kPresetQuestions = 1000;
constexpr int kCaseQuestions = 250;

} // namespace

void expectPresetsAndCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    const int presets = topicPresets().size();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases.at(i), i < presets ? kPresetQuestions : kCaseQuestions);
}
