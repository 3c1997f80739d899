// Equivalence of expressions and the variable queries beside it.

#include "treetesting.h"

#include "math/msolutionset.h"

#include <gtest/gtest.h>

namespace mexpression_equivalence_test {

namespace {

// Clearing a default node gives the invalid state. The tests below need such a node to be
// equivalent to nothing, itself included.
MExpression invalidNode()
{
    MExpression e;
    e.clear();
    return e;
}

// The tests pass -1, 0 and 1 for side. Variable, point and body stay the same, so two of these
// limits can differ in nothing but their side.
MExpression limit(int side)
{
    MExpression e;
    // 1/x has no value at 0, so the limit is not carried out by substitution.
    return buildLimit(e, ex("x"), MExpression(0), ex("1/x"), side);
}

// Builds the node for choosing k out of n. Nothing is computed here, so n may stay a variable.
MExpression combinations(const MExpression& n, const MExpression& k)
{
    return node(kExpressionCombinations, n, k);
}

// The term c x^p y^q.
MExpression term(int c, int p, int q)
{
    MTerm t{ MNumber(c) };
    // A variable with exponent 0 is left out altogether, so term(1, 2, 0) holds x^2 and no y^0
    // that would change the variable list.
    if (p > 0)
        t.variables().append(MVariable(quint8('x'), p));
    if (q > 0)
        t.variables().append(MVariable(quint8('y'), q));
    // The variables were appended straight to the list, so the term is marked as not simplified
    // before simplify runs on it.
    t.setSimplified(false);
    t.simplify(kSimplifySmallest);
    return MExpression(t);
}

// The term (p/q) x^e, or the constant p/q for e = 0.
MExpression fractionTerm(int p, int q, int e = 1)
{
    // Unlike term(), this helper does not call simplify, so the cases receive the raw fraction
    // coefficient. The simplified form is covered separately by simplifiedHalfX.
    MTerm t{ MNumber(p, q, 0, 0) };
    if (e > 0)
        t.variables().append(MVariable(quint8('x'), e));
    return MExpression(t);
}

MExpression quotient(const MExpression& n, const MExpression& d)
{
    return node(kExpressionQuotient, n, d);
}

} // namespace

TEST(EquivalenceTest, Table)
{
    struct Case {
        MExpression a;
        MExpression b;
        bool equivalent;
    };
    // The constant powers can be checked by hand: 4^(1/2) and 2^1 are both 2, 2^3 and 8^1 are both
    // 8, but 2^3 is 8 and 3^2 is 9. The powers 0^-1 and 0^-2 both divide by zero, so there is no
    // value to compare.
    const Case cases[] = {
        { ex("x+2"), ex("2+x"), true },
        { ex("x-2"), ex("2-x"), false },
        { ex("x*y*2"), ex("2*y*x"), true },
        { ex("x/y"), ex("y/x"), false },
        { ex("3x"), ex("3x"), true },
        { ex("sin(x)"), ex("sin(y)"), false },
        { ex("sin(x)"), ex("cos(x)"), false },
        // Constant powers are compared by value, whatever their shape.
        { node(kExpressionPower, MExpression(4), node(kExpressionQuotient, MExpression(1), MExpression(2))),
          node(kExpressionPower, MExpression(2), MExpression(1)), true },
        { node(kExpressionPower, MExpression(2), MExpression(3)),
          node(kExpressionPower, MExpression(8), MExpression(1)), true },
        { node(kExpressionPower, MExpression(2), MExpression(3)),
          node(kExpressionPower, MExpression(3), MExpression(2)), false },
        // A value that cannot be computed makes them differ, even from itself.
        { node(kExpressionPower, MExpression(0), MExpression(-1)),
          node(kExpressionPower, MExpression(0), MExpression(-2)), false },
        { combinations(ex("n"), MExpression(2)), combinations(ex("m"), MExpression(2)), false },
        { combinations(ex("n"), MExpression(2)), combinations(ex("n"), MExpression(2)), true },
    };
    for (const Case& c : cases) {
        // Each pair is compared in both directions, since the relation must not depend on which
        // side makes the call.
        EXPECT_EQ(c.a.isEquivalentTo(c.b), c.equivalent) << treeShape(c.a) << " vs " << treeShape(c.b);
        EXPECT_EQ(c.b.isEquivalentTo(c.a), c.equivalent) << treeShape(c.b) << " vs " << treeShape(c.a);
        // The negated query must be the exact opposite, also for the pairs whose value cannot be
        // computed.
        EXPECT_EQ(c.a.isNotEquivalentTo(c.b), !c.equivalent);
    }
}

// A term with a fraction coefficient prints as the quotient it stands for
// ("1 / 2", "x / 2"), so the two must be one choice, not two; so must the
// parts they make, in either order and whether simplified or not.
TEST(EquivalenceTest, FractionCoefficientsAndTheirQuotients)
{
    struct Case {
        MExpression a;
        MExpression b;
        bool equivalent;
    };
    // Simplified before the table is built, because the table stores a copy and would not see a
    // later change.
    MExpression simplifiedHalfX = fractionTerm(1, 2);
    simplifiedHalfX.simplifyNode(nullptr);
    // The true pairs agree as values: x/2 + 1 is (x + 2)/2, and (x/2)^2 is x^2/4. The false ones
    // do not: at x = 2 the term 1/2 x is 1, while 1/(2x) is 1/4 and x/3 is 2/3.
    const Case cases[] = {
        { fractionTerm(1, 2, 0), quotient(MExpression(1), MExpression(2)), true },
        { fractionTerm(1, 2), quotient(ex("x"), MExpression(2)), true },
        { fractionTerm(1, 2), ex("x/2"), true },
        { simplifiedHalfX, ex("x/2"), true },
        { fractionTerm(-3, 4, 2), ex("-3x^2/4"), true },
        { fractionTerm(3, 4, 2), ex("(3/4)x^2"), true },
        { node(kExpressionSum, fractionTerm(1, 2), MExpression(1)), ex("x/2 + 1"), true },
        { node(kExpressionSum, fractionTerm(1, 2), MExpression(1)), ex("(x + 2)/2"), true },
        { node(kExpressionProduct, fractionTerm(1, 2, 0), ex("sin(x)")), ex("sin(x)/2"), true },
        { node(kExpressionProduct, fractionTerm(1, 2), ex("sin(x)")), ex("(x*sin(x))/2"), true },
        { node(kExpressionPower, fractionTerm(1, 2), MExpression(2)), ex("x^2/4"), true },
        // Still told apart: other values, and the term 1/2 x from 1/(2x).
        { fractionTerm(1, 2), ex("x/3"), false },
        { fractionTerm(1, 2), ex("1/(2x)"), false },
        { fractionTerm(1, 2, 0), quotient(MExpression(1), MExpression(3)), false },
        { node(kExpressionSum, fractionTerm(1, 2), MExpression(1)), ex("x/2 - 1"), false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isEquivalentTo(c.b), c.equivalent) << treeShape(c.a) << " vs " << treeShape(c.b);
        EXPECT_EQ(c.b.isEquivalentTo(c.a), c.equivalent) << treeShape(c.b) << " vs " << treeShape(c.a);
    }
    // The comparison works on copies.
    const MExpression half = fractionTerm(1, 2);
    ASSERT_TRUE(half.isEquivalentTo(ex("x/2")));
    // Had the comparison turned the term into a quotient in place, its kind would no longer be
    // kExpressionTerm.
    EXPECT_EQ(half.kind(), kExpressionTerm);

    // A set of values keeps one of the two.
    MSolutionSet values;
    // Both calls add one half, first as a term and then as a quotient. The second must be
    // recognised as a duplicate, which keeps the count at 1.
    values.addSolution(fractionTerm(1, 2, 0), 1);
    values.addSolution(quotient(MExpression(1), MExpression(2)), 1);
    EXPECT_EQ(values.count(), 1);
}

TEST(EquivalenceTest, InvalidNodesAreNeverEquivalent)
{
    const MExpression a = invalidNode();
    const MExpression b = invalidNode();
    EXPECT_FALSE(a.isEquivalentTo(b));
    // The same object stands on both sides, so a shortcut that answers true for equal addresses
    // would break this rule.
    EXPECT_FALSE(a.isEquivalentTo(a));
    EXPECT_FALSE(a.isEquivalentTo(MExpression(0)));
    EXPECT_FALSE(MExpression(0).isEquivalentTo(a));
    // Parents of invalid parts alike.
    const MExpression sa = node(kExpressionSum, ex("x"), a);
    // The x parts match, so only the invalid child can make the two sums differ. One invalid part
    // is enough to spoil its parent.
    const MExpression sb = node(kExpressionSum, ex("x"), b);
    EXPECT_FALSE(sa.isEquivalentTo(sb));
}

TEST(EquivalenceTest, SidesAreNotChanged)
{
    const MExpression a = ex("x + y");
    const MExpression b = ex("y + x");
    // The copy is taken before the comparison, as the reference for the state of a.
    const MExpression a0(a);
    ASSERT_TRUE(a.isEquivalentTo(b));
    // Equivalence could not reveal a reordering of a, because x + y and y + x are equivalent. The
    // structural check and the status together show that neither the tree nor its simplification
    // state was touched.
    EXPECT_TRUE(a.isStructurallyEqual(a0));
    EXPECT_EQ(a.status(), kStatusChanged);
}

TEST(EquivalenceTest, LimitsCompareTheirSide)
{
    // Equal sides match, and the three possible pairs of different sides are each told apart. The
    // two-sided 0 does not stand in for either one-sided limit.
    EXPECT_TRUE(limit(-1).isEquivalentTo(limit(-1)));
    EXPECT_TRUE(limit(0).isEquivalentTo(limit(0)));
    EXPECT_FALSE(limit(-1).isEquivalentTo(limit(1)));
    EXPECT_FALSE(limit(-1).isEquivalentTo(limit(0)));
    EXPECT_FALSE(limit(1).isEquivalentTo(limit(0)));
}

TEST(EquivalenceTest, LagrangeDerivativesWithAndWithoutArgument)
{
    // The children are the order, the function and an optional argument. This one has no argument,
    // the next three spell it out.
    MExpression two = nary(kExpressionLagrange, { MExpression(1), ex("f") });
    MExpression three = nary(kExpressionLagrange, { MExpression(1), ex("f"), ex("x") });
    MExpression other = nary(kExpressionLagrange, { MExpression(2), ex("f"), ex("x") });
    MExpression argument = nary(kExpressionLagrange, { MExpression(1), ex("f"), ex("y") });
    // A missing argument counts as x, whichever side lacks it. The two refusals below come from
    // another order (1 against 2) and another argument (x against y).
    EXPECT_TRUE(two.isEquivalentTo(three));
    EXPECT_TRUE(three.isEquivalentTo(two));
    EXPECT_FALSE(three.isEquivalentTo(other));
    EXPECT_FALSE(three.isEquivalentTo(argument));
}

TEST(EquivalenceTest, StandardFormsOfSumsAndProducts)
{
    EXPECT_TRUE(ex("x+0").isEquivalentTo(ex("x")));
    // Choosing 2 out of n equals choosing the n - 2 that are left behind. For n = 5 both give 10.
    EXPECT_TRUE(combinations(ex("n"), MExpression(2)).isEquivalentTo(combinations(ex("n"), ex("n-2"))));
    EXPECT_TRUE(ex("2(x+1)").isEquivalentTo(ex("2x+2")));
}

TEST(EquivalenceTest, ContainsEquivalent)
{
    // The part x + 1 sits inside the sine, so finding it as 1 + x needs a search below the top
    // level that also ignores the order of the parts.
    const MExpression e = ex("3 + sin(x + 1)");
    EXPECT_TRUE(e.containsEquivalent(ex("1 + x")));
    EXPECT_TRUE(e.containsEquivalent(ex("3")));
    EXPECT_FALSE(e.containsEquivalent(ex("x + 2")));
    // Terms: the part's variables divide the term, coefficients ignored.
    EXPECT_TRUE(term(5, 2, 1).containsEquivalent(term(2, 1, 1)));
    // Here 5xy is asked for x^2. It has x only to the first power, so x^2 does not divide it,
    // whereas xy does divide x^2 y above.
    EXPECT_FALSE(term(5, 1, 1).containsEquivalent(term(1, 2, 0)));
}

TEST(EquivalenceTest, VariableQueries)
{
    const MExpression e = ex("2*pi*x*y + e");
    // With both flags set only x and y count. With both cleared pi and e count as well, which
    // makes 4.
    EXPECT_EQ(e.countVariables(true, true), 2);
    EXPECT_EQ(e.countVariables(false, false), 4);
    // The argument decides whether e is left out. The list without the exclusion has 3 letters, x,
    // y and e, so pi is not listed even then.
    const CString withE = e.listVariableLetters(false);
    const CString withoutE = e.listVariableLetters(true);
    EXPECT_EQ(withE.getLength(), 3);
    EXPECT_EQ(withoutE.getLength(), 2);
    // The letters are looked up one by one, so the test does not depend on their order in the
    // list.
    EXPECT_NE(std::string(withoutE.constData()).find('x'), std::string::npos);
    EXPECT_NE(std::string(withoutE.constData()).find('y'), std::string::npos);
    EXPECT_EQ(std::string(withoutE.constData()).find('e'), std::string::npos);
    EXPECT_NE(std::string(withE.constData()).find('e'), std::string::npos);
    // A constant has no letters, and the result is an empty string, not a failure.
    EXPECT_EQ(MExpression(5).listVariableLetters(true).getLength(), 0);
}

}  // namespace mexpression_equivalence_test
