/*
 * Runs random question builders over fixed seeds and checks each expression against the numbers
 * its builder reports, mostly coefficients in thousandths. The usual path is to seed with
 * threadSrand, build, evaluate at chosen values of x and y, and compare with the value worked out
 * from the reports. The seed has to be set before the builder runs, or its draws would depend on
 * what ran earlier. Sets and flags gathered across the seeds then show that the expected forms
 * really turn up. Where a value alone cannot tell two forms apart, the tests also look at the
 * kind, the children or the degree.
 */
#include "math/questionbuilders.h"

#include "expressiontesting.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>

namespace questionbuilders_test {

namespace {

// Several checks need every form to appear at least once within this many seeds, so a lower number
// can make them fail without any change to a builder.
constexpr int kSeeds = 300;
// A report slot no builder writes.
constexpr int kUntouched = 987654;

// The value of e with x and y replaced by the given numbers.
double valueAt(const MExpression& e, double x, double y = 3)
{
    // Substitution changes the expression, so it is done on a copy and the caller can evaluate the
    // same one at several points.
    MExpression copy(e);
    copy.substituteVariable('x', MExpression(x), 0);
    copy.substituteVariable('y', MExpression(y), 0);
    // If evaluation fails, v stays NaN, and comparisons with it fail too instead of passing on a
    // leftover number.
    double v = NAN;
    EXPECT_TRUE(copy.evaluate(&v)) << describe(e).constData();
    return v;
}

double number(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(&v)) << describe(e).constData();
    return v;
}

// Whether v is near one of the candidates (reports are truncated thousandths).
bool nearOneOf(double v, std::initializer_list<double> candidates, double tolerance = 1e-9)
{
    for (double c : candidates) {
        // A NaN value fails this comparison for every candidate, so it counts as no match.
        if (std::fabs(v - c) <= tolerance)
            return true;
    }
    return false;
}

double thousandths(int report)
{
    return report / 1000.0;
}

// Splits v = 2^i 3^j r (v near a whole number); the answer is r.
double splitTwosAndThrees(double v, int& i, int& j)
{
    // The value comes from divisions and squared roots, so it is rounded first and then checked to
    // have been close to a whole number.
    long long n = std::llround(v);
    EXPECT_NEAR(v, double(n), 1e-6 * std::fabs(v));
    i = j = 0;
    // The test for 0 ends the loop, since 0 % 2 stays 0 for good. For v = 12 the loops give i = 2
    // and j = 1 and leave 1.
    for (; n != 0 && n % 2 == 0; n /= 2)
        ++i;
    for (; n != 0 && n % 3 == 0; n /= 3)
        ++j;
    return double(n);
}

} // namespace

TEST(QuestionBuildersTest, OneOperationFormsMatchTheirReports)
{
    const MExpression x = var('x');
    for (const bool reversed : { false, true }) {
        std::set<int> forms;
        bool reversedSeen = false;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(unsigned(seed));
            // Slot 0 receives the form, 0 to 3, and slot 1 the number drawn, in thousandths. The
            // starting -1 falls into the default case if no form is written.
            int report[2] = { -1, 0 };
            const MExpression e = randomOneOperationExpression(x, 6, kRandomInteger, report, reversed);
            ASSERT_TRUE(e.isValid());
            const int k = report[1] / 1000;
            ASSERT_EQ(report[1] % 1000, 0);
            ASSERT_TRUE(k != 0 && k >= -6 && k <= 6) << k;
            forms.insert(report[0]);
            // At x = 2.5 the values x - k and k - x differ for every whole k, as they would agree
            // only at k = 2.5. For k = 4 they are -1.5 and 1.5.
            const double v = valueAt(e, 2.5);
            switch (report[0]) {
            case 0:
                EXPECT_DOUBLE_EQ(v, 2.5 + k);
                break;
            case 1:
                ASSERT_TRUE(nearOneOf(v, { 2.5 - k, k - 2.5 })) << v;
                reversedSeen = reversedSeen || std::fabs(v - (k - 2.5)) < 1e-9;
                break;
            case 2:
                // Multiplying or dividing by 1 or -1 would hardly be an operation, so those draws
                // must not occur here.
                EXPECT_TRUE(k != 1 && k != -1);
                EXPECT_DOUBLE_EQ(v, 2.5 * k);
                break;
            case 3:
                // The divisor is shown positive; the report keeps the sign drawn.
                EXPECT_TRUE(k != 1 && k != -1);
                EXPECT_DOUBLE_EQ(v, 2.5 / std::abs(k));
                break;
            default:
                FAIL() << report[0];
            }
        }
        EXPECT_EQ(forms.size(), 4u);
        // The order k - x has to turn up when it is allowed and must stay away when it is not.
        EXPECT_EQ(reversedSeen, reversed);
    }

    // A drawn -4 in a quotient gives x / 4.
    bool found = false;
    // The wanted draw is rare, so seeds are tried until it appears. The check on found keeps the
    // test from passing without having compared anything.
    for (int seed = 1; seed <= 2000 && !found; ++seed) {
        threadSrand(unsigned(seed));
        int report[2] = { 0, 0 };
        const MExpression e = randomOneOperationExpression(x, 4, kRandomInteger, report, false);
        if (report[0] == 3 && report[1] == -4000) {
            found = true;
            EXPECT_TRUE(e.isEquivalentTo(node(kExpressionQuotient, x, MExpression(4)))) << describe(e).constData();
        }
    }
    EXPECT_TRUE(found);
}

TEST(QuestionBuildersTest, OneOperationWithFractionsNeverUsesUnitFactors)
{
    const MExpression x = var('x');
    for (int seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(unsigned(seed));
        int report[2] = { 0, 0 };
        const MExpression e = randomOneOperationExpression(x, 5, kRandomFraction, report, true);
        ASSERT_TRUE(e.isValid());
        // Forms 0 and 1 add or subtract, where the number 1 is fine; the rest concerns factors and
        // divisors.
        if (report[0] < 2)
            continue;
        EXPECT_NE(std::abs(report[1]), 1000);
        const double k = thousandths(report[1]);
        const double v = valueAt(e, 2);
        // The report cuts the drawn number to thousandths, so the expected value is slightly off.
        // A divisor of 1/3 arrives as 0.333, giving 6.006 instead of 6, within the allowance of
        // about 0.063.
        const double tolerance = 0.01 * std::fabs(2 / k) + 0.003;
        if (report[0] == 2) {
            EXPECT_NEAR(v, 2 * k, 0.01 * std::fabs(k) + 0.003) << describe(e).constData();
        } else if (report[1] % 1000 == 0) {
            EXPECT_NEAR(v, 2 / std::fabs(k), tolerance) << describe(e).constData();
        } else {
            // A negative fraction divides as drawn; a mixed number is shown positive.
            EXPECT_TRUE(nearOneOf(v, { 2 / k, 2 / std::fabs(k) }, tolerance)) << describe(e).constData();
        }
    }
}

TEST(QuestionBuildersTest, MonomialsKeepCoefficientAndDegreeLimits)
{
    const MExpression x = var('x'), y = var('y');
    const struct
    {
        int min, max, kind;
        MLeadDraw lead;
        int maxDegree;
    } cases[] = {
        { -9, 9, kRandomInteger, MLeadDraw::kAnySign, 3 },
        { -9, 9, kRandomInteger, MLeadDraw::kPositive, 2 },
        // A monomial has no prime lead: it draws from [0, max] as kPositive.
        { -9, 9, kRandomInteger, MLeadDraw::kPrime, 2 },
        { -9, 9, kRandomInteger, MLeadDraw::kOne, 4 },
        { -6, 6, kRandomFraction, MLeadDraw::kAnySign, 3 },
    };
    for (const auto& c : cases) {
        std::set<int> degrees;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(unsigned(seed));
            int coefficientReport = kUntouched;
            MExpression k;
            const MExpression e
                = randomMonomial(x, y, &coefficientReport, k, c.min, c.max, c.kind, c.lead, c.maxDegree);
            ASSERT_TRUE(e.isValid());
            const double kv = number(k);
            // Reports are cut towards zero, not rounded: -2/3 gives -666.
            EXPECT_EQ(coefficientReport, int(std::trunc(kv * 1000)));
            if (c.lead == MLeadDraw::kOne) {
                EXPECT_EQ(coefficientReport, 1000);
            } else {
                // A coefficient of 1 is reserved for the kOne row; elsewhere neither 0 nor 1 may
                // be drawn.
                EXPECT_TRUE(kv != 0 && kv != 1) << kv;
            }
            // Integer draws keep to the range; mixed numbers may pass its ends.
            if (c.kind == kRandomInteger) {
                EXPECT_TRUE(kv >= (c.lead == MLeadDraw::kAnySign ? c.min : 0) && kv <= c.max) << kv;
            }
            if (c.kind == kRandomFraction) {
                // A draw of the fraction kind must not come out as a whole number.
                EXPECT_NE(std::floor(kv), kv);
            }
            // x = 2 and y = 3 separate the exponents: value / k = 2^i 3^j.
            int i = 0, j = 0;
            // For x^2 y the quotient is 4 * 3 = 12, which splits into i = 2 and j = 1 with 1 left
            // over. Any other remainder means the expression is not k times pure powers of x and
            // y.
            EXPECT_EQ(splitTwosAndThrees(valueAt(e, 2, 3) / kv, i, j), 1) << describe(e).constData();
            EXPECT_LE(i + j, c.maxDegree);
            degrees.insert(i + j);
        }
        // With a degree limit of 2 this requires each of the degrees 0, 1 and 2 to appear.
        EXPECT_GE(degrees.size(), 3u);
    }
}

TEST(QuestionBuildersTest, LinearBinomialsAndTrinomialsMatchTheirCoefficients)
{
    const MExpression x = var('x'), y = var('y');
    std::set<int> primes;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(unsigned(seed));
        int aReport = 0, bReport = 0, cReport = 0;
        MExpression a, b, c;
        MExpression e = randomLinearBinomial(x, y, &aReport, &bReport, a, b, -10, 10, kRandomInteger,
                                             MLeadDraw::kPrime);
        ASSERT_TRUE(e.isValid());
        primes.insert(aReport);
        EXPECT_EQ(aReport, int(number(a)) * 1000);
        EXPECT_TRUE(bReport != 0 && std::abs(bReport) <= 10000);
        // With x = 2 and y = 3, a x + b y is 2a + 3b; a = 5 and b = -4 give -2.
        EXPECT_DOUBLE_EQ(valueAt(e, 2, 3), 2 * number(a) + 3 * number(b));

        e = randomLinearBinomial(x, y, &aReport, &bReport, a, b, -5, 5, kRandomFraction, MLeadDraw::kAnySign);
        ASSERT_TRUE(e.isValid());
        // One of the two coefficients may be whole in a fraction draw, but not both.
        EXPECT_FALSE(std::floor(number(a)) == number(a) && std::floor(number(b)) == number(b));
        EXPECT_NEAR(valueAt(e, 2, 3), 2 * number(a) + 3 * number(b), 1e-9);

        e = randomQuadraticTrinomial(x, y, &aReport, &bReport, &cReport, a, b, c, -7, 7, kRandomInteger,
                                     MLeadDraw::kOne);
        ASSERT_TRUE(e.isValid());
        EXPECT_EQ(aReport, 1000);
        EXPECT_EQ(cReport, int(number(c)) * 1000);
        // The terms x^2, x y and y^2 are worth 4, 6 and 9 at this point, and the leading
        // coefficient is 1.
        EXPECT_DOUBLE_EQ(valueAt(e, 2, 3), 4 + 6 * number(b) + 9 * number(c));

        e = randomQuadraticTrinomial(x, y, &aReport, &bReport, &cReport, a, b, c, -7, 7, kRandomInteger,
                                     MLeadDraw::kPositive);
        EXPECT_GT(aReport, 0);
    }
    // Comparing the whole set checks both directions: no other lead is drawn, and each prime below
    // 10 turns up.
    EXPECT_EQ(primes, (std::set<int>{ 2000, 3000, 5000, 7000 }));

    // The shorthand draws the same as the full builder from the same seed.
    threadSrand(77);
    const MExpression shorthand = makeRandomLinearBinomial(x, y, -9, 9, kRandomInteger, MLeadDraw::kAnySign);
    // Without seeding again the generator would carry on from where the shorthand left it, and the
    // two expressions would differ.
    threadSrand(77);
    int aReport = 0, bReport = 0;
    MExpression a, b;
    EXPECT_TRUE(shorthand.isEquivalentTo(
        randomLinearBinomial(x, y, &aReport, &bReport, a, b, -9, 9, kRandomInteger, MLeadDraw::kAnySign)));
}

TEST(QuestionBuildersTest, LinearExpressionsTakeBothOrders)
{
    const MExpression x = var('x');
    bool variableFirst = false, numberFirst = false;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(unsigned(seed));
        int aReport = 0, bReport = 0;
        const MExpression e = randomLinearExpression(x, 8, kRandomInteger, &aReport, &bReport, 100);
        ASSERT_TRUE(e.isValid());
        // With 100 as the last argument the first coefficient is 1 on every seed.
        EXPECT_EQ(aReport, 1000);
        const double a = thousandths(aReport), b = thousandths(bReport);
        // With a = 1 the two orders give 10 + b and 1 + 10b, which agree only for b = 1. Taking x
        // = 10 thus tells a x + b from a + b x in nearly every draw.
        const double v = valueAt(e, 10);
        ASSERT_TRUE(nearOneOf(v, { 10 * a + b, a + 10 * b })) << v;
        // Exact comparison works here because the coefficients are whole numbers, which a double
        // holds without rounding.
        variableFirst = variableFirst || v == 10 * a + b;
        numberFirst = numberFirst || v == a + 10 * b;
    }
    EXPECT_TRUE(variableFirst && numberFirst);
}

TEST(QuestionBuildersTest, PolynomialsHaveTheAskedTermsAndDegree)
{
    // Term counts that cannot be met give 0, without touching the reports.
    for (const auto& c : { std::pair<int, int>{ 3, 5 }, { 2, 0 }, { 1, -1 } }) {
        int reports[2] = { kUntouched, kUntouched };
        EXPECT_TRUE(randomPolynomial(c.first, c.second, reports, 2, -9, 9, kRandomInteger, true).equalsInteger(0));
        EXPECT_EQ(reports[0], kUntouched);
    }

    std::set<int> leadingPlaces;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        for (const bool descending : { true, false }) {
            threadSrand(unsigned(seed));
            // Two report slots are offered although there are more terms, so the first two must be
            // filled and the others left as they are.
            int reports[4] = { 0, 0, kUntouched, kUntouched };
            // Four terms use every power from 3 down to 0, which fixes the degree of each place in
            // descending order. Three terms leave the builder a choice of powers.
            const int termCount = descending ? 4 : 3;
            const MExpression e = randomPolynomial(3, termCount, reports, 2, -9, 9, kRandomInteger, descending);
            ASSERT_TRUE(e.isValid());
            EXPECT_EQ(e.getDegree(false, false), 3) << describe(e).constData();
            ASSERT_EQ(e.kind(), kExpressionSum);
            // The count has to hold before the loop reads child(k), so it is asserted and not
            // merely expected.
            ASSERT_EQ(e.childCount(), termCount) << describe(e).constData();
            EXPECT_NE(reports[0], 0);
            EXPECT_NE(reports[1], 0);
            EXPECT_EQ(reports[2], kUntouched);
            std::set<int> exponents;
            for (int k = 0; k < termCount; ++k) {
                const int degree = e.child(k).getDegree(false, false);
                exponents.insert(degree);
                if (degree == 3)
                    leadingPlaces.insert(k);
                if (descending) {
                    EXPECT_EQ(degree, 3 - k) << describe(e).constData();
                }
            }
            // As many different degrees as terms means that no two terms could be combined.
            EXPECT_EQ(int(exponents.size()), termCount);
        }
    }
    // Without descending order the leading term lands anywhere.
    EXPECT_EQ(leadingPlaces, (std::set<int>{ 0, 1, 2 }));

    // Degree 0 is one number.
    threadSrand(5);
    int report = 0;
    const MExpression constant = randomPolynomial(0, 1, &report, 1, 2, 9, kRandomInteger, false);
    // A single constant term still fills its report slot, in thousandths like the others.
    EXPECT_EQ(report, int(number(constant)) * 1000);
}

TEST(QuestionBuildersTest, FactorTimesLinearKeepsTheProductAndMatchesItsReports)
{
    const MExpression x = var('x');
    const struct
    {
        bool variableFactor, negativeFactor;
    } cases[] = { { false, false }, { false, true }, { true, false } };
    for (const auto& c : cases) {
        bool variableSeen = false;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(unsigned(seed));
            int aReport = 0, bReport = 0, factorReport = 0;
            const MExpression e = randomFactorTimesLinear(x, 6, kRandomInteger,
                                                          MFactorOptions()
                                                              .variable(c.variableFactor)
                                                              .negative(c.negativeFactor),
                                                          &aReport, &bReport, &factorReport);
            ASSERT_TRUE(e.isValid());
            const double a = thousandths(aReport), b = thousandths(bReport), f = thousandths(factorReport);
            EXPECT_NE(f, 0);
            if (c.negativeFactor) {
                EXPECT_TRUE(f >= -6 && f <= -1) << f;
            }
            const double at2 = valueAt(e, 2);
            // At x = 2 the linear part is 2a + b or a + 2b depending on its order, and an x in the
            // factor doubles the product. For f = 3, a = 1 and b = 4 the plain values are 18 and
            // 27, the doubled ones 36 and 54.
            const bool plain = nearOneOf(at2, { f * (2 * a + b), f * (a + 2 * b) });
            const bool withX = nearOneOf(at2, { 2 * f * (2 * a + b), 2 * f * (a + 2 * b) });
            ASSERT_TRUE(plain || (c.variableFactor && withX)) << describe(e).constData();
            // A factor that is a number alone is never 1; a factor k x may have k = 1.
            if (plain && !withX) {
                EXPECT_NE(f, 1);
            }
            variableSeen = variableSeen || (!plain && withX);
            // The question still shows the product the student is to distribute.
            EXPECT_EQ(e.kind(), kExpressionProduct) << describe(e).constData();
        }
        // The factor with x must appear for some seed when it is asked for, and for none when it
        // is not.
        EXPECT_EQ(variableSeen, c.variableFactor);
    }
}

TEST(QuestionBuildersTest, DistributiveExpressionsMatchTheirReports)
{
    const MExpression x = var('x');
    // Gives both possible values at x = 2 of a linear expression whose two coefficients start at
    // r, as either one may belong to x.
    const auto linear = [](int* r) {
        const double a = thousandths(r[0]), b = thousandths(r[1]);
        return std::vector<double>{ 2 * a + b, a + 2 * b };
    };
    for (int type = 0; type <= 3; ++type) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(unsigned(seed));
            // Filling every slot with the marker lets the checks below read from the slots which
            // parts the builder drew.
            int r[6] = { kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched };
            const MExpression e = randomDistributiveExpression(x, type, 5, r, kRandomInteger, MFactorOptions());
            ASSERT_TRUE(e.isValid());
            const double v = valueAt(e, 2);
            std::vector<double> candidates;
            if (type == 0) {
                // Type 0 has no outer factor, and its shape follows from the slots written. Two
                // can mean two x terms, three add a number or an x term to a linear expression,
                // and four make a sum of two linear expressions.
                candidates.push_back(2 * thousandths(r[0]) + 2 * thousandths(r[1]));
                if (r[2] != kUntouched) {
                    for (double l : linear(r)) {
                        if (r[3] == kUntouched) {
                            candidates.push_back(l + thousandths(r[2]));
                            candidates.push_back(l + 2 * thousandths(r[2]));
                        } else {
                            for (double m : linear(r + 2))
                                candidates.push_back(l + m);
                        }
                    }
                }
            } else {
                // The outer factor follows the two coefficients of its linear part. In type 3 the
                // second linear part starts at slot 3 and its factor is in slot 5.
                const double f = thousandths(r[2]);
                for (double l : linear(r)) {
                    if (type == 1) {
                        candidates.push_back(f * l);
                    } else if (type == 2) {
                        // The extra term is g, g x or g x x.
                        for (double power : { 1, 2, 4 })
                            candidates.push_back(f * l + power * thousandths(r[3]));
                    } else {
                        for (double m : linear(r + 3))
                            candidates.push_back(f * l + thousandths(r[5]) * m);
                    }
                }
            }
            // The reports do not say which order or power was chosen, so agreement with any one of
            // the readings is enough.
            bool matched = false;
            for (double c : candidates)
                matched = matched || std::fabs(v - c) < 1e-9;
            ASSERT_TRUE(matched) << "type " << type << ": " << describe(e).constData();
            // The slots past the ones the type draws stay as they were.
            const int firstUnused = type == 1 ? 3 : type == 2 ? 4 : 6;
            // Type 3 fills all six slots and type 0 a varying number, so neither has a fixed first
            // unused slot to look at.
            if (type >= 1 && firstUnused < 6) {
                EXPECT_EQ(r[firstUnused], kUntouched);
            }
        }
    }
}

TEST(QuestionBuildersTest, RadicalsReportTheirRadicandAndCoefficient)
{
    // A given square and cofactor: the root of 18.
    int signature = 0, coefficientReport = 0;
    MExpression e = makeRandomRadicalExpression(&signature, &coefficientReport,
                                                MRadicalOptions::within(9, 0).squareFree(100).squareTimes(9, 2));
    ASSERT_EQ(e.kind(), kExpressionRoot);
    // The radicand is the last child of the root, here 9 * 2 = 18.
    EXPECT_EQ(number(e.child(e.childCount() - 1)), 18);
    EXPECT_EQ(signature, 1800000);
    // Where no coefficient is asked for, the report is a plain 1 and not 1000, unlike the drawn
    // coefficients further down.
    EXPECT_EQ(coefficientReport, 1);

    const MExpression u = var('x'), v = var('y'), one(1);
    bool squareFreeSeen = false, squareSeen = false;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(unsigned(seed));
        e = randomRadicalExpression(u, v, one, &signature, &coefficientReport,
                                    MRadicalOptions::within(7, 3)
                                        .squareFree(50)
                                        .coefficientIf(true)
                                        .positiveCoefficientIf(true));
        ASSERT_TRUE(e.isValid());
        ASSERT_EQ(e.kind(), kExpressionProduct);
        const double k = number(e.child(0));
        // A coefficient that was asked for is at least 2, so there is a visible factor and the
        // product can be relied on to have the number as its first child.
        EXPECT_TRUE(k >= 2 && k <= 7) << k;
        EXPECT_EQ(coefficientReport, int(k) * 1000);
        // The radicand P x^i y^j: P at x = y = 1, then 2^i 3^j at x = 2, y = 3.
        const double atOne = valueAt(e, 1, 1) / k;
        // At x = y = 1 the powers vanish and the value over k is the square root of P. Squaring
        // brings P back, and rounding removes the error of the root: 3.4641 squared gives 12.
        const int radicandNumber = int(std::lround(atOne * atOne));
        const double atTwoThree = valueAt(e, 2, 3) / k;
        int i = 0, j = 0;
        // Dividing by P leaves the powers alone, so x^3 y gives 8 * 3 = 24, which splits into i =
        // 3 and j = 1.
        EXPECT_EQ(splitTwosAndThrees(atTwoThree * atTwoThree / radicandNumber, i, j), 1);
        const int ru = 1000 * i, rv = 1000 * j;
        // The signature packs the number and both exponents into one integer. P = 12 with x^3 y
        // gives 1200000 + 303000 + 10000 = 1513000.
        EXPECT_EQ(signature, 100000 * radicandNumber + 101 * ru + 10 * rv);
        // With a square-free number x appears at most to the first power. Otherwise x has to be
        // present, with an exponent from 1 to 3.
        if (largestSquareFactor(radicandNumber) == 1) {
            squareFreeSeen = true;
            EXPECT_TRUE(ru == 0 || ru == 1000) << describe(e).constData();
        } else {
            squareSeen = true;
            EXPECT_TRUE(ru >= 1000 && ru <= 3000) << ru;
        }
    }
    EXPECT_TRUE(squareFreeSeen && squareSeen);
}

TEST(QuestionBuildersTest, RearrangedQuadraticsKeepTheirSolutions)
{
    const MExpression x = var('x');
    // The coefficients are passed apart from the equation, so they have to agree with the
    // polynomial in original.
    const MExpression a(2), b(-3), c(5);
    const MExpression original("2x^2 - 3x + 5");

    // The right side starts at 7 to show that type 0 sets it to 0 and does not just leave it
    // alone.
    MExpression left(original), right(7);
    rearrangeQuadraticEquation(left, right, x, a, b, c, 0, 9, false);
    EXPECT_TRUE(right.equalsInteger(0));
    EXPECT_EQ(describe(left), describe(original));

    for (int type = 1; type <= 3; ++type) {
        for (const bool keepSquare : { false, true }) {
            bool rightChanged = false;
            for (int seed = 1; seed <= 100; ++seed) {
                threadSrand(unsigned(seed));
                // The left side is changed in place and must be restored for every seed. The right
                // side is not restored, so the difference checked below also shows that its
                // earlier content is replaced.
                left = original;
                rearrangeQuadraticEquation(left, right, x, a, b, c, type, 9, keepSquare);
                // left - right is still the original polynomial.
                for (double at : { -1.5, 0.0, 2.0 })
                    EXPECT_NEAR(valueAt(left, at) - valueAt(right, at), valueAt(original, at), 1e-9);
                // The difference was compared at three points because two polynomials of degree 2
                // or less that agree at three points are the same.
                rightChanged = rightChanged || !right.equalsInteger(0);
                if (keepSquare) {
                    // Keeping the square means that the x^2 term may not cancel on the left or
                    // move over to the right.
                    EXPECT_EQ(left.getDegree(false, false), 2) << describe(left).constData();
                }
            }
            EXPECT_TRUE(rightChanged);
        }
    }
}

TEST(QuestionBuildersTest, WrappedExpressionsForceTheInnerValue)
{
    const MExpression x = var('x');
    for (int steps = 0; steps <= 2; ++steps) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(unsigned(seed));
            // The seeds run the target through every value from -12 to 12, including 0 and
            // negative ones.
            int target = seed % 25 - 12, range = 6, innerValue = 0, codeA = 0, codeB = 0;
            // The loop's own counter is passed by address, so the outer loop depends on the
            // builder leaving the step count unchanged.
            const MExpression e = wrapWithRandomOperation(&target, x, &range, &steps, &innerValue, &codeA, &codeB,
                                                          false);
            ASSERT_TRUE(e.isValid());
            // The builder picks the inner value so that the whole expression equals the target
            // when x takes that value.
            EXPECT_NEAR(valueAt(e, innerValue), target, 1e-9) << describe(e).constData();
            if (steps == 0) {
                // Without any step the expression is x itself, described as 1 x + 0, so the inner
                // value has to be the target.
                EXPECT_TRUE(codeA == 1 && codeB == 0 && innerValue == target);
            }
            if (steps == 2) {
                EXPECT_TRUE(codeA != 0 && codeA != 1);
                // Two steps build codeA x + codeB, and codeB makes up the difference. For a target
                // of 7 with codeA = 3 and an inner value of 4 it is 7 - 12 = -5.
                EXPECT_EQ(codeB, target - codeA * innerValue);
            }
        }
    }

    // A quotient by 3 around a target of 12.
    bool found = false;
    for (int seed = 1; seed <= 2000 && !found; ++seed) {
        threadSrand(unsigned(seed));
        // codeB starts at -1 so that the 0 expected for a quotient must have been written by the
        // builder.
        int target = 12, range = 3, steps = 1, innerValue = 0, codeA = 0, codeB = -1;
        const MExpression e = wrapWithRandomOperation(&target, x, &range, &steps, &innerValue, &codeA, &codeB, false);
        // A division by 3 is reported as 10003, which keeps it apart from a multiplication by 3.
        if (codeA == 10003) {
            found = true;
            EXPECT_TRUE(e.isEquivalentTo(node(kExpressionQuotient, x, MExpression(3))));
            // The inner value is worked backwards from the target: 36 / 3 = 12.
            EXPECT_EQ(innerValue, 36);
            EXPECT_EQ(codeB, 0);
        }
    }
    EXPECT_TRUE(found);

    // Two steps keep a given inner value; an unknown step count changes nothing.
    for (int seed = 1; seed <= 50; ++seed) {
        threadSrand(unsigned(seed));
        int target = 20, range = 5, steps = 2, innerValue = 4, codeA = 0, codeB = 0;
        // The final true makes innerValue an input. The outer numbers must then fit it, as in 3 *
        // 4 + 8 = 20.
        const MExpression e = wrapWithRandomOperation(&target, x, &range, &steps, &innerValue, &codeA, &codeB, true);
        EXPECT_EQ(innerValue, 4);
        EXPECT_NEAR(valueAt(e, 4), 20, 1e-9);
    }
    int target = 5, range = 5, steps = 7, innerValue = kUntouched, codeA = kUntouched, codeB = kUntouched;
    const MExpression e = wrapWithRandomOperation(&target, x, &range, &steps, &innerValue, &codeA, &codeB, false);
    // The expression that comes back is x unwrapped, and the markers show that no output was
    // written.
    EXPECT_EQ(describe(e), describe(x));
    EXPECT_TRUE(innerValue == kUntouched && codeA == kUntouched && codeB == kUntouched);
}

}  // namespace questionbuilders_test
