#include "datasamples.h"

#include "datameasures.h"
#include "mseededtwister.h"

#include "math/evaluationprep.h"
#include "math/expressionshorthands.h"
#include "math/mexpression.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace expressionshorthands;

namespace {

// The integer weights of a grid add up to about this less the point count,
// which keeps their rounded sum below 2^31 - 1.
constexpr double kWeightTotal = 2147483632;
// The largest grid the sampler builds: the densest in use has 40001 points,
// and a window or step far off that is a caller's mistake, not a sample.
constexpr std::int64_t kMaxGridPoints = 1000000;
// Sums of whole values below this are exact in a double.
constexpr double kExactWholeSums = 9007199254740992.0;
// The normal window reaches this many deviations either side of the mean.
constexpr double kNormalWindowDeviations = 10;
// The Gumbel windows reach this many times pi s / sqrt 6 either side.
constexpr double kGumbelWindowWidths = 3;
// The rounding steps of the two noise makers.
constexpr double kNormalNoiseStep = 0.1;
constexpr double kScaleNoiseStep = 0.00001;
// Jitter moves values in thousandths.
constexpr double kJitterUnitsPerOne = 1000;

const double kPi = std::acos(-1.0);

MExpression variableX()
{
    return MExpression(MTerm('x', 1));
}

// e to the power of the exponent.
MExpression powerOfE(const MExpression& exponent)
{
    return MExpression(kExpressionPower, MExpression("e"), exponent);
}

// (1/s) e^(-(z + e^(-z))) over the standardised variable z.
MExpression gumbelDensity(const MExpression& z, double scale)
{
    return product(MExpression(1 / scale), powerOfE(negation(sum(z, powerOfE(negation(z))))));
}

// pi s / sqrt 6: the Gumbel scale s turned into a deviation.
double gumbelWidth(double scale)
{
    return scale * kPi / std::sqrt(6.0);
}

} // namespace

void appendDensitySample(QList<double>& data, int count, MExpression density, double low, double high,
                         double step)
{
    if (count <= 0 || !(step > 0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high))
        return;
    double first = roundToMultiple(low, step);
    if (first < low)
        first += step;
    double last = roundToMultiple(high, step);
    if (last > high)
        last -= step;
    // Grid indexes are ints; a window beyond their reach has no grid.
    if (!(std::fabs(first / step) < INT_MAX) || !(std::fabs(last / step) < INT_MAX))
        return;
    const std::int64_t firstIndex = roundToInt(first / step);
    const std::int64_t points = std::int64_t(roundToInt(last / step)) - firstIndex + 1;
    if (points < 1 || points > kMaxGridPoints)
        return;

    const int pointCount = int(points);
    const int letter = static_cast<unsigned char>(density.getSingleVariable());
    simplifyTermsForEvaluation(density);
    MSeededTwister twister;
    // A density without a variable has one value: it is evaluated once, and
    // a whole value (the uniform density's 1) sums exactly, so its grid of
    // equal weights needs no list at all.
    if (density.countVariables(true, true) == 0) {
        double value = 0;
        if (!density.evaluate(&value, letter, 0.0) || value < 0)
            return;
        const double total = value * pointCount;
        if (value == std::floor(value) && total < kExactWholeSums) {
            if (!(total > 0) || !std::isfinite(total))
                return;
            const unsigned weight = unsigned(roundToInt(value * ((kWeightTotal - pointCount) / total)));
            for (int n = 0; n < count; ++n) {
                const int i = twister.weightedIndexOfEqual(weight, pointCount);
                data.append(double(firstIndex + i) * step);
            }
            return;
        }
    }
    std::vector<double> densities(size_t(pointCount), 0.0);
    double total = 0;
    for (int i = 0; i < pointCount; ++i) {
        double value = 0;
        if (!density.evaluate(&value, letter, double(firstIndex + i) * step))
            continue;
        if (value < 0)
            return;
        densities[size_t(i)] = value;
        total += value;
    }
    if (!(total > 0) || !std::isfinite(total))
        return;

    // The weights' running sums, so that each draw is a search instead of a
    // walk over the whole grid (tens of thousands of points).
    const double scale = (kWeightTotal - pointCount) / total;
    std::vector<std::uint64_t> runningSums(static_cast<size_t>(pointCount));
    std::uint64_t running = 0;
    for (int i = 0; i < pointCount; ++i) {
        running += unsigned(roundToInt(densities[size_t(i)] * scale));
        runningSums[size_t(i)] = running;
    }
    for (int n = 0; n < count; ++n) {
        const int i = twister.weightedIndexOfSums(runningSums.data(), pointCount);
        data.append(double(firstIndex + i) * step);
    }
}

void appendUniformSample(QList<double>& data, int count, double low, double high, double step)
{
    appendDensitySample(data, count, MExpression(1), low, high, step);
}

void appendNormalSample(QList<double>& data, int count, double mean, double deviation, double step,
                        double floor)
{
    const double c = 1 / (deviation * std::sqrt(2 * kPi));
    const double k = -1 / (2 * deviation * deviation);
    const MExpression exponent = product(MExpression(k), power(difference(variableX(), MExpression(mean)), 2));
    const double reach = kNormalWindowDeviations * deviation;
    appendDensitySample(data, count, product(MExpression(c), powerOfE(exponent)),
                        std::max(mean - reach, floor), mean + reach, step);
}

void appendGumbelSample(QList<double>& data, int count, double location, double scale, double step,
                        double floor)
{
    const MExpression z(kExpressionQuotient, difference(variableX(), MExpression(location)), MExpression(scale));
    const double reach = kGumbelWindowWidths * gumbelWidth(scale);
    appendDensitySample(data, count, gumbelDensity(z, scale), std::max(location - reach, floor),
                        location + reach, step);
}

void appendGumbelSampleWithDeviation(QList<double>& data, int count, double location, double deviation,
                                     double step, double floor)
{
    appendGumbelSample(data, count, location, deviation * std::sqrt(6.0) / kPi, step, floor);
}

void appendMirroredGumbelSample(QList<double>& data, int count, double location, double scale, double step)
{
    const MExpression z(kExpressionQuotient, difference(negation(variableX()), MExpression(-location)),
                        MExpression(scale));
    const double reach = kGumbelWindowWidths * gumbelWidth(scale);
    appendDensitySample(data, count, gumbelDensity(z, scale), location - reach, location + reach, step);
}

void appendRoundedNormalValues(QList<double>& data, int count, double mean, double deviation, double step)
{
    for (int n = 0; n < count; ++n)
        data.append(randomNormalRounded(deviation, mean, step));
}

QList<double> mapDataThroughExpression(const QList<double>& data, MExpression f)
{
    QList<double> mapped;
    const int variables = f.countVariables(true, true);
    if (variables > 1)
        return mapped;
    const int letter = variables == 1 ? static_cast<unsigned char>(f.getSingleVariable()) : 0;
    // f is the caller's copy: its terms are simplified once here instead of
    // in a copy at every value.
    simplifyTermsForEvaluation(f);
    mapped.reserve(data.size());
    for (double x : data) {
        double value = 0;
        if (f.evaluate(&value, letter, x))
            mapped.append(value);
    }
    return mapped;
}

void addNormalNoise(QList<double>& data, double mean, double deviation)
{
    for (double& v : data)
        v += randomNormalRounded(deviation, mean, kNormalNoiseStep);
}

void scaleByNormalNoise(QList<double>& data, double percent)
{
    for (double& v : data)
        v *= randomNormalRounded(percent / 100, 1, kScaleNoiseStep);
}

void jitterData(QList<double>& data, double fraction, double step)
{
    for (double& v : data) {
        // On |v|, so that negative values move both ways as positive ones do.
        const int reach = std::max(0, floorToInt(std::fabs(v) * fraction * kJitterUnitsPerOne));
        v += randomInt(-reach, reach) / kJitterUnitsPerOne;
        if (step > 0)
            v = roundToMultiple(v, step);
    }
}

double perturbationStep(double deviation)
{
    struct Rung
    {
        double above;
        double step;
    };
    static const Rung kLadder[] = { { 1000000, 10000 }, { 100000, 1000 }, { 10000, 100 }, { 1000, 10 },
                                    { 100, 1 },         { 10, 0.1 },      { 1, 0.01 },    { 0.1, 0.001 },
                                    { 0.01, 0.0001 } };
    for (const Rung& rung : kLadder) {
        if (deviation > rung.above)
            return rung.step;
    }
    return 0.00001;
}

void perturbData(QList<double>& data, double deviation, double step, double minimum, int percent)
{
    if (deviation <= 0)
        deviation = dataStandardDeviation(data);
    if (step <= 0)
        step = perturbationStep(deviation);
    // Every noise value is drawn before the first chance is tested.
    std::vector<double> noise;
    noise.reserve(size_t(data.size()));
    for (int i = 0; i < data.size(); ++i)
        noise.push_back(randomNormalRounded(deviation, 0, step));
    for (int i = 0; i < data.size(); ++i) {
        if (!randomChance(percent))
            continue;
        double& v = data[i];
        v += noise[size_t(i)];
        if (minimum > v)
            v = minimum;
    }
}
