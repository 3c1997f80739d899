/*
 * Pins down exact integer polynomial work: building from numbers or expressions, evaluation,
 * division, factoring and a bound on divisor counts, plus two small records for intervals and
 * simplification options. Polynomials are compared as text, so describe turns each into its
 * coefficients and the tests match strings. Division and factoring change the polynomial in place:
 * the part split off comes back as a new object and the quotient stays behind. takeFactors empties
 * the list that factoring fills, which frees the factors and readies the list for another call.
 */
#include "mathtesting.h"
#include "math/mintegerpolynomial.h"

#include "foundation/cptrlist.h"
#include "math/mexpression.h"
#include "math/msimpleinterval.h"
#include "math/msimplifyoptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace mintegerpolynomial_test {

namespace {

// Coefficients from the highest power down, as "1 -5 6".
std::string describe(const MIntegerPolynomial& p)
{
    std::string s;
    for (int k = p.degree(); k >= 0; --k) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(p.coefficient(k));
    }
    return s;
}

// Takes the factors out of the list, owning them.
std::vector<std::string> takeFactors(CPtrList& list)
{
    // Every entry must be an MIntegerPolynomial, because the cast from the list's pointer is
    // unchecked. Taking from the head keeps the list's order, which the factoring cases compare.
    std::vector<std::string> out;
    while (!list.isEmpty()) {
        std::unique_ptr<MIntegerPolynomial> f(static_cast<MIntegerPolynomial*>(list.removeHead()));
        out.push_back(describe(*f));
    }
    return out;
}

// The one-int constructor takes the number of coefficients, so the top power is one less: { 1, 0,
// 0, 0, 4 } makes five and fills powers 4 down to 0.
MIntegerPolynomial fromCoefficients(std::initializer_list<int> highestFirst)
{
    MIntegerPolynomial p(int(highestFirst.size()));
    int k = int(highestFirst.size()) - 1;
    for (int c : highestFirst)
        p.setCoefficient(k--, c);
    return p;
}

} // namespace

TEST(MIntegerPolynomialTest, Construction)
{
    EXPECT_EQ(describe(MIntegerPolynomial(2, 3)), "2 3");
    EXPECT_EQ(describe(MIntegerPolynomial(0, 0, 5)), "5");
    EXPECT_EQ(describe(MIntegerPolynomial(1, 0, 0, -1)), "1 0 0 -1");
    EXPECT_EQ(MIntegerPolynomial(0).isValid(), false);
    const MIntegerPolynomial p(1, -5, 6);
    EXPECT_EQ(p.coefficient(-1), 0);
    EXPECT_EQ(p.coefficient(3), 0);
    EXPECT_TRUE(p.isLeadingNegative() == false && p.isConstantNegative() == false);
    EXPECT_EQ(p.countNonzeroCoefficients(), 3);
    // The limit itself is excluded: the largest magnitude is 6, which passes for 7 and fails for
    // 6.
    EXPECT_TRUE(p.allCoefficientsWithin(7));
    EXPECT_FALSE(p.allCoefficientsWithin(6));
}

TEST(MIntegerPolynomialTest, FromExpressions)
{
    // The term grammar reads "x2" as x with the subscript 2, so x^2 is built directly.
    MExpression quadratic(kExpressionSum, MExpression(MTerm('x', 2)), MExpression("-5x"));
    const MIntegerPolynomial q(quadratic, 2);
    EXPECT_EQ(describe(q), "1 -5 0");
    // The degree must match exactly: 3x has no square term, so it is invalid as degree 2 but valid
    // as degree 1.
    EXPECT_FALSE(MIntegerPolynomial(MExpression("3x"), 2).isValid());
    EXPECT_EQ(describe(MIntegerPolynomial(MExpression("3x"), 1)), "3 0");
    EXPECT_FALSE(MIntegerPolynomial(MExpression("x+y"), 2).isValid());
    EXPECT_FALSE(MIntegerPolynomial(MExpression("0.5x+1"), 2).isValid());
    EXPECT_FALSE(MIntegerPolynomial(MExpression("2ix+1"), 2).isValid());
}

TEST(MIntegerPolynomialTest, EvaluationRefusesOverflow)
{
    const MIntegerPolynomial p(2147483647, 1);
    int out = 0;
    EXPECT_FALSE(p.evaluate(1, out));
    EXPECT_TRUE(p.evaluate(0, out));
    EXPECT_EQ(out, 1);
    const MIntegerPolynomial q(1, -5, 6);
    EXPECT_TRUE(q.evaluate(-2, out));
    EXPECT_EQ(out, 20);
    // 65536 squared is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_FALSE(MIntegerPolynomial(1, 0, 0).evaluate(65536, out));
}

TEST(MIntegerPolynomialTest, Division)
{
    MIntegerPolynomial p(1, -5, 6);
    EXPECT_EQ(p.divideByRoot(1), nullptr);
    // At 3 the value is 9 - 15 + 6 = 0, so x - 3 is returned for the caller to own and p becomes x
    // - 2. At 1 the value is 2, hence the null above.
    std::unique_ptr<MIntegerPolynomial> f(p.divideByRoot(3));
    ASSERT_TRUE(f);
    EXPECT_EQ(describe(*f), "1 -3");
    EXPECT_EQ(describe(p), "1 -2");

    MIntegerPolynomial q(6, -7, 2);  // (2x - 1)(3x - 2)
    // The pair (2, 1) stands for 2x - 1: the second number is subtracted. A zero first number is
    // refused.
    EXPECT_TRUE(q.isDivisibleBy(2, 1));
    EXPECT_FALSE(q.isDivisibleBy(2, 3));
    EXPECT_FALSE(q.isDivisibleBy(0, 1));
    f.reset(q.divideBy(2, 1));
    ASSERT_TRUE(f);
    EXPECT_EQ(describe(*f), "2 -1");
    EXPECT_EQ(describe(q), "3 -2");

    MIntegerPolynomial r = fromCoefficients({ 1, 0, 0, 0, 4 });
    // These are plain coefficients with their own signs, unlike the pair of divideBy: x^4 + 4 =
    // (x^2 + 2x + 2)(x^2 - 2x + 2).
    EXPECT_TRUE(r.isDivisibleByQuadratic(1, 2, 2));
    EXPECT_FALSE(r.isDivisibleByQuadratic(1, 0, 2));
    f.reset(r.divideByQuadratic(1, 2, 2));
    ASSERT_TRUE(f);
    EXPECT_EQ(describe(*f), "1 2 2");
    EXPECT_EQ(describe(r), "1 -2 2");
    // A quadratic with a zero leading coefficient is the linear division.
    MIntegerPolynomial s(1, -5, 6);
    f.reset(s.divideByQuadratic(0, 1, -2));
    ASSERT_TRUE(f);
    EXPECT_EQ(describe(*f), "1 -2");
}

TEST(MIntegerPolynomialTest, Factoring)
{
    struct Case
    {
        MIntegerPolynomial polynomial;
        bool allowLinearTerm;
        std::vector<std::string> factors;
        // What is left in the polynomial after the call; it is not repeated among the factors.
        const char* cofactor;
    };
    std::vector<Case> cases;
    cases.push_back({ MIntegerPolynomial(1, -5, 6), true, { "1 -3" }, "1 -2" });
    // The common 2 goes out together with x, as the single factor 2x. Where no x can be taken out,
    // as in 2 0 -10 0 8 below, it becomes a constant factor of its own.
    cases.push_back({ MIntegerPolynomial(2, 4, 0), true, { "2 0" }, "1 2" });
    cases.push_back({ MIntegerPolynomial(1, 1, 1), true, {}, "1 1 1" });
    cases.push_back({ fromCoefficients({ 1, 0, -5, 0, 4 }), true, { "1 -2", "1 2", "1 -1", "1 1" }, "1" });
    cases.push_back({ fromCoefficients({ 1, 0, 0, 0, 4 }), true, { "1 2 2" }, "1 -2 2" });
    // Both quadratic factors of x^4 + 4 have a linear term, so with the flag off the polynomial
    // stays whole.
    cases.push_back({ fromCoefficients({ 1, 0, 0, 0, 4 }), false, {}, "1 0 0 0 4" });
    cases.push_back({ fromCoefficients({ 2, 0, -10, 0, 8 }), true, { "2", "1 -2", "1 2", "1 -1", "1 1" }, "1" });
    cases.push_back({ MIntegerPolynomial(1, -6, 12, -8), true, { "1 -2", "1 -2" }, "1 -2" });
    for (Case& c : cases) {
        CPtrList list;
        // Finding nothing to split still counts as success, as 1 1 1 shows.
        EXPECT_TRUE(c.polynomial.factor(list, 0, c.allowLinearTerm));
        EXPECT_EQ(takeFactors(list), c.factors);
        EXPECT_EQ(describe(c.polynomial), c.cofactor);
    }
}

TEST(MIntegerPolynomialTest, HugeCoefficientsAreRefusedNotWrapped)
{
    // Near the range limit every division either succeeds exactly or refuses.
    MIntegerPolynomial p(INT_MIN, INT_MIN, INT_MIN);
    CPtrList list;
    EXPECT_TRUE(p.factor(list, 0, true));
    takeFactors(list);
    MIntegerPolynomial big(2147483647, 0, -2147483647);
    EXPECT_TRUE(big.factor(list, 0, true));
    for (const std::string& f : takeFactors(list))
        EXPECT_FALSE(f.empty());
    MIntegerPolynomial bounded(1, -5, 6);
    // With a limit of 6 the call succeeds but splits nothing, although the same polynomial factors
    // when the limit is 0.
    EXPECT_TRUE(bounded.factor(list, 6, true));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(describe(bounded), "1 -5 6");
}

TEST(MIntegerPolynomialTest, DivisorCountBound)
{
    // The result is a bound, not the exact count, and it depends on parity: 11 is prime but gets
    // 3, which 9 reaches, while 7 gets 2 although 6 has four divisors. The sign is ignored.
    const std::pair<qint64, int> cases[] = {
        { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 2 }, { 11, 3 }, { 12, 6 }, { 7, 2 }, { 45, 6 },
        { -12, 6 }, { 3491888400LL, 1920 }, { 4655851198LL, 1920 }, { 4655851199LL, 720 }, { 4655851200LL, 2016 },
        { 3011753745LL, 640 }, { 4583103525LL, 720 }, { 720720, 240 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MIntegerPolynomial::divisorCountBound(c.first), c.second) << c.first;
}

TEST(MSmallRecordsTest, IntervalAndOptions)
{
    const MSimpleInterval interval(1, 1, 2, 0);
    EXPECT_TRUE(interval.contains(1));
    EXPECT_TRUE(interval.contains(1.9999));
    // A value this close to the open end counts as the end itself, so it is left out, while 1.9999
    // is inside.
    EXPECT_FALSE(interval.contains(2 - 1e-15));
    EXPECT_FALSE(interval.contains(2));
    EXPECT_FALSE(interval.contains(0.5));
    MSimpleInterval other;
    // The argument order differs from the constructor's: set takes both ends and then both closed
    // flags, giving -1 open and 1 closed, while the constructor puts each flag after its end.
    other.set(-1, 1, 0, 1);
    EXPECT_FALSE(other.contains(-1));
    EXPECT_TRUE(other.contains(1));

    const MSimplifyOptions o;
    const int fields[10] = { o.rationalExponentsAsRoots, o.distributePowerOverProduct, o.distributePowerOverTerm,
                             o.expandPowersOfSums, o.exponentMode, o.depthBudget, o.extraRules,
                             o.rationalizeDenominators, o.absoluteValueForEvenRoots, o.factoringFlag };
    const int defaults[10] = { 1, 0, 0, 1, 0, -1, 0, 1, 1, 1 };
    EXPECT_TRUE(std::equal(fields, fields + 10, defaults));
    // A field added to the options breaks this size check, a reminder to extend both arrays above.
    EXPECT_EQ(sizeof(MSimplifyOptions), 10 * sizeof(int));
}

}  // namespace mintegerpolynomial_test
