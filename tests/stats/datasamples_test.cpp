/*
 * Draws random samples from densities on a grid of step multiples and checks where the values
 * fall, how often, and that a seed reproduces them. Draws depend on the calling thread's
 * generator, so a test calls threadSrand before sampling when its outcome rests on particular
 * draws. Two ways of drawing are compared by running both from the same seed and asking for
 * identical lists, which also detects a change in the number or order of draws. Further tests
 * cover functions that map, shift, scale, jitter or perturb existing data, partly by replaying the
 * expected draws by hand.
 */
#include "stats/datasamples.h"

#include "stats/datameasures.h"

#include "math/expressionshorthands.h"
#include "math/mexpression.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace datasamples_test {

namespace {

using Data = QList<double>;

const double kPi = std::acos(-1.0);

// True when v is low + k step for a whole k in 0 ... points - 1; k goes to *index.
bool onGrid(double v, double low, double step, int points, int* index = nullptr)
{
    // Rounding finds the nearest grid index and the distance test then decides, since a step such
    // as 0.2 has no exact double and the quotient is seldom whole. On failure *index is left
    // untouched.
    const double k = std::round((v - low) / step);
    if (k < 0 || k >= points || std::fabs(v - (low + k * step)) > 1e-9)
        return false;
    if (index)
        *index = int(k);
    return true;
}

// Seeding directly before the fill makes the result a function of seed and fill alone, as long as
// the fill draws only from this thread's generator.
Data seededRun(unsigned seed, const std::function<void(Data&)>& fill)
{
    threadSrand(seed);
    Data d;
    fill(d);
    return d;
}

Data onOtherThread(unsigned seed, const std::function<void(Data&)>& fill)
{
    Data d;
    // The lambda works on locals of this function by reference, so the join has to come before d
    // is read and before the function returns.
    std::thread worker([&] { d = seededRun(seed, fill); });
    worker.join();
    return d;
}

} // namespace

TEST(DataSamplesTest, UniformSampleHitsOnlyItsGridAndEveryPointAlike)
{
    // 326 points 5, 5.2, ..., 70; chi-square over 100000 draws with 325
    // degrees of freedom stays far below 420 (p < 0.001) for a fair sampler.
    constexpr int kDraws = 100000;
    // The window holds (70 - 5) / 0.2 = 325 steps and therefore 326 points, both ends included.
    constexpr int kPoints = 326;
    threadSrand(2024);
    Data d;
    appendUniformSample(d, kDraws, 5, 70, 0.2);
    ASSERT_EQ(d.size(), kDraws);
    std::vector<int> counts(kPoints, 0);
    for (double v : d) {
        int k = 0;
        ASSERT_TRUE(onGrid(v, 5, 0.2, kPoints, &k)) << v;
        ++counts[size_t(k)];
    }
    // About 307 draws fall on each point, so a point that is never hit means a faulty grid and not
    // bad luck.
    const double expected = double(kDraws) / kPoints;
    double chiSquare = 0;
    for (int c : counts) {
        EXPECT_GT(c, 0);
        chiSquare += (c - expected) * (c - expected) / expected;
    }
    EXPECT_LT(chiSquare, 420);
}

TEST(DataSamplesTest, GridIsTheMultiplesOfTheStepInsideTheWindow)
{
    threadSrand(7);
    Data d;
    // The grid is anchored at 0 and not at the lower bound: 0.3 to 1.9 contains 0.5, 1 and 1.5,
    // not 0.3, 0.8 and 1.3. Multiples of 0.5 are exact doubles, so they can serve as map keys and
    // be compared exactly.
    appendDensitySample(d, 300, MExpression(1), 0.3, 1.9, 0.5);
    std::map<double, int> seen;
    for (double v : d)
        ++seen[v];
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 0.5);
    EXPECT_EQ(std::next(seen.begin())->first, 1.0);
    EXPECT_EQ(seen.rbegin()->first, 1.5);
}

TEST(DataSamplesTest, DensitySamplerAppendsToWhatIsThere)
{
    Data d = { 42 };
    appendDensitySample(d, 5, MExpression("x"), 1, 3, 1);
    ASSERT_EQ(d.size(), 6);
    EXPECT_EQ(d.at(0), 42);
    for (int i = 1; i < d.size(); ++i)
        EXPECT_TRUE(d.at(i) >= 1 && d.at(i) <= 3);
}

// A density without a variable is drawn without its grid; the draws are
// those of the grid walk, which c (x / x) takes: the same value at every
// point of a window that leaves out 0.
TEST(DataSamplesTest, ConstantDensityDrawsAsItsGrid)
{
    struct Case
    {
        double value, low, high, step;
    };
    const Case cases[] = { { 1, 1, 100000, 1 }, { 3, 0.2, 70, 0.2 }, { 0.5, 1, 40, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const MExpression ratio(kExpressionQuotient, MExpression("x"), MExpression("x"));
        const MExpression varying = expressionshorthands::product(MExpression(c.value), ratio);
        // Guards the comparison itself: if building the product had cancelled x / x, both runs
        // would draw from a constant and their agreement would prove nothing.
        ASSERT_EQ(varying.countVariables(true, true), 1);
        const Data fast = seededRun(8, [&](Data& d) { appendDensitySample(d, 300, MExpression(c.value), c.low, c.high, c.step); });
        const Data walked = seededRun(8, [&](Data& d) { appendDensitySample(d, 300, varying, c.low, c.high, c.step); });
        ASSERT_EQ(fast.size(), 300);
        EXPECT_EQ(fast, walked);
    }
}

TEST(DataSamplesTest, PointsWithoutADensityValueNeverComeOut)
{
    // ln x has no value at -2, -1 and 0 and is 0 at 1: only 2 and 3 remain.
    threadSrand(11);
    Data d;
    appendDensitySample(d, 500, MExpression("ln(x)"), -2, 3, 1);
    ASSERT_EQ(d.size(), 500);
    for (double v : d)
        EXPECT_TRUE(v == 2 || v == 3) << v;
}

TEST(DataSamplesTest, UnusableRequestsAppendNothing)
{
    struct Case
    {
        const char* what;
        int count;
        const char* density;
        double low, high, step;
    };
    // One negative density value rejects the whole request, whereas a point without a value is
    // merely skipped as long as others remain. The last two rows fail on the size of the index,
    // not only on the number of points: 1e12 to 1e12 + 10 has just 11 of them.
    const Case cases[] = {
        { "negative at one point", 10, "x - 1", 0, 3, 1 },
        { "zero everywhere", 10, "0", 0, 3, 1 },
        { "no value anywhere", 10, "ln(x)", -3, -1, 1 },
        { "step 0", 10, "1", 0, 3, 0 },
        { "negative step", 10, "1", 0, 3, -1 },
        { "no grid point in the window", 10, "1", 0.3, 0.4, 1 },
        { "window upside down", 10, "1", 3, 0, 1 },
        { "count 0", 0, "1", 0, 3, 1 },
        { "negative count", -5, "1", 0, 3, 1 },
        { "grid of ten million points", 10, "1", 0, 10, 1e-6 },
        { "grid indexes beyond the int range", 10, "1", 0, 1e9, 1e-6 },
        { "window beyond the int range", 10, "1", 1e12, 1e12 + 10, 1 },
    };
    for (const Case& c : cases) {
        // The list starts with an entry so that clearing it would be noticed as well as appending
        // to it.
        Data d = { 7 };
        appendDensitySample(d, c.count, MExpression(c.density), c.low, c.high, c.step);
        EXPECT_EQ(d, Data({ 7 })) << c.what;
    }
    Data normal;
    appendNormalSample(normal, 10, 5, 0, 1);
    appendNormalSample(normal, 10, 5, -1, 1);
    appendGumbelSample(normal, 10, 5, 0, 1);
    EXPECT_TRUE(normal.isEmpty());
}

TEST(DataSamplesTest, SeededRunRepeatsOnEveryThread)
{
    // Two samplers in a row make the second depend on how many draws the first one used up.
    const auto fill = [](Data& d) {
        appendNormalSample(d, 200, 7, 1, 0.25);
        appendUniformSample(d, 50, 0, 10, 1);
    };
    const Data here = seededRun(99, fill);
    // Another thread consumes the program's shared weighted engine first;
    // the sampler's draws do not depend on it.
    std::thread other([] {
        const unsigned weights[3] = { 1, 2, 3 };
        for (int i = 0; i < 100; ++i)
            weightedRandomIndex(weights, 3);
    });
    other.join();
    EXPECT_EQ(onOtherThread(99, fill), here);
    EXPECT_EQ(seededRun(99, fill), here);
    // Without this check, a sampler that ignored the seed would pass the comparisons above.
    EXPECT_NE(seededRun(100, fill), here);
}

TEST(DataSamplesTest, NormalSampleClustersAboutTheMean)
{
    threadSrand(5);
    Data d;
    appendNormalSample(d, 20000, 7, 1, 0.25);
    ASSERT_EQ(d.size(), 20000);
    // The grid runs from 7 - 10 to 7 + 10 in quarters.
    for (double v : d)
        ASSERT_TRUE(onGrid(v, -3, 0.25, 81)) << v;
    // The mean of 20000 draws with deviation 1 has a standard error of about 0.007, so 0.05 leaves
    // room for some seven of them.
    EXPECT_NEAR(dataMean(d), 7, 0.05);
    EXPECT_NEAR(dataStandardDeviation(d), 1, 0.05);
}

TEST(DataSamplesTest, GumbelSamplesLeanToTheirTails)
{
    constexpr double kLocation = 50;
    constexpr double kScale = 5;
    // A Gumbel distribution has the deviation scale * pi / sqrt(6), here about 6.41. Three
    // deviations are about 19.2, so with step 1 the values run from 31 to 69.
    const double reach = 3 * kScale * kPi / std::sqrt(6.0);
    threadSrand(21);
    Data right;
    appendGumbelSample(right, 20000, kLocation, kScale, 1);
    Data left;
    appendMirroredGumbelSample(left, 20000, kLocation, kScale, 1);
    for (const Data* d : { &right, &left }) {
        ASSERT_EQ(d->size(), 20000);
        EXPECT_GE(dataMinimum(*d), kLocation - reach);
        EXPECT_LE(dataMaximum(*d), kLocation + reach);
        EXPECT_TRUE(dataAllWhole(*d));
        // The most likely value is the location.
        EXPECT_NEAR(dataModes(*d).first(), kLocation, 1);
    }
    // The mean sits on the side of the long tail (about 0.5 scale away).
    EXPECT_GT(dataMean(right), kLocation + 1.5);
    // Half a scale is 2.5, so the bound of 1.5 leaves a margin of 1, many times the standard error
    // of about 0.05.
    EXPECT_LT(dataMean(left), kLocation - 1.5);
}

TEST(DataSamplesTest, GumbelWithDeviationIsTheGumbelOfTheMatchingScale)
{
    constexpr double kDeviation = 15000;
    const auto byDeviation = [&](Data& d) { appendGumbelSampleWithDeviation(d, 300, 40000, kDeviation, 10); };
    // This inverts deviation = scale * pi / sqrt(6): a deviation of 15000 belongs to a scale of
    // about 11695. The lists are compared exactly, so both routes must lead to the same draws.
    const auto byScale = [&](Data& d) { appendGumbelSample(d, 300, 40000, kDeviation * std::sqrt(6.0) / kPi, 10); };
    const Data d = seededRun(3, byDeviation);
    EXPECT_EQ(seededRun(3, byScale), d);
    EXPECT_GE(dataMinimum(d), 40000 - 3 * kDeviation);
    EXPECT_LE(dataMaximum(d), 40000 + 3 * kDeviation);
}

// The named samples keep their grids: a sample drawn from a kept grid is the
// one the sampler draws from the density itself, and a density of other
// parameters gets a grid of its own.
TEST(DataSamplesTest, KeptGridsDrawAsTheDensityItself)
{
    using namespace expressionshorthands;
    constexpr double kMean = 8100;
    constexpr double kDeviation = 2000;
    // Writes out the normal density as an expression, with c as the factor in front and k as the
    // factor of the squared distance in the exponent.
    const auto normalDensity = [](double mean) {
        const double c = 1 / (kDeviation * std::sqrt(2 * kPi));
        const double k = -1 / (2 * kDeviation * kDeviation);
        const MExpression exponent = product(MExpression(k), power(difference(MExpression("x"), MExpression(mean)), 2));
        return product(MExpression(c), MExpression(kExpressionPower, MExpression("e"), exponent));
    };
    const auto named = [&](Data& d) { appendNormalSample(d, 40, kMean, kDeviation, 1, 0); };
    // The window of the named sample reaches ten deviations to each side, but its last argument,
    // 0, replaces the lower end of -11900. The direct call has to name the resulting bounds, 0 and
    // 28100, itself.
    const auto direct = [&](Data& d) { appendDensitySample(d, 40, normalDensity(kMean), 0, kMean + 10 * kDeviation, 1); };
    const Data first = seededRun(8, named);
    EXPECT_EQ(seededRun(8, named), first) << "from the kept grid";
    EXPECT_EQ(seededRun(8, direct), first);
    // Only the mean differs from the sample just drawn, so a grid looked up without regard to the
    // mean would show here.
    const double nextMean = kMean + 100;
    const Data moved = seededRun(8, [&](Data& d) { appendNormalSample(d, 40, nextMean, kDeviation, 1, 0); });
    EXPECT_EQ(moved, seededRun(8, [&](Data& d) {
                  appendDensitySample(d, 40, normalDensity(nextMean), 0, nextMean + 10 * kDeviation, 1);
              }));
    // A kept grid is the calling thread's own.
    EXPECT_EQ(onOtherThread(8, named), first);
}

TEST(DataSamplesTest, RoundedNormalValuesAreIndependentDraws)
{
    const Data d = seededRun(8, [](Data& out) { appendRoundedNormalValues(out, 50, 100, 3, 0.5); });
    // Reseeding replays the same draws one by one. Note the argument order: the single draw takes
    // the deviation before the mean, the list function the mean before the deviation.
    threadSrand(8);
    Data expected;
    for (int i = 0; i < 50; ++i)
        expected.append(randomNormalRounded(3, 100, 0.5));
    EXPECT_EQ(d, expected);
}

TEST(DataSamplesTest, MappingThroughAnExpression)
{
    EXPECT_EQ(mapDataThroughExpression({ 1, 2 }, MExpression("2x + 1")), Data({ 3, 5 }));
    EXPECT_EQ(mapDataThroughExpression({ 1, 2, 3 }, MExpression("4")), Data({ 4, 4, 4 }));
    EXPECT_TRUE(mapDataThroughExpression({ 1, 2 }, MExpression("x + y")).isEmpty());
    // Values without an image are skipped; e is a constant, not a variable.
    const Data logs = mapDataThroughExpression({ -1, 1, std::exp(1.0) }, MExpression("ln(x)"));
    // The result is shorter than the input when values are skipped, so its positions need not
    // match those of the input.
    ASSERT_EQ(logs.size(), 2);
    EXPECT_EQ(logs.at(0), 0);
    EXPECT_NEAR(logs.at(1), 1, 1e-12);
    const Data powers = mapDataThroughExpression({ 0, 1 }, MExpression("e^t"));
    ASSERT_EQ(powers.size(), 2);
    EXPECT_NEAR(powers.at(1), std::exp(1.0), 1e-12);
}

TEST(DataSamplesTest, NoiseWithoutSpreadMovesByTheMeanAlone)
{
    Data d = { 1, 2.5 };
    addNormalNoise(d, 10, 0);
    EXPECT_EQ(d, Data({ 11, 12.5 }));
    // With no spread the scaling factor is exactly 1, so the values from the previous step must
    // survive unchanged.
    scaleByNormalNoise(d, 0);
    EXPECT_EQ(d, Data({ 11, 12.5 }));
}

TEST(DataSamplesTest, JitterMovesByThousandthsBothWays)
{
    // A fraction of 0.1 moves 5 and -5 by at most 0.5, in thousandths.
    threadSrand(13);
    Data d;
    for (int i = 0; i < 2000; ++i)
        d << 5 << -5;
    // The starts alternate, so the parity of an index tells which of the two a value came from.
    // The last argument is a rounding step, and 0 leaves the moved values unrounded.
    jitterData(d, 0.1, 0);
    bool up[2] = { false, false };
    bool down[2] = { false, false };
    for (int i = 0; i < d.size(); ++i) {
        const double start = i % 2 == 0 ? 5 : -5;
        const double move = d.at(i) - start;
        ASSERT_LE(std::fabs(move), 0.5 + 1e-12);
        ASSERT_NEAR(move * 1000, std::round(move * 1000), 1e-6);
        // Going past half the reach in both directions, for both starts, rules out a jitter that
        // is one-sided or takes its direction from the sign of the value.
        up[i % 2] |= move > 0.25;
        down[i % 2] |= move < -0.25;
    }
    EXPECT_TRUE(up[0] && down[0] && up[1] && down[1]);

    Data still = { 5.3, -2.2 };
    // With a fraction of 0 only the rounding to whole numbers acts. A negative fraction below
    // moves nothing.
    jitterData(still, 0, 1);
    EXPECT_EQ(still, Data({ 5, -2 }));
    Data negative = { 5.3 };
    jitterData(negative, -0.5, 0);
    EXPECT_EQ(negative, Data({ 5.3 }));
}

TEST(DataSamplesTest, PerturbationStepLadder)
{
    struct Case
    {
        double deviation, step;
    };
    // The step falls by powers of ten with the deviation. A deviation of 100 still belongs to the
    // 0.1 rung, and the no-value result -99 gets the finest step.
    const Case cases[] = { { 2e6, 10000 }, { 500000, 1000 }, { 50000, 100 }, { 5000, 10 },
                           { 500, 1 },     { 100, 0.1 },     { 50, 0.1 },    { 5, 0.01 },
                           { 0.5, 0.001 }, { 0.05, 0.0001 }, { 0.01, 0.00001 }, { -99, 0.00001 } };
    for (const Case& c : cases)
        EXPECT_EQ(perturbationStep(c.deviation), c.step) << c.deviation;
}

TEST(DataSamplesTest, PerturbationDrawsAllNoiseBeforeTheChances)
{
    const Data start = { 10, 20, 30, 40 };
    Data d = start;
    threadSrand(31);
    // A chance of 100 lets each value move, and the minimum of -1000 is out of reach, so only the
    // noise shows. Were a chance drawn between two noises, the replay below would disagree from
    // the second value on.
    perturbData(d, 2, 0.5, -1000, 100);
    threadSrand(31);
    for (int i = 0; i < start.size(); ++i)
        EXPECT_EQ(d.at(i), start.at(i) + randomNormalRounded(2, 0, 0.5)) << i;
}

TEST(DataSamplesTest, PerturbationChanceAndMinimum)
{
    Data unchanged = { -5, 1, 2 };
    perturbData(unchanged, 3, 1, 0, 0);
    // A value whose chance fails is not raised to the minimum either.
    EXPECT_EQ(unchanged, Data({ -5, 1, 2 }));

    threadSrand(17);
    Data raised;
    for (int i = 0; i < 200; ++i)
        raised << 1;
    // With deviation 5 nearly half of the moved ones would land below 0.5, so the minimum is
    // really put to use.
    perturbData(raised, 5, 1, 0.5, 100);
    EXPECT_GE(dataMinimum(raised), 0.5);
    EXPECT_GT(dataChangeCount(raised), 0);

    // No deviation given: the list's own (here 0) is used, so nothing moves.
    Data flat = { 4, 4, 4 };
    perturbData(flat, 0, 0, 0, 100);
    EXPECT_EQ(flat, Data({ 4, 4, 4 }));
}

}  // namespace datasamples_test
