// Every preset of every topic fills the set a teacher asks of it with
// distinct questions: the kit's fill rule over the declared topics, one
// set of each preset a topic.

#include "topics/algebra1topics.h"

#include "presetfill.h"

#include <gtest/gtest.h>

#include <string>

namespace presetfill_test {

namespace {

class PresetFill : public ::testing::TestWithParam<int>
{
};

std::string topicName(const ::testing::TestParamInfo<int>& info)
{
    return algebra1TopicClassName(info.param);
}

} // namespace

TEST_P(PresetFill, EveryPresetFillsItsCountWithDistinctQuestions)
{
    registerAlgebra1Topics();
    const char* className = algebra1TopicClassName(GetParam());
    const QStringList shortfalls = presetFillShortfalls(fillPresets(className));
    EXPECT_TRUE(shortfalls.isEmpty()) << className << ": " << shortfalls.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DeclaredTopics, PresetFill, ::testing::Range(0, algebra1TopicCount()), topicName);

} // namespace presetfill_test
