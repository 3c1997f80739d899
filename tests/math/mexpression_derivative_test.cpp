// Derivatives: the simplified builders, the rewrite of c / x^n, the Leibniz
// nodes, the dispatcher and every rule with its wrong-derivative codes.
//
// The rules build unsimplified trees, so most checks state the tree's shape
// or compare values at several points (radians wherever a trigonometric
// function occurs) with a formula read from text.

#include "treetesting.h"

#include "math/mexpressionderivative.h"
#include "math/mnumber.h"
#include "math/mexpression_simplifyguard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPoints[] = { 0.35, 0.7, 1.3, 2.2, 3.1 };

MExpression radians(MExpression e)
{
    e.setOptionRecursive(kAngleRadians);
    return e;
}

// The value at x, or NaN where the expression has none.
double valueAt(const MExpression& e, double x)
{
    double out = 0;
    return e.evaluate(&out, 'x', x) ? out : std::nan("");
}

MExpression derivative(const char* text, int code, char letter = 'x')
{
    MExpression e = radians(ex(text));
    e.differentiate(letter, code);
    return e;
}

// Whether two expressions agree at every point where the reference has a
// value (at least three of them).
::testing::AssertionResult agreeAtPoints(const MExpression& actual, const MExpression& expected)
{
    int compared = 0;
    for (double x : kPoints) {
        const double want = valueAt(expected, x);
        if (std::isnan(want))
            continue;
        const double got = valueAt(actual, x);
        if (std::isnan(got) || std::fabs(got - want) > 1e-9 * std::max(1.0, std::fabs(want)))
            return ::testing::AssertionFailure() << "at x = " << x << ": " << got << " instead of " << want
                                                 << " (" << treeShape(actual) << ")";
        ++compared;
    }
    if (compared < 3)
        return ::testing::AssertionFailure() << "too few points with a value";
    return ::testing::AssertionSuccess();
}

// Whether the values differ at some point where both have one.
bool differAtSomePoint(const MExpression& a, const MExpression& b)
{
    for (double x : kPoints) {
        const double va = valueAt(a, x);
        const double vb = valueAt(b, x);
        if (!std::isnan(va) && !std::isnan(vb) && std::fabs(va - vb) > 1e-6 * std::max(1.0, std::fabs(vb)))
            return true;
    }
    return false;
}

bool isIntegerIn(const MExpression& e, int lo, int hi)
{
    int n = 0;
    return e.getInteger(n) && n >= lo && n <= hi;
}

// The term c v^n (the expression reader makes x^2 a power node instead).
MExpression T(int c, char v, int n = 1)
{
    MTerm t(v, n);
    t.setCoefficient(MNumber(c));
    return MExpression(t);
}

MExpression pow2(const MExpression& a, const MExpression& b)
{
    return node(kExpressionPower, a, b);
}

} // namespace

// ---- simplified builders -------------------------------------------------------

TEST(DerivativeBuilders, ShortcutsLeaveOutZerosAndOnes)
{
    const MExpression x = var('x');
    const MExpression y = var('y');
    const MExpression zero(0);
    const MExpression one(1);
    MExpression r;
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, zero, x)), "0");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, x, zero)), "0");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, x, y)), "prod(x, y)");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, one, one)), "1");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, one, x)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, x, one)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, MExpression(3), x)), "prod(3, x)");
    EXPECT_EQ(treeShape(buildSimplifiedSum(r, zero, zero)), "0");
    EXPECT_EQ(treeShape(buildSimplifiedSum(r, zero, x)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedSum(r, x, zero)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedSum(r, x, y)), "sum(x, y)");
    EXPECT_EQ(treeShape(buildSimplifiedDifference(r, zero, zero)), "0");
    EXPECT_EQ(treeShape(buildSimplifiedDifference(r, zero, x)), "prod(-1, x)");
    EXPECT_EQ(treeShape(buildSimplifiedDifference(r, x, zero)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedDifference(r, x, y)), "sum(x, prod(-1, y))");
    EXPECT_EQ(treeShape(buildSimplifiedQuotient(r, x, one)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedQuotient(r, x, y)), "quot(x, y)");
    EXPECT_EQ(treeShape(buildSimplifiedPower(r, x, one)), "x");
    EXPECT_EQ(treeShape(buildSimplifiedPower(r, x, MExpression(2))), "pow(x, 2)");
    EXPECT_EQ(treeShape(buildNaturalLog(r, x)), "log(e, x)");
    // The operands stay as they were; a result may be an operand.
    EXPECT_EQ(treeShape(x), "x");
    MExpression a = var('x');
    buildSimplifiedProduct(a, a, y);
    EXPECT_EQ(treeShape(a), "prod(x, y)");
}

TEST(DerivativeBuilders, ConstantsAreNumbersWithoutVariables)
{
    MExpression r;
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, MExpression(-1), var('x'))), "prod(-1, x)");
    // e counts as a variable here, so it is kept like one.
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, ex("e"), MExpression(0))), "0");
    EXPECT_EQ(treeShape(buildSimplifiedSum(r, ex("e"), MExpression(0))), "e");
    EXPECT_EQ(treeShape(buildSimplifiedProduct(r, ex("e"), var('x'))), "prod(e, x)");
}

TEST(DerivativeBuilders, ConstantsCountByTheirValue)
{
    // Constants written otherwise than as 0 or 1 are still left out; one that
    // is neither keeps its factor.
    struct Case
    {
        const char* constant;
        const char* product;
    };
    const Case cases[] = {
        { "sqrt(4) - 2", "0" },
        { "2^0", "x" },
        { "sqrt(2)*sqrt(2) - 1", "x" },
        { "3/3", "x" },
        { "sqrt(2)", "prod(root(2, 2), x)" },
        // Far below 1 but not 0; its radicand leaves the integer range.
        { "1/sqrt(2^33)", "prod(quot(1, root(2, pow(2, 33))), x)" },
    };
    for (const Case& c : cases) {
        MExpression r;
        EXPECT_EQ(treeShape(buildSimplifiedProduct(r, ex(c.constant), var('x'))), c.product) << c.constant;
    }
}

TEST(DerivativeBuilders, RadicalTestOfARootThatSimplifiesAroundItself)
{
    // The square root of 2^33 cannot be split within the integer range; its
    // simplified copy holds a root again, which counts as a root.
    struct Case
    {
        const char* text;
        bool free;
    };
    const Case cases[] = {
        { "sqrt(2^33)", false }, { "3 + sqrt(2^33)", false }, { "sqrt(8)", false },
        { "sqrt(4)", true },     { "sqrt(4) + 2^(1/2)", false }, { "x*sqrt(9)", true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ex(c.text).hasNoSpecialConstantsOrRadicals(1), c.free) << c.text;
    }
}

// A constant power whose value leaves the integer range stays a power, so
// its root splits and rationalising ends.
TEST(DerivativeBuilders, ConstantPowerBeyondTheIntegerRangeSimplifies)
{
    MExpression e = ex("1/sqrt(2^33)");
    e.simplify(600);
    double v = 0;
    ASSERT_TRUE(e.evaluate(&v));
    EXPECT_NEAR(v, std::pow(2.0, -16.5), 1e-15);
}

// ---- c / x^n as a power -------------------------------------------------------------

TEST(DerivativeRewrite, QuotientToNegativePower)
{
    const MExpression x = var('x');
    const MExpression n = var('n');
    struct Case
    {
        MExpression quotient;
        const char* shape;
    };
    const std::vector<Case> cases = {
        // A term denominator loses the variable.
        { node(kExpressionQuotient, MExpression(3), T(2, 'x', 2)), "quot(prod(3, pow(x, -2)), 2)" },
        { node(kExpressionQuotient, MExpression(1), x), "pow(x, -1)" },
        { node(kExpressionQuotient, MExpression(3), MExpression(2)), "quot(prod(3, pow(x, 0)), 2)" },
        // A power of a plain variable.
        { node(kExpressionQuotient, MExpression(5), pow2(x, n)), "prod(5, pow(x, prod(-1, n)))" },
        // One such power among constant factors.
        { node(kExpressionQuotient, MExpression(5),
               node(kExpressionProduct, MExpression(3), pow2(x, node(kExpressionQuotient, MExpression(1), MExpression(2))))),
          "quot(prod(5, pow(x, prod(-1, quot(1, 2)))), 3)" },
    };
    for (const Case& c : cases) {
        MExpression e = c.quotient;
        EXPECT_TRUE(e.quotientToNegativePower('x')) << c.shape;
        EXPECT_EQ(treeShape(e), c.shape);
        if (!c.quotient.hasVariable('n')) {
            EXPECT_TRUE(agreeAtPoints(e, c.quotient)) << c.shape;
        }
    }
}

TEST(DerivativeRewrite, OtherQuotientsStayUnchanged)
{
    const MExpression x = var('x');
    const std::vector<MExpression> refused = {
        // The numerator holds the variable.
        node(kExpressionQuotient, ex("x+1"), pow2(x, MExpression(2))),
        // The base is not a plain variable.
        node(kExpressionQuotient, MExpression(1), pow2(ex("x+1"), MExpression(2))),
        // The exponent is a sum.
        node(kExpressionQuotient, MExpression(1), pow2(x, ex("n+1"))),
        // Two powers with the variable, and a factor that is no term.
        node(kExpressionQuotient, MExpression(1),
             node(kExpressionProduct, pow2(x, MExpression(2)), pow2(x, MExpression(3)))),
        node(kExpressionQuotient, MExpression(1), node(kExpressionProduct, ex("sin(x)"), pow2(x, MExpression(2)))),
        // A factor with a variable.
        node(kExpressionQuotient, MExpression(1), node(kExpressionProduct, var('y'), pow2(x, MExpression(2)))),
        // Not a quotient.
        pow2(x, MExpression(2)),
    };
    for (const MExpression& q : refused) {
        MExpression e = q;
        EXPECT_FALSE(e.quotientToNegativePower('x')) << treeShape(q);
        EXPECT_TRUE(e.isStructurallyEqual(q)) << treeShape(q);
    }
}

// ---- Leibniz nodes ----------------------------------------------------------------

TEST(DerivativeLeibniz, OrderGrowsOnlyForItsOwnVariable)
{
    MExpression e;
    buildLeibnizDerivative(e, var('f'), var('x'), 2);
    const MExpression before = e;
    EXPECT_FALSE(e.differentiateLeibniz('y'));
    EXPECT_TRUE(e.isStructurallyEqual(before));
    EXPECT_TRUE(e.differentiateLeibniz('x'));
    EXPECT_EQ(treeShape(e), "kind33(sum(2, 1), f, x)");
    EXPECT_EQ(e.status(), kStatusChanged);
}

TEST(DerivativeLeibniz, TextAndArchiveTakeTwoOrThreeChildren)
{
    // Order, function and variable; a node read from two arguments has no
    // variable, and its record still loads (the archive tests cover it).
    const MExpression read("leibniz(2, x^3, x)");
    ASSERT_EQ(read.kind(), kExpressionLeibniz);
    EXPECT_EQ(read.childCount(), 3);
    const MExpression two("leibniz(x^3, x)");
    ASSERT_EQ(two.kind(), kExpressionLeibniz);
    EXPECT_EQ(two.childCount(), 2);
    EXPECT_EQ(loadExpression(storeExpression(two)).childCount(), 2);
    for (const char* text : { "leibniz(2, x^3, x, y)", "leibniz(x)", "leibniz()" })
        EXPECT_FALSE(MExpression(text).isComplete()) << text;
    const MExpression loaded = loadExpression(storeExpression(read));
    EXPECT_EQ(loaded.kind(), kExpressionLeibniz);
    EXPECT_TRUE(loaded.isStructurallyEqual(read));
    MExpression carried(loaded);
    carried.simplify(600);
    EXPECT_EQ(treeShape(carried), "6x");
}

TEST(DerivativeLeibniz, NestedNodesMerge)
{
    MExpression inner;
    buildLeibnizDerivative(inner, var('f'), var('x'), 2);
    MExpression outer;
    buildLeibnizDerivative(outer, inner, var('x'), 3);
    EXPECT_TRUE(outer.mergeNestedLeibniz());
    EXPECT_EQ(treeShape(outer), "kind33(sum(3, 2), f, x)");

    MExpression other;
    buildLeibnizDerivative(other, inner, var('y'), 1);
    EXPECT_FALSE(other.mergeNestedLeibniz());
    EXPECT_FALSE(MExpression(3).mergeNestedLeibniz());
}

TEST(DerivativeLeibniz, StandardFormCarriesOutSmallOrders)
{
    MExpression e;
    buildLeibnizDerivative(e, T(1, 'x', 4), var('x'), 3);
    e.simplify(600);
    EXPECT_EQ(treeShape(e), "24x");

    // An order outside 1 to 9, or one that is not an integer, stays written.
    for (const MExpression& order : { MExpression(10), var('n'), MExpression(0) }) {
        MExpression kept;
        buildLeibnizDerivativeOf(kept, T(1, 'x', 4), var('x'), order);
        kept.simplify(600);
        EXPECT_EQ(kept.kind(), kExpressionLeibniz) << treeShape(order);
    }
    // So does one with respect to e or to a variable with a coefficient.
    MExpression byE;
    buildLeibnizDerivative(byE, T(1, 'x', 4), ex("e"), 1);
    byE.simplify(600);
    EXPECT_EQ(byE.kind(), kExpressionLeibniz);
    MExpression byTwoX;
    buildLeibnizDerivative(byTwoX, T(1, 'x', 4), ex("2x"), 1);
    byTwoX.simplify(600);
    EXPECT_EQ(byTwoX.kind(), kExpressionLeibniz);
}

TEST(DerivativeLeibniz, HighOrdersAgreeWithPlainPasses)
{
    // Each pass is brought to its standard form before the next: the sixth
    // derivative of a product of four functions has the value of six plain
    // passes (some 44,000 nodes) and is a small tree.
    const MExpression f = radians(ex("x^2*sin(x)*e^(x)*ln(x)"));
    MExpression plain = f;
    for (int k = 0; k < 6; ++k)
        plain.differentiate('x', 0);
    MExpression e;
    buildLeibnizDerivative(e, f, var('x'), 6);
    e.setOptionRecursive(kAngleRadians);
    e.simplify(600);
    EXPECT_TRUE(agreeAtPoints(e, plain));
    int nodes = 0;
    std::vector<const MExpression*> pending { &e };
    while (!pending.empty()) {
        const MExpression* n = pending.back();
        pending.pop_back();
        ++nodes;
        for (int k = 0; k < n->childCount(); ++k)
            pending.push_back(&n->child(k));
    }
    EXPECT_LT(nodes, 1000);
}

TEST(DerivativeLeibniz, DerivativeOfANodeOfAnotherVariableStaysWritten)
{
    // The inner node (order 10) stays written; its derivative with respect
    // to y is the node around it, carried out again and again until the
    // tree became invalid. It now stays as written, also inside a sum and
    // inside the chain rule.
    struct Case
    {
        const char* text;
        const char* standard;
    };
    const Case cases[] = {
        { "leibniz(1, leibniz(10, f, x), y)", "leibniz(1, leibniz(10, f, x), y)" },
        { "leibniz(1, y^2 + leibniz(10, f, x), y)", "2y + leibniz(1, leibniz(10, f, x), y)" },
        { "leibniz(1, sin(leibniz(10, f, x)), y)", "cos(leibniz(10, f, x)) * leibniz(1, leibniz(10, f, x), y)" },
    };
    for (const Case& c : cases) {
        MExpression e(c.text);
        e.simplify(600);
        EXPECT_TRUE(e.isValid()) << c.text;
        EXPECT_EQ(std::string(e.toText().constData()), c.standard) << c.text;
    }
}

// Needs the sum rules of the simplifier: the merged order 2 + 0 becomes 2.
TEST(DerivativeLeibniz, NestedNodesAreCarriedOutTogether)
{
    // The inner order 0 keeps the inner node written until the orders merge.
    MExpression inner;
    buildLeibnizDerivative(inner, T(1, 'x', 3), var('x'), 0);
    MExpression outer;
    buildLeibnizDerivative(outer, inner, var('x'), 2);
    outer.simplify(600);
    EXPECT_EQ(treeShape(outer), "6x");
}

TEST(DerivativeLeibniz, NodesWithoutThreeChildrenBecomeInvalid)
{
    // The reader and the archive make none, but a tree built by hand may.
    const MExpression twoChildren = nary(kExpressionLeibniz, { MExpression(1), ex("x^2") });
    MExpression derived = twoChildren;
    EXPECT_EQ(derived.differentiate('x', 0), 0);
    EXPECT_EQ(derived.kind(), kExpressionInvalid);
    MExpression simplified = twoChildren;
    simplified.simplifyLeibnizDerivative(nullptr);
    EXPECT_EQ(simplified.kind(), kExpressionInvalid);
    EXPECT_FALSE(simplified.mergeNestedLeibniz());
}

// ---- dispatcher --------------------------------------------------------------------

TEST(Derivative, LetterZeroTakesTheOnlyVariable)
{
    MExpression e = T(1, 'x', 3);
    EXPECT_EQ(e.differentiate(0, 0), 1);
    EXPECT_EQ(treeShape(e), "3xx");

    // e and pi do not count as variables.
    MExpression withE = ex("e*x^2");
    EXPECT_EQ(withE.differentiate(0, 0), 1);
    EXPECT_TRUE(agreeAtPoints(withE, ex("2*e*x")));

    for (const char* text : { "5", "x y", "e", "pi" }) {
        MExpression refused = ex(text);
        const MExpression before = refused;
        EXPECT_EQ(refused.differentiate(0, 0), 0) << text;
        EXPECT_TRUE(refused.isStructurallyEqual(before)) << text;
    }
}

TEST(Derivative, LettersIAndEAreRefused)
{
    for (char letter : { 'i', 'e' }) {
        MExpression e = ex("e^2 + x");
        const MExpression before = e;
        EXPECT_EQ(e.differentiate(letter, 0), 0);
        EXPECT_TRUE(e.isStructurallyEqual(before));
    }
}

TEST(Derivative, KindsWithoutARuleBecomeInvalid)
{
    for (int code : { 0, 101, 301, 601 }) {
        MExpression e = ex("abs(x)");
        EXPECT_EQ(e.differentiate('x', code), 0);
        EXPECT_EQ(e.kind(), kExpressionInvalid);
        EXPECT_EQ(e.status(), kStatusChanged);
    }
    // Inside a larger tree the part becomes invalid and the call says so.
    MExpression sum = nary(kExpressionSum, { T(1, 'x', 2), ex("floor(x)") });
    EXPECT_EQ(sum.differentiate('x', 0), 0);
    EXPECT_TRUE(sum.isValid());
    EXPECT_EQ(treeShape(sum), "sum(2x, invalid)");
}

TEST(Derivative, TakeDerivativeIsTheDispatcher)
{
    MExpression e = T(1, 'x', 3);
    EXPECT_EQ(e.takeDerivative('x', 0, 77), 1);
    EXPECT_EQ(treeShape(e), "3xx");
}

TEST(Derivative, KeepsTheAngleUnit)
{
    MExpression e = radians(ex("sin(x^2)"));
    e.differentiate('x', 0);
    EXPECT_TRUE(agreeAtPoints(e, radians(ex("2x*cos(x^2)"))));
    std::vector<const MExpression*> stack = { &e };
    while (!stack.empty()) {
        const MExpression* n = stack.back();
        stack.pop_back();
        EXPECT_EQ(n->angleUnit(), kAngleRadians) << treeShape(*n);
        for (int k = 0; k < n->childCount(); ++k)
            stack.push_back(&n->child(k));
    }
}

TEST(Derivative, TooDeepTreeBecomesInvalid)
{
    // Nested sums are differentiated in place, level by level.
    MExpression e = var('x');
    for (int k = 0; k < kMaxSimplifyDepth + 20; ++k) {
        auto* sum = new MExpression(kExpressionSum, new MExpression(std::move(e)), new MExpression(1));
        e = std::move(*sum);
        delete sum;
    }
    EXPECT_EQ(e.differentiate('x', 0), 0);
    EXPECT_TRUE(e.isValid());
}

TEST(Derivative, LeibnizNodeWithRespectToItsVariableRaisesTheOrder)
{
    MExpression e;
    buildLeibnizDerivative(e, var('f'), var('x'), 2);
    EXPECT_EQ(e.differentiate('x', 350), 1);
    EXPECT_EQ(treeShape(e), "kind33(sum(2, 1), f, x)");
    // With respect to another variable the derivative is written around it.
    MExpression other;
    buildLeibnizDerivative(other, var('f'), var('x'), 2);
    EXPECT_EQ(other.differentiate('y', 0), 1);
    EXPECT_EQ(treeShape(other), "kind33(1, kind33(2, f, x), y)");
}

// ---- sum and term rules ------------------------------------------------------------

TEST(DerivativeSum, OnlyTheLastZeroGoes)
{
    MExpression three = nary(kExpressionSum, { MExpression(1), MExpression(2), MExpression(3) });
    three.differentiate('x', 0);
    EXPECT_EQ(treeShape(three), "sum(0, 0)");
    MExpression two = nary(kExpressionSum, { MExpression(1), MExpression(2) });
    two.differentiate('x', 0);
    EXPECT_EQ(treeShape(two), "0");
    MExpression poly = nary(kExpressionSum, { T(1, 'x', 3), T(2, 'x'), MExpression(7) });
    poly.differentiate('x', 0);
    EXPECT_EQ(treeShape(poly), "sum(3xx, 2)");
}

TEST(DerivativeSum, HandsTheCodeToEveryTerm)
{
    // Code 301 keeps the exponent in each term (term rule).
    MExpression e = nary(kExpressionSum, { T(1, 'x', 3), T(1, 'x', 2) });
    e.differentiate('x', 301);
    EXPECT_EQ(treeShape(e), "sum(3xxx, 2xx)");
}

// ---- product rule -----------------------------------------------------------------

TEST(DerivativeProduct, TrueRuleAndItsShortcuts)
{
    MExpression e = ex("x^2*sin(x)");
    ASSERT_EQ(e.kind(), kExpressionProduct);
    e = radians(e);
    e.differentiate('x', 0);
    EXPECT_TRUE(agreeAtPoints(e, radians(ex("2x*sin(x) + x^2*cos(x)"))));
    // Three factors: the rest of the product is differentiated by the same rule.
    MExpression three = radians(nary(kExpressionProduct, { var('x'), ex("sin(x)"), ex("cos(x)") }));
    three.differentiate('x', 0);
    EXPECT_TRUE(agreeAtPoints(three, radians(ex("sin(x)*cos(x) + x*cos(x)*cos(x) - x*sin(x)*sin(x)"))));
}

TEST(DerivativeProduct, WrongRules)
{
    // U = x^2, V = sin(x): U' = 2x, V' = cos(x).
    struct Case
    {
        int code;
        const char* expected;
    };
    const Case cases[] = {
        { 201, "2x*cos(x) + 2x*cos(x)" },
        { 202, "x^2*cos(x)" },
        { 203, "2x + cos(x)" },
        { 204, "2x*sin(x)" },
        { 205, "5" },
        { 206, "6" },
        // Codes 301 to 306 and 601 to 699 reach the factors.
        { 301, "x^2*sec(x) + sin(x)*2x^2" },
        { 601, "x^2*cos(x) + sin(x)*2x" },
        // Other codes give the true rule.
        { 101, "x^2*cos(x) + sin(x)*2x" },
        { 999, "x^2*cos(x) + sin(x)*2x" },
    };
    for (const Case& c : cases) {
        const MExpression e = derivative("x^2*sin(x)", c.code);
        EXPECT_TRUE(agreeAtPoints(e, radians(ex(c.expected)))) << c.code;
    }
    for (int code : { 207, 250, 299, 307, 399 }) {
        EXPECT_TRUE(isIntegerIn(derivative("x^2*sin(x)", code), -10, 10)) << code;
    }
}

TEST(DerivativeProduct, ChainCodesSkipFactorsWithoutTheLetter)
{
    // 5 has no term in x: it counts 0 and draws no random constant.
    MExpression e = nary(kExpressionProduct, { MExpression(5), T(1, 'x', 3) });
    e.differentiate('x', 301);
    EXPECT_EQ(treeShape(e), "prod(5, 3xxx)");
}

// ---- quotient rule ----------------------------------------------------------------

TEST(DerivativeQuotient, ConstantQuotients)
{
    MExpression zero = ex("3/2");
    zero.differentiate('x', 0);
    EXPECT_EQ(treeShape(zero), "0");
    EXPECT_EQ(zero.status(), kStatusSimplified);

    for (int code : { 101, 150, 199, 301, 399 }) {
        MExpression r = ex("3/2");
        r.differentiate('x', code);
        EXPECT_TRUE(isIntegerIn(r, -10, 10)) << code;
        EXPECT_EQ(r.status(), kStatusSimplified) << code;
    }
    for (int code : { 0, 201, 601, 650 }) {
        MExpression r = ex("3/2");
        r.differentiate('x', code);
        EXPECT_TRUE(r.equalsInteger(0)) << code;
    }

    MExpression overZero = node(kExpressionQuotient, MExpression(3), MExpression(0));
    EXPECT_EQ(overZero.differentiate('x', 0), 0);
    EXPECT_EQ(overZero.kind(), kExpressionInvalid);
    EXPECT_EQ(overZero.status(), kStatusChanged);
}

TEST(DerivativeQuotient, CodesByColumn)
{
    // N only: x^2 / 3; D only: 2 / (x+1); both: x^2 / (x+1).
    struct Case
    {
        const char* quotient;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        { "x^2/3", 0, "2x/3" },
        { "x^2/3", 101, "3 * 2x / x^4" },
        { "x^2/3", 102, "3 * 2x" },
        { "x^2/3", 103, "3 * 2x / 3" },
        { "x^2/3", 104, "2x / 9" },
        { "x^2/3", 301, "2x^2 / 3" },
        { "x^2/3", 601, "2x / 3" },
        { "2/(x+1)", 0, "-2 / (x+1)^2" },
        // 101 squares the numerator, not the denominator.
        { "2/(x+1)", 101, "-2 / 4" },
        { "2/(x+1)", 102, "-2" },
        { "2/(x+1)", 103, "-2 / (x+1)" },
        // The one-sided 104 subtracts the other way round: D' / D^2.
        { "2/(x+1)", 104, "1 / (x+1)^2" },
        { "x^2/(x+1)", 0, "((x+1)*2x - x^2) / (x+1)^2" },
        { "x^2/(x+1)", 101, "((x+1)*2x - x^2) / x^4" },
        { "x^2/(x+1)", 102, "(x+1)*2x - x^2" },
        { "x^2/(x+1)", 103, "((x+1)*2x - x^2) / (x+1)" },
        { "x^2/(x+1)", 104, "(2x - 1) / (x+1)^2" },
        // Codes 301 to 306 reach neither side when both depend on x.
        { "x^2/(x+1)", 301, "((x+1)*2x - x^2) / (x+1)^2" },
        { "x^2/(x+1)", 601, "((x+1)*2x - x^2) / (x+1)^2" },
    };
    for (const Case& c : cases) {
        const MExpression e = derivative(c.quotient, c.code);
        EXPECT_TRUE(agreeAtPoints(e, ex(c.expected))) << c.quotient << " code " << c.code;
    }
    for (const char* q : { "x^2/3", "2/(x+1)", "x^2/(x+1)" }) {
        for (int code : { 105, 199, 307, 399, 606, 699 })
            EXPECT_TRUE(isIntegerIn(derivative(q, code), -10, 10)) << q << " code " << code;
    }
}

TEST(DerivativeQuotient, TrueRuleCases)
{
    const MExpression xPlusOne = nary(kExpressionSum, { var('x'), MExpression(1) });
    const MExpression squarePlusOne = nary(kExpressionSum, { T(1, 'x', 2), MExpression(1) });
    const MExpression oneMinusX = nary(kExpressionSum, { MExpression(1), T(-1, 'x') });
    struct Case
    {
        MExpression quotient;
        const char* shape;
    };
    // The special cases of the true rule, by their shapes: D' = 1, 2x or -1.
    const std::vector<Case> cases = {
        // D only: N = 1; D' = 1; otherwise.
        { node(kExpressionQuotient, MExpression(1), xPlusOne), "quot(prod(-1, 1), pow(sum(x, 1), 2))" },
        { node(kExpressionQuotient, var('y'), xPlusOne), "quot(prod(-1, y), pow(sum(x, 1), 2))" },
        { node(kExpressionQuotient, var('y'), squarePlusOne),
          "quot(prod(prod(-1, y), 2x), pow(sum(xx, 1), 2))" },
        // Both: N' = 1; D' = 1; D' = -1; otherwise.
        { node(kExpressionQuotient, var('x'), squarePlusOne),
          "quot(sum(sum(xx, 1), prod(-1, prod(x, 2x))), pow(sum(xx, 1), 2))" },
        { node(kExpressionQuotient, T(1, 'x', 2), xPlusOne),
          "quot(sum(prod(sum(x, 1), 2x), prod(-1, xx)), pow(sum(x, 1), 2))" },
        { node(kExpressionQuotient, T(1, 'x', 2), oneMinusX), "quot(sum(prod(sum(1, -x), 2x), xx), pow(sum(1, -x), 2))" },
        { node(kExpressionQuotient, T(1, 'x', 2), squarePlusOne),
          "quot(sum(prod(sum(xx, 1), 2x), prod(-1, prod(xx, 2x))), pow(sum(xx, 1), 2))" },
        // N = -1: D' / D^2.
        { node(kExpressionQuotient, MExpression(-1), xPlusOne), "quot(1, pow(sum(x, 1), 2))" },
    };
    for (const Case& c : cases) {
        MExpression e = c.quotient;
        e.differentiate('x', 0);
        EXPECT_EQ(treeShape(e), c.shape) << treeShape(c.quotient);
    }
}

TEST(DerivativeQuotient, PowerDenominatorsGoThroughThePowerRule)
{
    // 1/x becomes x^(-1) first; code 101 then reaches no quotient rule.
    for (int code : { 0, 101 }) {
        MExpression e = ex("1/x");
        e.differentiate('x', code);
        EXPECT_TRUE(agreeAtPoints(e, ex("-1/x^2"))) << code;
    }
    MExpression e = ex("3/(2x^2)");
    e.differentiate('x', 0);
    EXPECT_TRUE(agreeAtPoints(e, ex("-3/x^3")));
}

// ---- power rule ------------------------------------------------------------------

TEST(DerivativePower, ConstantExponent)
{
    const MExpression base = ex("x^2+1");
    const MExpression p = pow2(base, MExpression(3));
    struct Case
    {
        int code;
        const char* expected;
    };
    // m = x^2 + 1, m' = 2x, o = 3, k = 2.
    const Case cases[] = {
        { 0, "3*(x^2+1)^2*2x" },
        { 301, "3*(x^2+1)^3*2x" },
        { 302, "3 * 2x*(x^2+1)" },
        { 303, "(x^2+1)^2*2x" },
        { 304, "2*(x^2+1)^2*2x" },
        { 305, "3*(x^2+1)^2" },
        { 306, "2x" },
        { 101, "3*(x^2+1)^2*2x" },
        // 601 reaches the base, whose terms take it as the true rule.
        { 601, "3*(x^2+1)^2*2x" },
    };
    for (const Case& c : cases) {
        MExpression e = p;
        e.differentiate('x', c.code);
        EXPECT_TRUE(agreeAtPoints(e, ex(c.expected))) << c.code;
    }
    for (int code : { 307, 399 }) {
        MExpression e = p;
        e.differentiate('x', code);
        EXPECT_TRUE(isIntegerIn(e, -10, 10)) << code;
    }
}

TEST(DerivativePower, PowerOfXHasNoChainFactor)
{
    MExpression e = pow2(var('x'), MExpression(3));
    e.differentiate('x', 0);
    ASSERT_EQ(e.kind(), kExpressionProduct);
    EXPECT_EQ(treeShape(e.child(0)), "3");
    ASSERT_EQ(e.child(1).kind(), kExpressionPower);
    EXPECT_EQ(treeShape(e.child(1).child(0)), "x");
    EXPECT_TRUE(agreeAtPoints(e, ex("3xx")));
}

// Needs the sum rules of the simplifier: k = 3 - 1 simplified once is 2.
TEST(DerivativePower, PowerOfXIsThreeXSquared)
{
    MExpression e = pow2(var('x'), MExpression(3));
    e.differentiate('x', 0);
    EXPECT_EQ(treeShape(e), "prod(3, pow(x, 2))");
}

// The lowered exponent is the node the simplifier makes of o - 1, whether
// the rule lowers an integer directly or not (a parsed exponent, one in
// radians, 1 becoming 0, the ends of the direct range and past them).
TEST(DerivativePower, LoweredExponentIsTheStandardFormOfOMinusOne)
{
    const auto record = [](const MExpression& e) {
        int options[MExpression::kOptionCount];
        e.getOptions(options);
        std::string out = treeShape(e) + " kind " + std::to_string(e.kind()) + " status " + std::to_string(e.status())
            + " layout " + std::to_string(e.layoutValid());
        for (int option : options)
            out += " " + std::to_string(option);
        if (e.kind() == kExpressionTerm)
            out += " term " + std::to_string(e.term().state());
        return out;
    };
    // (An exponent of 2 is left out: its k of 1 leaves no power to read.)
    const char* exponents[] = { "3", "1", "-1", "-7", "999999", "-999999", "1000000", "2.5", "1/2", "y" };
    for (const char* text : exponents) {
        for (bool inRadians : { false, true }) {
            MExpression o(text);
            if (inRadians)
                o.setOptionRecursive(kAngleRadians);
            MExpression expected;
            o.buildDifference(expected, MExpression(1));
            expected.simplifyNode(nullptr);
            // The derivative takes the angle unit of the whole expression.
            if (inRadians)
                expected.setOptionRecursive(kAngleRadians);
            MExpression e(kExpressionPower, ex("x+1"), o);
            if (inRadians)
                e.setOptionRecursive(kAngleRadians);
            e.differentiate('x', 303);
            // Code 303 keeps only (x + 1)^k times the chain factor 1.
            const MExpression* power = &e;
            while (power->kind() == kExpressionProduct)
                power = &power->child(0);
            ASSERT_EQ(power->kind(), kExpressionPower) << text << " " << treeShape(e);
            EXPECT_EQ(record(power->child(1)), record(expected)) << text << " radians " << inRadians;
        }
    }
}

TEST(DerivativePower, VariableExponent)
{
    const MExpression e2 = pow2(ex("e"), ex("x^2"));
    const MExpression two = pow2(MExpression(2), ex("x^2"));
    const MExpression xx = pow2(var('x'), var('x'));
    const MExpression sx = pow2(ex("x^2"), var('x'));
    struct Case
    {
        const MExpression* power;
        int code;
        const char* expected;
    };
    // o' = 2x for e and 2, 1 for the others; k = o - 1.
    const Case cases[] = {
        { &e2, 0, "e^(x^2)*2x" },
        { &e2, 301, "e^(x^2)" },
        { &e2, 302, "2x" },
        { &e2, 303, "e^(x^2 - 1)*2x" },
        { &e2, 304, "e^(x^2 - 1)*x^2" },
        { &e2, 305, "e^(x^2)*2x" },
        { &two, 0, "2^(x^2)*ln(2)*2x" },
        { &two, 301, "2^(x^2)*ln(2)" },
        { &two, 302, "2x" },
        { &two, 303, "2^((x^2 - 1)*ln(2))*2x" },
        { &two, 304, "2^((x^2 - 1)*ln(2))*x^2" },
        { &xx, 0, "x^x*(ln(x) + 1)" },
        { &xx, 305, "x^x*ln(x)" },
        { &xx, 306, "x^x*ln(x)" },
        { &sx, 0, "(x^2)^x*(ln(x^2) + x*2x / x^2)" },
    };
    for (const Case& c : cases) {
        MExpression e = *c.power;
        e.differentiate('x', c.code);
        EXPECT_TRUE(agreeAtPoints(e, ex(c.expected))) << treeShape(*c.power) << " code " << c.code;
    }
}

// ---- roots -----------------------------------------------------------------------

TEST(DerivativeRoot, RewrittenAsPowers)
{
    struct Case
    {
        const char* root;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        { "sqrt(x)", 0, "1 / (2*sqrt(x))" },
        { "sqrt(x^3)", 0, "1.5*sqrt(x)" },
        { "root(3, x^2+1)", 0, "2x / (3*root(3, (x^2+1)^2))" },
        // The power rule's codes apply: 305 drops the chain factor.
        { "sqrt(x^2+1)", 305, "1 / (2*sqrt(x^2+1))" },
        { "sqrt(x^2+1)", 101, "x / sqrt(x^2+1)" },
        // A constant root under a code outside 306 to 399 goes the same way.
        { "sqrt(2)", 101, "0" },
        { "sqrt(2)", 0, "0" },
    };
    for (const Case& c : cases) {
        const MExpression e = derivative(c.root, c.code);
        EXPECT_TRUE(agreeAtPoints(e, ex(c.expected))) << c.root << " code " << c.code;
    }
    for (int code : { 306, 399 }) {
        const MExpression e = derivative("sqrt(2)", code);
        EXPECT_TRUE(isIntegerIn(e, -10, 10)) << code;
        EXPECT_EQ(e.status(), kStatusSimplified);
    }
    EXPECT_EQ(derivative("sqrt(2)", 0).status(), kStatusSimplified);
}

// ---- logarithms ------------------------------------------------------------------

TEST(DerivativeLog, CodesByColumn)
{
    struct Case
    {
        const char* log;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        { "ln(x^2)", 0, "2x / x^2" },
        { "log(2, x^2)", 0, "2x / (x^2*ln(2))" },
        { "log(2, x)", 302, "x" },
        { "ln(x^2)", 301, "1 / (2x)" },
        { "log(2, x^2)", 301, "ln(2) / (2x)" },
        { "ln(x^2)", 303, "1 / x^2" },
        { "log(2, x^2)", 303, "ln(2) / x^2" },
        { "log(2, x^2)", 304, "2x" },
        // Variable base, constant argument; both variable.
        { "log(x, 5)", 0, "-ln(5) / (x*ln(x)^2)" },
        { "log(x, x^2)", 0, "(2x*ln(x) / x^2 - ln(x^2) / x) / ln(x)^2" },
    };
    for (const Case& c : cases) {
        const MExpression e = derivative(c.log, c.code);
        EXPECT_TRUE(agreeAtPoints(e, ex(c.expected))) << c.log << " code " << c.code;
    }
    // Every other non-zero code, and the wrong codes of the other columns,
    // give an integer from 1 to 10.
    const std::vector<std::pair<const char*, int>> random = {
        { "log(2, x)", 5 }, { "log(2, x)", 101 }, { "log(2, x)", 305 }, { "log(2, x)", 601 },
        { "log(x, 5)", 301 }, { "log(x, x^2)", 302 },
    };
    for (const auto& r : random)
        EXPECT_TRUE(isIntegerIn(derivative(r.first, r.second), 1, 10)) << r.first << " code " << r.second;
}

// ---- trigonometric functions -------------------------------------------------------

TEST(DerivativeTrig, SineCodes)
{
    struct Case
    {
        int code;
        const char* shape;
    };
    const Case cases[] = {
        { 0, "prod(kind21(x), 1)" },
        { 301, "prod(kind23(x), 1)" },
        { 302, "prod(kind22(x), 1)" },
        { 303, "prod(prod(-1, kind21(x)), 1)" },
        { 304, "prod(-1, kind21(x))" },
        { 305, "prod(kind25(x), 1)" },
        { 101, "prod(kind21(x), 1)" },
        { 601, "prod(kind21(x), 1)" },
    };
    for (const Case& c : cases) {
        MExpression e = ex("sin(x)");
        e.differentiate('x', c.code);
        EXPECT_EQ(treeShape(e), c.shape) << c.code;
    }
    MExpression r = ex("sin(x)");
    r.differentiate('x', 350);
    EXPECT_TRUE(isIntegerIn(r, -10, 10));
}

TEST(DerivativeTrig, EveryFunctionAndCode)
{
    // u = x^2 + 1, u' = 2x; F the function itself.
    struct Case
    {
        const char* function;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        { "sin(x^2+1)", 0, "cos(x^2+1)*2x" },
        { "cos(x^2+1)", 0, "-sin(x^2+1)*2x" },
        { "cos(x^2+1)", 301, "-csc(x^2+1)*2x" },
        { "cos(x^2+1)", 302, "-cot(x^2+1)*2x" },
        { "cos(x^2+1)", 303, "sin(x^2+1)*2x" },
        { "cos(x^2+1)", 304, "sin(x^2+1)" },
        { "cos(x^2+1)", 305, "-sec(x^2+1)*2x" },
        { "tan(x^2+1)", 0, "sec(x^2+1)^2*2x" },
        { "tan(x^2+1)", 301, "cos(x^2+1)^2*2x" },
        { "tan(x^2+1)", 302, "sin(x^2+1)^2*2x" },
        { "tan(x^2+1)", 303, "-sec(x^2+1)^2*2x" },
        { "tan(x^2+1)", 304, "-sec(x^2+1)^2" },
        { "tan(x^2+1)", 305, "tan(x^2+1)^2*2x" },
        { "cot(x^2+1)", 0, "-csc(x^2+1)^2*2x" },
        { "cot(x^2+1)", 301, "-sin(x^2+1)^2*2x" },
        { "cot(x^2+1)", 302, "-cos(x^2+1)^2*2x" },
        { "cot(x^2+1)", 303, "csc(x^2+1)^2*2x" },
        { "cot(x^2+1)", 304, "csc(x^2+1)^2" },
        { "cot(x^2+1)", 305, "-cot(x^2+1)^2*2x" },
        { "sec(x^2+1)", 0, "sec(x^2+1)*tan(x^2+1)*2x" },
        { "sec(x^2+1)", 301, "sec(x^2+1)*cot(x^2+1)*2x" },
        { "sec(x^2+1)", 302, "sec(x^2+1)*sec(x^2+1)*2x" },
        { "sec(x^2+1)", 303, "-sec(x^2+1)*tan(x^2+1)*2x" },
        { "sec(x^2+1)", 304, "-sec(x^2+1)*tan(x^2+1)" },
        { "sec(x^2+1)", 305, "sec(x^2+1)*sin(x^2+1)*2x" },
        { "csc(x^2+1)", 0, "-csc(x^2+1)*cot(x^2+1)*2x" },
        { "csc(x^2+1)", 301, "-csc(x^2+1)*tan(x^2+1)*2x" },
        { "csc(x^2+1)", 302, "-csc(x^2+1)*csc(x^2+1)*2x" },
        { "csc(x^2+1)", 303, "csc(x^2+1)*cot(x^2+1)*2x" },
        { "csc(x^2+1)", 304, "csc(x^2+1)*cot(x^2+1)" },
        { "csc(x^2+1)", 305, "-csc(x^2+1)*cos(x^2+1)*2x" },
        // Inverse functions, u = x/4.
        { "asin(x/4)", 0, "1/sqrt(1 - x^2/16) / 4" },
        { "asin(x/4)", 301, "cos(x/4) / 4" },
        { "asin(x/4)", 302, "1/(1 - x^2/16) / 4" },
        { "asin(x/4)", 303, "1/sqrt(1 - x/4) / 4" },
        { "asin(x/4)", 304, "1/sqrt(x^2/16) / 4" },
        { "acos(x/4)", 0, "-1/sqrt(1 - x^2/16) / 4" },
        { "acos(x/4)", 301, "-sin(x/4) / 4" },
        { "acos(x/4)", 302, "-1/(1 - x^2/16) / 4" },
        { "acos(x/4)", 303, "-1/sqrt(1 - x/4) / 4" },
        { "acos(x/4)", 304, "-1/sqrt(x^2/16) / 4" },
        { "atan(x/4)", 0, "1/(x^2/16 + 1) / 4" },
        { "atan(x/4)", 301, "sec(x/4)^2 / 4" },
        { "atan(x/4)", 302, "1/sqrt(x^2/16 + 1) / 4" },
        { "atan(x/4)", 303, "1/(x/4 + 1) / 4" },
        { "atan(x/4)", 304, "1/(x^2/16) / 4" },
        { "acot(x/4)", 0, "-1/(x^2/16 + 1) / 4" },
        { "acot(x/4)", 301, "-sin(x/4)^2 / 4" },
        { "acot(x/4)", 302, "-1/sqrt(x^2/16 + 1) / 4" },
        { "acot(x/4)", 303, "-1/(x/4 + 1) / 4" },
        { "acot(x/4)", 304, "-1/(x^2/16) / 4" },
        // u = 4x for the secant pair, so that |u| > 1.
        { "asec(4x)", 0, "4 / (abs(4x)*sqrt(16x^2 - 1))" },
        { "asec(4x)", 301, "asec(4x)*cot(4x)*4" },
        { "asec(4x)", 302, "4 / (abs(4x)*(16x^2 - 1))" },
        { "asec(4x)", 303, "4 / (abs(4x)*sqrt(4x - 1))" },
        { "asec(4x)", 304, "4 / (abs(4x)*sqrt(16x^2))" },
        { "acsc(4x)", 0, "-4 / (abs(4x)*sqrt(16x^2 - 1))" },
        { "acsc(4x)", 301, "-acsc(4x)*tan(4x)*4" },
        { "acsc(4x)", 302, "-4 / (abs(4x)*(16x^2 - 1))" },
        { "acsc(4x)", 303, "-4 / (abs(4x)*sqrt(4x - 1))" },
        { "acsc(4x)", 304, "-4 / (abs(4x)*sqrt(16x^2))" },
    };
    for (const Case& c : cases) {
        const MExpression e = derivative(c.function, c.code);
        EXPECT_TRUE(agreeAtPoints(e, radians(ex(c.expected)))) << c.function << " code " << c.code;
    }
    for (const char* f : { "sin(x^2)", "sec(x^2)", "asin(x/4)", "acsc(4x)" }) {
        for (int code : { 306, 399 })
            EXPECT_TRUE(isIntegerIn(derivative(f, code), -10, 10)) << f << " code " << code;
    }
    // 305 is random for the inverse functions only.
    EXPECT_TRUE(isIntegerIn(derivative("atan(x^2)", 305), -10, 10));
    EXPECT_FALSE(derivative("tan(x^2)", 305).kind() == kExpressionTerm);
}

// ---- true derivatives and the wrong codes together -------------------------------------

TEST(DerivativeCatalogue, EachWrongCodeOfEachRuleDiffers)
{
    struct Case
    {
        const char* expression;
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        { "x^2*sin(x^2 + 1)", { 201, 202, 203, 204, 205, 206, 207, 250, 299, 301, 302, 303, 304, 305, 306, 307, 350, 399 } },
        { "x^2 / (x + 3)", { 101, 102, 103, 104, 105, 150, 199, 307, 350, 399, 606, 699 } },
        { "(x^2 + 1) / 5", { 101, 102, 103, 104, 105, 301, 302, 303, 304, 307 } },
        { "2 / (x^2 + 1)", { 101, 102, 103, 104, 105, 301, 302, 303, 304, 307 } },
        { "(x^2 + 1)^3", { 301, 302, 303, 304, 305, 306, 307, 350, 399 } },
        { "sqrt(x^2 + 1)", { 301, 302, 303, 304, 305, 306, 307 } },
        { "log(3, x^2 + 1)", { 301, 302, 303, 304, 305, 5, 101, 150, 201, 250, 350, 601, 650 } },
        // A variable base: every non-zero code draws from 1 to 10.
        { "log(x, 3)", { 101, 201, 301, 302, 303, 304, 601 } },
        { "ln(x^2 + 1)", { 301, 302, 303, 304 } },
        { "sin(x^2)", { 301, 302, 303, 304, 305, 306, 350, 399 } },
        { "cos(x^2)", { 301, 302, 303, 304, 305, 306 } },
        { "tan(x^2)", { 301, 302, 303, 304, 305, 306 } },
        { "cot(x^2)", { 301, 302, 303, 304, 305, 306 } },
        { "sec(x^2)", { 301, 302, 303, 304, 305, 306 } },
        { "csc(x^2)", { 301, 302, 303, 304, 305, 306 } },
        { "asin(x^2/16)", { 301, 302, 303, 304, 305 } },
        { "acos(x^2/16)", { 301, 302, 303, 304, 305 } },
        { "atan(x^2)", { 301, 302, 303, 304, 305, 306, 399 } },
        { "acot(x^2)", { 301, 302, 303, 304, 305 } },
        { "asec(x^2 + 2)", { 301, 302, 303, 304, 305 } },
        { "acsc(x^2 + 2)", { 301, 302, 303, 304, 305 } },
        { "x^x", { 301, 302, 303, 304, 305, 306, 307 } },
        { "e^(x^2)", { 301, 302, 303, 304 } },
        { "2^(x^2)", { 301, 302, 303, 304 } },
    };
    for (const Case& c : cases) {
        const MExpression truth = derivative(c.expression, 0);
        for (int code : c.codes)
            EXPECT_TRUE(differAtSomePoint(derivative(c.expression, code), truth)) << c.expression << " code " << code;
    }
}

TEST(DerivativeCatalogue, CodesWithoutAWrongFormGiveTheTrueDerivative)
{
    // Where a rule has no wrong form for a code (it passes the code on, or
    // its parts ignore it), the result is the true derivative. A power of a
    // constant base has none for 305 and 306 either: both write P o' (times
    // ln m), which is then the true rule.
    struct Case
    {
        const char* expression;
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        { "x^2*sin(x^2 + 1)", { 101, 104, 150, 601, 605, 700, -5 } },
        { "x^2 / (x + 3)", { 201, 206, 301, 305, 601, 605, 700 } },
        { "(x^2 + 1)^3", { 101, 199, 201, 299, 601, 650 } },
        { "sqrt(x^2 + 1)", { 101, 201, 601 } },
        { "sin(x^2)", { 101, 201, 601, 700 } },
        { "atan(x^2)", { 104, 206, 650 } },
        { "e^(x^2)", { 305, 306, 101, 601 } },
        { "2^(x^2)", { 305, 306, 201 } },
        { "x^3 + 2x", { 101, 201, 601 } },
    };
    for (const Case& c : cases) {
        const MExpression truth = derivative(c.expression, 0);
        for (int code : c.codes)
            EXPECT_TRUE(agreeAtPoints(derivative(c.expression, code), truth)) << c.expression << " code " << code;
    }
}

TEST(DerivativeCatalogue, ConstantsWhoseRadicandLeavesTheIntegerRange)
{
    // c = 2^(-33/2): the rules test it against 0, 1, -1 and e by value
    // without simplifying it.
    struct Case
    {
        const char* expression;
        const char* derivative;
    };
    const Case cases[] = {
        { "(2^(-33/2))/(x + 1)", "-(2^(-33/2))/(x + 1)^2" },
        { "sin(x)*2^(-33/2)", "cos(x)*2^(-33/2)" },
        { "log(2^(-33/2), x)", "1/(x*ln(2^(-33/2)))" },
        { "(2^(-33/2))^x", "(2^(-33/2))^x*ln(2^(-33/2))" },
        { "(81)^(-3/2)", "0" },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(agreeAtPoints(derivative(c.expression, 0), radians(ex(c.derivative)))) << c.expression;
}

// The power rule lowers the exponent c = 2^(-33/2), whose radicand leaves
// the integer range, to c - 1 and simplifies it.
TEST(DerivativeCatalogue, PowerWithAnExponentWhoseRadicandLeavesTheIntegerRange)
{
    EXPECT_TRUE(agreeAtPoints(derivative("x^(2^(-33/2))", 0), ex("2^(-33/2)*x^(2^(-33/2) - 1)")));
}

TEST(DerivativeCatalogue, TrueDerivatives)
{
    struct Case
    {
        const char* expression;
        const char* derivative;
    };
    const Case cases[] = {
        { "x^3 + 2x^2 - 5x", "3x^2 + 4x - 5" },
        { "(x^2 + 1)*sin(x)", "2x*sin(x) + (x^2 + 1)*cos(x)" },
        { "x^2 / (x + 3)", "(x^2 + 6x) / (x + 3)^2" },
        { "sqrt(x^2 + 1)", "x / sqrt(x^2 + 1)" },
        { "ln(x^2 + 1)", "2x / (x^2 + 1)" },
        { "log(3, x^2 + 1)", "2x / ((x^2 + 1)*ln(3))" },
        { "sin(cos(x))", "-cos(cos(x))*sin(x)" },
        { "e^(sin(x))", "e^(sin(x))*cos(x)" },
        { "asin(x/4)", "1 / sqrt(16 - x^2)" },
        { "atan(x^2)", "2x / (x^4 + 1)" },
        { "x^2*e", "2x*e" },
        { "pi*x + e^2", "pi" },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(agreeAtPoints(derivative(c.expression, 0), radians(ex(c.derivative)))) << c.expression;
    // Other letters are constants.
    MExpression y = nary(kExpressionSum, { T(1, 'y', 2), node(kExpressionProduct, var('x'), var('y')) });
    y.differentiate('x', 0);
    EXPECT_EQ(treeShape(y), "y");
}
