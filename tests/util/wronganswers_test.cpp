#include "util/wronganswers.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace wronganswers_test {

TEST(WrongAnswersTest, StepAnswerStaysInItsWindow)
{
    threadSrand(5);
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        bool exhausted = true;
        const double v = randomWrongAnswer(10, 1, 0.5, 0, 100, false, 0, 4, &exhausted);
        ASSERT_FALSE(exhausted);
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 15);
        ASSERT_NE(v, 10);
        ASSERT_EQ(v, std::round(v));
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(WrongAnswersTest, StepAnswerWidensAndRespectsBounds)
{
    threadSrand(9);
    const struct
    {
        double correct, step, fraction, lower, upper, hardLower;
        int minSteps;
        double lo, hi;
    } cases[] = {
        // Window 1 .. 3 is widened to 4 steps, staying above lower = 0.
        { 2, 1, 0.5, 0, 100, 0, 4, 1, 5 },
        // Both bounds reached: the low end passes lower down to hardLower.
        { 2, 1, 0.5, 0, 4, -5, 4, -1, 3 },
        // Both bounds reached and hardLower blocks: the high end passes upper.
        { 2, 1, 0.5, 0, 4, 0, 4, 1, 5 },
        // Steps of a half.
        { 3, 0.5, 0.2, 0, 100, 0, 2, 2.5, 3.5 },
        // Negative answers: the window comes out reversed and is widened back open.
        { -10, 1, 0.5, -100, 100, -100, 4, -12, -8 },
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 500; ++i) {
            const double v = randomWrongAnswer(c.correct, c.step, c.fraction, c.lower, c.upper, false,
                                               c.hardLower, c.minSteps);
            ASSERT_GE(v, c.lo) << c.correct;
            ASSERT_LE(v, c.hi) << c.correct;
            ASSERT_FALSE(isApproxEqual(v, c.correct, 4)) << c.correct;
            ASSERT_TRUE(isNearInteger(v / c.step, 400)) << v;
        }
    }
}

TEST(WrongAnswersTest, RoundedToFivesOrTensInWideWindows)
{
    threadSrand(3);
    int roundNumbers = 0;
    for (int i = 0; i < 2000; ++i) {
        const double v = randomWrongAnswer(100, 1, 0.5, 0, 1000, true, 0, 1);
        ASSERT_GE(v, 50);
        ASSERT_LE(v, 150);
        ASSERT_NE(v, 100);
        if (std::fmod(v, 5) == 0)
            ++roundNumbers;
    }
    // 60 % become multiples of 5 and another 24 % multiples of 10.
    EXPECT_GT(roundNumbers, 1500);
}

TEST(WrongAnswersTest, HopelessDrawsStopAtTheirCap)
{
    // A window of one value, the correct one: no wrong answer exists.
    bool exhausted = false;
    const double v = randomWrongAnswer(5, 1, 0, 4, 6, false, 4, 0, &exhausted);
    EXPECT_TRUE(exhausted);
    EXPECT_EQ(v, 6);
    exhausted = false;
    randomWrongAnswer(5, 0, 0.5, 0, 10, false, 0, 2, &exhausted);
    EXPECT_TRUE(exhausted);
    exhausted = false;
    randomSpacedWrongAnswer(5, 0, 1, 0.5, 0, 10, 0, 2, &exhausted);
    EXPECT_TRUE(exhausted);
}

TEST(WrongAnswersTest, SpacedAnswerKeepsItsDistance)
{
    threadSrand(21);
    const struct
    {
        double correct, spacing, step, fraction, lower, upper, hardLower;
        int minCandidates;
    } cases[] = {
        { 50, 3, 1, 0.4, 0, 1000, 0, 3 },
        { 7.5, 0.5, 0.1, 0.2, 0, 100, 0, 4 },
        { 2, 1, 1, 0.5, 0, 5, -10, 3 },
        { 1000, 25, 5, 0.1, 0, 100000, 0, 2 },
    };
    for (const auto& c : cases) {
        std::set<double> seen;
        for (int i = 0; i < 500; ++i) {
            bool exhausted = true;
            const double v = randomSpacedWrongAnswer(c.correct, c.spacing, c.step, c.fraction, c.lower,
                                                     c.upper, c.hardLower, c.minCandidates, &exhausted);
            ASSERT_FALSE(exhausted) << c.correct;
            ASSERT_GE(std::fabs(v - c.correct), c.spacing * (1 - 1e-12)) << c.correct << " " << v;
            ASSERT_TRUE(isNearInteger(v / c.step, 400)) << v;
            seen.insert(v);
        }
        EXPECT_GE(seen.size(), 2u) << c.correct;
    }
}

TEST(WrongAnswersTest, JitterIsFixedAndInRange)
{
    EXPECT_EQ(jitterFraction(0), jitterFraction(0));
    for (double x : { 0.0, 1.0, -1.0, 2.5, 17.0, -333.25, 1e6, 3e9, -3e9, 1e300 }) {
        const double j = jitterFraction(x);
        EXPECT_GE(j, 0) << x;
        EXPECT_LE(j, 1) << x;
        EXPECT_EQ(j, jitterFraction(x)) << x;
    }
    EXPECT_EQ(jitterFraction(NAN), 0);
    EXPECT_EQ(jitterFraction(INFINITY), 0);
    // x = 0: every part is 0, h = ln(1) = 0, so n = 0.
    EXPECT_EQ(jitterFraction(0), 0);
    // x = 1: p = 1 & 17 = 1, q = (1 ^ 19) mod 17 = 1, r = 5, s = 1, g = 1;
    // k = 2, h = ln(e^2 + 101), n = trunc(h * 1562 + 1).
    const double h = std::log(std::exp(2.0) + 101);
    EXPECT_DOUBLE_EQ(jitterFraction(1), std::fmod(std::trunc(h * 1562 + 1), 7001) / 7000);
}

}  // namespace wronganswers_test
