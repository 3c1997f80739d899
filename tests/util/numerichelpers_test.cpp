/*
 * Pins small numeric helpers at the edges where plain int or double arithmetic goes wrong: halves,
 * INT_MIN, zero divisors, products past the int range, NaN and infinity. The tests call free
 * functions with literal inputs and share no state, so they can run in any order. How a helper
 * signals that it has no answer differs: some return false, some 0, some -1, while the rounding
 * functions clamp instead. A caller has to know which of these applies.
 */
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace numerichelpers_test {

TEST(NumericHelpersTest, ApproxEqualUsesRelativeToleranceWithFloor)
{
    // A tolerance relative to 1e-14 would be far smaller than the difference itself, so this
    // passes only because of the floor.
    EXPECT_TRUE(isApproxEqual(0, 1e-14, 4));
    EXPECT_TRUE(isApproxEqual(1e6, 1e6 + 1e-9, 4));
    EXPECT_FALSE(isApproxEqual(1, 1.000001, 4));
    // The tolerance grows with the operands and with the factor.
    EXPECT_FALSE(isApproxEqual(1e9, 1e9 + 1e-5, 4));
    EXPECT_TRUE(isApproxEqual(1e9, 1e9 + 1e-5, 400));
    EXPECT_TRUE(isNearInteger(3.0000000000001, 400));
    EXPECT_FALSE(isNearInteger(3.001, 400));
    EXPECT_TRUE(isWithin(1.0, 1.05, 0.1));
    // In doubles 1.1 - 1.0 comes out slightly above 0.1, so this does not settle whether the exact
    // bound counts as within.
    EXPECT_FALSE(isWithin(1.0, 1.1, 0.1));
    EXPECT_TRUE(isFiniteNumber(1.5));
    EXPECT_FALSE(isFiniteNumber(std::nan("")));
    EXPECT_FALSE(isFiniteNumber(HUGE_VAL));
}

TEST(NumericHelpersTest, Rounding)
{
    // Halves go away from zero. Adding 0.5 and flooring would turn -2.5 into -2.
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(2.49), 2);
    EXPECT_EQ(floorToInt(-1.5), -2);
    EXPECT_EQ(floorToInt(1.5), 1);
    EXPECT_EQ(ceilToInt(1.2), 2);
    EXPECT_EQ(ceilToInt(-1.2), -1);
    EXPECT_EQ(roundToFraction(2.4999999, 1), 3);
    // The second argument is the number of parts in a unit: -1.25 * 10 is -12.5, which rounds to
    // -13 and gives -1.3.
    EXPECT_DOUBLE_EQ(roundToFraction(-1.25, 10), -1.3);
    EXPECT_DOUBLE_EQ(roundToFraction(1.234, 100), 1.23);
    EXPECT_DOUBLE_EQ(roundToMultiple(7.4, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToSignificantDigits(12345.0, 2), 12000.0);
    EXPECT_DOUBLE_EQ(roundToSignificantDigits(0.012345, 3), 0.0123);
    EXPECT_DOUBLE_EQ(roundToSignificantDigits(-987.6, 1), -1000.0);
    // Many digits no longer fit an int in the intermediate step.
    EXPECT_DOUBLE_EQ(roundToSignificantDigits(12345678901.0, 11), 12345678901.0);
    // Zero has no leading digit to count from, and its logarithm is not finite.
    EXPECT_EQ(roundToSignificantDigits(0, 3), 0);
}

TEST(NumericHelpersTest, RoundingClampsOutOfRangeValues)
{
    // Converting a double outside the int range is undefined in C++, so the value has to be
    // clamped before the cast. NaN lies at neither end and becomes 0.
    EXPECT_EQ(roundToInt(1e20), INT_MAX);
    EXPECT_EQ(roundToInt(-1e20), INT_MIN);
    EXPECT_EQ(roundToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt(-1e20), INT_MIN);
    EXPECT_EQ(ceilToInt(1e20), INT_MAX);
}

TEST(NumericHelpersTest, MulDiv)
{
    struct Case { int a, b, c, result; } cases[] = {
        { 5, 3, 2, 8 },  { -5, 3, 2, -8 }, { 5, -3, -2, 8 }, { 1, 1, 0, -1 },
        { 65536, 65536, 1, -1 }, { 240, 274, 240, 274 }, { 160, 274, 240, 183 },
        { 7, 1, 2, 4 }, { -7, 1, 2, -4 }, { 7, 1, -2, -4 },
        // A negative quotient below the int range is reported, not wrapped.
        { -65536, 65536, 1, -1 }, { INT_MIN, 1, 1, INT_MIN },
    };
    // Quotients round half away from zero: 5 * 3 / 2 is 7.5 and gives 8, and 160 * 274 / 240 is
    // 182.67 and gives 183. A zero divisor or a quotient that does not fit an int, such as 65536 *
    // 65536, gives -1.
    for (const Case& c : cases)
        EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(NumericHelpersTest, GcdAndSquares)
{
    // A zero operand gives 1 here, not the other operand as in the usual definition.
    EXPECT_EQ(gcd(0, 7), 1);
    EXPECT_EQ(gcd(-12, 18), 6);
    EXPECT_EQ(gcd(18, -12), 6);
    EXPECT_EQ(gcd(INT_MIN, 6), 2);
    // The true divisor, 2^31, does not fit an int; 2^30 is the largest power of two that does and
    // still divides both.
    EXPECT_EQ(gcd(INT_MIN, INT_MIN), 1 << 30);
    int a = 12, b = -18;
    // Both numbers are divided in place and keep their signs; the divisor is returned.
    EXPECT_EQ(reduceByGcd(&a, &b), 6);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, -3);
    // The result is the square itself, not its root: 72 is 36 * 2.
    EXPECT_EQ(largestSquareFactor(72), 36);
    EXPECT_EQ(largestSquareFactor(50), 25);
    EXPECT_EQ(largestSquareFactor(7), 1);
    EXPECT_EQ(largestSquareFactor(-72), 36);
    EXPECT_EQ(largestSquareFactor(INT_MIN), 1 << 30);
    EXPECT_TRUE(isPerfectSquare(49));
    EXPECT_TRUE(isPerfectSquare(0));
    EXPECT_FALSE(isPerfectSquare(50));
    EXPECT_FALSE(isPerfectSquare(-4));
    EXPECT_TRUE(isPerfectPower(8, 3));
    // pow(125, 1.0 / 3) falls just below 5, so truncating a computed root would miss exact cubes
    // like these.
    EXPECT_TRUE(isPerfectPower(125, 3));
    EXPECT_TRUE(isPerfectPower(1000, 3));
    EXPECT_TRUE(isPerfectPower(64, 3));
    EXPECT_FALSE(isPerfectPower(100, 3));
    EXPECT_FALSE(isPerfectPower(-8, 3));
    EXPECT_FALSE(isPerfectPower(4, 1));
    EXPECT_DOUBLE_EQ(powInt(2, 10), 1024);
    EXPECT_DOUBLE_EQ(powInt(2, -2), 0.25);
    EXPECT_DOUBLE_EQ(powInt(5, 0), 1);
    // INT_MIN cannot be negated as an int, so a negative exponent needs care before its sign is
    // flipped.
    EXPECT_DOUBLE_EQ(powInt(1, INT_MIN), 1);
}

TEST(NumericHelpersTest, Primes)
{
    EXPECT_TRUE(hasNoProperDivisor(1));
    EXPECT_FALSE(hasNoProperDivisor(0));
    // 841 is 29 * 29 and 961 is 31 * 31, so trial division that stops short of the root would pass
    // them.
    EXPECT_FALSE(hasNoProperDivisor(841));
    EXPECT_FALSE(hasNoProperDivisor(961));
    EXPECT_TRUE(hasNoProperDivisor(997));
    EXPECT_TRUE(hasNoProperDivisor(29));
    EXPECT_FALSE(hasNoProperDivisor(25));
    // The largest int is prime; testing i * i <= n in int would overflow before the loop ended.
    EXPECT_TRUE(hasNoProperDivisor(2147483647));
    // The result is strictly greater than the argument, even when that is prime itself.
    EXPECT_EQ(nextPrime(13), 17);
    EXPECT_EQ(nextPrime(-5), 2);
    EXPECT_EQ(nextPrime(2), 3);
    EXPECT_EQ(nextPrime(3), 5);
    EXPECT_EQ(nextPrime(5), 7);
    EXPECT_EQ(nextPrime(7), 11);
    EXPECT_EQ(nextPrime(24), 29);
    EXPECT_EQ(nextPrime(2147483646), 2147483647);
    // No prime above the largest int fits.
    EXPECT_EQ(nextPrime(2147483647), 0);
    EXPECT_EQ(powMod(3, 4, 7), 81u % 7);
    EXPECT_EQ(powMod(2, 10, 1000), 24u);
    // The base is -7 modulo 4000000007, and its cube is -343. Squaring 4000000000 gives 1.6e19,
    // which fits an unsigned 64-bit integer but not a signed one.
    EXPECT_EQ(powMod(4000000000u, 3, 4000000007u), 4000000007u - 343u);
    EXPECT_EQ(powMod(7, 5, 7), 0u);
    EXPECT_EQ(powMod(8, 5, 7), 1u);
    EXPECT_EQ(powMod(5, 3, 0), 0u);
}

TEST(NumericHelpersTest, CombinatoricsReportOverflow)
{
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(5), 120);
    EXPECT_EQ(factorial(12), 479001600);
    // 13! is 6227020800, past INT_MAX; 0 can mark this because no factorial is 0.
    EXPECT_EQ(factorial(13), 0);
    EXPECT_EQ(factorial(-1), 0);
    EXPECT_EQ(binomialCoefficient(5, 2), 10);
    EXPECT_EQ(binomialCoefficient(5, 0), 1);
    EXPECT_EQ(binomialCoefficient(5, 5), 1);
    EXPECT_EQ(binomialCoefficient(5, 6), 0);
    EXPECT_EQ(binomialCoefficient(0, 0), 0);
    EXPECT_EQ(binomialCoefficient(30, 15), 0);
    EXPECT_EQ(binomialCoefficient(20, 10), 184756);
    EXPECT_EQ(permutationCount(5, 0), 1);
    EXPECT_EQ(permutationCount(5, 2), 20);
    EXPECT_EQ(permutationCount(5, 1), 5);
    EXPECT_EQ(permutationCount(5, 6), 0);
    EXPECT_EQ(permutationCount(100000, 3), 0);
}

TEST(NumericHelpersTest, DivisorPairs)
{
    int a = 2, b = 6;
    // The first number moves up to the next divisor of the product and the second becomes the
    // quotient. From 4 * 3 the step skips 5, which does not divide 12, and lands on 6 * 2.
    EXPECT_TRUE(nextDivisorPair(&a, &b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    a = 4, b = 3;
    EXPECT_TRUE(nextDivisorPair(&a, &b));
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 2);
    a = 12, b = 1;
    EXPECT_FALSE(nextDivisorPair(&a, &b));
    a = 0, b = 5;
    EXPECT_FALSE(nextDivisorPair(&a, &b));

    // Walking from (1, P) visits every divisor of P in order.
    std::vector<int> seen { 1 };
    a = 1, b = 36;
    while (nextDivisorPair(&a, &b)) {
        EXPECT_EQ(a * b, 36);
        seen.push_back(a);
    }
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 3, 4, 6, 9, 12, 18, 36 }));
    a = 1, b = 2147483647;
    EXPECT_TRUE(nextDivisorPair(&a, &b));
    EXPECT_EQ(a, 2147483647);
    EXPECT_EQ(b, 1);
    a = 65536, b = 65536;
    // The product, 2^32, does not fit an int, so the pair is refused.
    EXPECT_FALSE(nextDivisorPair(&a, &b));
}

TEST(NumericHelpersTest, DoubleToFraction)
{
    struct Case { double x; bool ok; int n, d; } cases[] = {
        { 0.375, true, 3, 8 },  { -2.5, true, -5, 2 }, { -3.0000000000001, true, -3, 1 },
        { 1e-10, false, 0, 0 }, { 1.0 / 3.0, true, 1, 3 }, { 0, true, 0, 1 },
        { 22.0 / 7.0, true, 22, 7 }, { 3e9, false, 0, 0 }, { -0.125, true, -1, 8 },
        { std::nan(""), false, 0, 0 }, { HUGE_VAL, false, 0, 0 },
    };
    for (const Case& c : cases) {
        int n = 0, d = 0;
        EXPECT_EQ(doubleToFraction(c.x, &n, &d), c.ok) << c.x;
        // On failure the outputs are not checked; the zeros in those rows only fill the table.
        if (c.ok) {
            EXPECT_EQ(n, c.n) << c.x;
            EXPECT_EQ(d, c.d) << c.x;
        }
    }
}

TEST(NumericHelpersTest, ValueGranularity)
{
    struct Case { double x, step; } cases[] = {
        { 0.75, 0.25 }, { 1.3, 0.1 }, { 1.37, -1 }, { 300, 100 }, { 50, 50 }, { 250, 250 },
        { 12, 2 }, { 125, 25 }, { 7, 1 }, { 0, 1e7 }, { -2.5, 0.5 },
    };
    // The step is the coarsest round one that divides the value: 12 gives 2, and 250 gives 250
    // rather than 50. Zero is a multiple of every step and gets 1e7; 1.37 matches none and gets
    // -1.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(valueGranularity(c.x), c.step) << c.x;
}

TEST(NumericHelpersTest, OrderingAndBits)
{
    EXPECT_EQ(signOf(-4), -1);
    EXPECT_EQ(signOf(0), 0);
    EXPECT_EQ(signOf(9), 1);
    int i = 5, j = 2;
    orderInts(i, j);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 5);
    double x = 3, y = 1, z = 2;
    sortThreeDoubles(x, y, z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    double p = 4, q = 1;
    orderDoubles(p, q);
    EXPECT_EQ(p, 1);
    // Distant values would overflow a subtracting comparator.
    int items[] = { 3, INT_MIN, 7, INT_MAX, -1 };
    sortIntsDescending(items, 5);
    EXPECT_EQ(std::vector<int>(items, items + 5), (std::vector<int> { INT_MAX, 7, 3, -1, INT_MIN }));
    const int sorted[] = { 1, 3, 5, 7, 9, 11 };
    EXPECT_EQ(binarySearchInts(sorted, 6, 7), 3);
    EXPECT_EQ(binarySearchInts(sorted, 6, 1), 0);
    EXPECT_EQ(binarySearchInts(sorted, 6, 11), 5);
    // A missing value gives -1, not the place where it would be inserted.
    EXPECT_EQ(binarySearchInts(sorted, 6, 4), -1);
    EXPECT_EQ(binarySearchInts(sorted, 0, 4), -1);
    EXPECT_EQ(rotateRight32(1, 1), INT_MIN);
    EXPECT_EQ(rotateRight32(0x12345678, 8), 0x78123456);
    // The count works modulo 32, so 40 acts as 8. In C++ a shift of a 32-bit value by 32 or more
    // is undefined, which also makes a count of 0 a special case for the opposite shift.
    EXPECT_EQ(rotateRight32(0x12345678, 40), 0x78123456);
    EXPECT_EQ(rotateRight32(0x12345678, 0), 0x12345678);
}

}  // namespace numerichelpers_test
