#pragma once

// Random choices: every random draw of the program goes through here.
//
// The basic generator is the classic C runtime generator (a linear
// congruential generator, values 0 ... 32767) with its state kept per thread,
// so that question generation on worker threads neither disturbs nor depends
// on other threads. It is seeded once at start-up from the clock and once by
// each generation worker. glibc's rand() shares one state between threads and
// has a larger range, so the program never calls it.
//
// Weighted index choices and shuffles use two Mersenne Twister engines of
// their own, one of each per thread, begun afresh whenever the thread's
// generator is seeded: every draw of a thread, and so every question it
// makes, follows from its seed alone.
//
// A draw that repeats until a condition holds is capped at kRandomRedrawCap
// attempts; at the cap the draw reports its failure value (documented per
// operation) instead of looping for ever on a condition that cannot hold.

#include <cstdint>
#include <random>

class CPtrList;

// The largest value threadRand() returns.
constexpr int kRandomMax = 32767;
// The most attempts a redrawing draw makes before it gives up.
constexpr int kRandomRedrawCap = 10000;

// The per-thread generator: the next value in 0 ... 32767.
int threadRand();
// Seeds the calling thread's generator, and so its weighted and shuffle
// engines. A thread that never seeds starts from seed 1, as the classic
// runtime does.
void threadSrand(unsigned seed);
// Seeds the calling thread's generator with msec x second + minute x hour of
// the current local time. Called once by the program entry.
void seedRandomFromClock();
// A draw in 0 ... n - 1 (0, and no draw, for n <= 1): threadRand() mod n,
// where a bound above 32768 combines two or more draws so that its whole
// width is reached (one draw's 15 bits reach only its lowest 32768 values).
// Narrower bounds take one draw and keep their sequences.
std::int64_t randomBelow(std::int64_t n);

// The kind of number randomNumber is asked for.
enum NumberKind {
    kRandomDecimal = 1,
    kRandomFraction = 2,
    kRandomInteger = 3,
    kRandomProperOrMixed = 4,
    kRandomSimpleFraction = 505
};

// The values of a topic's "Number Format" option, as the topics' dialogs
// number them and their sets store them.
enum MNumberFormatOption { kFormatIntegers = 0, kFormatFractions = 1, kFormatDecimals = 2 };

// The kind of number a "Number Format" option draws (MNumberFormatOption; any
// other value reads as decimals).
int numberFormatToKind(int option);

// lo when lo >= hi; otherwise lo + threadRand() mod (hi - lo + 1), drawn again
// while noZero is set and the value is 0.
int randomInt(int lo, int hi, bool noZero = false);
// Named chances for randomChance and randomMiss, in percent. Odds with a
// meaning of their own (how often a system has no solution) keep a name of
// their own beside their topic.
namespace chance {
constexpr int kTenth = 10;
constexpr int kFifth = 20;
constexpr int kQuarter = 25;
constexpr int kThreeInTen = 30;
constexpr int kThird = 33;
constexpr int kTwoInFive = 40;
constexpr int kHalf = 50;
constexpr int kThreeInFive = 60;
constexpr int kSevenInTen = 70;
constexpr int kThreeQuarters = 75;
constexpr int kFourInFive = 80;
constexpr int kNineInTen = 90;
} // namespace chance

// True with p percent.
bool randomChance(int p);
// True with 100 - p percent.
bool randomMiss(int p);

// Index 0 ... n - 1 where index i has p_i percent and the last index the rest.
int randomOfThree(int p0, int p1);
int randomOfFour(int p0, int p1, int p2);
int randomOfFive(int p0, int p1, int p2, int p3);
int randomOfSix(int p0, int p1, int p2, int p3, int p4);
int randomOfSeven(int p0, int p1, int p2, int p3, int p4, int p5);

// One of the values with probability weight / total; -99 when a weight is
// negative or the total is not positive.
int weightedChoice2(int w0, int w1, int v0, int v1);
int weightedChoice3(int w0, int w1, int w2, int v0, int v1, int v2);
int weightedChoice4(int w0, int w1, int w2, int w3, int v0, int v1, int v2, int v3);
int weightedChoice8(const int weights[8], const int values[8]);

// A uniform index among those whose flag is set; 0 when none is.
int randomAllowedOfThree(bool a0, bool a1, bool a2);
int randomAllowedOfSeven(bool a0, bool a1, bool a2, bool a3, bool a4, bool a5, bool a6);

// On the weighted engine: an index with probability proportional to its
// weight (0 when all weights are 0, without drawing); start + k with
// probability proportional to k + 1 (0 when end < start).
int weightedRandomIndex(const unsigned* weights, int count);
int weightedIntInRange(int start, int end);
// The same draw on a caller's engine; total is the weights' positive sum.
int pickWeightedIndex(std::mt19937& engine, const unsigned* weights, int count, std::uint64_t total);

// Uniform permutations on the shuffle engine (seeded with the thread's seed).
void shuffleInts(int* items, int count);
void shufflePtrList(CPtrList& list);

// An approximately normal value (sum of twelve uniform draws), rounded to a
// multiple of step; a step that is not positive leaves it unrounded.
double randomNormalRounded(double sd, double mean, double step);

// A random multiple of step near the value, for wrong answers: the grid
// from value * (1 - range) to value * (1 + range), kept inside the bounds,
// widened a step at a time on each side while fewer than minimumCount of
// its values lie farther than spread from the value; one of those farther
// values (any grid value when none is), or the value itself for a step that
// is not positive. The reserved argument is not read. Callers filter
// repeats themselves.
double randomNearbyValue(double value, double spread, double step, double range, double lower, double upper,
                         double reserved, int minimumCount);

// Letters. A null or empty pool means the default pool of the operation.
char randomLetter(const char* pool);
// The letters of one group of size groupSize, chosen uniformly among the
// groups of the pool (the default pool of that size when the pool's length is
// not a multiple of it); out receives groupSize letters. groupSize is 1 to 4.
void randomLetterGroup(int groupSize, const char* pool, char* out);
// 40 (<), 60 (<=), 50 (>) or 70 (>=), uniformly.
int randomInequalitySign();

// Special integers.
int randomPrime(int limit);
int randomComposite(int limit);
int randomDivisor(int n, bool includeOne);
// 0 when lo >= hi, hi < 2, or no square-free value turned up within the cap.
int randomSquareFree(int lo, int hi);
int randomRelatedFactor(int a, int b);
// Outputs are left unchanged when no table triple has c <= limit.
void randomPrimitiveTriple(int* a, int* b, int* c, int limit);
void randomPythagoreanTriple(int* a, int* b, int* c, int limit);
