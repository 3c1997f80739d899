#include "mrandom.h"

#include "numerichelpers.h"

#include "foundation/cptrlist.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// The classic runtime generator: state = state * 214013 + 2531011, the value
// is bits 16 to 30 of the state. One state per thread, starting at seed 1.
thread_local std::uint32_t t_randomState = 1;

// The weighted and the shuffle engine: one of each per thread, begun afresh
// whenever the thread's generator is seeded, so that every draw a thread
// makes follows from its seed alone. Engines shared by the process ran on
// from the sets made before, took the worker threads' draws in whatever
// order the threads came, and the shuffle engine started from the clock
// and an address: one seed made other questions from run to run.
thread_local unsigned t_seed = 1;
thread_local std::unique_ptr<std::mt19937> t_weightedEngine;
thread_local std::unique_ptr<std::mt19937> t_shuffleEngine;

// Seeded on first use with the first nonzero value of this thread's generator.
std::mt19937& weightedEngine()
{
    if (!t_weightedEngine) {
        // The generator cannot return zero for ever, but the search is capped all the same.
        unsigned seed = 1;
        for (int i = 0; i < kRandomRedrawCap; ++i) {
            const int r = threadRand();
            if (r != 0) {
                seed = unsigned(r);
                break;
            }
        }
        t_weightedEngine.reset(new std::mt19937(seed));
    }
    return *t_weightedEngine;
}

// Seeded on first use with this thread's seed; it draws nothing from the
// generator, so that a shuffle leaves the generator's sequence alone.
std::mt19937& shuffleEngine()
{
    if (!t_shuffleEngine)
        t_shuffleEngine.reset(new std::mt19937(t_seed));
    return *t_shuffleEngine;
}


// An index among the entries of a table whose value is at most limit; the
// table is ascending.
int countNotAbove(const int* table, int size, int limit)
{
    int n = 0;
    while (n < size && table[n] <= limit)
        ++n;
    return n;
}

// Runs a percentage pick over the first n - 1 percentages.
int percentPick(const int* percents, int n)
{
    const int r = threadRand() % 100 + 1;
    int running = 0;
    for (int i = 0; i < n - 1; ++i) {
        running += percents[i];
        if (running >= r)
            return i;
    }
    return n - 1;
}

int weightedChoice(const int* weights, const int* values, int n)
{
    std::int64_t total = 0;
    for (int i = 0; i < n; ++i) {
        if (weights[i] < 0)
            return -99;
        total += weights[i];
    }
    if (total <= 0)
        return -99;
    const std::int64_t r = total == 1 ? 1 : randomBelow(total) + 1;
    std::int64_t running = 0;
    for (int i = 0; i < n; ++i) {
        running += weights[i];
        if (running >= r)
            return values[i];
    }
    return values[n - 1];
}

int allowedPick(const bool* allowed, int n)
{
    int indices[8];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (allowed[i])
            indices[count++] = i;
    }
    return count == 0 ? 0 : indices[threadRand() % count];
}

// Index drawn with probability proportional to the weights, on the weighted
// engine; the total is positive.
int drawWeightedIndex(const unsigned* weights, int count, std::uint64_t total)
{
    return pickWeightedIndex(weightedEngine(), weights, count, total);
}

const int kPrimes[] = { 2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47,
                        53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109 };
constexpr int kPrimeCount = int(sizeof(kPrimes) / sizeof(kPrimes[0]));

const int kComposites[] = { 4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27,
                            28, 30, 32, 33, 34, 35, 36, 38, 39, 40, 42, 44, 45, 46, 48, 49, 50,
                            52, 54, 55, 56, 57, 58, 60, 62, 63, 64, 65, 66, 68, 69, 70, 72 };
constexpr int kCompositeCount = int(sizeof(kComposites) / sizeof(kComposites[0]));

struct Triple
{
    int a, b, c;
};

// Every primitive triple with the smaller leg at most 65 and the hypotenuse
// below 1000, ordered by the smaller leg and then the larger.
const Triple kPrimitiveTriples[] = {
    { 3, 4, 5 },      { 5, 12, 13 },    { 7, 24, 25 },    { 8, 15, 17 },    { 9, 40, 41 },
    { 11, 60, 61 },   { 12, 35, 37 },   { 13, 84, 85 },   { 15, 112, 113 }, { 16, 63, 65 },
    { 17, 144, 145 }, { 19, 180, 181 }, { 20, 21, 29 },   { 20, 99, 101 },  { 21, 220, 221 },
    { 23, 264, 265 }, { 24, 143, 145 }, { 25, 312, 313 }, { 27, 364, 365 }, { 28, 45, 53 },
    { 28, 195, 197 }, { 29, 420, 421 }, { 31, 480, 481 }, { 32, 255, 257 }, { 33, 56, 65 },
    { 33, 544, 545 }, { 35, 612, 613 }, { 36, 77, 85 },   { 36, 323, 325 }, { 37, 684, 685 },
    { 39, 80, 89 },   { 39, 760, 761 }, { 40, 399, 401 }, { 41, 840, 841 }, { 43, 924, 925 },
    { 44, 117, 125 }, { 44, 483, 485 }, { 48, 55, 73 },   { 48, 575, 577 }, { 51, 140, 149 },
    { 52, 165, 173 }, { 52, 675, 677 }, { 56, 783, 785 }, { 57, 176, 185 }, { 60, 91, 109 },
    { 60, 221, 229 }, { 60, 899, 901 }, { 65, 72, 97 }
};
constexpr int kTripleCount = int(sizeof(kPrimitiveTriples) / sizeof(kPrimitiveTriples[0]));

const char* const kDefaultPools[4] = { "xxxxnnnabmkvrp", "xyxyxyxymnabuv",
                                       "xyzabcmnppqrhjkmpqxyzxyzxyz", "xyzwabcdxyzwuvwx" };

// How often randomRelatedFactor offers a divisor of a, and otherwise a
// multiple of a (else any number up to b).
constexpr int kRelatedDivisorChance = 35;
constexpr int kRelatedMultipleChance = 55;

} // namespace

// ---- the per-thread generator ----------------------------------------------

int threadRand()
{
    t_randomState = t_randomState * 214013u + 2531011u;
    return int((t_randomState >> 16) & 0x7fffu);
}

std::int64_t randomBelow(std::int64_t n)
{
    if (n <= 1)
        return 0;
    std::int64_t value = threadRand();
    for (std::int64_t reach = std::int64_t(kRandomMax) + 1; reach < n; reach <<= 15)
        value = (value << 15) | threadRand();
    return value % n;
}

void threadSrand(unsigned seed)
{
    t_randomState = seed;
    t_seed = seed;
    t_weightedEngine.reset();
    t_shuffleEngine.reset();
}

void seedRandomFromClock()
{
    const QTime now = QTime::currentTime();
    threadSrand(unsigned(now.msec() * now.second() + now.minute() * now.hour()));
}

int numberFormatToKind(int option)
{
    switch (option) {
    case kFormatIntegers:
        return kRandomInteger;
    case kFormatFractions:
        return kRandomFraction;
    default:
        return kRandomDecimal;
    }
}

// ---- basic draws ------------------------------------------------------------

int randomInt(int lo, int hi, bool noZero)
{
    if (lo >= hi)
        return lo;
    const std::int64_t span = std::int64_t(hi) - lo + 1;
    for (int i = 0; i < kRandomRedrawCap; ++i) {
        const int v = int(lo + randomBelow(span));
        if (!noZero || v != 0)
            return v;
    }
    // A range of two or more values always holds a nonzero one; this is the
    // answer if the generator keeps returning the one zero.
    return lo != 0 ? lo : hi;
}

bool randomChance(int p)
{
    return threadRand() % 100 < p;
}

bool randomMiss(int p)
{
    return threadRand() % 100 + 1 > p;
}

int randomOfThree(int p0, int p1)
{
    const int p[] = { p0, p1 };
    return percentPick(p, 3);
}

int randomOfFour(int p0, int p1, int p2)
{
    const int p[] = { p0, p1, p2 };
    return percentPick(p, 4);
}

int randomOfFive(int p0, int p1, int p2, int p3)
{
    const int p[] = { p0, p1, p2, p3 };
    return percentPick(p, 5);
}

int randomOfSix(int p0, int p1, int p2, int p3, int p4)
{
    const int p[] = { p0, p1, p2, p3, p4 };
    return percentPick(p, 6);
}

int randomOfSeven(int p0, int p1, int p2, int p3, int p4, int p5)
{
    const int p[] = { p0, p1, p2, p3, p4, p5 };
    return percentPick(p, 7);
}

int weightedChoice2(int w0, int w1, int v0, int v1)
{
    const int w[] = { w0, w1 };
    const int v[] = { v0, v1 };
    return weightedChoice(w, v, 2);
}

int weightedChoice3(int w0, int w1, int w2, int v0, int v1, int v2)
{
    const int w[] = { w0, w1, w2 };
    const int v[] = { v0, v1, v2 };
    return weightedChoice(w, v, 3);
}

int weightedChoice4(int w0, int w1, int w2, int w3, int v0, int v1, int v2, int v3)
{
    const int w[8] = { w0, w1, w2, w3, 0, 0, 0, 0 };
    const int v[8] = { v0, v1, v2, v3, -89, -89, -89, -89 };
    return weightedChoice8(w, v);
}

int weightedChoice8(const int weights[8], const int values[8])
{
    return weightedChoice(weights, values, 8);
}

int randomAllowedOfThree(bool a0, bool a1, bool a2)
{
    const bool a[] = { a0, a1, a2 };
    return allowedPick(a, 3);
}

int randomAllowedOfSeven(bool a0, bool a1, bool a2, bool a3, bool a4, bool a5, bool a6)
{
    const bool a[] = { a0, a1, a2, a3, a4, a5, a6 };
    return allowedPick(a, 7);
}

int weightedRandomIndex(const unsigned* weights, int count)
{
    if (!weights || count <= 0)
        return 0;
    // Summed in 64 bits so that large weights cannot wrap the total.
    std::uint64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += weights[i];
    if (total == 0)
        return 0;
    return drawWeightedIndex(weights, count, total);
}

int weightedIntInRange(int start, int end)
{
    if (end < start)
        return 0;
    if (end == start)
        return start;
    // Weights 1, 2, ..., count: the total is count (count + 1) / 2 and the
    // index k holds the draws from k (k + 1) / 2 up to (k + 1) (k + 2) / 2,
    // so no weight table is needed however wide the range.
    const std::uint64_t count = std::uint64_t(std::int64_t(end) - start + 1);
    const std::uint64_t total = count * (count + 1) / 2;
    std::uniform_int_distribution<std::uint64_t> uniform(0, total - 1);
    const std::uint64_t r = uniform(weightedEngine());
    std::uint64_t k = std::uint64_t((std::sqrt(8.0 * double(r) + 1.0) - 1.0) / 2.0);
    while (k > 0 && k * (k + 1) / 2 > r)
        --k;
    while ((k + 1) * (k + 2) / 2 <= r)
        ++k;
    return int(std::int64_t(start) + std::int64_t(k));
}

void shuffleInts(int* items, int count)
{
    if (!items || count < 2)
        return;
    for (int i = 0; i < count - 1; ++i) {
        const std::uint32_t u = shuffleEngine()();
        const int j = i + int(u % std::uint32_t(count - i));
        const int t = items[i];
        items[i] = items[j];
        items[j] = t;
    }
}

void shufflePtrList(CPtrList& list)
{
    const int count = list.getCount();
    if (count < 2)
        return;
    std::vector<void*> pointers;
    pointers.reserve(size_t(count));
    for (POSITION pos = list.getHeadPosition(); pos;)
        pointers.push_back(list.getNext(pos));
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    shuffleInts(order.data(), count);
    list.removeAll();
    for (int i : order)
        list.addTail(pointers[size_t(i)]);
}

double randomNearbyValue(double value, double spread, double step, double range, double lower, double upper,
                         double /*reserved*/, int minimumCount)
{
    // Grid indices fit in 64 bits for every value and step the topics use;
    // anything beyond is refused rather than overflowed.
    constexpr double kLargestIndex = 1e15;
    if (!(step > 0) || !std::isfinite(value) || std::fabs(value / step) > kLargestIndex)
        return value;
    const auto index = [step](double x) { return std::int64_t(std::llround(x / step)); };
    const double lowBound = std::isfinite(lower) ? std::max(lower, -kLargestIndex * step) : -kLargestIndex * step;
    const double highBound = std::isfinite(upper) ? std::min(upper, kLargestIndex * step) : kLargestIndex * step;
    const std::int64_t first = std::int64_t(std::ceil(lowBound / step - 1e-9));
    const std::int64_t last = std::int64_t(std::floor(highBound / step + 1e-9));
    if (first > last)
        return value;
    std::int64_t a = index(value * (1 - range));
    std::int64_t b = index(value * (1 + range));
    if (a > b)
        std::swap(a, b);
    a = std::clamp(a, first, last);
    b = std::clamp(b, first, last);
    // The indices within the spread of the value, which do not count.
    const std::int64_t nearLow = std::int64_t(std::ceil((value - std::fabs(spread)) / step - 1e-9));
    const std::int64_t nearHigh = std::int64_t(std::floor((value + std::fabs(spread)) / step + 1e-9));
    const auto farCount = [&](std::int64_t lo, std::int64_t hi) {
        const std::int64_t covered = std::max<std::int64_t>(0, std::min(hi, nearHigh) - std::max(lo, nearLow) + 1);
        return hi - lo + 1 - covered;
    };
    const std::int64_t wanted = std::max(1, minimumCount);
    while (farCount(a, b) < wanted && (a > first || b < last)) {
        a = std::max(first, a - 1);
        b = std::min(last, b + 1);
    }
    const std::int64_t far = farCount(a, b);
    if (far <= 0)
        return double(a + randomBelow(b - a + 1)) * step;
    // The k-th far index, skipping the near ones.
    std::int64_t k = a + randomBelow(far);
    const std::int64_t skipFrom = std::max(a, nearLow);
    const std::int64_t skipped = std::max<std::int64_t>(0, std::min(b, nearHigh) - skipFrom + 1);
    if (skipped > 0 && k >= skipFrom)
        k += skipped;
    return double(k) * step;
}

double randomNormalRounded(double sd, double mean, double step)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += threadRand() % 256;
    // Twelve uniform draws over 0 ... 255 sum to about 1530 on average;
    // centred and scaled, the sum is close to a standard normal value.
    const double z = (sum - 1530) / (std::sqrt(1.0) * std::sqrt(65024.0));
    const double x = mean + sd * z;
    if (!(step > 0))
        return x;
    return step * roundToInt(x / step);
}

// ---- letters -----------------------------------------------------------------

char randomLetter(const char* pool)
{
    char c = 0;
    randomLetterGroup(1, pool, &c);
    return c;
}

void randomLetterGroup(int groupSize, const char* pool, char* out)
{
    if (groupSize < 1 || groupSize > 4 || !out)
        return;
    size_t length = pool ? std::strlen(pool) : 0;
    if (length == 0 || length % size_t(groupSize) != 0) {
        pool = kDefaultPools[groupSize - 1];
        length = std::strlen(pool);
    }
    const int groups = int(length / size_t(groupSize));
    const int g = groups <= 1 ? 0 : threadRand() % groups;
    for (int i = 0; i < groupSize; ++i)
        out[i] = pool[g * groupSize + i];
}

int randomInequalitySign()
{
    static const int kSigns[] = { 40, 60, 50, 70 };
    return kSigns[threadRand() % 4];
}

// ---- special integers ----------------------------------------------------------

int randomPrime(int limit)
{
    if (limit <= 3)
        return 2;
    const int n = countNotAbove(kPrimes, kPrimeCount, limit);
    return kPrimes[threadRand() % n];
}

int randomComposite(int limit)
{
    if (limit <= 6)
        return 4;
    const int n = countNotAbove(kComposites, kCompositeCount, limit);
    return kComposites[threadRand() % n];
}

int randomDivisor(int n, bool includeOne)
{
    if (n <= 1)
        return 1;
    // Divisors in pairs up to the square root, so a large n stays cheap.
    std::vector<int> divisors;
    if (includeOne)
        divisors.push_back(1);
    for (int d = 2; std::int64_t(d) * d <= n; ++d) {
        if (n % d == 0) {
            divisors.push_back(d);
            if (d != n / d)
                divisors.push_back(n / d);
        }
    }
    divisors.push_back(n);
    return divisors[size_t(randomBelow(std::int64_t(divisors.size())))];
}

int randomSquareFree(int lo, int hi)
{
    if (lo >= hi || hi < 2)
        return 0;
    const int from = lo < 2 ? 2 : lo;
    for (int i = 0; i < kRandomRedrawCap; ++i) {
        const int v = randomInt(from, hi, false);
        if (largestSquareFactor(v) == 1)
            return v;
    }
    return 0;
}

int randomRelatedFactor(int a, int b)
{
    if (randomChance(kRelatedDivisorChance) && a > 1)
        return randomDivisor(a, false);
    if (randomChance(kRelatedMultipleChance)) {
        const int m = b <= 2 ? 2 : 2 + int(randomBelow(b - 1));
        const std::int64_t product = std::int64_t(a) * m;
        // A product that leaves the int range falls back to the plain multiple.
        return (product > 2147483647 || product < -2147483647 - 1) ? a : int(product);
    }
    return b <= 1 ? 1 : 1 + int(randomBelow(b));
}

void randomPrimitiveTriple(int* a, int* b, int* c, int limit)
{
    int candidates[kTripleCount];
    int n = 0;
    for (int i = 0; i < kTripleCount; ++i) {
        if (kPrimitiveTriples[i].c <= limit)
            candidates[n++] = i;
    }
    if (n == 0)
        return;
    const Triple& t = kPrimitiveTriples[candidates[threadRand() % n]];
    *a = t.a;
    *b = t.b;
    *c = t.c;
}

void randomPythagoreanTriple(int* a, int* b, int* c, int limit)
{
    if (limit < 5)
        limit = 5;
    int scale = 1;
    if (randomChance(chance::kHalf) && limit / 5 >= 2)
        scale = 1 + int(randomBelow(limit / 5));
    const int reduced = limit / scale;
    randomPrimitiveTriple(a, b, c, reduced);
    // reduced is at least 5, so (3, 4, 5) always qualifies and *c is set.
    if (*c <= 0)
        return;
    const int m = reduced / *c;
    if (m > 1)
        scale *= 1 + int(randomBelow(m));
    *a *= scale;
    *b *= scale;
    *c *= scale;
}

int pickWeightedIndex(std::mt19937& engine, const unsigned* weights, int count, std::uint64_t total)
{
    std::uniform_int_distribution<std::uint64_t> uniform(0, total - 1);
    const std::uint64_t r = uniform(engine);
    std::uint64_t running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (r < running)
            return i;
    }
    return count - 1;
}
