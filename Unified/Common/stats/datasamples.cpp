#include "datasamples.h"

#include "datameasures.h"
#include "mseededtwister.h"

#include "math/evaluationprep.h"
#include "math/mexpressionprogram.h"
#include "math/expressionshorthands.h"
#include "math/mexpression.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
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

// The weights of one density on its grid, as the sampler draws from them:
// valid once the window holds a grid, usable once the weights are.
struct SampleGrid
{
    bool valid = false;
    bool usable = false;
    std::int64_t firstIndex = 0;
    int pointCount = 0;
    // Equal weights need no list; otherwise the weights' running sums, so
    // that each draw is a search instead of a walk over the whole grid.
    bool equalWeights = false;
    unsigned equalWeight = 0;
    std::vector<std::uint64_t> runningSums;
};

SampleGrid sampleGrid(MExpression density, double low, double high, double step)
{
    SampleGrid grid;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high))
        return grid;
    double first = roundToMultiple(low, step);
    if (first < low)
        first += step;
    double last = roundToMultiple(high, step);
    if (last > high)
        last -= step;
    // Grid indexes are ints; a window beyond their reach has no grid.
    if (!(std::fabs(first / step) < INT_MAX) || !(std::fabs(last / step) < INT_MAX))
        return grid;
    const std::int64_t firstIndex = roundToInt(first / step);
    const std::int64_t points = std::int64_t(roundToInt(last / step)) - firstIndex + 1;
    if (points < 1 || points > kMaxGridPoints)
        return grid;
    grid.valid = true;
    grid.firstIndex = firstIndex;
    grid.pointCount = int(points);

    const int pointCount = grid.pointCount;
    const int letter = static_cast<unsigned char>(density.getSingleVariable());
    simplifyTermsForEvaluation(density);
    // A density without a variable has one value: it is evaluated once, and
    // a whole value (the uniform density's 1) sums exactly, so its grid of
    // equal weights needs no list at all.
    if (density.countVariables(true, true) == 0) {
        double value = 0;
        if (!density.evaluate(&value, letter, 0.0) || value < 0)
            return grid;
        const double total = value * pointCount;
        if (value == std::floor(value) && total < kExactWholeSums) {
            if (!(total > 0) || !std::isfinite(total))
                return grid;
            grid.equalWeights = true;
            grid.equalWeight = unsigned(roundToInt(value * ((kWeightTotal - pointCount) / total)));
            grid.usable = true;
            return grid;
        }
    }
    std::vector<double> densities(size_t(pointCount), 0.0);
    double total = 0;
    const MExpressionProgram program(density, char(letter));
    for (int i = 0; i < pointCount; ++i) {
        double value = 0;
        const double x = double(firstIndex + i) * step;
        if (!(program.isCompiled() ? program.evaluate(x, value) : density.evaluate(&value, letter, x) != 0))
            continue;
        if (value < 0)
            return grid;
        densities[size_t(i)] = value;
        total += value;
    }
    if (!(total > 0) || !std::isfinite(total))
        return grid;
    const double scale = (kWeightTotal - pointCount) / total;
    grid.runningSums.resize(size_t(pointCount));
    std::uint64_t running = 0;
    for (int i = 0; i < pointCount; ++i) {
        running += unsigned(roundToInt(densities[size_t(i)] * scale));
        grid.runningSums[size_t(i)] = running;
    }
    grid.usable = true;
    return grid;
}

// count grid points drawn by their weights. The twister takes its seed
// whenever the window holds a grid, usable or not, as the sampler always
// did.
void drawFromGrid(QList<double>& data, int count, const SampleGrid& grid, double step)
{
    if (!grid.valid)
        return;
    MSeededTwister twister;
    if (!grid.usable)
        return;
    for (int n = 0; n < count; ++n) {
        const int i = grid.equalWeights ? twister.weightedIndexOfEqual(grid.equalWeight, grid.pointCount)
                                        : twister.weightedIndexOfSums(grid.runningSums.data(), grid.pointCount);
        data.append(double(grid.firstIndex + i) * step);
    }
}

// The grids of the named densities, kept per thread: the synthetic data sets
// sample the same few densities over and over (a normal of deviation 2000 on
// a step of 1 evaluates 28,101 points for every data set), and the grid of a
// density is the same whenever its parameters are. The parameters are kept
// exactly, so that a grid comes back only for the very density it was made
// for; the oldest grids make room once the kept ones pass a budget of points.
enum class DensityKind { kNormal, kGumbel, kMirroredGumbel };

struct GridKey
{
    DensityKind kind;
    double location;
    double spread;
    double low;
    double high;
    double step;

    bool operator==(const GridKey& other) const
    {
        return kind == other.kind && location == other.location && spread == other.spread && low == other.low
            && high == other.high && step == other.step;
    }
};

constexpr size_t kKeptGridPoints = 400000;

const SampleGrid& keptGrid(const GridKey& key, const std::function<MExpression()>& density)
{
    struct Kept
    {
        GridKey key;
        std::shared_ptr<const SampleGrid> grid;
    };
    thread_local std::deque<Kept> kept;
    thread_local size_t keptPoints = 0;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->key == key) {
            if (it != kept.begin()) {
                Kept found = *it;
                kept.erase(it);
                kept.push_front(found);
            }
            return *kept.front().grid;
        }
    }
    auto grid = std::make_shared<const SampleGrid>(sampleGrid(density(), key.low, key.high, key.step));
    const size_t points = grid->runningSums.size();
    while (!kept.empty() && keptPoints + points > kKeptGridPoints) {
        keptPoints -= kept.back().grid->runningSums.size();
        kept.pop_back();
    }
    kept.push_front({ key, grid });
    keptPoints += points;
    return *kept.front().grid;
}

void appendKeptDensitySample(QList<double>& data, int count, const GridKey& key,
                             const std::function<MExpression()>& density)
{
    if (count <= 0)
        return;
    drawFromGrid(data, count, keptGrid(key, density), key.step);
}

MExpression normalDensity(double mean, double deviation)
{
    const double c = 1 / (deviation * std::sqrt(2 * kPi));
    const double k = -1 / (2 * deviation * deviation);
    const MExpression exponent = product(MExpression(k), power(difference(variableX(), MExpression(mean)), 2));
    return product(MExpression(c), powerOfE(exponent));
}

} // namespace

void appendDensitySample(QList<double>& data, int count, MExpression density, double low, double high,
                         double step)
{
    if (count <= 0)
        return;
    drawFromGrid(data, count, sampleGrid(std::move(density), low, high, step), step);
}

void appendUniformSample(QList<double>& data, int count, double low, double high, double step)
{
    appendDensitySample(data, count, MExpression(1), low, high, step);
}

void appendNormalSample(QList<double>& data, int count, double mean, double deviation, double step,
                        double floor)
{
    const double reach = kNormalWindowDeviations * deviation;
    const GridKey key{ DensityKind::kNormal, mean, deviation, std::max(mean - reach, floor), mean + reach, step };
    appendKeptDensitySample(data, count, key, [=] { return normalDensity(mean, deviation); });
}

void appendGumbelSample(QList<double>& data, int count, double location, double scale, double step,
                        double floor)
{
    const double reach = kGumbelWindowWidths * gumbelWidth(scale);
    const GridKey key{ DensityKind::kGumbel, location, scale, std::max(location - reach, floor), location + reach,
                       step };
    appendKeptDensitySample(data, count, key, [=] {
        const MExpression z(kExpressionQuotient, difference(variableX(), MExpression(location)),
                            MExpression(scale));
        return gumbelDensity(z, scale);
    });
}

void appendGumbelSampleWithDeviation(QList<double>& data, int count, double location, double deviation,
                                     double step, double floor)
{
    appendGumbelSample(data, count, location, deviation * std::sqrt(6.0) / kPi, step, floor);
}

void appendMirroredGumbelSample(QList<double>& data, int count, double location, double scale, double step)
{
    const double reach = kGumbelWindowWidths * gumbelWidth(scale);
    const GridKey key{ DensityKind::kMirroredGumbel, location, scale, location - reach, location + reach, step };
    appendKeptDensitySample(data, count, key, [=] {
        const MExpression z(kExpressionQuotient, difference(negation(variableX()), MExpression(-location)),
                            MExpression(scale));
        return gumbelDensity(z, scale);
    });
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
    const MExpressionProgram program(f, char(letter));
    mapped.reserve(data.size());
    for (double x : data) {
        double value = 0;
        if (program.isCompiled() ? program.evaluate(x, value) : f.evaluate(&value, letter, x) != 0)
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
