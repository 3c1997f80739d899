/*
 * Draws random numbers and variables and checks the expressions that come back. Tests seed the
 * calling thread's generator first, so their statistical bounds give the same result on every run
 * and do not depend on the order of the tests. A drawn expression is then read back as an integer,
 * by its evaluated value or by its structure. Requests that cannot be met are expected to return
 * an invalid expression, not a value outside the conditions.
 */
#include "treetesting.h"
#include "math/mrandomnumber.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace mrandomnumber_test {

namespace {

// Large enough for rare results to show up reliably: a share of 5 % still means about 500 hits.
constexpr int kDraws = 10000;

// A failed evaluation is reported but does not end the test, so the caller goes on with v, which
// starts at 0.
double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_EQ(e.evaluate(&v), 1);
    return v;
}

// The letter of a one-variable term, or 0.
char letterOf(const MExpression& e)
{
    if (e.kind() != kExpressionTerm || e.term().variables().count() != 1)
        return 0;
    return char(e.term().variables().at(0).code());
}

std::vector<double> drawNumbers(unsigned seed)
{
    threadSrand(seed);
    std::vector<double> values;
    for (int i = 0; i < 300; ++i) {
        double v = 0;
        // The expression i % 4 + 1 passes the kinds 1 to 4 in turn, so the sequence compared
        // between threads is not limited to one way of drawing.
        randomNumber(-20, 20, i % 4 + 1, true, 3).evaluate(&v);
        values.push_back(v);
    }
    return values;
}

} // namespace

TEST(RandomNumberTest, IntegersKeepToRangeZeroAndExclusion)
{
    threadSrand(101);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const MExpression e = randomNumber(-5, 5, kRandomInteger, true, 2);
        int n = 0;
        ASSERT_TRUE(e.getInteger(n));
        ASSERT_TRUE(n >= -5 && n <= 5 && n != 0 && n != 2) << n;
        seen.insert(n);
    }
    // The range -5 to 5 has 11 values; without 0 and the excluded 2 there are 9, and each must
    // have come up.
    EXPECT_EQ(seen.size(), 9u);
    // The only value of the range is excluded: the capped redraw gives up.
    EXPECT_FALSE(randomNumber(3, 3, kRandomInteger, false, 3).isValid());
    int n = 0;
    // A kind of 7 yields the integer -99, which lies outside the requested 1 to 9 but is still a
    // valid expression.
    ASSERT_TRUE(randomNumber(1, 9, 7).getInteger(n));
    EXPECT_EQ(n, -99);
}

TEST(RandomNumberTest, DecimalsHaveTheirPlacesAndAreNeverZero)
{
    threadSrand(202);
    std::set<int> placesSeen;
    for (int i = 0; i < kDraws; ++i) {
        const double two = valueOf(randomNumber(-10, 10, kRandomDecimal, false, 0, MNumberForm::places(2)));
        ASSERT_TRUE(two >= -10 && two <= 10 && two != 0) << two;
        // A product such as 0.07 * 100 is not exactly 7 in binary, hence a test for nearly an
        // integer instead of equality.
        ASSERT_TRUE(isNearInteger(two * 100, 400)) << two;
        // Chosen places: one to three.
        const double any = valueOf(randomNumber(0, 1, kRandomDecimal, false, 0, MNumberForm()));
        // Zero must stay out here although the range starts at 0 and the flag is false.
        ASSERT_TRUE(any > 0 && any <= 1) << any;
        ASSERT_TRUE(isNearInteger(any * 1000, 400)) << any;
        int places = 1;
        // Finds the fewest places that express the value: 0.25 gives 2.5 at one place and 25 at
        // two, so it counts as 2. Three is the upper limit and needs no test of its own.
        while (places < 3 && !isNearInteger(any * std::pow(10.0, places), 400))
            ++places;
        placesSeen.insert(places);
        // An excluded value never comes out.
        const double e = valueOf(randomNumber(1, 2, kRandomDecimal, false, 2, MNumberForm::places(1)));
        // With one place and 2 excluded, the largest value left is 1.9, so the upper bound is
        // strict.
        ASSERT_TRUE(e >= 1 && e < 2) << e;
    }
    EXPECT_EQ(placesSeen, (std::set<int>{ 1, 2, 3 }));
    // One value, and it is excluded; places beyond an int's reach.
    EXPECT_FALSE(randomNumber(2, 2, kRandomDecimal, false, 2, MNumberForm::places(1)).isValid());
    EXPECT_FALSE(randomNumber(1, 5, kRandomDecimal, false, 0, MNumberForm::places(12)).isValid());
    // Counted in tenths, both ends of this range exceed INT_MAX, so the draw must be refused
    // instead of overflowing.
    EXPECT_FALSE(randomNumber(INT_MAX / 2, INT_MAX, kRandomDecimal, false, 0, MNumberForm::places(1)).isValid());
}

// One draw of the generator has 15 bits: a range of more values than that
// must still be reached across its whole width, not only at its low end
// (decimals to 1000 in hundredths came out between -1000 and -672 alone).
TEST(RandomNumberTest, WideRangesReachTheirWholeWidth)
{
    // A places value of 0 means that the default form is passed, as for integers and fractions.
    struct Case {
        int kind;
        int min;
        int max;
        int places;
    };
    const Case cases[] = {
        { kRandomDecimal, -1000, 1000, 2 },
        { kRandomDecimal, 0, 5000, 1 },
        { kRandomDecimal, -100, 100, 3 },
        { kRandomInteger, -100000, 100000, 0 },
        { kRandomSimpleFraction, 20000, 40000, 0 },
    };
    threadSrand(303);
    for (const Case& c : cases) {
        const MNumberForm form = c.places > 0 ? MNumberForm::places(c.places) : MNumberForm();
        // The extremes start at the opposite ends of the range, so the first draws pull them
        // inwards to real values.
        double low = c.max;
        double high = c.min;
        for (int i = 0; i < 4000; ++i) {
            const double v = valueOf(randomNumber(c.min, c.max, c.kind, false, 0, form));
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // Converting to double first keeps the width from overflowing an int. For -100000 to
        // 100000 the quarter is 50000, so some draw must fall below -50000 and another above
        // 50000.
        const double quarter = (double(c.max) - c.min) / 4;
        EXPECT_LT(low, c.min + quarter) << c.kind << " in " << c.min << " ... " << c.max;
        EXPECT_GT(high, c.max - quarter) << c.kind << " in " << c.min << " ... " << c.max;
    }
}

TEST(RandomNumberTest, MixedNumbersAndProperFractions)
{
    threadSrand(303);
    int integers = 0;
    for (int i = 0; i < kDraws; ++i) {
        // With 2 as the only whole part, the result can be just the integer 2 or the mixed number
        // 2 1/2.
        const MExpression e = randomNumber(2, 2, kRandomProperOrMixed);
        int n = 0;
        if (e.getInteger(n)) {
            ASSERT_EQ(n, 2);
            ++integers;
            continue;
        }
        ASSERT_EQ(e.kind(), kExpressionTerm);
        const MNumber& c = e.term().coefficient();
        ASSERT_EQ(c.kind(), kNumberMixed);
        ASSERT_DOUBLE_EQ(c.toDouble(), 2.5);
    }
    // About 5 % integers.
    EXPECT_GT(integers, 250);
    EXPECT_LT(integers, 800);

    for (int i = 0; i < kDraws; ++i) {
        const MExpression e = randomNumber(-10, 10, kRandomProperOrMixed, false, 0, MNumberForm::over(6));
        const double v = valueOf(e);
        // The range limits the whole part alone. A proper part may come on top, up to 10 5/6,
        // which is why the bound is 11.
        ASSERT_TRUE(v >= -11 && v <= 11) << v;
        int n = 0;
        if (e.getInteger(n))
            continue;
        // Proper parts over 6 in lowest terms: 1/6 or 5/6 past the whole part.
        const double part = std::fabs(v - std::trunc(v));
        // Since trunc cuts towards zero, -3 1/6 leaves 1/6 just as 3 1/6 does. Parts such as 2/6
        // or 3/6 would reduce to another denominator and must not occur.
        ASSERT_TRUE(isApproxEqual(part, 1.0 / 6, 4) || isApproxEqual(part, 5.0 / 6, 4)) << v;
    }
}

TEST(RandomNumberTest, SimpleFractions)
{
    threadSrand(404);
    // Only odd numerators are in lowest terms over 4, and 7 is the last one below 8/4 = 2,
    // although the range itself reaches 6.
    const std::set<int> quarters = { 1, 3, 5, 7 };
    for (int i = 0; i < kDraws; ++i) {
        const MExpression e = randomNumber(0, 6, kRandomSimpleFraction, false, 0, MNumberForm::over(4));
        int n = 0;
        if (e.getInteger(n)) {
            ASSERT_TRUE(n >= 0 && n <= 6);
            continue;
        }
        ASSERT_EQ(e.kind(), kExpressionQuotient);
        int g = 0;
        int c = 0;
        ASSERT_TRUE(e.child(0).getInteger(g));
        ASSERT_TRUE(e.child(1).getInteger(c));
        ASSERT_EQ(c, 4);
        ASSERT_EQ(quarters.count(g), 1u) << g;
        // Signed simple fractions stay within 2 of zero; the integers within the range.
        const double v = valueOf(randomNumber(-3, 5, kRandomSimpleFraction, true, 1));
        ASSERT_TRUE(v >= -3 && v <= 5 && v != 0) << v;
        ASSERT_TRUE(std::fabs(v) <= 2 || isNearInteger(v, 400)) << v;
        ASSERT_FALSE(isApproxEqual(v, 1, 4));
        // The general fraction kind is one or the other.
        const double f = valueOf(randomNumber(1, 8, kRandomFraction));
        // A mixed number may carry a proper part past the largest whole part.
        ASSERT_TRUE(f > 0 && f < 9) << f;
    }
}

TEST(RandomNumberTest, ValueTimes1000)
{
    threadSrand(505);
    for (int i = 0; i < kDraws; ++i) {
        // Starts at a value the draws cannot produce, so a call that stores nothing would be
        // noticed.
        int stored = 12345;
        const MExpression e = randomNumberWithValue(-9, 9, kRandomDecimal, &stored, false, 0, MNumberForm::places(3));
        ASSERT_EQ(stored, int(std::trunc(valueOf(e) * 1000)));
        MExpression into;
        makeRandomNumberWithValue(into, 1, 4, kRandomSimpleFraction, &stored, false, 0, MNumberForm::over(3));
        // The stored value is cut, not rounded: 2/3 times 1000 is 666.67 and must be stored as
        // 666.
        ASSERT_EQ(stored, int(std::trunc(valueOf(into) * 1000)));
    }
    int stored = 7;
    // The only value of the range is excluded, so the draw fails, and the old 7 must be replaced
    // by 0.
    randomNumberWithValue(3, 3, kRandomInteger, &stored, false, 3);
    EXPECT_EQ(stored, 0);
    MExpression made;
    makeRandomNumber(made, 4, 4, kRandomInteger);
    int n = 0;
    ASSERT_TRUE(made.getInteger(n));
    EXPECT_EQ(n, 4);
}

TEST(RandomNumberTest, SeededThreadsMakeTheSameNumbers)
{
    std::vector<double> first;
    std::vector<double> second;
    // Both workers may run at the same time. If they shared one generator, their draws would
    // interleave and the two lists would differ.
    std::thread a([&] { first = drawNumbers(77); });
    std::thread b([&] { second = drawNumbers(77); });
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, drawNumbers(78));
}

TEST(RandomNumberTest, VariablesComeFromThePool)
{
    threadSrand(606);
    for (int i = 0; i < kDraws; ++i) {
        const char c = letterOf(randomVariable("pqr"));
        ASSERT_TRUE(c == 'p' || c == 'q' || c == 'r') << c;
        ASSERT_NE(std::strchr("xnabmkvrp", letterOf(randomVariable())), nullptr);
        MExpression a, b, c3, d;
        // A pool of exactly three letters leaves one group, and its letters must be handed out in
        // order.
        randomVariableTriple(a, b, c3, "abc");
        ASSERT_EQ(letterOf(a), 'a');
        ASSERT_EQ(letterOf(b), 'b');
        ASSERT_EQ(letterOf(c3), 'c');
        // The pool is read as the pairs uv and st, so a mixture such as u with t is wrong.
        randomVariablePair(a, b, "uvst");
        ASSERT_TRUE((letterOf(a) == 'u' && letterOf(b) == 'v') || (letterOf(a) == 's' && letterOf(b) == 't'));
        randomVariableQuadruple(a, b, c3, d);
        // Joining the letters checks choice and order together; a letter of 0 would match none of
        // the groups.
        const std::string group{ letterOf(a), letterOf(b), letterOf(c3), letterOf(d) };
        ASSERT_TRUE(group == "xyzw" || group == "abcd" || group == "uvwx") << group;
    }
}

}  // namespace mrandomnumber_test
