/*
 * Checks the stepping through factor pairs: walk() records the first factor of each pair until
 * nextFactorPair() returns false, and the tests compare that order for 6 and try refused input.
 */
#include "math/mfactorpair.h"
#include "math/mnumber.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace mfactorpair_test {

namespace {

// (integer value, imaginary) of a.
std::vector<std::pair<int, bool>> walk(MNumber a, MNumber b)
{
    std::vector<std::pair<int, bool>> seen{ { a.rawInteger(), a.isImaginary() } };
    // The guard ends the walk after 100 steps, so a stepper that never returned false would fail
    // the comparison instead of hanging.
    for (int guard = 0; guard < 100 && nextFactorPair(a, b); ++guard) {
        seen.emplace_back(a.rawInteger(), a.isImaginary());
        // b always completes the product.
        EXPECT_TRUE(a.multipliedBy(b).isInteger(6)) << a.rawInteger();
    }
    return seen;
}

} // namespace

TEST(FactorPairTest, VisitsEveryQuarterThenStops)
{
    // The divisors 1, 2, 3, 6 come round as positive, negative, imaginary and negative imaginary.
    // With an imaginary a, b is imaginary too: 2i times -3i is 6.
    const std::vector<std::pair<int, bool>> expected = {
        { 1, false }, { 2, false }, { 3, false }, { 6, false },
        { -1, false }, { -2, false }, { -3, false }, { -6, false },
        { 1, true }, { 2, true }, { 3, true }, { 6, true },
        { -1, true }, { -2, true }, { -3, true }, { -6, true },
    };
    EXPECT_EQ(walk(MNumber(1), MNumber(6)), expected);
}

TEST(FactorPairTest, RefusesNonIntegersAndZero)
{
    MNumber a(0);
    MNumber b(5);
    EXPECT_FALSE(nextFactorPair(a, b));
    MNumber half(1, 2, 0, 0);
    MNumber two(2);
    EXPECT_FALSE(nextFactorPair(half, two));
}

}  // namespace mfactorpair_test
