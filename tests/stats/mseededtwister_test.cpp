#include "stats/mseededtwister.h"

#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> drawIndexes(unsigned seed, int n)
{
    threadSrand(seed);
    MSeededTwister twister;
    const unsigned weights[4] = { 1, 0, 3, 6 };
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(twister.weightedIndex(weights, 4));
    return out;
}

} // namespace

TEST(SeededTwisterTest, WeightsSetTheOdds)
{
    const std::vector<int> draws = drawIndexes(5, 20000);
    int counts[4] = { 0, 0, 0, 0 };
    for (int i : draws)
        ++counts[i];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0] / 20000.0, 0.1, 0.015);
    EXPECT_NEAR(counts[2] / 20000.0, 0.3, 0.015);
    EXPECT_NEAR(counts[3] / 20000.0, 0.6, 0.015);

    MSeededTwister twister;
    const unsigned none[3] = { 0, 0, 0 };
    EXPECT_EQ(twister.weightedIndex(none, 3), 0);
    EXPECT_EQ(twister.weightedIndex(nullptr, 3), 0);
    // Weights near the 32-bit limit do not wrap the total.
    const unsigned large[2] = { 4000000000u, 4000000000u };
    const int i = twister.weightedIndex(large, 2);
    EXPECT_TRUE(i == 0 || i == 1);
}

TEST(SeededTwisterTest, LinearWeights)
{
    threadSrand(9);
    MSeededTwister twister;
    // 0, 1, 2 with weights 1, 2, 3.
    int counts[3] = { 0, 0, 0 };
    for (int n = 0; n < 30000; ++n) {
        const int v = twister.linearWeightedInt(10, 12);
        ASSERT_TRUE(v >= 10 && v <= 12) << v;
        ++counts[v - 10];
    }
    EXPECT_NEAR(counts[0] / 30000.0, 1.0 / 6, 0.015);
    EXPECT_NEAR(counts[1] / 30000.0, 2.0 / 6, 0.015);
    EXPECT_NEAR(counts[2] / 30000.0, 3.0 / 6, 0.015);
    EXPECT_EQ(twister.linearWeightedInt(4, 4), 4);
    EXPECT_EQ(twister.linearWeightedInt(4, 2), 4);
}

TEST(SeededTwisterTest, SeedComesFromTheThreadGenerator)
{
    const std::vector<int> here = drawIndexes(77, 50);
    std::vector<int> there;
    std::thread worker([&] { there = drawIndexes(77, 50); });
    worker.join();
    EXPECT_EQ(there, here);
    EXPECT_NE(drawIndexes(78, 50), here);
}
