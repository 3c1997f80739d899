/*
 * Checks the helpers that put answers together: both quadratic roots, the distance between two
 * points, the first coefficients of two polynomials, and a pair of answers turned into decimals or
 * mixed numbers. Most results are expression trees, so the tests look at the value through valueOf
 * and at the shape through node kinds.
 */
#include "math/answerhelpers.h"

#include "expressiontesting.h"

#include "math/morderedpair.h"

#include <gtest/gtest.h>

#include <cmath>

namespace answerhelpers_test {

namespace {

// A failed evaluation is reported without ending the test. If v was not written it stays NAN,
// which makes the caller's comparison fail too.
double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(&v)) << describe(e).constData();
    return v;
}

} // namespace

TEST(AnswerHelpersTest, QuadraticFormulaRoots)
{
    const struct
    {
        int a, b, c;
        // For 1, -3, 2 the discriminant is 9 - 8 = 1, so the roots are (3 + 1)/2 = 2 and (3 - 1)/2
        // = 1. With a positive, plus is the larger one.
        double plus, minus;
    } cases[] = {
        { 1, -3, 2, 2, 1 },
        { 2, 0, -8, 2, -2 },
        { 1, 2, -1, -1 + std::sqrt(2.0), -1 - std::sqrt(2.0) },
    };
    for (const auto& c : cases) {
        MExpression plus, minus;
        const MExpression a(c.a), b(c.b), cc(c.c);
        quadraticFormulaRoots(plus, minus, a, b, cc);
        EXPECT_NEAR(valueOf(plus), c.plus, 1e-12) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(valueOf(minus), c.minus, 1e-12) << c.a << " " << c.b << " " << c.c;
        // Built as written: a quotient over 2 a with the root in the numerator.
        EXPECT_EQ(plus.kind(), kExpressionQuotient);
        EXPECT_TRUE(plus.hasNodeOfKind(kExpressionRoot));
        // The trees are independent: changing one leaves the other whole.
        plus.child(1).child(0) = MExpression(100);
        EXPECT_NEAR(valueOf(minus), c.minus, 1e-12);
    }
    // Symbolic coefficients stay symbolic.
    MExpression plus, minus;
    quadraticFormulaRoots(plus, minus, var('a'), var('b'), var('c'));
    EXPECT_TRUE(plus.hasVariable('a') && plus.hasVariable('b') && plus.hasVariable('c'));
}

TEST(AnswerHelpersTest, DistanceBetweenPoints)
{
    const MOrderedPair p(MExpression(1), MExpression(2));
    const MOrderedPair q(MExpression(4), MExpression(6));
    const MExpression d = distanceExpression(p, q);
    EXPECT_EQ(d.kind(), kExpressionRoot);
    // The differences are 3 and 4, and the root of 9 + 16 is 5.
    EXPECT_DOUBLE_EQ(valueOf(d), 5);
    EXPECT_DOUBLE_EQ(valueOf(distanceExpression(q, p)), 5);
    EXPECT_DOUBLE_EQ(valueOf(distanceExpression(p, p)), 0);
}

TEST(AnswerHelpersTest, LeadingCoefficients)
{
    // The outputs start at 9 so that an expected 0 proves it was written.
    int p0 = 9, p1 = 9, p2 = 9, q0 = 9, q1 = 9, q2 = 9;
    leadingCoefficients(MExpression("3x^2 - 5x + 7"), MExpression("4"), &p0, &p1, &p2, &q0, &q1, &q2);
    EXPECT_EQ(p0, 3);
    EXPECT_EQ(p1, -5);
    EXPECT_EQ(p2, 7);
    EXPECT_EQ(q0, 4);
    EXPECT_EQ(q1, 0);
    EXPECT_EQ(q2, 0);

    // Counting starts at the highest power, not at x^2: 2x^3 + x gives 2, 0, 1 for x^3, x^2 and x,
    // and a constant would no longer fit.
    leadingCoefficients(MExpression("2x^3 + x"), MExpression("-x + 6"), &p0, &p1, &p2, &q0, &q1, &q2);
    EXPECT_EQ(p0, 2);
    EXPECT_EQ(p1, 0);
    EXPECT_EQ(p2, 1);
    EXPECT_EQ(q0, -1);
    EXPECT_EQ(q1, 6);
    EXPECT_EQ(q2, 0);

    // Null outputs are skipped; what is not a polynomial gives zeros.
    leadingCoefficients(MExpression("sqrt(x)"), MExpression("(x + 1)(x - 1)"), &p0, nullptr, nullptr,
                        &q0, &q1, &q2);
    EXPECT_EQ(p0, 0);
    // The product is expanded first, to x^2 - 1.
    EXPECT_EQ(q0, 1);
    EXPECT_EQ(q1, 0);
    EXPECT_EQ(q2, -1);
}

TEST(AnswerHelpersTest, ApproximatedAndMixedAnswers)
{
    MExpression first("sqrt(2)"), second("1/3");
    // With the first flag, a root in the first answer turns both into decimals of three places.
    // The swapped case below shows that a root in the second answer alone does not.
    approximateAnswerPair(first, second, true, false, false);
    EXPECT_EQ(first.kind(), kExpressionTerm);
    EXPECT_DOUBLE_EQ(valueOf(first), 1.414);
    EXPECT_DOUBLE_EQ(valueOf(second), 0.333);

    // No root in the first answer and no flags: only simplification.
    MExpression a("3/4"), b("sqrt(2)");
    approximateAnswerPair(a, b, true, false, false);
    EXPECT_EQ(a.kind(), kExpressionQuotient);
    EXPECT_EQ(b.kind(), kExpressionRoot);

    // Approximating keeps an answer that has no value; a whole value becomes an integer.
    MExpression x("x + 1"), four("8/2");
    approximateAnswerPair(x, four, false, true, false);
    EXPECT_TRUE(x.hasVariable('x'));
    EXPECT_TRUE(four.equalsInteger(4));

    MExpression improper("7/2"), proper("2/7");
    // 7/2 becomes the mixed number 3 1/2, while 2/7 has no whole part and stays a quotient.
    approximateAnswerPair(improper, proper, false, false, true);
    ASSERT_EQ(improper.kind(), kExpressionTerm);
    EXPECT_EQ(improper.term().coefficient().kind(), kNumberMixed);
    EXPECT_DOUBLE_EQ(valueOf(improper), 3.5);
    EXPECT_EQ(proper.kind(), kExpressionQuotient);
}

}  // namespace answerhelpers_test
