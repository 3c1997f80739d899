// The factored form of sums: the coefficient search, the root test, the
// integer-polynomial step and the shapes the later rules want.

#include "treetesting.h"

#include "math/mfactorsum.h"
#include "math/mnumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace mexpression_factorsum_test {

namespace {

// Whether the two trees have the same value at several points of x.
void expectSameValues(const MExpression& a, const MExpression& b)
{
    // The points avoid 0, 1, 2 and their negatives, where the integer polynomials tested below
    // have their roots. At a root a wrong constant factor would go unnoticed.
    for (double x : { -2.5, -1.25, 0.5, 1.75, 3.0 }) {
        double va = 0, vb = 0;
        // A failed ASSERT leaves only this helper, which is why it returns void. The calling test
        // goes on with its next line.
        ASSERT_EQ(a.evaluate(&va, 'x', x), 1) << treeShape(a);
        ASSERT_EQ(b.evaluate(&vb, 'x', x), 1) << treeShape(b);
        // The tolerance grows with the value, and the added 1 keeps it from vanishing when the
        // value is close to 0.
        EXPECT_NEAR(va, vb, 1e-9 * (1 + std::abs(va))) << treeShape(a) << " at " << x;
    }
}

// Makes the fraction n/d as one number, so results can be compared exactly with isEqual.
MNumber fraction(int n, int d) { return MNumber(n, d, 0, 0); }

// A sum of terms, each given by its text (the rules work on simplified terms,
// which the parser leaves as powers).
MExpression terms(std::initializer_list<const char*> parts)
{
    // The sum starts without children and receives one for each text, so a sum with a single term
    // can be built too.
    MExpression e(kExpressionSum, nullptr, nullptr);
    for (const char* t : parts) {
        // The term text writes powers as repeated letters: x^3 is xxx.
        std::string text;
        for (const char* c = t; *c; ++c) {
            // An exponent repeats just the character before it, so -9y^2 becomes -9yy. A caret at
            // the very start has no such character and is copied as it is.
            if (*c == '^' && !text.empty()) {
                const char letter = text.back();
                const int n = std::atoi(c + 1);
                // The letter is already in the text once, so x^3 adds two more. An exponent of 0
                // would still leave one x, so the texts must use exponents of at least 1.
                text.append(std::string(size_t(std::max(0, n - 1)), letter));
                // This stops on the last digit, and the step of the for loop then moves past it.
                while (c[1] >= '0' && c[1] <= '9')
                    ++c;
            } else {
                text += *c;
            }
        }
        MTerm term(text.c_str());
        // The repeated letters must be gathered into powers here, because the rules look at the
        // exponents of the terms.
        term.simplify(0);
        e.appendChild(new MExpression(term));
    }
    return e;
}

} // namespace

// ---- the coefficient search ---------------------------------------------------------

TEST(FactorQuadraticCoefficientsTest, FractionalCoefficientsUseTheFirstPair)
{
    // (1/2 X + 1)(X + 2) = 1/2 X^2 + 2X + 2.
    MNumber p, q, r, s;
    // The outputs stand for (pX + q)(rX + s). The values below satisfy pr = 1/2, ps + qr = 1/2 * 2
    // + 1 * 1 = 2 and qs = 2.
    ASSERT_TRUE(factorQuadraticCoefficients(fraction(1, 2), MNumber(2), MNumber(2), p, q, r, s));
    EXPECT_TRUE(p.isEqual(fraction(1, 2)));
    EXPECT_TRUE(q.isEqual(MNumber(1)));
    EXPECT_TRUE(r.isEqual(MNumber(1)));
    EXPECT_TRUE(s.isEqual(MNumber(2)));
}

TEST(FactorQuadraticCoefficientsTest, NoAnswerWithoutASplitOrWithAZeroEnd)
{
    MNumber p, q, r, s;
    // For 1/2 X^2 + 5X + 2 the discriminant is 25 - 4 = 21, which is not a square, so there is no
    // rational split. The next call is refused for its last coefficient 0, although X could be
    // taken out.
    EXPECT_FALSE(factorQuadraticCoefficients(fraction(1, 2), MNumber(5), MNumber(2), p, q, r, s));
    EXPECT_FALSE(factorQuadraticCoefficients(MNumber(0.5), MNumber(1), MNumber(0), p, q, r, s));
}

TEST(FactorQuadraticCoefficientsTest, IntegersGoToTheIntegerSearch)
{
    MNumber p, q, r, s;
    // For 4X^2 - 9 the order and signs of the factors are left open, so the test multiplies them
    // out again: pr = 4, ps + qr = 0 and qs = -9.
    ASSERT_TRUE(factorQuadraticCoefficients(MNumber(4), MNumber(0), MNumber(-9), p, q, r, s));
    MNumber b;
    ASSERT_TRUE(MNumber::sum(p.multipliedBy(s), q.multipliedBy(r), b));
    EXPECT_TRUE(p.multipliedBy(r).isEqual(MNumber(4)));
    EXPECT_TRUE(b.isEqual(MNumber(0)));
    EXPECT_TRUE(q.multipliedBy(s).isEqual(MNumber(-9)));
    // X^2 + 1 has no real roots, so the integer search must refuse it.
    EXPECT_FALSE(factorQuadraticCoefficients(MNumber(1), MNumber(0), MNumber(1), p, q, r, s));
}

// ---- the root test -------------------------------------------------------------------

TEST(FactorSumRootTest, RootsAreFoundAndNonRootsRefused)
{
    const MExpression square = ex("x^2-4");
    EXPECT_TRUE(square.isRootAt(MNumber(2), 'x', 1));
    EXPECT_TRUE(square.isRootAt(MNumber(-2), 'x', 1));
    EXPECT_FALSE(square.isRootAt(MNumber(3), 'x', 1));
    // Only a single variable counts.
    EXPECT_FALSE(square.isRootAt(MNumber(2), 'x', 2));
    EXPECT_FALSE(square.isRootAt(MNumber(2), 'x', 0));
    // The fraction is put in exactly: 2 * 1/2 - 1 is 0, while 1/3 leaves -1/3.
    EXPECT_TRUE(ex("2x-1").isRootAt(fraction(1, 2), 'x', 1));
    EXPECT_FALSE(ex("2x-1").isRootAt(fraction(1, 3), 'x', 1));
}

// ---- the integer-polynomial step ---------------------------------------------------------

TEST(FactorOverIntegersTest, SplitsIntoFactorsOfTheSameValue)
{
    struct Case {
        const char* text;
        MExpression sum;
        // The number of children of the product, a constant factor included. So 2(x - 1)(x + 1)
        // has 3, and x^6 - 64 has 4: x - 2, x + 2 and two quadratics.
        int factors;
    };
    // The cube root of 64 is 4 exactly, so x^6 - 64 splits as well.
    const Case cases[] = { { "x^2-1", terms({ "x^2", "-1" }), 2 },
                           { "x^6-64", terms({ "x^6", "-64" }), 4 },
                           { "2x^2-2", terms({ "2x^2", "-2" }), 3 },
                           { "x^3-x", terms({ "x^3", "-x" }), 3 } };
    for (const Case& c : cases) {
        // The step rewrites its object, so it works on a copy and a second copy keeps the original
        // for comparing values.
        MExpression e = c.sum;
        const MExpression original(e);
        EXPECT_EQ(e.factorOverIntegers(10000, nullptr), 1) << c.text;
        ASSERT_EQ(e.kind(), kExpressionProduct) << c.text << " " << treeShape(e);
        EXPECT_EQ(e.childCount(), c.factors) << treeShape(e);
        expectSameValues(e, original);
    }
}

TEST(FactorOverIntegersTest, IrreducibleSumStaysAndOthersAreNotRepresented)
{
    MExpression irreducible = terms({ "x^2", "1" });
    // The return value says that the sum could be read as an integer polynomial, not that it was
    // split. x^2 + 1 is read but has no factors, so 1 comes back with the tree unchanged.
    EXPECT_EQ(irreducible.factorOverIntegers(10000, nullptr), 1);
    EXPECT_EQ(treeShape(irreducible), treeShape(terms({ "x^2", "1" })));

    // Each of these falls outside what the step can read: two variables, a fraction coefficient, a
    // root, and a sum with only one term. The result is 0 and the tree must stay as it was.
    const MExpression others[] = { terms({ "x^2", "-y^2" }), ex("x/2+1"), ex("sqrt(x)+1"), terms({ "x^2" }) };
    for (const MExpression& other : others) {
        MExpression e = other;
        const std::string before = treeShape(e);
        EXPECT_EQ(e.factorOverIntegers(10000, nullptr), 0) << before;
        EXPECT_EQ(treeShape(e), before);
    }
}

// ---- the shapes of the later rules ---------------------------------------------------------

TEST(FactorSumShapesTest, RulesLeaveSumsOfOtherShapesUnchanged)
{
    struct Case {
        MExpression sum;
        // The rules in the table share this signature, so one loop can call them all.
        // factorByGrouping takes no argument and is tested separately below.
        bool (MExpression::*rule)(MSimplifyOptions*);
    };
    const Case cases[] = {
        { terms({ "x^2", "y^2", "1" }), &MExpression::factorDifferenceOfSquares },  // three terms
        { terms({ "x^3", "-y^2" }), &MExpression::factorDifferenceOfSquares },      // x^3 is no square
        { terms({ "x^2", "y" }), &MExpression::factorQuadraticTrinomial },          // two terms
        { terms({ "x^2", "3xy", "y^3" }), &MExpression::factorQuadraticTrinomial }, // no pattern
        { terms({ "x^2", "y^3" }), &MExpression::factorCubic },                     // x^2 is no cube
    };
    for (const Case& c : cases) {
        MExpression e = c.sum;
        const std::string before = treeShape(e);
        EXPECT_FALSE((e.*c.rule)(nullptr)) << before;
        EXPECT_EQ(treeShape(e), before);
    }
    // Grouping needs two pairs, and three terms do not form them.
    MExpression three = terms({ "ax", "ay", "bx" });
    EXPECT_FALSE(three.factorByGrouping());
    // There are four terms, and x^3 + x^2 + x + 1 is (x + 1)(x^2 + 1), but grouping still refuses
    // a sum in a single variable.
    MExpression oneVariable = terms({ "x^3", "x^2", "x", "1" });
    EXPECT_FALSE(oneVariable.factorByGrouping());
}

TEST(FactorSumShapesTest, LargeNumbersAreNotSearched)
{
    // The sum is a difference of squares, (100x - 3y)(100x + 3y), but the coefficient 10000 is too
    // large for the search. The call still returns 1, so the result code does not show whether
    // anything was factored.
    MExpression e = terms({ "10000x^2", "-9y^2" });
    const std::string before = treeShape(e);
    EXPECT_EQ(e.factorSum(nullptr), 1);
    EXPECT_EQ(treeShape(e), before);
}

// ---- whole-pipeline results ------------------------------------------------------------------

TEST(FactorSumPipelineTest, DifferenceOfSquaresAndTrinomial)
{
    MExpression squares = terms({ "4x^2", "-9y^2" });
    ASSERT_TRUE(squares.factorDifferenceOfSquares(nullptr));
    EXPECT_TRUE(squares.isEquivalentTo(ex("(2x-3y)(2x+3y)"))) << treeShape(squares);
    // The kind is checked as well because the equivalence also holds for the expanded sum. Without
    // this check a rule that did nothing would pass.
    EXPECT_EQ(squares.kind(), kExpressionProduct);

    MExpression trinomial = terms({ "x^2", "2xy", "y^2" });
    ASSERT_TRUE(trinomial.factorQuadraticTrinomial(nullptr));
    EXPECT_EQ(trinomial.kind(), kExpressionProduct);
    EXPECT_TRUE(trinomial.isEquivalentTo(ex("(x+y)(x+y)"))) << treeShape(trinomial);
}

TEST(FactorSumPipelineTest, SumOfCubes)
{
    // This is the pattern a^3 + b^3 = (a + b)(a^2 - ab + b^2) with a = x and b = y.
    MExpression e = terms({ "x^3", "y^3" });
    ASSERT_TRUE(e.factorCubic(nullptr));
    EXPECT_EQ(e.kind(), kExpressionProduct);
    EXPECT_TRUE(e.isEquivalentTo(ex("(x+y)(x^2-xy+y^2)"))) << treeShape(e);
}

TEST(FactorSumPipelineTest, CommonFactorAndGrouping)
{
    // The greatest common divisor of 2 and 4 is 2, which leaves x + 2y. The terms share no
    // variable.
    MExpression common = terms({ "2x", "4y" });
    common.factorOutCommonFactor(nullptr);
    EXPECT_TRUE(common.isEquivalentTo(ex("2(x+2y)"))) << treeShape(common);
    EXPECT_EQ(common.kind(), kExpressionProduct);

    // The coefficients 2 and 3 have no common factor and the variables differ, so the tree must
    // stay as it was, without a factor 1 in front.
    MExpression coprime = terms({ "2x", "3y" });
    const std::string before = treeShape(coprime);
    coprime.factorOutCommonFactor(nullptr);
    EXPECT_EQ(treeShape(coprime), before);

    // The pairs give a(x + y) and b(x + y), and the shared x + y is then taken out.
    MExpression grouped = terms({ "ax", "ay", "bx", "by" });
    ASSERT_TRUE(grouped.factorByGrouping());
    EXPECT_EQ(grouped.kind(), kExpressionProduct);
    EXPECT_TRUE(grouped.isEquivalentTo(ex("(x+y)(a+b)"))) << treeShape(grouped);
}

TEST(FactorSumPipelineTest, RationalRootsOfAQuarticWithFractions)
{
    // Not an integer polynomial (half coefficients), so the rational-root
    // step decides: the roots 0, -1 and the double root 1 are split off, and
    // the alternative form gathers the factor 1/2 into a quotient.
    MExpression e = ex("x^4/2-x^3/2-x^2/2+x/2");
    // The step works in place, so the copy is needed for the final comparison.
    MExpression original(e);
    e.factorByRationalRoots(4, nullptr);
    ASSERT_EQ(e.kind(), kExpressionQuotient) << treeShape(e);
    EXPECT_EQ(treeShape(e.child(1)), "2");
    ASSERT_EQ(e.child(0).kind(), kExpressionProduct) << treeShape(e);
    // The three factors are x, x + 1 and (x - 1)^2. The double root counts once because it is kept
    // as a power.
    EXPECT_EQ(e.child(0).childCount(), 3) << treeShape(e);
    EXPECT_TRUE(e.child(0).containsEquivalent(ex("(x-1)^2"))) << treeShape(e);
    EXPECT_TRUE(e.isEquivalentTo(original));
}

TEST(FactorSumPipelineTest, AlternativeFormOfASumThatIsATerm)
{
    // x and -x cancel, so what remains is the single term 1 and no sum. The alternative form has
    // to cope with that.
    MExpression e = ex("x+1-x");
    e.simplifySumAlternative(nullptr);
    EXPECT_EQ(treeShape(e), "1");
    MExpression f = ex("x^2-1");
    f.simplify(601);
    // The sum x^2 - 1 must come out as a product, which shows that this simplify call reaches the
    // factoring rules.
    EXPECT_EQ(f.kind(), kExpressionProduct) << treeShape(f);
}

}  // namespace mexpression_factorsum_test
