/*
 * Folds angles given in degrees into standard ranges and solves small numeric problems on plain
 * values. The angle functions form a chain: normalizeDegrees brings an angle into one turn, the
 * signed form, reference angle and quadrant start from its result, and the span functions start
 * from the signed form. The equation solvers report through their return value whether the
 * reference arguments were filled. No state is kept between calls.
 */
#include "planegeometry.h"

#include "numerichelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

int clampToInt(std::int64_t v)
{
    return int(std::max<std::int64_t>(INT_MIN, std::min<std::int64_t>(INT_MAX, v)));
}

// Lowers min and raises max by k each, clamped to the int range.
void widenRange(int& lo, int& hi, std::int64_t k)
{
    lo = clampToInt(std::int64_t(lo) - k);
    hi = clampToInt(std::int64_t(hi) + k);
}

} // namespace

double radiansToDegrees(double x)
{
    return x * 180.0 / kPi;
}

double degreesToRadians(double x)
{
    return x * kPi / 180.0;
}

double normalizeDegrees(double a)
{
    if (a >= 360)
        return a - 360 * std::trunc(a / 360);
    if (a < 0) {
        const double turns = a / 360;
        // A whole number of negative turns must leave here: -360 would otherwise become -360 + 360
        // * 2 = 360, outside the range.
        if (turns == std::trunc(turns))
            return 0;
        // For -370, trunc(370 / 360) + 1 is 2, so the result is -370 + 720 = 350.
        return a + 360 * (std::trunc(a / -360) + 1);
    }
    return a;
}

double normalizeDegreesSigned(double a)
{
    const double b = normalizeDegrees(a);
    return b > 180 ? b - 360 : b;
}

double referenceAngle(double a)
{
    const double b = normalizeDegrees(a);
    if (b <= 90)
        return b;
    // 200 gives 20 and 170 gives 10, the distance to the horizontal axis on either side.
    if (b < 270)
        return std::fabs(b - 180);
    return 360 - b;
}

int angleQuadrant(double a)
{
    const double b = normalizeDegrees(a);
    if (b <= 90)
        return 1;
    if (b <= 180)
        return 2;
    if (b <= 270)
        return 3;
    return 4;
}

void normalizeAngleSpan(double& start, double& end)
{
    start = normalizeDegreesSigned(start);
    end = normalizeDegreesSigned(end);
    // From 170 to 190 the signed end is -170; lifting it to 190 keeps the difference at 20.
    if (end < start)
        end += 360;
}

double angleSpan(double start, double end)
{
    normalizeAngleSpan(start, end);
    const double d = end - start;
    return d > 180 ? 360 - d : d;
}

double arcSegmentCount(double span)
{
    // Solves r * span * pi / 180 = 200 for r: 60 degrees gives about 191, while 90 gives about
    // 127, which is raised to 170.
    const double r = 36000.0 / (span * kPi);
    // A zero span gives an infinite radius, clamped like any other.
    if (std::isnan(r))
        return 600;
    return std::min(600.0, std::max(170.0, r));
}

double halfHypotenuse(int a, int b)
{
    return std::sqrt(double(a) * a + double(b) * b) * 0.5;
}

bool solveLinear2x2(double a1, double a2, double b1, double b2, double c1, double c2, double& x,
                    double& y)
{
    const double det = a1 * b2 - a2 * b1;
    if (isApproxZero(det))
        return false;
    x = (c1 * b2 - b1 * c2) / det;
    y = (a1 * c2 - a2 * c1) / det;
    return true;
}

int solveQuadraticReal(double& root1, double& root2, double a, double b, double c)
{
    if (isApproxZero(a))
        return 0;
    // For 1, -3, 2 the discriminant is 1, so root1 is 2 and root2 is 1; a negative a swaps which
    // root is larger.
    const double d = b * b - 4 * a * c;
    if (d < 0)
        return 0;
    const double s = std::sqrt(d);
    root1 = (s - b) / (2 * a);
    root2 = (-s - b) / (2 * a);
    return isApproxZero(d) ? 1 : 2;
}

bool haveSameSign(double a, double b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (isApproxZero(a) && isApproxZero(b));
}

void equalizeAxisRanges(int& xMin, int& xMax, int& yMin, int& yMax)
{
    if (xMin >= 0)
        xMin = -1;
    if (xMax <= 0)
        xMax = 1;
    if (yMin >= 0)
        yMin = -1;
    if (yMax <= 0)
        yMax = 1;
    // Widening the narrower range by one at each end closes the gap by 2, so
    // the whole widening is half the difference of the spans, done at once.
    const std::int64_t xSpan = std::int64_t(xMax) - xMin;
    const std::int64_t ySpan = std::int64_t(yMax) - yMin;
    // With spans 11 and 4 the narrower range grows by 7 / 2 = 3 at each end, to 10.
    if (xSpan < ySpan)
        widenRange(xMin, xMax, (ySpan - xSpan) / 2);
    else
        widenRange(yMin, yMax, (xSpan - ySpan) / 2);
}
