// Wrong answers near a correct one. Both draws work on a window [lo, hi]
// around the correct value: first correct x (1 -/+ fraction) rounded to the
// step and pulled inside the open bounds (lower, upper), then widened one unit
// at a time until enough candidates fit. Widening prefers to stay inside the
// bounds; only when both are reached may the low end pass below lower (down to
// hardLower) or, failing that, the high end pass above upper.

#include "wronganswers.h"

#include "mrandom.h"
#include "numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// x truncated toward zero, clamped to the int range (NaN gives 0).
int truncateClamped(double x)
{
    if (!(x > -2147483647.0 && x < 2147483647.0))
        return std::isnan(x) ? 0 : (x > 0 ? 2147483647 : -2147483647);
    return int(x);
}

bool isPositiveFinite(double x)
{
    return isFiniteNumber(x) && x > 0;
}

void initialWindow(double correct, double step, double fraction, double lower, double upper,
                   double& lo, double& hi)
{
    lo = step * roundToInt(correct * (1 - fraction) / step);
    hi = step * roundToInt(correct * (1 + fraction) / step);
    if (lo <= lower)
        lo = lower + step;
    if (hi >= upper)
        hi = upper - step;
}

void widenWindow(double& lo, double& hi, double unit, double lower, double upper, double hardLower)
{
    const double d = lo - unit;
    const double e = hi + unit;
    if (d <= lower && e >= upper) {
        if (d > hardLower)
            lo = d;
        else
            hi = e;
        return;
    }
    if (d > lower)
        lo = d;
    if (e < upper)
        hi = e;
}

// The spaced candidates of one window: indices -below ... above without 0.
struct SpacedGrid
{
    double correct, spacing, step;
    double lo = 0, hi = 0;
    int below = 0, above = 0;

    void recomputeRange()
    {
        below = truncateClamped((correct - lo) / spacing) / 2;
        above = truncateClamped((hi - correct) / spacing) / 2;
    }
    double candidate(qint64 i) const
    {
        const double j = jitterFraction(correct * double(i));
        const double offset = 2 * spacing * double(i);
        const double c = i < 0 ? correct + offset + j * spacing : correct + offset - j * spacing;
        return step * roundToInt(c / step);
    }
    bool inWindowAndWrong(double c) const
    {
        return lo <= c && c <= hi && !isApproxEqual(c, correct, 4);
    }
    // Whether at least wanted candidates qualify; stops counting once they do.
    bool hasCandidates(int wanted) const
    {
        int good = 0;
        for (qint64 i = -qint64(below); i <= above && good < wanted; ++i) {
            if (i == 0)
                continue;
            const double c = candidate(i);
            if (inWindowAndWrong(c) && (c < correct - spacing || c > correct + spacing))
                ++good;
        }
        return good >= wanted;
    }
};

// abs(truncation of v) mod m, exact for any double; 0 when v is not finite.
int truncatedMod(double v, int m)
{
    const double t = std::fmod(std::fabs(std::trunc(v)), m);
    return isFiniteNumber(t) ? int(t) : 0;
}

double giveUp(bool* exhausted, double fallback)
{
    if (exhausted)
        *exhausted = true;
    return fallback;
}

} // namespace

double randomWrongAnswer(double correct, double step, double fraction, double lower, double upper,
                         bool roundToFivesOrTens, double hardLower, int minSteps, bool* exhausted)
{
    if (exhausted)
        *exhausted = false;
    if (!isPositiveFinite(step) || !isFiniteNumber(correct))
        return giveUp(exhausted, correct + 1);

    double lo = 0, hi = 0;
    initialWindow(correct, step, fraction, lower, upper, lo, hi);
    for (int k = 0; (hi - lo) / step < minSteps && k < kRandomRedrawCap; ++k)
        widenWindow(lo, hi, step, lower, upper, hardLower);
    const double span = hi - lo;
    const int first = roundToInt(lo / step);
    const int last = roundToInt(hi / step);

    for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
        double c = randomInt(first, last) * step;
        if (roundToFivesOrTens && step == 1) {
            if (randomChance(chance::kThreeInFive) && span >= 20)
                c = 5.0 * roundToInt(c / 5);
            else if (randomChance(chance::kThreeInFive) && span >= 20)
                c = 10.0 * roundToInt(c / 10);
            else
                c = roundToInt(c);
        }
        if (c < lo || c > hi || isApproxEqual(c, correct, 4))
            continue;
        return c;
    }
    return giveUp(exhausted, correct + step);
}

double randomSpacedWrongAnswer(double correct, double spacing, double step, double fraction,
                               double lower, double upper, double hardLower, int minCandidates,
                               bool* exhausted)
{
    if (exhausted)
        *exhausted = false;
    if (!isPositiveFinite(step) || !isPositiveFinite(spacing) || !isFiniteNumber(correct))
        return giveUp(exhausted, correct + 2 * (isPositiveFinite(spacing) ? spacing : 1));

    SpacedGrid grid{ correct, spacing, step };
    initialWindow(correct, step, fraction, lower, upper, grid.lo, grid.hi);
    grid.recomputeRange();
    for (int k = 0; k < kRandomRedrawCap; ++k) {
        if (qint64(grid.below) + grid.above >= minCandidates && grid.hasCandidates(minCandidates))
            break;
        widenWindow(grid.lo, grid.hi, spacing, lower, upper, hardLower);
        grid.recomputeRange();
    }

    const qint64 positions = qint64(grid.below) + grid.above + 1;
    for (int attempt = 0; attempt < kRandomRedrawCap; ++attempt) {
        int i = -grid.below;
        if (-grid.below < grid.above) {
            const qint64 r = randomBelow(positions);
            if (r == grid.below)
                continue;
            i = int(r - grid.below);
        }
        const double c = grid.candidate(i);
        if (grid.inWindowAndWrong(c) && (c <= correct - spacing || c >= correct + spacing))
            return c;
    }
    return giveUp(exhausted, correct + 2 * spacing);
}

double jitterFraction(double x)
{
    if (!isFiniteNumber(x))
        return 0;
    // The integer steps wrap like 32-bit ints; the later ones are taken
    // modulo small numbers with fmod, which is exact for any double.
    const std::int32_t b = truncateClamped(x);
    const std::uint32_t ub = std::uint32_t(b);
    const std::int32_t andPart = std::int32_t(ub & (17u * ub));
    const std::int32_t xorPart = std::int32_t(ub ^ (19u * ub));
    const int p = int(std::llabs(std::int64_t(andPart)) % 19);
    const int q = int(std::llabs(std::int64_t(xorPart)) % 17);
    const int r = truncatedMod(x * (x + x) + x * (3 * x), 13);
    const int s = truncatedMod(x * x * x, 17);
    const int g = std::min(std::max(p, q), std::max(r, s));
    const int k = truncatedMod(x * (x + g), 51);
    const double h = std::log(std::exp(k) + std::fabs(101 * x));
    const double result = truncatedMod(h * (3 * x + 1559) + g, 7001) / 7000.0;
    return result;
}
