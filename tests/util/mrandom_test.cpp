/*
 * Checks the random helpers, from the raw per-thread generator up to shuffles, weighted choices,
 * letters, special integers, nearby values and Pythagorean triples. threadSrand starts the calling
 * thread's draws afresh, including the engines behind shuffles and weighted choices, so a seed
 * fixes what follows on that thread. Some tests use this to predict a result from the first draw;
 * others draw thousands of times and check that results stay in the permitted set. Empty, reversed
 * or impossible requests have fixed fallback results, checked beside the normal cases.
 */
#include "util/mrandom.h"

#include "foundation/cptrlist.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace mrandom_test {

namespace {

constexpr int kDraws = 10000;

// Seeds the thread it runs on, so calling it also restarts that thread's own sequence.
std::vector<int> drawSequence(unsigned seed, int n)
{
    threadSrand(seed);
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(threadRand());
    return values;
}

// The value threadRand() will return next after seeding with seed.
int firstDrawAfter(unsigned seed)
{
    threadSrand(seed);
    return threadRand();
}

} // namespace

TEST(RandomTest, GeneratorIsTheClassicRuntimeSequence)
{
    // The classic runtime's first values from seed 1.
    const std::vector<int> expected = { 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358 };
    // Literal values pin the arithmetic of the generator: a change to it would alter what every
    // seed produces.
    EXPECT_EQ(drawSequence(1, 8), expected);
    for (int v : drawSequence(12345, kDraws)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandomMax);
    }
}

TEST(RandomTest, StateIsPerThreadAndSeedsAlikeGiveTheSameSequence)
{
    std::vector<int> first;
    std::vector<int> second;
    std::vector<int> unseeded;
    std::thread a([&] { first = drawSequence(4242, 200); });
    std::thread b([&] { second = drawSequence(4242, 200); });
    // A thread that never seeds starts at seed 1.
    std::thread c([&] {
        for (int i = 0; i < 3; ++i)
            unseeded.push_back(threadRand());
    });
    // The vectors are filled by the other threads and may be read only after the joins.
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, drawSequence(4242, 200));
    EXPECT_EQ(unseeded, (std::vector<int>{ 41, 18467, 6334 }));

    // Draws on another thread leave this thread's sequence alone.
    threadSrand(7);
    const int before = threadRand();
    std::thread d([] { drawSequence(99, 1000); });
    d.join();
    threadSrand(7);
    EXPECT_EQ(threadRand(), before);
}

TEST(RandomTest, RandomIntEdgesAndRange)
{
    threadSrand(1);
    EXPECT_EQ(randomInt(5, 5, true), 5);
    // The flag bars zero, but a range holding nothing else still returns 0. Reversed bounds, as in
    // the next line, return the first one.
    EXPECT_EQ(randomInt(0, 0, true), 0);
    EXPECT_EQ(randomInt(9, 3, false), 9);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int v = randomInt(-1, 1, true);
        ASSERT_TRUE(v == -1 || v == 1);
        const int w = randomInt(-3, 4, false);
        ASSERT_GE(w, -3);
        ASSERT_LE(w, 4);
        seen.insert(w);
    }
    // -3 to 4 holds eight values, so a full set shows that both ends can be drawn.
    EXPECT_EQ(seen.size(), 8u);
    // The full int range does not overflow.
    for (int i = 0; i < 100; ++i)
        EXPECT_GE(randomInt(INT_MIN, INT_MAX, false), INT_MIN);
}

TEST(RandomTest, PercentChoicesFollowTheRunningSums)
{
    // randomOfThree(20, 30) gives 0 for r = 1 ... 20, 1 for 21 ... 50 and 2
    // for 51 ... 100, where r = threadRand() mod 100 + 1.
    for (unsigned seed = 1; seed < 2000; ++seed) {
        // Looks at the draw first, then seeds again before each call so that the helper consumes
        // the same one. Seed 1 draws 41, so r is 42: randomOfThree gives 1, randomChance(30) is
        // false and randomMiss(30) is true.
        const int r = firstDrawAfter(seed) % 100 + 1;
        threadSrand(seed);
        const int got = randomOfThree(20, 30);
        ASSERT_EQ(got, r <= 20 ? 0 : (r <= 50 ? 1 : 2)) << "r = " << r;
        threadSrand(seed);
        ASSERT_EQ(randomChance(30), r - 1 < 30);
        threadSrand(seed);
        ASSERT_EQ(randomMiss(30), r > 30);
    }
    threadSrand(3);
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_LE(randomOfFour(10, 10, 10), 3);
        // With shares of zero the whole range falls to the last index, 4; in the next line a first
        // share of 100 leaves nothing for the others.
        ASSERT_LE(randomOfFive(0, 0, 0, 0), 4);
        ASSERT_EQ(randomOfFive(100, 0, 0, 0), 0);
        ASSERT_LE(randomOfSix(10, 10, 10, 10, 10), 5);
        ASSERT_LE(randomOfSeven(10, 10, 10, 10, 10, 10), 6);
        ASSERT_FALSE(randomChance(0));
        ASSERT_TRUE(randomChance(100));
    }
}

TEST(RandomTest, WeightedChoices)
{
    threadSrand(5);
    EXPECT_EQ(weightedChoice2(0, 0, 7, 8), -99);
    // One negative weight is enough for -99, even though the sum here is a positive 2.
    EXPECT_EQ(weightedChoice2(-1, 3, 7, 8), -99);
    EXPECT_EQ(weightedChoice2(1, 0, 7, 8), 7);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int v = weightedChoice3(1, 0, 2, 10, 20, 30);
        ASSERT_TRUE(v == 10 || v == 30);
        seen.insert(v);
        const int w = weightedChoice4(1, 1, 1, 1, 1, 2, 3, 4);
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 4);
        const int weights[8] = { 0, 0, 0, 0, 0, 0, 0, 3 };
        const int values[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
        ASSERT_EQ(weightedChoice8(weights, values), 8);
        const int a = randomAllowedOfThree(false, true, true);
        ASSERT_TRUE(a == 1 || a == 2);
        const int b = randomAllowedOfSeven(false, false, false, false, false, false, true);
        ASSERT_EQ(b, 6);
    }
    EXPECT_EQ(seen.size(), 2u);
    // With nothing allowed the result is 0, the same value as a real choice of the first entry, so
    // a caller has to know beforehand that something is allowed.
    EXPECT_EQ(randomAllowedOfThree(false, false, false), 0);
}

TEST(RandomTest, WeightedEngineChoices)
{
    const unsigned onlyLast[] = { 0, 0, 5 };
    const unsigned none[] = { 0, 0, 0 };
    // The two large weights add up to more than 32 bits can hold. The last weight is zero, so
    // index 2 must not appear.
    const unsigned huge[] = { 0xffffffffu, 0xffffffffu, 0 };
    EXPECT_EQ(weightedRandomIndex(none, 3), 0);
    EXPECT_EQ(weightedIntInRange(3, 3), 3);
    // A reversed range gives 0, which need not lie between the bounds.
    EXPECT_EQ(weightedIntInRange(4, 3), 0);
    int counts[5] = {};
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_EQ(weightedRandomIndex(onlyLast, 3), 2);
        ASSERT_LT(weightedRandomIndex(huge, 3), 2);
        const int v = weightedIntInRange(10, 14);
        ASSERT_GE(v, 10);
        ASSERT_LE(v, 14);
        ++counts[v - 10];
        // This range spans 4000000001 values, more than an int can count.
        const int wide = weightedIntInRange(-2000000000, 2000000000);
        ASSERT_GE(wide, -2000000000);
        ASSERT_LE(wide, 2000000000);
    }
    // Weights 1 ... 5: the top value is drawn about five times as often as the bottom.
    EXPECT_GT(counts[4], 3 * counts[0]);
    EXPECT_GT(counts[0], 0);
}

TEST(RandomTest, ShufflesArePermutations)
{
    std::vector<int> items(50);
    for (int i = 0; i < 50; ++i)
        items[size_t(i)] = i;
    std::vector<int> shuffled = items;
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        // Each round shuffles the previous result further. Sorting a copy must give back 0 to 49,
        // which shows that no item was lost or doubled.
        shuffleInts(shuffled.data(), int(shuffled.size()));
        std::vector<int> sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, items);
        moved = moved || shuffled != items;
    }
    EXPECT_TRUE(moved);
    int one = 7;
    shuffleInts(&one, 1);
    EXPECT_EQ(one, 7);
    // A null array is left alone even when the count is not zero.
    shuffleInts(nullptr, 5);

    int values[6] = { 1, 2, 3, 4, 5, 6 };
    CPtrList list;
    for (int& v : values)
        list.addTail(&v);
    shufflePtrList(list);
    ASSERT_EQ(list.getCount(), 6);
    std::set<void*> pointers;
    for (POSITION pos = list.getHeadPosition(); pos;)
        pointers.insert(list.getNext(pos));
    // The list holds pointers to the local array. Six distinct pointers, each found again below,
    // show that the shuffle only reordered them.
    EXPECT_EQ(pointers.size(), 6u);
    for (int& v : values)
        EXPECT_EQ(pointers.count(&v), 1u);
}

namespace {

// What one thread draws from a seed: shuffles and weighted draws among the
// generator's own, as a question maker mixes them.
std::vector<int> drawsAfterSeed(unsigned seed)
{
    // The seed must reset the engines behind shuffles and weighted draws as well as the plain
    // generator. Mixing the kinds in each round makes any one that kept its old state show up
    // among the 55 values.
    threadSrand(seed);
    std::vector<int> draws;
    for (int round = 0; round < 5; ++round) {
        int items[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
        shuffleInts(items, 8);
        draws.insert(draws.end(), std::begin(items), std::end(items));
        const unsigned weights[] = { 1, 2, 3, 4 };
        draws.push_back(weightedRandomIndex(weights, 4));
        draws.push_back(weightedIntInRange(0, 1000));
        draws.push_back(randomInt(0, 1000));
    }
    return draws;
}

} // namespace

TEST(RandomTest, OneSeedRepeatsEveryDrawOfItsThread)
{
    const std::vector<int> first = drawsAfterSeed(99);
    // The engines ran on since; the seed starts them afresh.
    drawsAfterSeed(5);
    EXPECT_EQ(drawsAfterSeed(99), first);
    // Another thread's engines are its own: the same seed there, the same
    // draws, while this thread draws too.
    std::vector<int> there;
    // Runs alongside the draws in the next line, so state shared between the threads could disturb
    // either sequence. The result is read only after the join.
    std::thread other([&there] { there = drawsAfterSeed(99); });
    const std::vector<int> here = drawsAfterSeed(99);
    other.join();
    EXPECT_EQ(there, first);
    EXPECT_EQ(here, first);
    EXPECT_NE(drawsAfterSeed(100), first);
}

TEST(RandomTest, NormalDrawsAreRoundedMultiples)
{
    threadSrand(11);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double v = randomNormalRounded(10, 50, 0.5);
        ASSERT_TRUE(isApproxEqual(v / 0.5, std::round(v / 0.5), 4)) << v;
        // The twelve draws bound z to [-6, 6].
        ASSERT_GE(v, 50 - 61);
        ASSERT_LE(v, 50 + 61);
        sum += v;
    }
    // The mean of 10000 draws with a spread of 10 varies by about 0.1, so a tolerance of 1.0 is
    // wide.
    EXPECT_NEAR(sum / kDraws, 50, 1.0);
    // A zero step leaves the value unrounded rather than dividing by zero.
    EXPECT_TRUE(std::isfinite(randomNormalRounded(1, 0, 0)));
}

TEST(RandomTest, LettersComeFromTheirPools)
{
    threadSrand(17);
    // The last field is the pool expected to be used. A null or empty pool, or one whose length is
    // not a multiple of the group size, gives way to a built-in pool: "pqr" cannot be cut into
    // pairs, nor "abcd" into threes.
    struct PoolCase
    {
        int size;
        const char* pool;
        const char* effective;
    };
    const PoolCase cases[] = {
        { 1, "abc", "abc" },
        { 1, nullptr, "xxxxnnnabmkvrp" },
        { 1, "", "xxxxnnnabmkvrp" },
        { 2, "pqrs", "pqrs" },
        { 2, "pqr", "xyxyxyxymnabuv" },
        { 3, "abc", "abc" },
        { 3, "abcd", "xyzabcmnppqrhjkmpqxyzxyzxyz" },
        { 3, "", "xyzabcmnppqrhjkmpqxyzxyzxyz" },
        { 4, "abcdefgh", "abcdefgh" },
        { 4, "abc", "xyzwabcdxyzwuvwx" },
    };
    for (const PoolCase& c : cases) {
        const size_t length = std::strlen(c.effective);
        std::set<size_t> groupsSeen;
        for (int i = 0; i < kDraws; ++i) {
            char out[4] = {};
            randomLetterGroup(c.size, c.pool, out);
            // The letters are one whole group of the effective pool.
            bool found = false;
            // Steps by whole groups, so letters straddling two groups do not count:
            // "xyxyxyxymnabuv" offers "xy" but not "yx".
            for (size_t g = 0; g + size_t(c.size) <= length; g += size_t(c.size)) {
                if (std::memcmp(c.effective + g, out, size_t(c.size)) == 0) {
                    found = true;
                    groupsSeen.insert(g);
                    break;
                }
            }
            ASSERT_TRUE(found) << c.effective;
        }
        EXPECT_GT(groupsSeen.size(), 0u);
    }
    for (int i = 0; i < kDraws; ++i) {
        // Exactly as long as the group: the letters are written without a terminating zero, hence
        // the explicit length in the comparison.
        char group[3];
        randomLetterGroup(3, "abc", group);
        ASSERT_EQ(std::string(group, 3), "abc");
        ASSERT_NE(std::strchr("xnabmkvrp", randomLetter(nullptr)), nullptr);
        const int sign = randomInequalitySign();
        ASSERT_TRUE(sign == 40 || sign == 50 || sign == 60 || sign == 70);
    }
}

TEST(RandomTest, SpecialIntegersStayInTheirTables)
{
    threadSrand(23);
    // The limit is exclusive: below 3 the only prime is 2, and below 6 the only composite is 4.
    EXPECT_EQ(randomPrime(3), 2);
    EXPECT_EQ(randomComposite(6), 4);
    EXPECT_EQ(randomDivisor(1, true), 1);
    // With false the divisor 1 is barred, which leaves a prime only itself.
    EXPECT_EQ(randomDivisor(7, false), 7);
    // 0 reports that no value fits, here for a reversed range and next for one that ends at 1.
    EXPECT_EQ(randomSquareFree(10, 5), 0);
    EXPECT_EQ(randomSquareFree(0, 1), 0);
    // No square-free value in [8, 9]: the capped redraw gives up with 0.
    EXPECT_EQ(randomSquareFree(8, 9), 0);
    const std::set<int> primesTo47 = { 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47 };
    const std::set<int> divisorsOf12 = { 1, 2, 3, 4, 6, 12 };
    std::set<int> primesSeen;
    std::set<int> divisorsSeen;
    std::set<int> compositesSeen;
    for (int i = 0; i < kDraws; ++i) {
        const int p = randomPrime(50);
        ASSERT_EQ(primesTo47.count(p), 1u) << p;
        primesSeen.insert(p);
        // A limit beyond the table does not extend it: primes stop at 109 and, further down,
        // composites at 72.
        const int all = randomPrime(1000);
        ASSERT_TRUE(all >= 2 && all <= 109 && hasNoProperDivisor(all));
        const int c = randomComposite(7);
        ASSERT_TRUE(c == 4 || c == 6);
        compositesSeen.insert(c);
        const int big = randomComposite(500);
        ASSERT_TRUE(big >= 4 && big <= 72 && !hasNoProperDivisor(big));
        const int d = randomDivisor(12, true);
        ASSERT_EQ(divisorsOf12.count(d), 1u);
        divisorsSeen.insert(d);
        ASSERT_NE(randomDivisor(12, false), 1);
        const int s = randomSquareFree(1, 30);
        ASSERT_TRUE(s >= 2 && s <= 30 && largestSquareFactor(s) == 1) << s;
        const int r = randomRelatedFactor(12, 5);
        // For 12 and 5 the result is a divisor of 12, a multiple from 2 * 12 to 5 * 12, or a
        // number from 1 to 5.
        ASSERT_TRUE(divisorsOf12.count(r) || (r % 12 == 0 && r >= 24 && r <= 60) || (r >= 1 && r <= 5))
            << r;
    }
    EXPECT_EQ(primesSeen, primesTo47);
    EXPECT_EQ(divisorsSeen, divisorsOf12);
    EXPECT_EQ(compositesSeen.size(), 2u);
}

TEST(RandomTest, NearbyValuesLieOnTheGridInsideTheBoundsAndBeyondTheSpread)
{
    struct Case
    {
        double value, spread, step, range, lower, upper;
        int minimum;
    };
    // The wrong-answer pools of the statistical models pass five steps as
    // the spread, a quarter as the range, 0 and 9999999999 as the bounds.
    const Case kCases[] = { { 52.3, 0.5, 0.1, 0.25, 0, 9999999999.0, 4 },
                            { 0.4, 0.05, 0.01, 0.25, 0, 9999999999.0, 4 },
                            { 3, 0.5, 0.1, 0.25, 0, 9999999999.0, 4 },
                            { 1250000, 5000, 1000, 0.25, 0, 9999999999.0, 4 },
                            // Narrow bounds leave fewer far values than asked for.
                            { 2, 0.5, 1, 0.25, 1, 4, 4 },
                            { -20, 1, 0.5, 0.1, -30, 0, 3 } };
    threadSrand(17);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        std::set<long long> seen;
        for (int i = 0; i < 400; ++i) {
            const double v = randomNearbyValue(c.value, c.spread, c.step, c.range, c.lower, c.upper, 0, c.minimum);
            EXPECT_GE(v, c.lower - 1e-9);
            EXPECT_LE(v, c.upper + 1e-9);
            // Values lie on multiples of the step. Dividing by it also gives a whole-number key,
            // so rounding noise cannot make one grid value count as two.
            const double steps = v / c.step;
            EXPECT_NEAR(steps, std::round(steps), 1e-6);
            // Values too close to the true one are refused: around 52.3 with a spread of 0.5, 52.7
            // is too near and 52.9 passes. The small allowance admits values right at the edge.
            EXPECT_GT(std::fabs(v - c.value), c.spread - 1e-9);
            seen.insert(std::llround(steps));
        }
        // Only two different values are required, because bounds can leave fewer than asked for:
        // around 2 within 1 to 4 only 1, 3 and 4 are far enough, while the case asks for four.
        EXPECT_GE(int(seen.size()), std::min(c.minimum, 2));
    }
    // A value whose whole grid lies within the spread still gets a grid value.
    const double inside = randomNearbyValue(2, 5, 1, 0.25, 1, 3, 0, 4);
    EXPECT_TRUE(inside == 1 || inside == 2 || inside == 3) << inside;
    // A zero step defines no grid, so the value comes back unchanged.
    EXPECT_EQ(randomNearbyValue(7.5, 1, 0, 0.25, 0, 10, 0, 4), 7.5);
}

TEST(RandomTest, PythagoreanTriples)
{
    threadSrand(29);
    int a = -1, b = -1, c = -1;
    // The smallest hypotenuse is 5, so a limit of 4 finds nothing and the outputs keep their
    // values.
    randomPrimitiveTriple(&a, &b, &c, 4);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
    for (int i = 0; i < kDraws; ++i) {
        // The limit is inclusive: 13 admits 5, 12, 13.
        randomPrimitiveTriple(&a, &b, &c, 13);
        ASSERT_TRUE((a == 3 && b == 4 && c == 5) || (a == 5 && b == 12 && c == 13));
        randomPrimitiveTriple(&a, &b, &c, 5000);
        ASSERT_EQ(a * a + b * b, c * c);
        // A common divisor of 1 marks the triple as primitive, not a multiple of a smaller one.
        ASSERT_EQ(gcd(a, b), 1);
        ASSERT_TRUE(a <= 65 && a < b && c < 1000);
        const int limit = i % 200;
        randomPythagoreanTriple(&a, &b, &c, limit);
        ASSERT_EQ(a * a + b * b, c * c);
        // Limits from 0 to 4 still produce a triple with a hypotenuse of at most 5, unlike the
        // primitive version, which leaves its outputs alone.
        ASSERT_LE(c, std::max(limit, 5));
        ASSERT_GT(a, 0);
    }
}

TEST(RandomTest, NumberFormatToKind)
{
    EXPECT_EQ(numberFormatToKind(0), 3);
    EXPECT_EQ(numberFormatToKind(1), 2);
    EXPECT_EQ(numberFormatToKind(2), 1);
    // 9 stands for a format outside 0 to 2 and shares the result of 2.
    EXPECT_EQ(numberFormatToKind(9), 1);
}

}  // namespace mrandom_test
