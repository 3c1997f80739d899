// Roots, radicals and absolute values: the standard and alternative rules of
// root nodes and absolute-value nodes, taking perfect powers out of roots,
// combining root factors of products and rationalising denominators.

#include "mexpression.h"
#include "mexpression_powerhelpers.h"

#include "math/mnumber.h"
#include "math/msimplifyoptions.h"
#include "math/mvariable.h"
#include "foundation/scopednesting.h"

#include <vector>

using namespace powerrules;

namespace {

// Nested roots and nested absolute values are merged at most this many
// levels at a time; the rule runs again on what is left.
constexpr int kMaxMergedLevels = 64;

bool isRoot(const MExpression& e)
{
    return e.kind() == kExpressionRoot && e.childCount() == 2;
}

// Whether every root of the tree has the index 2.
bool hasOnlySquareRoots(const MExpression& e)
{
    if (isRoot(e) && !e.child(0).equalsInteger(2))
        return false;
    return e.allChildren([](const MExpression& c) { return hasOnlySquareRoots(c); });
}

// A simplified copy of the term is real and, with the flag 0, holds no pi and
// no e with a positive exponent.
bool termHasNoSpecialConstants(const MTerm& term, int flag)
{
    MTerm t(term);
    t.simplify(kSimplifySmallest);
    if (t.isImaginary())
        return false;
    if (flag != 0)
        return true;
    return t.getExponentOf(char(kNamedPi)) == 0 && t.getExponentOf(char(101)) <= 0;
}

// The conjugate a - b of the sum a + b.
MExpression conjugateOf(const MExpression& sum)
{
    MExpression c(sum);
    negateInPlace(c.child(1));
    c.markChanged();
    return c;
}

// Every absolute value of the tree replaced by its argument.
bool hasImaginaryOrRoot(const MExpression& e)
{
    return e.hasFlaggedNumber() || e.hasNodeOfKind(kExpressionRoot);
}

} // namespace

// ---- the rules of kind 16 ---------------------------------------------------------

namespace {

// The steps both root rules start with: the index in the standard form (an
// index 0 makes the node invalid) and nested roots merged. False when the
// rule is done.
bool startRootRule(MExpression& node, MSimplifyOptions* options)
{
    if (!isRoot(node))
        return false;
    resimplify(node.child(0), kResimplifyStandard, options);
    if (!node.child(0).isValid() || isEquivalentToInteger(node.child(0), 0)) {
        node.clear();
        return false;
    }
    if (isRoot(node.child(1))) {
        // The merged root has been simplified whole.
        node.mergeNestedRoots(options);
        return false;
    }
    return true;
}

} // namespace

void MExpression::simplifyRoot(MSimplifyOptions* options)
{
    if (!startRootRule(*this, options))
        return;
    extractRootFactors(kResimplifyStandard, options);
    if (isRoot(*this)) {
        resimplify(child(1), kResimplifyStandard, options);
        if (!child(1).isValid()) {
            clear();
            return;
        }
    }
    simplifyTrivialRoot(options);
    splitRootOfQuotient(kResimplifyStandard, options);
}

void MExpression::simplifyRootAlternative(MSimplifyOptions* options)
{
    if (!startRootRule(*this, options))
        return;
    extractRootFactors(kResimplifyAlternative, options);
    simplifyTrivialRoot(options);
    splitRootOfQuotient(kResimplifyAlternative, options);
}

// ---- root rewrites ------------------------------------------------------------------

void MExpression::mergeNestedRoots(MSimplifyOptions* options)
{
    bool merged = false;
    for (int level = 0; level < kMaxMergedLevels && isRoot(*this) && isRoot(child(1)); ++level) {
        MExpression* inner = m_children.at(1);
        MExpression* innerIndex = inner->m_children.at(0);
        MExpression* innerRadicand = inner->m_children.at(1);
        inner->m_children.clear();
        int m = 0;
        int n = 0;
        if (integerOf(child(0), m) && integerOf(*innerIndex, n) && qint64(m) * n <= INT_MAX) {
            child(0) = MExpression(m * n);
            delete innerIndex;
        } else {
            child(0).multiplyInPlace(*innerIndex);
            delete innerIndex;
        }
        m_children.replaceAt(1, innerRadicand);
        delete inner;
        merged = true;
    }
    if (merged) {
        markChanged();
        resimplify(*this, kResimplifyStandard, options);
    }
}

bool MExpression::simplifyTrivialRoot(MSimplifyOptions* options)
{
    if (!isRoot(*this))
        return false;
    if (isEquivalentToInteger(child(0), 0)) {
        clear();
        return true;
    }
    if (isEquivalentToInteger(child(0), 1)) {
        replaceByChild(1);
        markChanged();
        resimplify(*this, kResimplifyStandard, options);
        return true;
    }
    if (isEquivalentToInteger(child(1), 0)) {
        *this = kExpressionZero;
        return true;
    }
    if (isEquivalentToInteger(child(1), 1)) {
        *this = kExpressionOne;
        return true;
    }
    return false;
}

bool MExpression::splitRootOfQuotient(int selector, MSimplifyOptions* options)
{
    if (!isRoot(*this))
        return false;
    child(1).splitFractionCoefficients();
    const MExpression& radicand = child(1);
    if (radicand.kind() != kExpressionQuotient || radicand.childCount() != 2)
        return false;
    MExpression top;
    MExpression bottom;
    buildRoot(top, child(0), radicand.child(0));
    buildRoot(bottom, child(0), radicand.child(1));
    MExpression quotient(kExpressionQuotient, top, bottom);
    absorb(quotient);
    markChanged();
    resimplify(*this, selector, options);
    return true;
}

// ---- radicals -----------------------------------------------------------------------

namespace {

// The radical test over one tree, walked with a list of pending nodes so
// that a deep tree cannot exhaust the stack. In a tree that is already a
// simplified copy of a root, a root that is left is a root: simplifying it
// again could give the same product around the same root without end (a
// radicand too large to split does so).
bool passesRadicalTest(const MExpression& tree, int flag, bool simplifiedCopy)
{
    std::vector<const MExpression*> pending { &tree };
    while (!pending.empty()) {
        const MExpression& e = *pending.back();
        pending.pop_back();
        switch (e.kind()) {
        case kExpressionTerm:
            if (!termHasNoSpecialConstants(e.term(), flag))
                return false;
            break;
        case kExpressionRoot: {
            if (simplifiedCopy)
                return false;
            MExpression copy(e);
            copy.simplifyNode(nullptr);
            if (copy.kind() == kExpressionRoot || !passesRadicalTest(copy, flag, true))
                return false;
            break;
        }
        case kExpressionPower: {
            MExpression copy(e);
            copy.setStatus(kStatusChanged, false);
            copy.simplifyNode(nullptr);
            if (copy.kind() == kExpressionRoot || copy.hasNodeOfKind(kExpressionRoot))
                return false;
            break;
        }
        default:
            // Children in order: the first that fails ends the test.
            for (int k = e.childCount() - 1; k >= 0; --k)
                pending.push_back(&e.child(k));
            break;
        }
    }
    return true;
}

} // namespace

bool MExpression::hasNoSpecialConstantsOrRadicals(int flag) const
{
    return passesRadicalTest(*this, flag, false);
}

void MExpression::splitForRoot(int n, MExpression& outside, MExpression& inside, MSimplifyOptions* options) const
{
    const MExpression copy(*this);
    if (copy.kind() == kExpressionTerm) {
        copy.term().splitRoot(n, outside, inside, options);
        return;
    }
    int k = 0;
    // A negative exponent k would give nothing on either side and drop the
    // factor; such a factor stays inside whole.
    if (copy.kind() == kExpressionPower && copy.childCount() == 2 && integerOf(copy.child(1), k) && k >= 0
        && n >= 1) {
        const MExpression& base = copy.child(0);
        const int q = k / n;
        const int r = k % n;
        outside = q == 0 ? MExpression(1) : (q == 1 ? base : powerNode(base, MExpression(q)));
        if (q != 0 && n % 2 == 0 && q % 2 != 0 && (!options || options->absoluteValueForEvenRoots != 0)) {
            MExpression bars;
            MExpression::buildAbsoluteValue(bars, outside);
            outside = bars;
        }
        inside = r == 0 ? MExpression(1) : (r == 1 ? base : powerNode(base, MExpression(r)));
        return;
    }
    outside = MExpression(1);
    inside = copy;
}

int MExpression::extractRootFactors(int code, MSimplifyOptions* options)
{
    if (!isRoot(*this))
        return 0;
    int n = 0;
    if (!integerOf(child(0), n) || n < 2)
        return 0;
    MExpression outside(1);
    MExpression inside(1);
    MExpression& radicand = child(1);
    radicand.simplifyWithOptions(kSimplifyAlternative, options);
    if (!radicand.isValid()) {
        clear();
        return 0;
    }
    if (radicand.kind() == kExpressionTerm) {
        MTerm t(radicand.term());
        t.simplify(kSimplifySmallest);
        if (!t.hasRootFactor(n))
            return 0;
        radicand.splitForRoot(n, outside, inside, options);
    } else if (radicand.kind() == kExpressionProduct) {
        for (int k = 0; k < radicand.childCount(); ++k) {
            MExpression out;
            MExpression in;
            radicand.child(k).splitForRoot(n, out, in, options);
            multiplyInto(outside, out);
            multiplyInto(inside, in);
        }
    } else {
        radicand.splitForRoot(n, outside, inside, options);
    }
    if (isEquivalentToInteger(outside, 1))
        return 0;
    outside.markChanged();
    inside.markChanged();
    resimplify(outside, code, options);
    resimplify(inside, code, options);
    MExpression root;
    buildRoot(root, child(0), inside);
    root.simplifyTrivialRoot(options);
    multiplyInto(outside, root);
    absorb(outside);
    markChanged();
    flatten();
    normalizeStructure();
    return 1;
}

int MExpression::combineRootFactors(int code, MSimplifyOptions* options)
{
    if (m_kind != kExpressionProduct)
        return 0;
    if (childCount() < 2)
        return 1;
    bool anything = false;
    for (int e = 0; e < childCount() - 1; ++e) {
        bool radicandsMerged = false;
        for (int i = e + 1; i < childCount() && isRoot(child(e));) {
            if (!isRoot(child(i))) {
                ++i;
                continue;
            }
            MExpression& a = child(e);
            const MExpression& b = child(i);
            if (a.child(0).isEquivalentTo(b.child(0))) {
                a.child(1).multiplyInPlace(b.child(1));
                a.markChanged();
                radicandsMerged = true;
            } else if (a.child(1).isEquivalentTo(b.child(1))) {
                int m = 0;
                int n = 0;
                MExpression exponent;
                if (integerOf(a.child(0), m) && integerOf(b.child(0), n) && m != 0 && n != 0) {
                    exponent = fractionTerm(m + n, m * n);
                } else {
                    exponent = MExpression(kExpressionSum, MExpression(kExpressionQuotient, MExpression(1), a.child(0)),
                                           MExpression(kExpressionQuotient, MExpression(1), b.child(0)));
                    exponent.markChanged();
                    exponent.simplifyWithOptions(kSimplifyStandard, options);
                }
                MExpression power = powerNode(a.child(1), exponent);
                a.absorb(power);
                a.markChanged();
                a.fractionalPowerToRoot(code, options);
            } else {
                ++i;
                continue;
            }
            m_children.deleteAt(i);
            markChanged();
            anything = true;
        }
        if (radicandsMerged)
            resimplify(child(e), code, options);
    }
    if (anything)
        resimplify(*this, code, nullptr);
    return 1;
}

bool MExpression::findRationalizingFactor(MExpression& result, MSimplifyOptions* options) const
{
    // The product step recurses into factors after simplifying them; a factor
    // whose simplified form holds itself again would recurse without end.
    static thread_local int t_nesting = 0;
    constexpr int kMaxRationalizingNesting = 32;
    const ScopedNesting nesting(t_nesting);
    if (nesting.exceeds(kMaxRationalizingNesting))
        return false;
    MExpression c(*this);
    if (options && options->extraRules != 0)
        c.setStatus(kStatusChanged, false);
    c.simplifyWithOptions(kSimplifyWithDivision, nullptr);
    const int kind = c.kind();
    if (kind != kExpressionSum && kind != kExpressionProduct && kind != kExpressionTerm && kind != kExpressionRoot)
        return false;
    if (c.hasNoSpecialConstantsOrRadicals(1))
        return false;
    const int n = c.countTerms();
    if ((n == 1 || n == 2) && !c.hasNodeOfKind(kExpressionRoot)) {
        if (n == 1) {
            result = MExpression(1);
            if (c.kind() == kExpressionTerm && c.term().coefficient().isImaginary()) {
                // a i is cleared by -i when a > 0 and by i when a < 0.
                MNumber coefficient = c.term().coefficient();
                coefficient.clearImaginary();
                result = MExpression(MNumber(coefficient.isNegative() ? 1 : -1, 1));
            }
            return true;
        }
        if (c.kind() == kExpressionSum) {
            result = conjugateOf(c);
            return true;
        }
    }
    if (c.kind() == kExpressionRoot) {
        int index = 0;
        if (!integerOf(c.child(0), index) || index < 2 || c.hasVariableExponent())
            return false;
        result = c;
        if (index != 2) {
            if (c.child(1).kind() == kExpressionTerm)
                result.child(1) = c.child(1).term().rationalizingFactor(index);
            else
                result.child(1) = powerNode(c.child(1), MExpression(index - 1));
        }
        result.markChanged();
        return true;
    }
    if (c.kind() == kExpressionProduct) {
        bool found = false;
        result = MExpression(1);
        for (int k = 0; k < c.childCount(); ++k) {
            MExpression factor;
            if (c.child(k).findRationalizingFactor(factor, options)) {
                multiplyInto(result, factor);
                found = true;
            }
        }
        return found;
    }
    if (c.kind() == kExpressionSum && c.childCount() == 2 && hasOnlySquareRoots(c)) {
        result = conjugateOf(c);
        return true;
    }
    return false;
}

void MExpression::rationalizeDenominator(int code, MSimplifyOptions* options)
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return;
    if (options && options->rationalizeDenominators == 0)
        return;
    if (child(1).hasNoSpecialConstantsOrRadicals(1))
        return;
    MExpression factor;
    if (!child(1).findRationalizingFactor(factor, options))
        return;
    const MExpression original(*this);
    if (options && options->extraRules != 0) {
        factor.removeAbsoluteValues();
        factor.rootsToFractionalPowers();
        factor.simplifyWithOptions(kSimplifyStandard, options);
        for (int k = 0; k < 2; ++k) {
            child(k).multiplyInPlace(factor);
            child(k).simplifyWithOptions(kSimplifyStandard, options);
        }
    } else {
        for (int k = 0; k < 2; ++k) {
            child(k).multiplyInPlace(factor);
            resimplify(child(k), kResimplifyStandard, options);
        }
    }
    markChanged();
    if (!child(0).isValid() || !child(1).isValid() || hasImaginaryOrRoot(child(1))) {
        // The factor did not clear the denominator: the quotient keeps its
        // value as it was rather than being given up.
        *this = original;
        return;
    }
    resimplify(*this, code, options);
}

// ---- the rules of kind 15 -----------------------------------------------------------

namespace {

// The last steps of both absolute-value rules on a simplified argument: a
// constant argument loses the bars (negated when below 0), any other one only
// when it cannot be negative.
void dropBarsWhenSignKnown(MExpression& node, MSimplifyOptions* options)
{
    MExpression& argument = node.child(0);
    double v = 0;
    if (argument.evaluate(&v)) {
        if (v < 0) {
            negateInPlace(argument);
            resimplify(argument, kResimplifyStandard, options);
        }
        node.replaceByChild(0);
        return;
    }
    if (argument.isNonNegative())
        node.replaceByChild(0);
}

} // namespace

void MExpression::collapseNestedAbsoluteValue()
{
    bool changed = false;
    for (int level = 0; level < kMaxMergedLevels && m_kind == kExpressionAbsoluteValue && childCount() == 1
         && child(0).kind() == kExpressionAbsoluteValue && child(0).childCount() == 1;
         ++level) {
        child(0).replaceByChild(0);
        changed = true;
    }
    if (changed)
        markChanged();
}

void MExpression::simplifyAbsoluteValue(MSimplifyOptions* options)
{
    if (m_kind != kExpressionAbsoluteValue || childCount() != 1)
        return;
    collapseNestedAbsoluteValue();
    if (child(0).isNonNegative()) {
        replaceByChild(0);
        markChanged();
        resimplify(*this, kResimplifyStandard, options);
        return;
    }
    resimplify(child(0), kResimplifyStandard, options);
    if (!child(0).isValid()) {
        clear();
        return;
    }
    dropBarsWhenSignKnown(*this, options);
}

void MExpression::simplifyAbsoluteValueAlternative(MSimplifyOptions* options)
{
    if (m_kind != kExpressionAbsoluteValue || childCount() != 1)
        return;
    collapseNestedAbsoluteValue();
    resimplify(child(0), kResimplifyAlternative, options);
    if (!child(0).isValid()) {
        clear();
        return;
    }
    child(0).combineProductPowers(options);
    dropBarsWhenSignKnown(*this, options);
}

