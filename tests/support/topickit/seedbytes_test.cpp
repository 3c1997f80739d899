// The seed-bytes rule: a count kept by the process fails it in one process,
// a hash table's order fails it across processes, and the fixture topic
// passes both.

#include "planteddisorder.h"
#include "seedbytes.h"

#include <gtest/gtest.h>

namespace seedbytes_test {

namespace {

// The blank after the class name keeps a name from matching a longer one that begins with it: "MA"
// does not match "MAB Defaults". A second difference fails the check too.
bool onlyNames(const QStringList& differences, const char* className)
{
    return differences.size() == 1 && differences.first().startsWith(QString::fromLatin1(className) + QLatin1Char(' '));
}

} // namespace

TEST(SeedBytes, ACountKeptByTheProcessFailsInOneProcess)
{
    const QStringList differences =
        sameProcessSeedDifferences(plantedDisorderDigestTopics(), kSeedBytesSeed, kSeedBytesQuestions);
    // Exactly one entry is expected, so the other planted topics must give equal digests when
    // filled twice here.
    EXPECT_TRUE(onlyNames(differences, plantedDisorderTopic(MPlantedDisorder::kInOneProcess).className))
        << differences.join(QLatin1Char('\n')).toStdString();
}

TEST(SeedBytes, AHashTablesOrderFailsAcrossProcesses)
{
    const QStringList differences =
        twoProcessSeedDifferences(QStringLiteral("topickit_seed_digests"), kSeedBytesSeed, kSeedBytesQuestions);
    // Every other topic that the program prints has to agree between the two processes.
    EXPECT_TRUE(onlyNames(differences, plantedDisorderTopic(MPlantedDisorder::kAcrossProcesses).className))
        << differences.join(QLatin1Char('\n')).toStdString();
}

TEST(SeedBytes, DigestsAreComparedByClassAndOptions)
{
    const QStringList first{ QStringLiteral("MA Defaults 01"), QStringLiteral("MA Easy 02"), QStringLiteral("MB Defaults 03") };
    // The same keys in reverse order with one digest changed, so only "MA Easy" may be reported.
    const QStringList second{ QStringLiteral("MB Defaults 03"), QStringLiteral("MA Easy 09"), QStringLiteral("MA Defaults 01") };
    EXPECT_EQ(seedDigestDifferences(first, second), QStringList{ QStringLiteral("MA Easy: 02 / 09") });
    // mid(1) drops "MA Defaults 01", which leaves that key without a partner.
    EXPECT_EQ(seedDigestDifferences(first, first.mid(1)),
              QStringList{ QStringLiteral("MA Defaults: missing from the other run") });
}

} // namespace seedbytes_test
