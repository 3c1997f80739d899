// One seed, one set of bytes: every preset of every declared topic, its
// sets filled twice from one seed in this process and in two processes of
// their own, stores the same bytes each time (the kit's rule, seedbytes.h).

#include "topics/algebra1topics.h"

#include "seedbytes.h"

#include <gtest/gtest.h>

#include <string>

namespace seedbytes_test {

namespace {

class SeedBytes : public ::testing::TestWithParam<int>
{
};

std::string topicName(const ::testing::TestParamInfo<int>& info)
{
    return algebra1TopicClassName(info.param);
}

} // namespace

TEST_P(SeedBytes, TwoRunsInOneProcessStoreTheSameBytes)
{
    registerAlgebra1Topics();
    const MSeedDigestTopic topic{ QString::fromLatin1(algebra1TopicClassName(GetParam())), topicPresets() };
    const QStringList differences = sameProcessSeedDifferences({ topic }, kSeedBytesSeed, seedBytesQuestions());
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DeclaredTopics, SeedBytes, ::testing::Range(0, algebra1TopicCount()), topicName);

TEST(SeedBytesAcrossProcesses, TwoProcessesStoreTheSameBytesForEveryTopicAndPreset)
{
    const QStringList differences =
        twoProcessSeedDifferences(QStringLiteral("topics_seed_digests"), kSeedBytesSeed, seedBytesQuestions());
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differ:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
}

} // namespace seedbytes_test
