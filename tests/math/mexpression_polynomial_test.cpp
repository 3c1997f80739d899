// Polynomial queries, sorting by degree, long division and term operations.

#include "simplifiertesting.h"
#include "math/mexpression.h"

#include "math/mnumber.h"
#include "math/mvariable.h"

#include <gtest/gtest.h>

namespace mexpression_polynomial_test {

namespace {

// Builds small polynomials by hand or from text and checks the MExpression operations that query,
// reorder, divide and split them. Results are compared as treeShape text where the exact structure
// matters, and by valueAt where the number is enough. Several operations hand results back through
// reference arguments that the tests reuse from call to call, so a successful call has to replace
// what the previous one left. Their return values are tested too, because inputs that an operation
// can't handle are reported that way.
MExpression sum(std::initializer_list<MExpression> parts)
{
    return nary(kExpressionSum, parts);
}

// One term holding two variables, so its degree must add the exponents inside the term: 2 + 3 = 5.
MExpression x2y3()
{
    MTerm t('x', 2);
    t.variables().append(MVariable('y', 3));
    return MExpression(t);
}

// Pi sits in the variable list of the term beside x, which is why a degree query has to be told
// whether to count it.
MExpression piX()
{
    MTerm t('x', 1);
    t.variables().append(MVariable(kNamedPi, 1));
    return MExpression(t);
}

} // namespace

TEST(PolynomialQueries, Degree)
{
    // The pi field is passed as the first argument of getDegree: true treats pi as a constant, so
    // pi x has degree 1, and false counts it as a variable, giving 1 + 1 = 2. Factors add their
    // degrees, and a quotient subtracts the denominator's, so 1/x gives 0 - 1 = -1.
    struct Case {
        const char* name;
        MExpression e;
        bool pi;
        int degree;
    } cases[] = {
        { "5", MExpression(5), false, 0 },
        { "x^2 y^3", x2y3(), false, 5 },
        { "(x+1)(x-1)", nary(kExpressionProduct, { sum({ var('x'), MExpression(1) }), sum({ var('x'), MExpression(-1) }) }),
          false, 2 },
        { "x/2", quotient(var('x'), MExpression(2)), false, 1 },
        { "1/x", quotient(MExpression(1), var('x')), false, -1 },
        { "sqrt(2) x", nary(kExpressionProduct, { sqrtOf(MExpression(2)), var('x') }), false, 1 },
        { "pi x, pi constant", piX(), true, 1 },
        { "pi x", piX(), false, 2 },
    };
    for (Case& c : cases)
        EXPECT_EQ(c.e.getDegree(c.pi, false), c.degree) << c.name;
}

TEST(PolynomialQueries, TermsAndKinds)
{
    const MExpression trinomial = sum({ var('x', 2), ex("2x"), MExpression(1) });
    EXPECT_EQ(trinomial.countTerms(), 3);
    EXPECT_TRUE(trinomial.isTrinomial());
    EXPECT_FALSE(trinomial.isBinomial());
    // A constant denominator only scales the coefficient, so 3x/4 is still a single term.
    EXPECT_EQ(quotient(ex("3x"), MExpression(4)).countTerms(), 1);
    EXPECT_TRUE(quotient(ex("3x"), MExpression(4)).isMonomial());
    // A root of a variable is no polynomial, and the count reports this as -1 rather than 0. Check
    // the sign before using the count as a size.
    EXPECT_EQ(sqrtOf(var('x')).countTerms(), -1);
    EXPECT_FALSE(sqrtOf(var('x')).isPolynomial());
    EXPECT_TRUE(sum({ var('x'), MExpression(1) }).isBinomial());
}

// A sum that ends in a constant fraction (a fraction term, a quotient of
// numbers or its negation) counts each summand once, as it is printed.
TEST(PolynomialQueries, TermsOfSumsEndingInAFraction)
{
    const MExpression twoThirds = quotient(MExpression(2), MExpression(3));
    struct Case {
        const char* name;
        MExpression e;
        int terms;
    } cases[] = {
        { "x + 1/2", ex("x+1/2"), 2 },
        { "3x^2 - x + 2/3", ex("3x^2-x+2/3"), 3 },
        { "x^2 + x/2 - 5/4", ex("x^2+x/2-5/4"), 3 },
        { "x + the term 1/2", sum({ var('x'), MExpression(MNumber(1, 2, 0, 0)) }), 2 },
        { "3x^2 - x + (-1)(2/3)",
          sum({ mono(3, 'x', 2), mono(-1, 'x', 1), nary(kExpressionProduct, { MExpression(-1), twoThirds }) }), 3 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.e.countTerms(), c.terms) << c.name;
        // Both predicates must agree with the count in each direction, so a sum of three terms
        // also has to fail isBinomial.
        EXPECT_EQ(c.e.isBinomial(), c.terms == 2) << c.name;
        EXPECT_EQ(c.e.isTrinomial(), c.terms == 3) << c.name;
    }
}

TEST(PolynomialQueries, SortByDegree)
{
    // The terms go in with ascending degrees 0, 1, 2 and must come out descending. treeShape
    // writes the single term x² as "xx".
    MExpression e = sum({ MExpression(3), var('x'), var('x', 2) });
    EXPECT_TRUE(e.sortByDegree());
    EXPECT_EQ(treeShape(e), "sum(xx, x, 3)");
    MExpression notSum = var('x');
    EXPECT_FALSE(notSum.sortByDegree());
}

TEST(PolynomialQueries, CoefficientOfDegree)
{
    const MExpression e = sum({ mono(3, 'x', 2), ex("-5x"), MExpression(7) });
    struct Case {
        int degree;
        double value;
    } cases[] = { { 1, -5 }, { 2, 3 }, { 0, 7 }, { 4, 0 }, { -1, 0 } };
    // Degrees 4 and -1 do not occur in the sum and must give 0 instead of failing. Each pass
    // starts with a fresh coefficient and compares values, because the shape can hold an
    // unsimplified sum.
    for (const Case& c : cases) {
        MExpression coefficient;
        e.getCoefficientOfDegree(coefficient, c.degree, false, false);
        EXPECT_DOUBLE_EQ(valueAt(coefficient, 0, 0), c.value) << c.degree;
    }
    MExpression running;
    e.getCoefficientOfDegree(running, 1, false, false);
    // For a sum, the matching coefficient is added to a starting 0 and left unsimplified, while
    // the single term below gives its bare coefficient.
    EXPECT_EQ(treeShape(running), "sum(0, -5)");
    MExpression lone;
    mono(4, 'x', 3).getCoefficientOfDegree(lone, 3, false, false);
    EXPECT_EQ(treeShape(lone), "4");
}

TEST(PolynomialDivision, Divide)
{
    MExpression q;
    MExpression r;
    // x² - 1 = (x - 1)(x + 1), so the remainder must be a plain 0.
    ASSERT_TRUE(polynomialDivide(sum({ var('x', 2), MExpression(-1) }), sum({ var('x'), MExpression(-1) }), q, r));
    EXPECT_EQ(treeShape(q), "sum(x, 1)");
    EXPECT_EQ(treeShape(r), "0");

    // The dividend has no x² term, so the division has to cope with a gap in the degrees: taking
    // away 2x²(x + 1) leaves -2x² + 3x + 5, which supplies the -2x of the quotient.
    ASSERT_TRUE(polynomialDivide(sum({ mono(2, 'x', 3), ex("3x"), MExpression(5) }), sum({ var('x'), MExpression(1) }), q, r));
    // 2x^3 + 3x + 5 = (x + 1)(2x^2 - 2x + 5) + 0.
    EXPECT_EQ(treeShape(q), "sum(2xx, -2x, 5)");
    EXPECT_EQ(treeShape(r), "0");

    // Division is refused when the dividend has the lower degree, here 1 against 2, and below when
    // the dividend is not a polynomial.
    EXPECT_FALSE(polynomialDivide(var('x'), sum({ var('x', 2), MExpression(1) }), q, r));
    EXPECT_FALSE(polynomialDivide(quotient(MExpression(1), var('x')), sum({ var('x'), MExpression(1) }), q, r));
}

TEST(PolynomialDivision, DivideOutQuotient)
{
    // x² + 1 = (x + 1)(x - 1) + 2, so the remainder 2 stays over the divisor as the last summand.
    MExpression e = quotient(sum({ var('x', 2), MExpression(1) }), sum({ var('x'), MExpression(1) }));
    EXPECT_EQ(e.divideOutQuotient(nullptr), 1);
    EXPECT_EQ(treeShape(e), "sum(x, -1, quot(2, sum(x, 1)))");

    MExpression overTerm = quotient(sum({ var('x'), MExpression(1) }), var('y'));
    EXPECT_EQ(overTerm.divideOutQuotient(nullptr), 1);
    EXPECT_EQ(overTerm.kind(), kExpressionSum);

    // The numerator is a single term, not a sum, so nothing is divided out even though both
    // degrees are 1.
    MExpression notSum = quotient(var('x'), sum({ var('x'), MExpression(1) }));
    EXPECT_EQ(notSum.divideOutQuotient(nullptr), 0);
}

TEST(TermOperations, LikeTermsAndExactDivision)
{
    // Coefficients, including their signs, play no part in the comparison; the variables and their
    // exponents decide.
    EXPECT_TRUE(areLikeTerms(mono(3, 'x', 2), mono(-1, 'x', 2)));
    EXPECT_FALSE(areLikeTerms(var('x'), var('y')));

    MExpression result;
    ASSERT_TRUE(sum({ mono(6, 'x', 2), ex("3x") }).divideByTermExactly(MTerm("3x"), result));
    EXPECT_EQ(treeShape(result), "sum(2x, 1)");
    ASSERT_TRUE(mono(4, 'x', 2).divideByTermExactly(MTerm("2x"), result));
    EXPECT_EQ(treeShape(result), "2x");
    // One summand that the term does not divide, here the 1, makes the whole division fail.
    EXPECT_FALSE(sum({ var('x'), MExpression(1) }).divideByTermExactly(MTerm("x"), result));
}

TEST(TermOperations, SplitByVariable)
{
    MExpression with;
    MExpression without;
    ASSERT_TRUE(sum({ ex("3x"), ex("2y"), MExpression(-4) }).splitByVariable('x', with, without));
    // Only 3x contains x, and 3 * 2 = 6.
    EXPECT_DOUBLE_EQ(valueAt(with, 'x', 2), 6);
    // -2y + 4 at y = 1.
    EXPECT_DOUBLE_EQ(valueAt(without, 'y', 1), 2);

    ASSERT_TRUE(MExpression(5).splitByVariable('x', with, without));
    EXPECT_EQ(treeShape(with), "0");
    EXPECT_EQ(treeShape(without), "5");
    // The x is locked inside the root, so the expression can't be separated into a part with x and
    // a part without it.
    EXPECT_FALSE(sqrtOf(var('x')).splitByVariable('x', with, without));
}

}  // namespace mexpression_polynomial_test
