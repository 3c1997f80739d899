// Fraction coefficients and quotients, expanded powers, mixed numbers and the
// quadratic and cubic factor searches.

#include "simplifiertesting.h"
#include "math/mexpression.h"

#include "math/mnumber.h"
#include "math/msimplifyoptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mexpression_fractions_test {

namespace {

// Builds one term node that holds the coefficient and the variables together, in the order given.
// The fraction then sits inside the term and not in a quotient node, which is the form that
// splitFractionCoefficients has to take apart.
MExpression termOf(const MNumber& c, std::initializer_list<MVariable> variables)
{
    MTerm t(c);
    for (const MVariable& v : variables)
        t.variables().append(v);
    return MExpression(t);
}

CString text(const MNumber& n)
{
    return n.toText();
}

} // namespace

TEST(FractionCoefficients, SplitIntoQuotients)
{
    // The last argument gives the number a factor i. The split moves that i into a product in the
    // numerator, so (2/3)i x becomes 2x times i, over 3.
    MNumber twoThirdsI(2, 3, 0, 1);
    struct Case {
        const char* name;
        MExpression e;
        const char* shape;
    } cases[] = {
        { "(2/3)x", termOf(MNumber(2, 3, 0, 0), { MVariable('x', 1) }), "quot(2x, 3)" },
        { "(1 1/2)y", termOf(MNumber(3, 2, 1, 0), { MVariable('y', 1) }), "quot(3y, 2)" },
        { "(2/3)i x", termOf(twoThirdsI, { MVariable('x', 1) }), "quot(prod(2x, i), 3)" },
        // The pi of the term stays in the numerator.
        { "(2/3)pi", termOf(MNumber(2, 3, 0, 0), { MVariable(kNamedPi, 1) }), "quot(2PI, 3)" },
        { "inside a sum", nary(kExpressionSum, { var('x'), MExpression(MNumber(1, 2, 0, 0)) }), "sum(x, quot(1, 2))" },
    };
    // The split rewrites the expression in place, so the cases are taken by non-const reference.
    // It returns true even when only a child changed, as for the 1/2 inside the sum. The mixed
    // number 1 1/2 comes out as the improper 3 over 2, with no whole part left.
    for (Case& c : cases) {
        EXPECT_TRUE(c.e.splitFractionCoefficients()) << c.name;
        EXPECT_EQ(treeShape(c.e), c.shape) << c.name;
    }
    // A whole coefficient leaves nothing to split, and the call reports that with false.
    MExpression plain = ex("3x");
    EXPECT_FALSE(plain.splitFractionCoefficients());
}

TEST(FractionCoefficients, SplittingKeepsTheValueOfPi)
{
    MExpression e = termOf(MNumber(2, 3, 0, 0), { MVariable(kNamedPi, 1) });
    double before = 0;
    // Pi is a constant, so the term evaluates without a value for any variable. Both forms must
    // give 2 * pi / 3, about 2.0944; the comparison allows the last-digit difference that
    // multiplying and dividing in another order can cause.
    ASSERT_TRUE(e.evaluate(&before));
    e.splitFractionCoefficients();
    double after = 0;
    ASSERT_TRUE(e.evaluate(&after));
    EXPECT_DOUBLE_EQ(after, before);
}

TEST(FractionCoefficients, Extract)
{
    // Extraction runs the other way from the split: the number of the numerator and the number
    // below become a quotient of their own, in front of what is left. Here 3x over 4 turns into
    // 3/4 times x.
    MExpression simple = quotient(ex("3x"), MExpression(4));
    EXPECT_EQ(simple.extractFractionCoefficients(false), 1);
    EXPECT_EQ(treeShape(simple), "prod(quot(3, 4), x)");

    // A variable in the denominator blocks the extraction. The quotient also keeps its numbers as
    // they are: 6 over 2 is not reduced to 3.
    MExpression variableDenominator = quotient(ex("6xy"), ex("2z"));
    variableDenominator.extractFractionCoefficients(false);
    EXPECT_EQ(treeShape(variableDenominator), "quot(6xy, 2z)");

    // Here the 3 is a separate factor of a product node, not the coefficient of a term. The new
    // quotient takes its place, and x and y stay beside it in one flat product.
    MExpression product = quotient(nary(kExpressionProduct, { MExpression(3), var('x'), var('y') }), MExpression(5));
    product.extractFractionCoefficients(true);
    EXPECT_EQ(treeShape(product), "prod(quot(3, 5), x, y)");
}

TEST(Quotients, CombineDecimalQuotient)
{
    // One decimal operand is enough to carry out the division: 1.5 / 3 gives the single number
    // 0.5.
    MExpression q = quotient(MExpression(1.5), MExpression(3));
    q.combineDecimalQuotient();
    EXPECT_EQ(treeShape(q), "0.5");
    // Division by zero makes the node invalid; no infinity is stored.
    MExpression zero = quotient(MExpression(1.5), MExpression(0));
    zero.combineDecimalQuotient();
    EXPECT_FALSE(zero.isValid());
    // Two whole numbers stay an exact quotient, since 1/3 has no finite decimal form.
    MExpression exact = quotient(MExpression(1), MExpression(3));
    exact.combineDecimalQuotient();
    EXPECT_EQ(treeShape(exact), "quot(1, 3)");
}

TEST(Quotients, PartsAndDistribution)
{
    // The quotient (x + 1)/y is the shared input. The calls that rewrite their expression work on
    // copies of it, so q must stay unchanged to the end of the test.
    MExpression q = quotient(nary(kExpressionSum, { var('x'), MExpression(1) }), var('y'));
    MExpression top;
    MExpression bottom;
    q.splitNumeratorDenominator(top, bottom);
    EXPECT_EQ(treeShape(top), "sum(x, 1)");
    EXPECT_EQ(treeShape(bottom), "y");
    // An expression that is no quotient counts as itself over 1. The outputs still hold the parts
    // of q here, so the call has to overwrite them.
    var('x').splitNumeratorDenominator(top, bottom);
    EXPECT_EQ(treeShape(bottom), "1");

    MExpression spread(q);
    EXPECT_TRUE(spread.distributeDenominator(600));
    EXPECT_EQ(treeShape(spread), "sum(quot(x, y), quot(1, y))");
    MExpression termSpread(q);
    EXPECT_TRUE(termSpread.distributeTermDenominator(nullptr));
    EXPECT_EQ(termSpread.childCount(), 2);

    // The index 0 picks the numerator as the nested quotient. Its denominator moves down: (a/b)/c
    // becomes a/(bc), so 12, 3 and 2 give 12/6 = 2 in both forms.
    MExpression nested = quotient(quotient(var('a'), var('b')), var('c'));
    nested.mergeNestedQuotient(0, nullptr);
    EXPECT_EQ(treeShape(nested), "quot(a, prod(b, c))");

    // The value and the sign are checked instead of the tree, which leaves open how the numerator
    // takes the minus. At x = 4 the value stays 4 / -2 = -2, and child 1, the denominator, must be
    // above zero; it holds no x, so the 0 passed for x does not matter.
    MExpression negative = quotient(var('x'), MExpression(-2));
    negative.makeDenominatorPositive(nullptr);
    EXPECT_DOUBLE_EQ(valueAt(negative, 'x', 4), -2);
    EXPECT_GT(valueAt(negative.child(1), 'x', 0), 0);

    // Unlike the calls above, this one changes the value: the denominator y is dropped.
    MExpression keep(q);
    keep.replaceByNumerator();
    EXPECT_EQ(treeShape(keep), "sum(x, 1)");
}

TEST(Quotients, MixedNumbers)
{
    // 7/2 holds the whole part 3, so the quotient node collapses into a single number, 3 1/2. The
    // kind is asserted first because term() is read right after it.
    MExpression improper = quotient(MExpression(7), MExpression(2));
    improper.makeMixedNumbers(100);
    ASSERT_EQ(improper.kind(), kExpressionTerm);
    EXPECT_EQ(improper.term().coefficient().kind(), kNumberMixed);
    EXPECT_DOUBLE_EQ(improper.term().coefficient().toDouble(), 3.5);

    // 2/7 has no whole part and stays a quotient.
    MExpression proper = quotient(MExpression(2), MExpression(7));
    proper.makeMixedNumbers(100);
    EXPECT_EQ(treeShape(proper), "quot(2, 7)");
    // The argument 0 turns the conversion off for the same 7/2 that is converted with 100.
    MExpression never = quotient(MExpression(7), MExpression(2));
    never.makeMixedNumbers(0);
    EXPECT_EQ(treeShape(never), "quot(7, 2)");
}

TEST(Powers, ExpandIntegerPower)
{
    MSimplifyOptions noSums;
    // The option stops only powers whose base is a sum: (x + 1)^2 keeps its form, while x^3 below
    // expands under the same options.
    noSums.expandPowersOfSums = 0;
    MExpression sumPower = node(kExpressionPower, nary(kExpressionSum, { var('x'), MExpression(1) }), MExpression(2));
    EXPECT_FALSE(sumPower.expandIntegerPower(801, &noSums));
    EXPECT_EQ(sumPower.kind(), kExpressionPower);

    MExpression cube = node(kExpressionPower, var('x'), MExpression(3));
    EXPECT_TRUE(cube.expandIntegerPower(801, &noSums));
    EXPECT_NE(cube.kind(), kExpressionPower);
    EXPECT_DOUBLE_EQ(valueAt(cube, 'x', 2), 8);

    // Written out as factors, this power would need x a billion times. The call must refuse it and
    // return false, here without any options.
    MExpression huge = node(kExpressionPower, var('x'), MExpression(1000000000));
    EXPECT_FALSE(huge.expandIntegerPower(801, nullptr));
}

TEST(Powers, ExpandMultinomialPower)
{
    // Like terms are gathered: three squares and the three mixed products ab, ac and bc make 6
    // terms, not the 9 of plain multiplication.
    MExpression square = node(kExpressionPower, nary(kExpressionSum, { var('a'), var('b'), var('c') }), MExpression(2));
    square.expandMultinomialPower(nullptr);
    ASSERT_EQ(square.kind(), kExpressionSum);
    EXPECT_EQ(square.childCount(), 6);

    MExpression binomial = node(kExpressionPower, nary(kExpressionSum, { var('x'), MExpression(1) }), MExpression(3));
    binomial.expandMultinomialPower(nullptr);
    ASSERT_EQ(binomial.kind(), kExpressionSum);
    EXPECT_DOUBLE_EQ(valueAt(binomial, 'x', 2), 27);

    // Every exponent up to the cap expands at once with exact coefficients;
    // one whose coefficients leave the number range keeps the power.
    struct Case {
        int exponent;
        bool expands;
        // The number of summands expected, which is exponent + 1 for a binomial. A 0 means that
        // the root must still be a power.
        int terms;
    };
    // The largest coefficient at 33 is 1166803110, below the signed 32-bit limit of 2147483647; at
    // 34 it is 2333606220, which is above it. For 65 the call returns true although the root stays
    // a power, so the return value alone does not tell that a sum came out.
    for (const Case& c : { Case{ 13, true, 14 }, Case{ 33, true, 34 }, Case{ 34, false, 0 }, Case{ 65, true, 0 } }) {
        MExpression power = node(kExpressionPower, nary(kExpressionSum, { var('x'), MExpression(-1) }),
                                 MExpression(c.exponent));
        EXPECT_EQ(power.expandMultinomialPower(nullptr), c.expands) << c.exponent;
        if (c.terms == 0) {
            EXPECT_EQ(power.kind(), kExpressionPower) << c.exponent;
            continue;
        }
        ASSERT_EQ(power.kind(), kExpressionSum) << c.exponent;
        EXPECT_EQ(power.childCount(), c.terms) << c.exponent;
        EXPECT_FALSE(power.holdsNumberOutOfRange()) << c.exponent;
        // At 1 and -1 every coefficient counts exactly (no cancellation of large terms).
        EXPECT_DOUBLE_EQ(valueAt(power, 'x', 1), 0) << c.exponent;
        // At x = -1 the terms all have the same sign and add up to 2^33 in size for exponent 33.
        // That is far below 2^53, so a double holds the sum exactly.
        EXPECT_DOUBLE_EQ(valueAt(power, 'x', -1), std::pow(-2.0, c.exponent)) << c.exponent;
    }
    // (x + y + 1)^22 has the largest coefficient 22!/(8! 7! 7!) = 1097450640;
    // at 23 the largest passes the 32-bit range.
    MExpression trinomial = node(kExpressionPower, nary(kExpressionSum, { var('x'), var('y'), MExpression(1) }),
                                 MExpression(22));
    EXPECT_TRUE(trinomial.expandMultinomialPower(nullptr));
    ASSERT_EQ(trinomial.kind(), kExpressionSum);
    // A power n of three summands has (n + 1)(n + 2)/2 different terms, so 22 gives 23 * 24 / 2 =
    // 276.
    EXPECT_EQ(trinomial.childCount(), 276);
    MExpression past = node(kExpressionPower, nary(kExpressionSum, { var('x'), var('y'), MExpression(1) }),
                            MExpression(23));
    // The largest coefficient is now 23!/(8! 8! 7!) = 3155170590. The call returns false and must
    // leave the power as it was, not half expanded.
    EXPECT_FALSE(past.expandMultinomialPower(nullptr));
    EXPECT_EQ(past.kind(), kExpressionPower);
}

TEST(FactorSearch, IntegerQuadratic)
{
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    // The results stand for (px + q)(rx + s). For 2x^2 + 5x + 3 these are x + 1 and 2x + 3, with
    // the middle 1 * 3 + 1 * 2 = 5. Either order of the factors is accepted.
    ASSERT_TRUE(MExpression::factorIntegerQuadratic(MNumber(2), MNumber(5), MNumber(3), &p, &q, &r, &s));
    const CString first = text(p) + " " + text(q);
    const CString second = text(r) + " " + text(s);
    EXPECT_TRUE((first == "1 1" && second == "2 3") || (first == "2 3" && second == "1 1")) << first.constData() << " | " << second.constData();

    ASSERT_TRUE(MExpression::factorIntegerQuadratic(MNumber(4), MNumber(10), MNumber(6), &p, &q, &r, &s));
    // The common factor 2 goes into the first factor.
    EXPECT_EQ(text(p.multipliedBy(r)), CString("4"));
    EXPECT_EQ(text(q.multipliedBy(s)), CString("6"));
    MNumber middle;
    // The outer products alone do not fix the factors, so the cross sum is checked too: (2x +
    // 2)(2x + 3) gives 2 * 3 + 2 * 2 = 10.
    ASSERT_TRUE(MNumber::sum(p.multipliedBy(s), q.multipliedBy(r), middle));
    EXPECT_EQ(text(middle), CString("10"));
    EXPECT_TRUE((text(p) == "2" && text(q) == "2") || (text(p) == "4" && text(q) == "6"));

    // x^2 + 1 has no real root. The zero constant is refused as well, although 2x^2 + 6x has the
    // factor x; the cubic search below does accept a zero constant.
    EXPECT_FALSE(MExpression::factorIntegerQuadratic(MNumber(1), MNumber(0), MNumber(1), &p, &q, &r, &s));
    EXPECT_FALSE(MExpression::factorIntegerQuadratic(MNumber(2), MNumber(6), MNumber(0), &p, &q, &r, &s));
}

TEST(FactorSearch, QuadraticWithFractionCoefficients)
{
    // x^2/2 + 2x + 3/2 = (x/2 + 1/2)(x + 3) up to how the factors share 1/2.
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    // The three products checked below fix the polynomial without fixing which factor holds the
    // 1/2. With x/2 + 1/2 and x + 3 the middle is 1/2 * 3 + 1/2 * 1 = 2.
    ASSERT_TRUE(MExpression::factorIntegerQuadratic(MNumber(1, 2, 0, 0), MNumber(2), MNumber(3, 2, 0, 0), &p, &q, &r,
                                                    &s));
    MNumber middle;
    ASSERT_TRUE(MNumber::sum(p.multipliedBy(s), q.multipliedBy(r), middle));
    EXPECT_DOUBLE_EQ(p.multipliedBy(r).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(middle.toDouble(), 2);
    EXPECT_DOUBLE_EQ(q.multipliedBy(s).toDouble(), 1.5);
}

TEST(FactorSearch, Cubics)
{
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    MNumber t;
    // A zero constant gives x times the quadratic.
    ASSERT_TRUE(MExpression::searchCubicFactors(MNumber(1), MNumber(-3), MNumber(2), MNumber(0), &p, &q, &r, &s, &t));
    EXPECT_EQ(text(p) + " " + text(q) + " | " + text(r) + " " + text(s) + " " + text(t), CString("1 0 | 1 -3 2"));
    // Taking out x needs no whole coefficients: x^3/2 + 2x^2 also gives a linear factor with q =
    // 0.
    ASSERT_TRUE(MExpression::searchCubicFactors(MNumber(1, 2, 0, 0), MNumber(2), MNumber(0), MNumber(0), &p, &q, &r,
                                                &s, &t));
    EXPECT_EQ(text(q), CString("0"));

    // x^3 - 8 = (x - 2)(x^2 + 2x + 4), through the integer search.
    ASSERT_TRUE(MExpression::searchCubicFactors(MNumber(1), MNumber(0), MNumber(0), MNumber(-8), &p, &q, &r, &s, &t));
    EXPECT_DOUBLE_EQ(p.multipliedBy(r).toDouble(), 1);
    EXPECT_DOUBLE_EQ(q.multipliedBy(t).toDouble(), -8);

    // (x/2 + 1)(x^2 + 2x + 3) = x^3/2 + 2x^2 + 7x/2 + 3.
    ASSERT_TRUE(MExpression::searchCubicFactors(MNumber(1, 2, 0, 0), MNumber(2), MNumber(7, 2, 0, 0), MNumber(3), &p,
                                                &q, &r, &s, &t));
    EXPECT_EQ(text(p) + " " + text(q) + " | " + text(r) + " " + text(s) + " " + text(t), CString("1/2 1 | 1 2 3"));
    // With 1 in place of 7/2 the doubled cubic is x^3 + 4x^2 + 2x + 6. None of the divisors of 6
    // is a root of it, with either sign, so there is no rational linear factor.
    EXPECT_FALSE(MExpression::searchCubicFactors(MNumber(1, 2, 0, 0), MNumber(2), MNumber(1), MNumber(3), &p, &q, &r,
                                                 &s, &t));
}

}  // namespace mexpression_fractions_test
