/*
 * Checks the algebra a single term can do: taking out powers, differentiating, evaluating,
 * substituting, splitting roots and finding logarithms. Inputs come from builders that simplify
 * each term first, so expected values can rely on one standard form. Methods that change their
 * term work on a local copy, which is then compared or queried. Methods that yield an expression
 * are mostly compared through treeShape, which spells the node tree as text, so nesting and factor
 * order count as well as value. Several tests add inputs that must be refused.
 */
#include "treetesting.h"
#include "math/mterm.h"

#include "math/mexpression.h"
#include "math/msimplifyoptions.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace mterm_algebra_test {

namespace {

// coefficient x the variables (code, exponent), simplified.
MTerm makeTerm(const MNumber& coefficient, std::initializer_list<std::pair<int, int>> variables)
{
    MTerm t(coefficient);
    for (const auto& v : variables)
        t.variables().append(MVariable(quint8(v.first), v.second));
    // The variables were appended straight to the list, behind the constructor's back. A term
    // built from a plain number such as 5 starts out marked simplified, so the mark has to be
    // cleared before simplify is asked to order and fold the new factors.
    t.setSimplified(false);
    t.simplify(kSimplifySmallest);
    return t;
}

MTerm makeTerm(int coefficient, std::initializer_list<std::pair<int, int>> variables)
{
    return makeTerm(MNumber(coefficient), variables);
}

MTerm imaginary(int coefficient, std::initializer_list<std::pair<int, int>> variables)
{
    // The second MNumber argument is the imaginary part's marker: with 1 the coefficient is a
    // multiple of i, so imaginary(2, x^2) is 2ix^2.
    return makeTerm(MNumber(coefficient, 1), variables);
}

MExpression sumOf2(const MTerm& a, const MTerm& b)
{
    return MExpression(kExpressionSum, MExpression(a), MExpression(b));
}

} // namespace

TEST(MTermAlgebraTest, ExtractPower)
{
    // The answer k is the largest whole power of the base that divides the term, and the term
    // keeps what remains, so before = base^k * after.
    struct Case
    {
        const char* what;
        MTerm term;
        MTerm base;
        int k;
        MTerm after;
    };
    // The factor that runs out first sets k. For 16x^5 by 2x the coefficient allows 4 (2^4 = 16)
    // and x allows 5, so k is 4 and x^(5-4) is left. For x^6y^3 by xy the limit is y, with min(6,
    // 3) = 3. For x^4 by ix the fourth power works because i^4 = 1.
    const Case cases[] = {
        { "16x^5 by 2x", makeTerm(16, { { 'x', 5 } }), makeTerm(2, { { 'x', 1 } }), 4, makeTerm(1, { { 'x', 1 } }) },
        { "2ix^2 by ix", imaginary(2, { { 'x', 2 } }), imaginary(1, { { 'x', 1 } }), 1, makeTerm(2, { { 'x', 1 } }) },
        { "x^4 by ix", makeTerm(1, { { 'x', 4 } }), imaginary(1, { { 'x', 1 } }), 4, makeTerm(1, {}) },
        { "x^6y^3 by xy", makeTerm(1, { { 'x', 6 }, { 'y', 3 } }), makeTerm(1, { { 'x', 1 }, { 'y', 1 } }), 3,
          makeTerm(1, { { 'x', 3 } }) },
        { "24 by 2 (no variables)", makeTerm(24, {}), makeTerm(2, {}), 3, makeTerm(3, {}) },
        { "0.125 by 0.5", makeTerm(MNumber(0.125), {}), makeTerm(MNumber(0.5), {}), 3, makeTerm(1, {}) },
        { "0.0625 by 0.5", makeTerm(MNumber(0.0625), {}), makeTerm(MNumber(0.5), {}), 4, makeTerm(1, {}) },
    };
    for (const Case& c : cases) {
        // extractPower changes its term, and the table is const, so each case runs on a copy.
        MTerm t(c.term);
        EXPECT_EQ(t.extractPower(c.base), c.k) << c.what;
        EXPECT_TRUE(t.isEqual(c.after)) << c.what << ": " << t.toText().constData();
    }

    struct Refusal
    {
        const char* what;
        MTerm term;
        MTerm base;
    };
    // Zero means that not even one power comes out. 3x by 2x fails on the coefficient although x
    // would divide, and x by x^2 fails on the exponent. x^2 by ix is refused because (ix)^2 is
    // -x^2; a real term needs the base's i raised to 4, and x^2 has too few x for that. A base of
    // zero is refused as well.
    const Refusal refusals[] = {
        { "3x by 2x", makeTerm(3, { { 'x', 1 } }), makeTerm(2, { { 'x', 1 } }) },
        { "-i by i", imaginary(-1, {}), imaginary(1, {}) },
        { "5 by x", makeTerm(5, {}), makeTerm(1, { { 'x', 1 } }) },
        { "x by x^2", makeTerm(1, { { 'x', 1 } }), makeTerm(1, { { 'x', 2 } }) },
        { "x by y", makeTerm(1, { { 'x', 1 } }), makeTerm(1, { { 'y', 1 } }) },
        { "2 by 4", makeTerm(2, {}), makeTerm(4, {}) },
        { "ix by ix^2... real by imaginary below 4", makeTerm(1, { { 'x', 2 } }), imaginary(1, { { 'x', 1 } }) },
        { "x by 0x", makeTerm(1, { { 'x', 1 } }), makeTerm(MNumber(0.0), {}) },
    };
    for (const Refusal& r : refusals) {
        MTerm t(r.term);
        EXPECT_EQ(t.extractPower(r.base), 0) << r.what;
    }
}

TEST(MTermAlgebraTest, DifferentiateTrueAndWrongVariants)
{
    struct Case
    {
        int mode;
        MTerm term;
        MTerm derivative;
    };
    // Modes 0 and 400 give the true derivative. The others spoil one part of the rule, seen on
    // 5x^3: 301 keeps the exponent (15x^3), 302 lowers it by two (15x), 303 forgets to multiply by
    // it (5x^2), and 304 multiplies by the lowered exponent (5 * 2 = 10). With mode 0, a term
    // without x becomes zero, while in 3xy^2 the y^2 is carried along as a constant.
    const Case cases[] = {
        { 0, makeTerm(5, { { 'x', 3 } }), makeTerm(15, { { 'x', 2 } }) },
        { 0, makeTerm(7, {}), makeTerm(0, {}) },
        { 0, makeTerm(4, { { 'y', 2 } }), makeTerm(0, {}) },
        { 0, makeTerm(3, { { 'x', 1 }, { 'y', 2 } }), makeTerm(3, { { 'y', 2 } }) },
        { 0, makeTerm(2, { { 'x', -1 } }), makeTerm(-2, { { 'x', -2 } }) },
        { 301, makeTerm(5, { { 'x', 3 } }), makeTerm(15, { { 'x', 3 } }) },
        { 302, makeTerm(5, { { 'x', 3 } }), makeTerm(15, { { 'x', 1 } }) },
        { 303, makeTerm(5, { { 'x', 3 } }), makeTerm(5, { { 'x', 2 } }) },
        { 304, makeTerm(5, { { 'x', 3 } }), makeTerm(10, { { 'x', 2 } }) },
        { 400, makeTerm(5, { { 'x', 3 } }), makeTerm(15, { { 'x', 2 } }) },
    };
    for (const Case& c : cases) {
        MTerm t(c.term);
        t.differentiate('x', c.mode);
        EXPECT_TRUE(t.isEqual(c.derivative)) << c.mode << ": " << t.toText().constData();
        // The term has changed, so a cached extent must not survive the call.
        EXPECT_FALSE(t.extentValid());
    }
    // The state after the call depends on the mode: 304 hands back a term marked simplified, while
    // mode 0 leaves it marked for simplifying. Code that goes on to use the true derivative has to
    // simplify it first.
    MTerm lowered(makeTerm(5, { { 'x', 3 } }));
    lowered.differentiate('x', 304);
    EXPECT_EQ(lowered.state(), kTermSimplified);
    MTerm plain(makeTerm(5, { { 'x', 3 } }));
    plain.differentiate('x', 0);
    EXPECT_EQ(plain.state(), kTermNeedsSimplifying);

    // The wrong variants with a random constant: a nonzero integer of [-10, 10].
    threadSrand(3);
    // Many rounds are needed because the constant is random; a stray 0 or 11 could easily be
    // missed in a few. The fixed seed makes a failure repeatable.
    for (int i = 0; i < 10000; ++i) {
        MTerm constant(makeTerm(7, {}));
        // i % 99 walks through modes 301 to 399. For a term without x they all act alike and put a
        // random constant where the derivative should be 0.
        constant.differentiate('x', 301 + i % 99);
        int value = 0;
        ASSERT_TRUE(constant.getInteger(value));
        ASSERT_TRUE(value != 0 && value >= -10 && value <= 10) << value;
        ASSERT_EQ(constant.state(), kTermSimplified);
        MTerm power(makeTerm(5, { { 'x', 3 } }));
        // i % 95 walks through modes 305 to 399, leaving out 301 to 304 with their fixed mistakes.
        // Here the coefficient is replaced by the random number and x^3 keeps its exponent.
        power.differentiate('x', 305 + i % 95);
        ASSERT_EQ(power.getExponentOf('x'), 3);
        const int c = power.coefficient().toInteger();
        ASSERT_TRUE(c != 0 && c >= -10 && c <= 10);
    }
}

TEST(MTermAlgebraTest, EvaluateAt)
{
    double v = 0;
    ASSERT_TRUE(makeTerm(3, { { 'x', 2 } }).evaluateAt(v, 'x', 2));
    EXPECT_DOUBLE_EQ(v, 12);
    // Named constants take their own value while the letter takes the one passed in: 2 * pi * 2 is
    // about 12.566.
    ASSERT_TRUE(makeTerm(2, { { kNamedPi, 1 }, { 'x', 1 } }).evaluateAt(v, 'x', 2));
    EXPECT_NEAR(v, 12.566, 0.001);
    // A letter of 0 names no variable. The term still has a value because e counts as a constant.
    ASSERT_TRUE(makeTerm(1, { { 'e', 2 } }).evaluateAt(v, 0, 0));
    EXPECT_NEAR(v, std::exp(2.0), 1e-12);
    // One half times 2^-2 is 0.5 * 0.25 = 0.125.
    ASSERT_TRUE(makeTerm(MNumber(1, 2, 0, 0), { { 'x', -2 } }).evaluateAt(v, 'x', 2));
    EXPECT_DOUBLE_EQ(v, 0.125);
    ASSERT_TRUE(makeTerm(-4, {}).evaluateAt(v, 'x', 9));
    EXPECT_DOUBLE_EQ(v, -4);

    // Evaluation fails if a letter is left without a value or if the coefficient is imaginary, as
    // the result must be one real number.
    EXPECT_FALSE(makeTerm(3, { { 'y', 1 } }).evaluateAt(v, 'x', 2));
    EXPECT_FALSE(imaginary(3, { { 'x', 1 } }).evaluateAt(v, 'x', 2));
    EXPECT_FALSE(makeTerm(3, { { 'x', 1 } }).evaluateAt(v, 0, 2));
    // x^-1 at 0 has no value.
    EXPECT_FALSE(makeTerm(1, { { 'x', -1 } }).evaluateAt(v, 'x', 0));
    // The undefined number has no value either.
    EXPECT_FALSE(makeTerm(MNumber(1, 0, 0, 0), {}).evaluateAt(v, 0, 0));
}

TEST(MTermAlgebraTest, MaxConstantValue)
{
    // The result is the larger of the coefficient's absolute value and the exponents. Expected
    // values drop from 12 to 9 between calls, so each call must set v afresh and not keep a
    // running maximum.
    double v = -1;
    makeTerm(3, { { 'x', 5 } }).getMaxConstantValue(v);
    EXPECT_DOUBLE_EQ(v, 5);
    makeTerm(-7, {}).getMaxConstantValue(v);
    EXPECT_DOUBLE_EQ(v, 7);
    makeTerm(12, { { 'x', 2 } }).getMaxConstantValue(v);
    EXPECT_DOUBLE_EQ(v, 12);
    makeTerm(2, { { 'x', 9 }, { 'y', 3 } }).getMaxConstantValue(v);
    EXPECT_DOUBLE_EQ(v, 9);
    // The exponent -3 does not count as 3; the coefficient's 0.5 wins.
    makeTerm(MNumber(-0.5), { { 'x', -3 } }).getMaxConstantValue(v);
    EXPECT_DOUBLE_EQ(v, 0.5);
}

TEST(MTermAlgebraTest, SubstituteKeepsTheRestAsAFactor)
{
    const MExpression e = sumOf2(makeTerm(1, { { 'a', 1 } }), makeTerm(1, {}));
    struct Case
    {
        MTerm term;
        char letter;
        bool omitUnit;
        std::string shape;
    };
    // The replaced letter becomes a power of the expression, or the bare expression when the
    // exponent is 1, and the rest of the term stays in front as one factor. omitUnit decides
    // whether a rest of 1 is written: x^3 gives either the power alone or prod(1, ...). The letter
    // 'i' reaches into the coefficient, so 3i splits into 3 and the expression.
    const Case cases[] = {
        { makeTerm(1, { { 'x', 3 } }), 'x', true, "pow(sum(a, 1), 3)" },
        { makeTerm(1, { { 'x', 3 } }), 'x', false, "prod(1, pow(sum(a, 1), 3))" },
        { makeTerm(2, { { 'x', 3 } }), 'x', true, "prod(2, pow(sum(a, 1), 3))" },
        { makeTerm(1, { { 'x', 1 } }), 'x', true, "sum(a, 1)" },
        { makeTerm(4, { { 'x', 1 }, { 'y', 2 } }), 'x', true, "prod(4yy, sum(a, 1))" },
        { makeTerm(5, { { 'y', 1 } }), 'x', true, "5y" },
        { imaginary(3, {}), 'i', true, "prod(3, sum(a, 1))" },
        { imaginary(1, {}), 'i', true, "sum(a, 1)" },
        // A negative exponent keeps its power.
        { makeTerm(2, { { 'x', -1 } }), 'x', true, "prod(2, pow(sum(a, 1), -1))" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(treeShape(c.term.substitute(c.letter, e, c.omitUnit)), c.shape);
}

TEST(MTermAlgebraTest, RaiseToPowerDistributes)
{
    // Nothing is multiplied out: x^2 squared stays pow(x, prod(2, 2)), and simplifying is left to
    // a later step.
    const MExpression two(2);
    EXPECT_EQ(treeShape(makeTerm(3, { { 'x', 2 }, { 'y', 1 } }).raiseToPower(two)),
              "prod(pow(3, 2), pow(x, prod(2, 2)), pow(y, prod(1, 2)))");
    // An imaginary coefficient is split, so 2 and i each get their own power. A coefficient of 1
    // in front of other factors stays a plain 1, as the next case shows.
    EXPECT_EQ(treeShape(imaginary(2, { { 'x', 1 } }).raiseToPower(two)),
              "prod(pow(2, 2), pow(i, 2), pow(x, prod(1, 2)))");
    EXPECT_EQ(treeShape(imaginary(1, { { 'x', 1 } }).raiseToPower(two)), "prod(1, pow(i, 2), pow(x, prod(1, 2)))");
    EXPECT_EQ(treeShape(makeTerm(5, {}).raiseToPower(two)), "pow(5, 2)");
    EXPECT_EQ(treeShape(makeTerm(1, {}).raiseToPower(two)), "1");
}

TEST(MTermAlgebraTest, SplitRoot)
{
    MExpression outside;
    MExpression inside;
    const MTerm t = makeTerm(-8, { { 'x', 3 } });
    // The square root of -8x^3: 8 is 2^2 * 2 and x^3 is x^2 * x, so 2 and |x| come out and 2x
    // stays in. The minus sign comes out as i.
    t.splitRoot(2, outside, inside, nullptr);
    EXPECT_EQ(treeShape(outside), "prod(2, i, abs(x))");
    EXPECT_EQ(treeShape(inside), "prod(2, x)");
    MSimplifyOptions noAbs;
    noAbs.absoluteValueForEvenRoots = 0;
    t.splitRoot(2, outside, inside, &noAbs);
    EXPECT_EQ(treeShape(outside), "prod(2, i, x)");
    // A cube root is odd, so the sign comes out as -1 and x needs no absolute value.
    t.splitRoot(3, outside, inside, nullptr);
    EXPECT_EQ(treeShape(outside), "prod(2, -1, x)");
    EXPECT_EQ(treeShape(inside), "1");
    // For the fourth root the minus sign cannot leave as i, so it stays inside as -1.
    makeTerm(-16, { { 'y', 4 } }).splitRoot(4, outside, inside, nullptr);
    EXPECT_EQ(treeShape(outside), "prod(2, abs(y))");
    EXPECT_EQ(treeShape(inside), "prod(1, -1)");
    imaginary(12, { { 'x', 2 } }).splitRoot(2, outside, inside, nullptr);
    EXPECT_EQ(treeShape(outside), "prod(2, abs(x))");
    EXPECT_EQ(treeShape(inside), "3i");
    // A negative exponent splits by floor division, so nothing is lost.
    makeTerm(1, { { 'x', -3 } }).splitRoot(2, outside, inside, nullptr);
    // Floor division of -3 by 2 gives -2, with remainder -3 + 4 = 1: x^-2 comes out and x stays
    // in. C++ division truncates to -1 and would leave x^-1 under the root.
    ASSERT_EQ(outside.kind(), kExpressionProduct);
    ASSERT_EQ(outside.childCount(), 2);
    EXPECT_EQ(outside.child(1).term().getExponentOf('x'), -2);
    EXPECT_EQ(treeShape(inside), "prod(1, x)");
}

TEST(MTermAlgebraTest, RationalizingFactor)
{
    EXPECT_EQ(treeShape(makeTerm(2, { { 'x', 1 } }).rationalizingFactor(2)), "2x");
    EXPECT_EQ(treeShape(makeTerm(12, {}).rationalizingFactor(2)), "12");
    EXPECT_EQ(treeShape(makeTerm(9, {}).rationalizingFactor(2)), "9");
    // The factor fills each exponent up to the index: 4x^2 is 2^2 * x^2, and multiplying by 2x
    // makes (2x)^3.
    EXPECT_EQ(treeShape(makeTerm(4, { { 'x', 2 } }).rationalizingFactor(3)), "2x");
    // Fractions and imaginary coefficients are not factored. They give the term itself to the
    // power index - 1, here 2 - 1 = 1.
    EXPECT_EQ(treeShape(makeTerm(MNumber(0.5), { { 'x', 1 } }).rationalizingFactor(2)), "pow(0.5x, 1)");
    EXPECT_EQ(treeShape(imaginary(3, {}).rationalizingFactor(2)), "pow(3i, 1)");
    // A large prime is found without trying every prime below it.
    EXPECT_EQ(treeShape(makeTerm(2147483647, {}).rationalizingFactor(2)), "2147483647");
    // A factor beyond an int falls back to the power.
    EXPECT_EQ(treeShape(makeTerm(2147483647, {}).rationalizingFactor(3)), "pow(2147483647, 2)");
}

TEST(MTermAlgebraTest, LogarithmToBase)
{
    struct Case
    {
        MTerm term;
        MTerm base;
        std::string result;
    };
    // Each exponent ratio must agree, and the coefficient must fit the same power. 2x to the base
    // 4x^2 gives 1/2, since 4^(1/2) = 2 and x^(2 * 1/2) = x.
    const Case cases[] = {
        { makeTerm(8, { { 'x', 3 } }), makeTerm(2, { { 'x', 1 } }), "3" },
        { makeTerm(1, { { 'x', 2 } }), makeTerm(1, { { 'x', 1 } }), "2" },
        // The standard form of a fraction is a quotient node.
        { makeTerm(2, { { 'x', 1 } }), makeTerm(4, { { 'x', 2 } }), "quot(1, 2)" },
        { makeTerm(1, { { 'x', 2 }, { 'y', 4 } }), makeTerm(1, { { 'x', 1 }, { 'y', 2 } }), "2" },
    };
    for (const Case& c : cases) {
        MExpression out;
        ASSERT_TRUE(c.term.logarithmToBase(c.base, out));
        EXPECT_EQ(treeShape(out), c.result);
    }
    // x^2y^3 by xy fails because the ratios 2 and 3 differ, and 9x^3 by 2x because 2^3 is 8.
    // Negative coefficients are refused even where a power fits, as with (-2x)^3. The result field
    // is not read for these rows.
    const Case refusals[] = {
        { makeTerm(3, { { 'x', 1 } }), makeTerm(1, { { 'x', 1 } }), "" },
        { makeTerm(1, { { 'x', 2 }, { 'y', 3 } }), makeTerm(1, { { 'x', 1 }, { 'y', 1 } }), "" },
        { makeTerm(1, { { 'x', 2 } }), makeTerm(1, { { 'y', 1 } }), "" },
        { makeTerm(1, { { 'x', 2 } }), makeTerm(1, { { 'x', 1 }, { 'y', 1 } }), "" },
        { imaginary(1, { { 'x', 2 } }), makeTerm(1, { { 'x', 1 } }), "" },
        { makeTerm(-8, { { 'x', 3 } }), makeTerm(-2, { { 'x', 1 } }), "" },
        { makeTerm(9, { { 'x', 3 } }), makeTerm(2, { { 'x', 1 } }), "" },
        // Numbers alone: log of 1 to the base 1 has no value.
        { makeTerm(1, {}), makeTerm(1, {}), "" },
        { makeTerm(8, {}), makeTerm(2, {}), "" },
    };
    for (const Case& c : refusals) {
        // The 42 is a marker: a refused call must leave the caller's expression as it was.
        MExpression out(42);
        EXPECT_FALSE(c.term.logarithmToBase(c.base, out)) << c.term.toText().constData();
        EXPECT_EQ(treeShape(out), "42");
    }
}

TEST(MTermAlgebraTest, SplitOffExponent)
{
    MExpression out(42);
    // Only a lone variable with coefficient 1 and an exponent other than 1 is split here. The
    // exponent moves to out and the term keeps the bare variable.
    MTerm power = makeTerm(1, { { 'x', 5 } });
    ASSERT_TRUE(power.splitOffExponent(out));
    EXPECT_EQ(treeShape(out), "5");
    EXPECT_TRUE(power.isEqual(makeTerm(1, { { 'x', 1 } })));
    MTerm pi = makeTerm(1, { { kNamedPi, 2 } });
    EXPECT_TRUE(pi.splitOffExponent(out));
    EXPECT_EQ(treeShape(out), "2");
    // The loop takes copies because elements of an initializer list are const and splitOffExponent
    // may change its term.
    for (MTerm refused : { makeTerm(3, { { 'x', 2 } }), makeTerm(1, { { 'x', 1 } }),
                           makeTerm(1, { { 'x', 2 }, { 'y', 2 } }), makeTerm(4, {}) }) {
        MExpression untouched(42);
        EXPECT_FALSE(refused.splitOffExponent(untouched));
        EXPECT_EQ(treeShape(untouched), "42");
    }
}

}  // namespace mterm_algebra_test
