// The simplifier driver and its modes, the per-node entries with their depth
// budget, and the guard against very deep input.

#include "treetesting.h"

#include "math/mexpression_simplifyguard.h"
#include "math/mexpressionpayloads.h"
#include "math/msimplifyoptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mexpression_simplify_test {

namespace {

// Whether every node of the tree has the angle unit.
bool allHaveAngleUnit(const MExpression& e, int unit)
{
    if (e.angleUnit() != unit)
        return false;
    // The recursion stops at the first node with another unit, so a single new node built without
    // the unit fails the whole tree.
    return e.allChildren([unit](const MExpression& c) { return allHaveAngleUnit(c, unit); });
}

bool allHaveStatus(const MExpression& e, int status)
{
    // Terms are exempt: only the other kinds must carry the status, while the walk still goes down
    // through all of them.
    if (e.kind() != kExpressionTerm && e.status() != status)
        return false;
    return e.allChildren([status](const MExpression& c) { return allHaveStatus(c, status); });
}

// A chain of depth levels: each level a node of the kind over the level
// below and, for two-child kinds, the integer 1. Built iteratively.
MExpression deepTree(int kind, int depth)
{
    // The innermost level is the term x and already counts as one, so the loop starts at 1: depth
    // 3 with the sine kind gives sin(sin(x)), and with the sum kind x + 1 + 1 as two nested sums.
    auto* e = new MExpression(MTerm('x', 1));
    for (int k = 1; k < depth; ++k) {
        // The new parent takes over the node built so far, so after each round e is the one
        // pointer through which the whole chain is reached. The sine has one child and gets a null
        // second one.
        auto* parent = new MExpression(kind, e, kind == kExpressionSin ? nullptr : new MExpression(1));
        e = parent;
    }
    // The root's content is moved out before its heap node is deleted. Deleting e first would take
    // the chain with it.
    MExpression result(std::move(*e));
    delete e;
    return result;
}

} // namespace

// ---- the driver ------------------------------------------------------------------

TEST(SimplifyDriverTest, SmallestFormPrefersTheStandardFormOnTies)
{
    // x + 1 has the same size in every form: the 600 form (status 851) is kept.
    MExpression e = ex("x+1");
    e.simplify(604);
    EXPECT_EQ(treeShape(e), "sum(x, 1)");
    // The status shows which form won: the alternative rules of 601 would have left
    // kStatusAlternative here, although the shape is the same.
    EXPECT_EQ(e.status(), kStatusSimplified);
}

TEST(SimplifyDriverTest, SmallestFormTakesAStrictlySmallerForm)
{
    // Whichever form multiplies the factors out first, the smallest is 6x.
    MExpression e = nary(kExpressionProduct, { MExpression(2), MExpression(3), ex("x") });
    // The copy is taken before either call, so both modes start from the same unmultiplied product
    // and their sizes can be compared.
    MExpression reference(e);
    reference.simplify(601);
    e.simplify(604);
    EXPECT_EQ(treeShape(e), "6x");
    EXPECT_LE(e.measureSize(), reference.measureSize());
}

TEST(SimplifyDriverTest, SmallestFormResetsTheRecordBeforeEachForm)
{
    MSimplifyOptions record;
    // Mode 604 runs several forms with one caller's record. Were the budget spent by one form
    // carried into the next, later forms would start with less than 50 levels and the final value
    // would differ.
    record.depthBudget = 50;
    MExpression e = ex("(x+1)(x+2)");
    e.simplify(604, &record);
    EXPECT_TRUE(e.isValid());
    EXPECT_EQ(record.depthBudget, 50);
}

TEST(SimplifyDriverTest, RadiansSurviveEveryMode)
{
    for (const int mode : { 600, 601, 603, 604, 605, 606, 610 }) {
        // The input is chosen so that nodes are merged and replaced: 2*3*x collapses into one term
        // and the quotient has equal parts. Nodes created on the way must take over the unit as
        // well, not just those that survive.
        MExpression e = ex("sin(x) + 2*3*x + (x+1)/(x+1)");
        e.setOptionRecursive(kAngleRadians);
        e.simplify(mode);
        EXPECT_TRUE(allHaveAngleUnit(e, kAngleRadians)) << mode;
    }
}

TEST(SimplifyDriverTest, ModesPresetTheCallersRecord)
{
    // Each case pairs a mode with the settings the record must show after the call, since the
    // driver writes its presets into the caller's own record.
    struct Case {
        int mode;
        std::function<bool(const MSimplifyOptions&)> check;
    };
    const Case cases[] = {
        { 607, [](const MSimplifyOptions& r) {
             return r.rationalExponentsAsRoots == 0 && r.distributePowerOverProduct == 1
                 && r.distributePowerOverTerm == 1 && r.extraRules == 1 && r.exponentMode == 600
                 && r.rationalizeDenominators == 1;
         } },
        { 671, [](const MSimplifyOptions& r) {
             // 671 and 672 agree in the three cleared flags and differ in expandPowersOfSums,
             // which is 1 here and 0 for 672.
             return r.rationalizeDenominators == 0 && r.absoluteValueForEvenRoots == 0 && r.factoringFlag == 0
                 && r.expandPowersOfSums == 1;
         } },
        { 672, [](const MSimplifyOptions& r) {
             return r.rationalizeDenominators == 0 && r.absoluteValueForEvenRoots == 0 && r.factoringFlag == 0
                 && r.expandPowersOfSums == 0;
         } },
    };
    for (const Case& c : cases) {
        MSimplifyOptions record;
        // The flag is cleared first because a fresh record already has it at 1; otherwise the
        // check for 607 would pass even if the mode never set it.
        if (c.mode == 607)
            record.rationalizeDenominators = 0;
        MExpression e = ex("x^2 * x");
        e.simplify(c.mode, &record);
        EXPECT_TRUE(c.check(record)) << c.mode;
        // The depth budget is not part of the presets: it must read -1 again once the call
        // returns.
        EXPECT_EQ(record.depthBudget, -1) << c.mode;
    }
    // These modes clear the same two flags as 671 and 672 but leave factoringFlag at 1, which is
    // what tells the two groups apart.
    for (const int mode : { 641, 642, 643, 644, 646, 647 }) {
        MSimplifyOptions record;
        MExpression e = ex("x^2 * x");
        e.simplify(mode, &record);
        EXPECT_EQ(record.rationalizeDenominators, 0) << mode;
        EXPECT_EQ(record.absoluteValueForEvenRoots, 0) << mode;
        EXPECT_EQ(record.factoringFlag, 1) << mode;
    }
    // 640 and 645 are not exponent-form codes and leave the record alone.
    for (const int mode : { 640, 645, 600, 601 }) {
        MSimplifyOptions record;
        MExpression e = ex("x^2 * x");
        e.simplify(mode, &record);
        EXPECT_EQ(record.rationalizeDenominators, 1) << mode;
        EXPECT_EQ(record.absoluteValueForEvenRoots, 1) << mode;
    }
}

TEST(SimplifyDriverTest, ExponentFormLeavesEveryNodeChanged)
{
    for (const int mode : { 641, 642, 643, 644, 646, 647 }) {
        MExpression e = ex("(x+1)*sin(x)");
        e.simplify(mode);
        // With status 850 on the nodes, a later standard pass works through them again. A node
        // left as simplified would be skipped by simplifyNode.
        EXPECT_TRUE(allHaveStatus(e, kStatusChanged)) << mode;
    }
}

TEST(SimplifyDriverTest, StandardAndAlternativeStatus)
{
    MExpression standard = ex("x + y");
    standard.simplify(600);
    EXPECT_EQ(standard.status(), kStatusSimplified);
    MExpression alternative = ex("x + y");
    alternative.simplify(601);
    EXPECT_EQ(alternative.status(), kStatusAlternative);
}

TEST(SimplifyDriverTest, NumeratorModeIgnoresOtherNodes)
{
    // The factors are built by hand, so the product is still unmultiplied. It has no numerator, so
    // 632 must leave even 2 times 3 as it is.
    MExpression product = nary(kExpressionProduct, { MExpression(2), MExpression(3) });
    product.simplify(632);
    EXPECT_EQ(treeShape(product), "prod(2, 3)");

    // Here the same product is the numerator and becomes 6, while the quotient itself stays.
    MExpression quotient = node(kExpressionQuotient, nary(kExpressionProduct, { MExpression(2), MExpression(3) }),
                                ex("x"));
    quotient.simplify(632);
    EXPECT_EQ(treeShape(quotient), "quot(6, x)");
}

TEST(SimplifyDriverTest, TidyModes)
{
    // 606: term factors multiplied into the first and moved to the front.
    MExpression e = nary(kExpressionProduct, { ex("x+1"), MExpression(3), MExpression(2) });
    // 3 and 2 become 6, which moves ahead of the sum. The sum is not multiplied out: the result is
    // still a product, not 6x + 6.
    e.simplify(606);
    EXPECT_EQ(treeShape(e), "prod(6, sum(x, 1))");

    // 605: the terms are normalised, nested sums merged.
    MExpression f = nary(kExpressionSum, { ex("x"), nary(kExpressionSum, { ex("y"), MExpression(1) }) });
    // The children of the inner sum take its place in order: x, then y and 1.
    f.simplify(605);
    EXPECT_EQ(treeShape(f), "sum(x, y, 1)");

    // 710: zeros and unit factors go.
    MExpression g = nary(kExpressionSum, { MExpression(0), ex("x"), MExpression(0) });
    // Once both zeros are gone a single child is left, and the sum gives way to that child instead
    // of staying as a sum of one.
    g.simplify(710);
    EXPECT_EQ(treeShape(g), "x");
}

TEST(SimplifyDriverTest, ProductQueries)
{
    // The result is a class and not a count of factors: 0 for a lone term, 1 for a term before one
    // sum, 2 for sums multiplied together, whether there are two or three.
    EXPECT_EQ(ex("x").classifyProduct(), 0);
    EXPECT_EQ(ex("2(x+1)").classifyProduct(), 1);
    EXPECT_EQ(ex("(x+1)(x+2)").classifyProduct(), 2);
    EXPECT_EQ(ex("(x+1)(x+2)(x+3)").classifyProduct(), 2);

    MExpression e = ex("2(x+1)");
    MExpression factor;
    // The 2 moves into factor and e keeps the rest. With one factor left the product node
    // disappears and e becomes the sum itself.
    e.extractLeadingFactor(factor);
    EXPECT_EQ(treeShape(factor), "2");
    EXPECT_EQ(treeShape(e), "sum(x, 1)");

    MExpression sum = ex("x+1");
    const MExpression before(sum);
    // factor still holds the 2 from the call above, so it must be overwritten. Without a product
    // it becomes 1 and the tree stays unchanged, so factor times rest equals the original in both
    // cases.
    sum.extractLeadingFactor(factor);
    EXPECT_EQ(treeShape(factor), "1");
    EXPECT_TRUE(sum.isStructurallyEqual(before));
}

TEST(SimplifyDriverTest, NormalizeDenominator)
{
    // The denominator is built as a product of 2 and y, which the call joins into the single term
    // 2y and reports with 1. Anything other than a quotient, like the sum below, gives 0.
    MExpression q = node(kExpressionQuotient, ex("x"), nary(kExpressionProduct, { MExpression(2), ex("y") }));
    EXPECT_EQ(q.normalizeDenominator(), 1);
    EXPECT_EQ(treeShape(q), "quot(x, 2y)");
    MExpression s = ex("x+1");
    EXPECT_EQ(s.normalizeDenominator(), 0);
}

// ---- the per-node entries -------------------------------------------------------------

TEST(SimplifyNodeTest, SecondCallChangesNothingAndSpendsNoBudget)
{
    MSimplifyOptions record;
    // A budget of 0 makes any real work end in an invalid node. The second call passes only
    // because the status is checked before the budget.
    record.depthBudget = 0;
    MExpression e = ex("x + y");
    e.simplifyNode(nullptr);
    const MExpression first(e);
    e.simplifyNode(&record);
    EXPECT_TRUE(e.isStructurallyEqual(first));
    EXPECT_EQ(record.depthBudget, 0);
}

TEST(SimplifyNodeTest, DepthBudget)
{
    MSimplifyOptions record;
    record.depthBudget = 0;
    MExpression e = ex("x + y");
    e.simplifyNode(&record);
    EXPECT_EQ(e.kind(), kExpressionInvalid);
    // The invalid node is marked as changed, not as simplified, so it does not look like a
    // finished result.
    EXPECT_EQ(e.status(), kStatusChanged);

    // With 1, children already in the standard form are fine...
    record.depthBudget = 1;
    MExpression ready = nary(kExpressionSum, { MExpression(1), MExpression(2) });
    ready.simplifyNode(&record);
    EXPECT_TRUE(ready.isValid());
    EXPECT_EQ(record.depthBudget, 1);

    // ... a child in status 850 is reached with nothing left.
    MExpression pending = ex("x + y");
    // The sum uses the one level, so its children are reached with 0. The failure of a child makes
    // the whole node invalid, and the record is still back at 1 afterwards.
    pending.simplifyNode(&record);
    EXPECT_EQ(pending.kind(), kExpressionInvalid);
    EXPECT_EQ(record.depthBudget, 1);
}

TEST(SimplifyNodeTest, TermsInStateFortyAreKept)
{
    // An unnormalised term marked simplified is not touched, even when its
    // node is in status 850; one in state 45 is normalised by both rules.
    MTerm raw{ MNumber(2) };
    // x is appended twice on purpose: normalising joins the two entries into one x squared, so a
    // count of 2 or 1 tells whether the term was touched.
    raw.variables().append(MVariable(quint8('x'), 1));
    raw.variables().append(MVariable(quint8('x'), 1));
    raw.setSimplified(true);
    MExpression kept(raw);
    // The term's own flag and the node's status are separate marks: the flag says simplified while
    // the node is still in status 850.
    ASSERT_EQ(kept.status(), kStatusChanged);
    kept.simplifyNode(nullptr);
    EXPECT_EQ(kept.term().variables().count(), 2);
    EXPECT_EQ(kept.status(), kStatusSimplified);

    raw.setSimplified(false);
    MExpression standard(raw);
    standard.simplifyNode(nullptr);
    EXPECT_EQ(standard.term().variables().count(), 1);
    MExpression alternative(raw);
    alternative.simplifyNodeAlternative(nullptr);
    EXPECT_EQ(alternative.term().variables().count(), 1);
    EXPECT_EQ(alternative.status(), kStatusAlternative);
}

TEST(SimplifyNodeTest, PayloadKindsAreOnlyMarked)
{
    MExpression summation;
    // The body k+k could be collected to 2k, so structural equality afterwards proves that the
    // pass did not enter the payload.
    summation.setSummation(new MSummation(var('k'), MExpression(1), ex("2*3"), ex("k+k")));
    MExpression integral;
    integral.setIntegral(new MIntegral(ex("x+x")));
    for (MExpression* e : { &summation, &integral }) {
        MExpression before(*e);
        e->simplifyNode(nullptr);
        EXPECT_EQ(e->status(), kStatusSimplified);
        EXPECT_TRUE(e->isStructurallyEqual(before));
    }
    MExpression vector("vector(v)");
    ASSERT_EQ(vector.kind(), kExpressionVectorVariable);
    vector.simplifyNode(nullptr);
    EXPECT_EQ(vector.status(), kStatusSimplified);
}

TEST(SimplifyNodeTest, EvaluationBarsBetweenValuesAreCarriedOut)
{
    // x^2 from 1 to 3 is 9 - 1; the same bar at one value stays a bar.
    MExpression between;
    between.setEvaluation(new MEvaluation(ex("x^2"), MExpression(1), MExpression(3)));
    // The copy is taken before the first call, so the alternative rules start from the same bar
    // and not from the finished 8.
    MExpression alternative(between);
    between.simplifyNode(nullptr);
    EXPECT_EQ(treeShape(between), "8");
    EXPECT_EQ(between.status(), kStatusSimplified);
    alternative.simplifyNodeAlternative(nullptr);
    EXPECT_EQ(treeShape(alternative), "8");
    EXPECT_EQ(alternative.status(), kStatusAlternative);

    MExpression at;
    // kAtValue stands in place of the second value. There is nothing to subtract, so the node
    // keeps its kind and is only marked.
    at.setEvaluation(new MEvaluation(ex("x^2"), MExpression(1), MEvaluation::kAtValue));
    at.simplifyNode(nullptr);
    EXPECT_EQ(at.kind(), kExpressionEvaluation);
    EXPECT_EQ(at.status(), kStatusSimplified);
}

TEST(SimplifyNodeTest, AlternativeLeavesCalculusKindsUntouched)
{
    MExpression f;
    buildComposition(f, ex("x+0"), ex("2*3"));
    MExpression l;
    buildLimit(l, ex("x"), MExpression(0), ex("2*3*x"), 0);
    for (MExpression* e : { &f, &l }) {
        const MExpression before(*e);
        e->simplifyNodeAlternative(nullptr);
        EXPECT_EQ(e->status(), kStatusAlternative);
        // The count is asserted, not just expected, because the loop uses the same index on both
        // trees.
        ASSERT_EQ(e->childCount(), before.childCount());
        for (int k = 0; k < e->childCount(); ++k) {
            EXPECT_TRUE(e->child(k).isStructurallyEqual(before.child(k)));
            // The children's status must stay as well. Marking them as alternative would let a
            // later pass skip children that were never worked on.
            EXPECT_EQ(e->child(k).status(), before.child(k).status());
        }
    }
}

TEST(SimplifyNodeTest, AlternativeRunsOnAStandardForm)
{
    MExpression e = nary(kExpressionProduct, { MExpression(2), ex("x") });
    e.simplifyNode(nullptr);
    // A node finished by the standard rules is not finished for the alternative ones. Only
    // kStatusAlternative stops the second alternative call, which must then change nothing.
    ASSERT_EQ(e.status(), kStatusSimplified);
    e.simplifyNodeAlternative(nullptr);
    EXPECT_EQ(e.status(), kStatusAlternative);
    const MExpression once(e);
    e.simplifyNodeAlternative(nullptr);
    EXPECT_TRUE(e.isStructurallyEqual(once));
}

// ---- deep input ---------------------------------------------------------------------

TEST(SimplifyDeepInputTest, VeryDeepTreesBecomeInvalid)
{
    constexpr int kDepth = 10000;
    for (const int kind : { kExpressionSum, kExpressionSin }) {
        for (const int mode : { 600, 601, 603, 604, 610, 672 }) {
            // The tree is built anew for every mode because the call turns it into an invalid
            // node.
            MExpression e = deepTree(kind, kDepth);
            e.simplify(mode);
            EXPECT_EQ(e.kind(), kExpressionInvalid) << kind << " " << mode;
        }
        // The per-node entries are called without the driver here, so they must stop at deep input
        // themselves.
        MExpression direct = deepTree(kind, kDepth);
        direct.simplifyNode(nullptr);
        EXPECT_EQ(direct.kind(), kExpressionInvalid);
        MExpression alternative = deepTree(kind, kDepth);
        alternative.simplifyNodeAlternative(nullptr);
        EXPECT_EQ(alternative.kind(), kExpressionInvalid);

        const MExpression a = deepTree(kind, kDepth);
        // One more level makes the trees truly different: for sums these are x + 9999 and x +
        // 10000. The comparison must return false rather than recurse through all levels.
        const MExpression b = deepTree(kind, kDepth + 1);
        EXPECT_FALSE(a.isEquivalentTo(b));
    }
}

TEST(SimplifyDeepInputTest, ShallowerTreesAreSimplified)
{
    MExpression e = deepTree(kExpressionSin, kMaxSimplifyDepth / 2);
    e.simplify(600);
    EXPECT_TRUE(e.isValid());
    // Nested sines offer nothing to simplify, so the depth is unchanged and the limit can be
    // tested at its edge: a tree of exactly the given depth does not exceed it, but one level less
    // is exceeded.
    EXPECT_FALSE(exceedsSimplifyDepth(e, kMaxSimplifyDepth / 2));
    EXPECT_TRUE(exceedsSimplifyDepth(e, kMaxSimplifyDepth / 2 - 1));
}

TEST(SimplifyDriverTest, WholePipelineForms)
{
    MExpression sum = ex("1/(2x) + 1/(4x)");
    sum.simplify(600);
    // 1/(2x) is 2/(4x), and with 1/(4x) that makes 3/(4x). Equivalence alone would also accept the
    // unadded sum, so the kind is checked too.
    EXPECT_TRUE(sum.isEquivalentTo(ex("3/(4x)")));
    EXPECT_EQ(sum.kind(), kExpressionQuotient);

    // 603 divides out: x - 1 + 2/(x + 1), a sum of three terms.
    MExpression divided = ex("(x^2 + 1)/(x + 1)");
    // (x + 1)(x - 1) is x^2 - 1, which leaves the remainder 2 over x + 1.
    divided.simplify(603);
    ASSERT_EQ(divided.kind(), kExpressionSum);
    EXPECT_EQ(divided.childCount(), 3);

    // 604 keeps the smaller, undivided quotient.
    MExpression smallest = ex("(x^2 + 1)/(x + 1)");
    MExpression standard(smallest);
    standard.simplify(600);
    smallest.simplify(604);
    EXPECT_TRUE(smallest.isStructurallyEqual(standard));
    // The size is compared with the divided form from 603, which 604 must not exceed.
    EXPECT_LE(smallest.measureSize(), divided.measureSize());
}

}  // namespace mexpression_simplify_test
