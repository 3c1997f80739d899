/*
 * Converts doubles to ints, compares them within tolerances, and does integer arithmetic on
 * divisors, primes, powers and counts. The helpers that round to an int pass through truncToInt,
 * which clamps instead of overflowing, and the approximate tests build on isApproxEqual. The
 * integer routines widen to 64 bits before they negate or multiply, and several answer 0, -1 or
 * false when a result does not fit an int. The functions keep no state between calls.
 */
#include "numerichelpers.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Needed near zero: for two zeros the relative tolerance is 0, and the strict comparison would
// call them unequal.
constexpr double kAbsoluteFloor = 1e-13;
// A hair above one half, so that a tie which arrives slightly low still rounds away from zero:
// 1.4999995 + 0.500001 passes 2.
constexpr double kFractionBias = 0.500001;
constexpr qint64 kIntMax = INT_MAX;

// Half away from zero without leaving double, for results that may not fit an int.
double roundHalfAwayAsDouble(double x)
{
    return x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
}

qint64 absWide(int n)
{
    // Widened before the sign changes, because -INT_MIN does not fit an int.
    return n < 0 ? -static_cast<qint64>(n) : n;
}

bool fitsNonNegativeInt(qint64 v)
{
    return v >= 0 && v <= kIntMax;
}

} // namespace

int truncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    // Casting a double outside the int range is undefined behaviour, so such values are clamped
    // before the cast.
    if (x >= 2147483647.0)
        return INT_MAX;
    if (x <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(x);
}

bool isApproxEqual(const double& a, const double& b, double factor)
{
    // The tolerance grows with the size of the sum: for two values near 1000 and factor 4 it is
    // about 1.8e-12. Values of opposite sign cancel in the sum and are left with little more than
    // the floor.
    return std::fabs(a - b) < std::max(std::fabs(a + b) * DBL_EPSILON * factor, kAbsoluteFloor);
}

bool isApproxZero(double v)
{
    return isApproxEqual(v, 0.0, 4);
}

bool isWithin(const double& a, const double& b, double tolerance)
{
    const double d = a - b;
    // Both bounds are strict, so a tolerance of 0 matches nothing, not even equal values, and a
    // NaN difference gives false.
    return -tolerance < d && d < tolerance;
}

bool isNearInteger(double x, double factor)
{
    return isApproxEqual(x, roundToInt(x), factor);
}

bool isFiniteNumber(const double& x)
{
    return std::isfinite(x);
}

int roundToInt(double x)
{
    return truncToInt(x >= 0 ? x + 0.5 : x - 0.5);
}

int floorToInt(double x)
{
    const int t = truncToInt(x);
    // Truncation moves negative values up: -2.3 becomes -2, which is above x, so the floor is -3.
    // The INT_MIN test stops a clamped result from being decremented past the int range.
    return (t > x && t != INT_MIN) ? t - 1 : t;
}

int ceilToInt(double x)
{
    const int t = truncToInt(x);
    return (t < x && t != INT_MAX) ? t + 1 : t;
}

double roundToMultiple(double x, double step)
{
    return step * roundToInt(x / step);
}

double roundToFraction(double x, int n)
{
    double i = 0;
    const double f = std::modf(x, &i);
    // The whole part is set aside and only the fraction is rounded to n-ths: 2.3 with n = 4 gives
    // floor(1.2 + 0.500001) = 1, hence 2.25. The negative branch mirrors this with ceil.
    if (x >= 0)
        return i + std::floor(f * n + kFractionBias) / n;
    return i + std::ceil(f * n - kFractionBias) / n;
}

double roundToSignificantDigits(double x, int digits)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    // e is the decimal exponent of the leading digit. For 1234.5 and two digits, e is 3, p is 100,
    // and 12.345 rounds to 12, giving 1200.
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int exponent = e - digits + 1;
    const double p = powInt(10.0, exponent);
    // Rounded in double: with many digits x / p no longer fits an int.
    return p * roundHalfAwayAsDouble(x / p);
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 product = static_cast<qint64>(a) * b;
    const qint64 half = c / 2;
    const bool sameSign = (product >= 0) == (c >= 0);
    // Division truncates toward zero, so half the divisor is first added away from zero: 7 * 1 / 2
    // becomes 8 / 2 = 4, and -7 * 1 / 2 becomes -8 / 2 = -4.
    const qint64 q = (sameSign ? product + half : product - half) / c;
    // A quotient outside the int range is reported, not wrapped.
    if (q > kIntMax || q < INT_MIN)
        return -1;
    return static_cast<int>(q);
}

int gcd(int a, int b)
{
    // Returning 1 here keeps the divisions in reduceByGcd valid; a pair such as 0 and 6 stays
    // unchanged.
    if (a == 0 || b == 0)
        return 1;
    quint64 x = absWide(a);
    quint64 y = absWide(b);
    if (y > x)
        std::swap(x, y);
    while (y != 0) {
        const quint64 r = x % y;
        x = y;
        y = r;
    }
    // Only gcd(INT_MIN, INT_MIN) = 2^31 does not fit; half of it still divides both.
    return x > quint64(kIntMax) ? int(x / 2) : int(x);
}

int reduceByGcd(int* a, int* b)
{
    const int g = gcd(*a, *b);
    *a /= g;
    *b /= g;
    return g;
}

int largestSquareFactor(int n)
{
    qint64 m = absWide(n);
    qint64 result = 1;
    qint64 square = 4;
    qint64 step = 5;
    // Squares advance by odd steps: 4, 9, 16 and so on. Dividing each out fully means 72 gives 4,
    // then 9, for a result of 36 with 2 left over. For n = 0 the loop is skipped and the result is
    // 1.
    while (m >= square) {
        while (m % square == 0) {
            m /= square;
            result *= square;
        }
        square += step;
        step += 2;
    }
    return static_cast<int>(result);
}

bool isPerfectSquare(int n)
{
    if (n < 0)
        return false;
    const qint64 r = static_cast<qint64>(std::sqrt(static_cast<double>(n)));
    return r * r == n;
}

bool isPerfectPower(int n, int k)
{
    if (n < 0 || k < 2)
        return false;
    const double r = std::trunc(std::pow(static_cast<double>(n), 1.0 / k));
    // The root of an exact power can come out a hair low (125^(1/3) gives
    // 4.999...), so the next integer is tried as well.
    return isApproxEqual(powInt(r, k), n, 4) || isApproxEqual(powInt(r + 1, k), n, 4);
}

double powInt(double x, int n)
{
    quint64 e = absWide(n);
    double result = 1;
    double base = x;
    // Repeated squaring takes one factor per set bit of the exponent: n = 13 multiplies x, x^4 and
    // x^8. A negative n inverts the finished product, and n = 0 gives 1 for any x.
    while (e != 0) {
        if (e & 1)
            result *= base;
        base *= base;
        e >>= 1;
    }
    return n < 0 ? 1 / result : result;
}

bool hasNoProperDivisor(int n)
{
    static const int kSmallPrimes[] = { 2, 3, 5, 7, 11, 13, 17, 19, 23, 29 };
    for (int p : kSmallPrimes)
        if (n == p)
            return true;
    if (n % 2 == 0)
        return false;
    for (int p : { 3, 5, 7, 11, 13, 17, 19, 23 })
        if (n % p == 0)
            return false;
    // 841 is 29 squared. A composite below it would have a prime factor of at most 23, and those
    // have been tried. The value 1 also ends here with true.
    if (n < 841)
        return true;
    const qint64 limit = static_cast<qint64>(std::sqrt(static_cast<double>(n)));
    for (qint64 d = 29; d <= limit; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

int nextPrime(int n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n == 3)
        return 5;
    if (n == 5)
        return 7;
    // The 64-bit counter can step past INT_MAX and end the loop, so n = INT_MAX returns 0 instead
    // of overflowing.
    for (qint64 c = (n % 2 == 0) ? qint64(n) + 1 : qint64(n) + 2; c <= kIntMax; c += 2)
        if (hasNoProperDivisor(static_cast<int>(c)))
            return static_cast<int>(c);
    return 0;
}

unsigned powMod(unsigned base, unsigned exponent, unsigned m)
{
    if (m == 0)
        return 0;
    quint64 b = base % m;
    // Also settles m = 1, where a zero exponent would otherwise leave the result at 1.
    if (b == 0 || b == 1)
        return static_cast<unsigned>(b);
    quint64 result = 1;
    while (exponent != 0) {
        // Both factors are below 2^32, so the product fits 64 bits before it is reduced. For 3^5
        // mod 7 the result goes from 3 to 3 * 4 mod 7 = 5.
        if (exponent & 1)
            result = result * b % m;
        b = b * b % m;
        exponent >>= 1;
    }
    return static_cast<unsigned>(result);
}

int factorial(int n)
{
    if (n < 0)
        return 0;
    qint64 result = 1;
    for (int i = 2; i <= n; ++i) {
        result *= i;
        // Tested after each factor, so the 64-bit product cannot overflow first. 12! still fits an
        // int; 13! returns 0.
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return static_cast<int>(result);
}

int binomialCoefficient(int n, int k)
{
    if (n < 1 || k < 0 || k > n)
        return 0;
    if (k == 0 || k == n)
        return 1;
    const int m = std::min(k, n - k);
    qint64 result = n;
    for (int i = 2; i <= m; ++i) {
        result *= (n - i + 1);
        if (!fitsNonNegativeInt(result))
            return 0;
        // The division is exact, because after step i the result is the binomial coefficient of n
        // over i: for n = 6, 6 * 5 / 2 = 15.
        result /= i;
    }
    return static_cast<int>(result);
}

int permutationCount(int n, int k)
{
    if (n < 1 || k < 0 || k > n)
        return 0;
    if (k == 0)
        return 1;
    qint64 result = n;
    for (int i = 1; i <= k - 1; ++i) {
        result *= (n - i);
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return static_cast<int>(result);
}

namespace {

// The smallest divisor of p above d (d < sqrt(p) is not assumed).
qint64 nextDivisorAbove(qint64 p, qint64 d)
{
    const qint64 root = static_cast<qint64>(std::sqrt(static_cast<double>(p)));
    for (qint64 c = d + 1; c <= root; ++c)
        if (p % c == 0)
            return c;
    // Above the root the divisors are the cofactors of those below it.
    for (qint64 c = std::min(root, d); c >= 1; --c)
        if (p % c == 0 && p / c > d)
            return p / c;
    return p;
}

} // namespace

bool nextDivisorPair(int* a, int* b)
{
    const qint64 x = absWide(*a);
    const qint64 y = absWide(*b);
    const qint64 p = x * y;
    if (x <= 0 || y <= 0 || y == 1 || p > kIntMax)
        return false;
    // The first value climbs through the divisors while the second falls: 12 runs (1, 12), (2, 6),
    // (3, 4), (4, 3), (6, 2), (12, 1), and the next call returns false with the pair unchanged.
    // Signs are dropped on the way.
    if (x < y) {
        const qint64 next = nextDivisorAbove(p, x);
        *a = static_cast<int>(next);
        *b = static_cast<int>(p / next);
    } else {
        qint64 c = y - 1;
        while (c > 1 && p % c != 0)
            --c;
        *b = static_cast<int>(c);
        *a = static_cast<int>(p / c);
    }
    return true;
}

bool doubleToFraction(double x, int* numerator, int* denominator)
{
    if (!std::isfinite(x))
        return false;
    if (isApproxEqual(x, 0, 4)) {
        *numerator = 0;
        *denominator = 1;
        return true;
    }
    const bool negative = x < 0;
    const double ax = std::fabs(x);
    if (isApproxEqual(ax, roundToInt(ax), 400)) {
        *numerator = negative ? -roundToInt(ax) : roundToInt(ax);
        *denominator = 1;
        return true;
    }
    if (ax < 4.656612875245797e-10 || ax > 2147483647.0)
        return false;
    double y = ax;
    qint64 a = static_cast<qint64>(y);
    qint64 qPrev = 0;
    qint64 q = 1;
    for (int step = 1; step < 20; ++step) {
        if (y - a == 0)
            return false;
        // Continued fraction expansion: the reciprocal of the remainder yields the next term, and
        // the last two denominators yield the new one. The numerator is not tracked but rounded
        // from ax * q. For 0.75 the denominators are 1 and then 4, where 3/4 matches.
        y = 1 / (y - a);
        if (!std::isfinite(y) || y > 2147483647.0)
            return false;
        a = static_cast<qint64>(y);
        const qint64 next = q * a + qPrev;
        qPrev = q;
        q = next;
        const double n = std::trunc(ax * q + 0.5);
        // Convergents beyond the int range are not representable as a fraction here.
        if (q > kIntMax || n > 2147483647.0)
            return false;
        if (isApproxEqual(ax, n / q, 4)) {
            *numerator = negative ? -static_cast<int>(n) : static_cast<int>(n);
            *denominator = static_cast<int>(q);
            return true;
        }
    }
    return false;
}

double valueGranularity(double x)
{
    x = std::fabs(x);
    if (isApproxEqual(x, 0, 4))
        return 1e7;
    if (isApproxEqual(x, roundToInt(x), 400)) {
        int n = roundToInt(x);
        double unit = 1;
        // Trailing zeros move into the unit, so 1200 becomes 12 with unit 100 and returns 200.
        while (n != 0 && n % 10 == 0) {
            n /= 10;
            unit *= 10;
        }
        if (n % 10 == 2)
            return 2 * unit;
        // Must precede the test for a final 5, which 25 would also pass: 125 gives 25, while 75
        // gives 5.
        if (n % 100 == 25)
            return 25 * unit;
        if (n % 10 == 5)
            return 5 * unit;
        return unit;
    }
    double whole = 0;
    const double f = std::modf(x, &whole);
    // Coarse steps come first, since a multiple of 0.5 is also one of 0.25 and 0.1. A value on
    // none of these grids, such as 1/3, returns -1.
    if (isNearInteger(2 * f, 400))
        return 0.5;
    if (isNearInteger(4 * f, 400))
        return 0.25;
    if (isNearInteger(10 * f, 400))
        return 0.1;
    return -1;
}

int signOf(int n)
{
    return (n > 0) - (n < 0);
}

bool isInClosedRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

void orderInts(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

void orderDoubles(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

void sortThreeDoubles(double& a, double& b, double& c)
{
    orderDoubles(a, b);
    orderDoubles(b, c);
    // The second step may have brought a smaller value into b: 3, 2, 1 stands at 2, 1, 3 before
    // this last exchange.
    orderDoubles(a, b);
}

int compareIntsDescending(const void* a, const void* b)
{
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    // Compared rather than subtracted: y - x overflows for distant values.
    return (y > x) - (y < x);
}

void sortIntsDescending(int* items, int count)
{
    if (items && count > 1)
        std::qsort(items, static_cast<size_t>(count), sizeof(int), compareIntsDescending);
}

int binarySearchInts(const int* values, int count, int key)
{
    // The values must be ascending. With duplicates the index found may be any of them, and a
    // count of 0 skips the loop.
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (values[mid] == key)
            return mid;
        if (values[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int rotateRight32(int value, unsigned n)
{
    const quint32 v = static_cast<quint32>(value);
    n %= 32;
    // A shift by 32 is undefined, so a whole turn returns early.
    if (n == 0)
        return value;
    return static_cast<int>((v >> n) | (v << (32 - n)));
}
