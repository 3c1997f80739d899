/*
 * Checks the weighted draws of MSeededTwister, both by the odds they produce and by the exact
 * sequences they give. The thread's generator is seeded just before a twister is built, which
 * makes its draws repeatable. Frequency tests count many draws against the exact shares, while
 * sequence tests compare twisters started from equal seeds.
 */
#include "stats/mseededtwister.h"

#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace mseededtwister_test {

namespace {

std::vector<int> drawIndexes(unsigned seed, int n)
{
    // Must come before the twister is built, because the twister takes its seed from this thread's
    // generator at construction.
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
    // The weights sum to 10, so the shares are 0.1, 0, 0.3 and 0.6; a weight of 0 must never be
    // drawn.
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0] / 20000.0, 0.1, 0.015);
    EXPECT_NEAR(counts[2] / 20000.0, 0.3, 0.015);
    EXPECT_NEAR(counts[3] / 20000.0, 0.6, 0.015);

    MSeededTwister twister;
    const unsigned none[3] = { 0, 0, 0 };
    // With a total of 0 or no table there is nothing to choose from, and the result is index 0.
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
        // Stops the test before a value out of range could index past counts.
        ASSERT_TRUE(v >= 10 && v <= 12) << v;
        ++counts[v - 10];
    }
    EXPECT_NEAR(counts[0] / 30000.0, 1.0 / 6, 0.015);
    EXPECT_NEAR(counts[1] / 30000.0, 2.0 / 6, 0.015);
    EXPECT_NEAR(counts[2] / 30000.0, 3.0 / 6, 0.015);
    // A range of one value, or one whose upper end is below the lower, gives the lower end.
    EXPECT_EQ(twister.linearWeightedInt(4, 4), 4);
    EXPECT_EQ(twister.linearWeightedInt(4, 2), 4);
}

TEST(SeededTwisterTest, SeedComesFromTheThreadGenerator)
{
    const std::vector<int> here = drawIndexes(77, 50);
    std::vector<int> there;
    // The worker seeds its own thread's generator, so equal seeds must give equal draws on both
    // threads.
    std::thread worker([&] { there = drawIndexes(77, 50); });
    worker.join();
    EXPECT_EQ(there, here);
    EXPECT_NE(drawIndexes(78, 50), here);
}

// The draw over running sums and the draw over equal weights are the walk's
// draw found faster: from the same seed they give the same indexes, zero
// weights and large totals included.
TEST(SeededTwisterTest, RunningSumsAndEqualWeightsDrawAsTheWalk)
{
    const std::vector<std::vector<unsigned>> tables = {
        { 1, 0, 3, 6 }, { 0, 0, 5 }, { 7 }, { 4000000000u, 0, 4000000000u, 1 }, { 0, 0, 0 },
        std::vector<unsigned>(1000, 21474),
    };
    for (const std::vector<unsigned>& weights : tables) {
        const int count = int(weights.size());
        std::vector<std::uint64_t> sums;
        std::uint64_t running = 0;
        // Weights 1, 0, 3, 6 become sums 1, 1, 4, 10: a zero weight repeats the sum before it.
        for (unsigned w : weights)
            sums.push_back(running += w);
        const bool equal = std::all_of(weights.begin(), weights.end(), [&](unsigned w) { return w == weights[0]; });
        // Reseeded before each twister, so that all three start in the same state and can be
        // compared draw by draw.
        threadSrand(31);
        MSeededTwister walk;
        threadSrand(31);
        MSeededTwister searched;
        threadSrand(31);
        MSeededTwister even;
        for (int n = 0; n < 2000; ++n) {
            const int expected = walk.weightedIndex(weights.data(), count);
            ASSERT_EQ(searched.weightedIndexOfSums(sums.data(), count), expected) << count << " weights, draw " << n;
            if (equal) {
                ASSERT_EQ(even.weightedIndexOfEqual(weights[0], count), expected) << count << " weights, draw " << n;
            }
        }
    }
}

}  // namespace mseededtwister_test
