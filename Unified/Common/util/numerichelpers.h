#pragma once

// Pure numeric helpers shared by every numeric corner of the program: the one
// approximate comparison of doubles, the rounding family, integer number
// theory with overflow detection, fractions from doubles, and a few sorting
// and bit helpers. Nothing here keeps state, so any thread may call them.
//
// Integer routines never wrap: where a result would leave the 32-bit range
// they give their documented "no value" instead.

#include <QtGlobal>

// Approximate comparison. The tolerance is relative to the operands and never
// below 1e-13; use factor 4 for "two computations agree" and 400 for "close
// enough to count as that integer".
bool isApproxEqual(const double& a, const double& b, double factor);
// Zero as isApproxEqual(v, 0, 4) sees it: within the absolute floor.
bool isApproxZero(double v);
bool isWithin(const double& a, const double& b, double tolerance);
bool isNearInteger(double x, double factor);
bool isFiniteNumber(const double& x);

// Rounding; halves go away from zero. Values beyond the int range (and NaN,
// which becomes 0) are clamped to it rather than converted undefinedly.
// truncToInt is the one conversion toward zero that every double-to-int cast
// of drawn geometry goes through.
int truncToInt(double x);
int roundToInt(double x);
int floorToInt(double x);
int ceilToInt(double x);
double roundToMultiple(double x, double step);
double roundToFraction(double x, int n);
// x = 0 has no significant digits; it comes back as 0.
double roundToSignificantDigits(double x, int digits);
// a * b / c rounded half away from zero in 64 bits; -1 when c is 0 or when
// the quotient does not fit in an int.
int mulDiv(int a, int b, int c);

// Integer number theory.
int gcd(int a, int b);
int reduceByGcd(int* a, int* b);
int largestSquareFactor(int n);
bool isPerfectSquare(int n);
bool isPerfectPower(int n, int k);
double powInt(double x, int n);
// A primality test that also answers true for 1 (callers rely on that to stop
// splitting a number).
bool hasNoProperDivisor(int n);
// The smallest prime above n; 0 when no prime above n fits in an int.
int nextPrime(int n);
// base^exponent mod m; 0 when m is 0.
unsigned powMod(unsigned base, unsigned exponent, unsigned m);
int factorial(int n);
int binomialCoefficient(int n, int k);
int permutationCount(int n, int k);
bool nextDivisorPair(int* a, int* b);
bool doubleToFraction(double x, int* numerator, int* denominator);

// Classification.
double valueGranularity(double x);
int signOf(int n);
// low <= value <= high.
bool isInClosedRange(int value, int low, int high);

// Ordering and bits.
void orderInts(int& a, int& b);
void orderDoubles(double& a, double& b);
void sortThreeDoubles(double& a, double& b, double& c);
int compareIntsDescending(const void* a, const void* b);
void sortIntsDescending(int* items, int count);
int binarySearchInts(const int* values, int count, int key);
int rotateRight32(int value, unsigned n);
