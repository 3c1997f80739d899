// Products: the standard and alternative rules of a product node, the
// distribution over a sum factor, the -1 tidying and the factor passes.
//
// The group's other files: mexpression_quotient.cpp (quotients),
// mexpression_powercombine.cpp (power combination and cancellation),
// mexpression_commonfactor.cpp (common factors), with the shared pieces in
// mexpression_factorpasses.h.

#include "mexpression.h"

#include "math/mexpression_factorpasses.h"
#include "math/mnumber.h"
#include "math/msimplifyoptions.h"
#include "math/mexpression_simplifyguard.h"
#include "math/msimplifywork.h"

#include <memory>
#include <vector>

using namespace factorpasses;

// ---- shared pieces ---------------------------------------------------------------

namespace factorpasses {

// The two mode codes pick the standard or alternative pass, and any other value is handed on to
// simplifyWithOptions as its own selector. The node is marked before the pass, so every caller
// that just edited it gets mark and pass in the right order.
void markChangedAndResimplify(MExpression& e, int code, MSimplifyOptions* options)
{
    e.markChanged();
    if (code == kResimplifyAlternative)
        e.simplifyNodeAlternative(options);
    else if (code == kResimplifyStandard)
        e.simplifyNode(options);
    else
        e.simplifyWithOptions(code, options);
}

// Works on a private copy, so e itself keeps its form. The caller gets the result by value and may
// change it freely.
MExpression standardCopy(const MExpression& e, MSimplifyOptions* options)
{
    MExpression copy(e);
    copy.markChanged();
    copy.simplifyNode(options);
    return copy;
}

// Simplifies with null options, so the caller's settings have no influence on the result.
MExpression negatedStandard(const MExpression& e)
{
    MExpression result = e.buildNegation();
    result.simplifyNode(nullptr);
    return result;
}

// Child 0 of a power is the base, child 1 the exponent. The new exponent is copied before the old
// one is deleted, so the argument may be the old exponent itself or a part of it. The power is
// marked but not simplified here; that step is left to the caller.
void setExponent(MExpression& power, const MExpression& exponent, int code, MSimplifyOptions* options)
{
    auto* fresh = new MExpression(exponent);
    delete power.children().replaceAt(1, fresh);
    markChangedAndResimplify(*fresh, code, options);
    power.markChanged();
}

// Adds or subtracts on a copy of the exponent and lets setExponent swap it in. With value 2, x^5
// becomes x^7 when add is true and x^3 when it is false.
void shiftExponent(MExpression& power, const MExpression& value, bool add, int code, MSimplifyOptions* options)
{
    MExpression exponent(power.child(1));
    if (add)
        exponent.addInPlace(value);
    else
        exponent.subtractInPlace(value);
    setExponent(power, exponent, code, options);
}

bool getRealInteger(const MExpression& e, int& out)
{
    return e.kind() == kExpressionTerm && !e.term().isImaginary() && e.getInteger(out);
}

// Follows the first child down through sums, products and quotients until a term decides. For (-2x
// + 3)/5 the path is quotient, sum, -2x, so the answer is true. Other kinds, empty nodes and paths
// longer than kMaxPassDepth answer false.
bool isNegativeLeading(const MExpression& e)
{
    const MExpression* p = &e;
    for (int round = 0; round < kMaxPassDepth; ++round) {
        if (p->kind() == kExpressionTerm)
            return p->term().coefficient().isNegative();
        if ((p->kind() == kExpressionSum || p->kind() == kExpressionProduct || p->kind() == kExpressionQuotient)
            && p->childCount() > 0)
            p = &p->child(0);
        else
            return false;
    }
    return false;
}

// The guard bounds the recursion; past its limit the answer is false, as if nothing imaginary had
// been found.
bool containsImaginary(const MExpression& e)
{
    DepthGuard guard;
    if (guard.tooDeep())
        return false;
    if (e.kind() == kExpressionTerm)
        return e.term().isImaginary();
    return e.anyChild([](const MExpression& c) { return containsImaginary(c); });
}

} // namespace factorpasses

namespace {


// The variables are not looked at, so 0 times x counts as zero just like a plain 0.
bool hasZeroCoefficient(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().coefficient().isZero();
}

// The zero-factor rule: true when the product became 0.
bool applyZeroFactor(MExpression& e)
{
    if (e.kind() != kExpressionProduct || e.childCount() < 2)
        return false;
    for (int k = e.childCount() - 1; k >= 0; --k) {
        if (!hasZeroCoefficient(e.child(k)))
            continue;
        // Zero times a matrix is a zero matrix and not the number 0, so a matrix anywhere in the
        // product blocks the rule.
        if (e.containsKind(kExpressionMatrix))
            return false;
        // The assignment replaces the whole node, children included, so the loop must not touch
        // them afterwards.
        e = MExpression(0);
        return true;
    }
    return false;
}

// The node takes on the kind of its one factor, which is why the callers test again for a product
// afterwards.
void collapseOneFactor(MExpression& e)
{
    if (e.kind() == kExpressionProduct && e.childCount() == 1)
        e.replaceByChild(0);
}

// The order of the calls sets the final order: vectors are moved last and so end up behind the
// roots, sums and logarithms.
void orderStandardFactors(MExpression& e)
{
    e.moveFirstTermToFront();
    e.moveRootsSumsLogsToEnd();
    e.moveVectorsToEnd();
}

} // namespace

// ---- the rules -------------------------------------------------------------------

void MExpression::simplifyProduct(MSimplifyOptions* options)
{
    // The factors are brought to standard form first, since the passes below compare and merge
    // them as they stand. A false answer ends the rule at once.
    if (!simplifyChildren(options))
        return;
    flattenSameKind();
    if (applyZeroFactor(*this))
        return;
    // Each pass may turn this node into another kind in place, for example a term or a sum. The
    // test is therefore repeated before each one instead of being stored.
    const auto stillProduct = [this] { return m_kind == kExpressionProduct; };
    if (stillProduct())
        combineRootFactors(kResimplifyStandard, options);
    if (stillProduct())
        mergeAbsoluteValueFactors(kResimplifyStandard, options);
    if (stillProduct())
        flattenSameKind();
    if (stillProduct())
        multiplyTermFactors();
    if (stillProduct())
        multiplyMatricesInProduct(kResimplifyStandard);
    if (stillProduct())
        scaleVectorInProduct(kResimplifyStandard);
    if (stillProduct())
        mergeQuotientFactors(kResimplifyStandard, options);
    if (stillProduct())
        mergePowersWithEqualBases(options);
    if (stillProduct())
        removeUnitFactor();
    // Merging may leave one factor. Lifting it here means that a lone sum is no longer a product
    // and skips the distribution.
    collapseOneFactor(*this);
    // Comes after the merges, so that the factors copied to each term of the sum are already
    // combined.
    if (stillProduct())
        distributeOverFirstSum(kResimplifyStandard, options, true);
    // Reached as a product when there was no sum to distribute or the expansion was refused.
    if (stillProduct())
        orderStandardFactors(*this);
}

// Unlike the standard rule, this one neither merges powers with equal bases nor distributes over a
// sum, so factored forms stay factored.
void MExpression::simplifyProductAlternative(MSimplifyOptions* options)
{
    if (!simplifyChildrenAlternative(options))
        return;
    flattenSameKind();
    applyZeroFactor(*this);
    collapseOneFactor(*this);
    const auto stillProduct = [this] { return m_kind == kExpressionProduct; };
    if (stillProduct())
        mergeQuotientFactors(kResimplifyAlternative, options);
    // Merging quotients can build new children, so the children are simplified once more before
    // the other passes look at them.
    if (!simplifyChildrenAlternative(options))
        return;
    if (stillProduct())
        combineRootFactors(kResimplifyAlternative, options);
    if (stillProduct())
        mergeAbsoluteValueFactors(kResimplifyAlternative, options);
    if (stillProduct())
        flattenSameKind();
    if (stillProduct())
        multiplyTermFactors();
    if (stillProduct())
        multiplyMatricesInProduct(kResimplifyAlternative);
    if (stillProduct())
        scaleVectorInProduct(kResimplifyAlternative);
    // Repeated because the factors were simplified and combined again since the first merge.
    if (stillProduct())
        mergeQuotientFactors(kResimplifyAlternative, options);
    if (stillProduct())
        removeUnitFactor();
    collapseOneFactor(*this);
    if (stillProduct())
        orderStandardFactors(*this);
}

// Takes the first sum out of the product, treats what is left as the rest, and turns this node
// into the sum of rest times each term: a(b + c) becomes ab + ac. Further sums are reached through
// simplifyNode, on the rest or on the new products.
void MExpression::distributeOverFirstSum(int mode, MSimplifyOptions* options, bool simplifyRest)
{
    if (m_kind != kExpressionProduct)
        return;
    int at = -1;
    for (int k = 0; k < childCount() && at < 0; ++k) {
        if (child(k).m_kind == kExpressionSum)
            at = k;
    }
    if (at < 0 || childCount() < 2)
        return;
    // Multiplied out and simplified, the product may hold coefficients past
    // the number range; it then stays as it is.
    const bool expands = mode == kResimplifyStandard;
    // Read before the rest is simplified, so that a refusal during that nested work shows up as a
    // changed count.
    const int refusalsBefore = expansionRefusals();
    // The snapshot must be taken while the sum is still in place. It is made in standard mode, the
    // one that may have to go back.
    std::unique_ptr<MExpression> unexpanded(expands ? new MExpression(*this) : nullptr);
    MExpression* sum = m_children.at(at);
    // Detaches the sum without deleting it. From here on this function owns it, and each way out
    // must free it or attach it again.
    m_children.removeAt(at);
    markChanged();
    if (simplifyRest)
        simplifyNode(options);
    else
        flatten();
    // A refused inner expansion keeps this one unexpanded too. The products
    // are paid for before they are formed, by their size as written (the
    // rest once for every term of the sum, each term once for every term of
    // the rest); once the work budget is spent nothing more is multiplied out.
    const bool refused = unexpanded && expansionRefusals() != refusalsBefore;
    const qint64 restTerms = m_kind == kExpressionSum ? childCount() : 1;
    // For a sum of 3 terms with weight 5 and a rest of 2 terms with weight 3, this gives 3 * 3 + 5
    // * 2 = 19.
    const qint64 weight = writtenWeight(*this) * sum->childCount() + writtenWeight(*sum) * restTerms;
    // A refused inner expansion short-circuits the test, so no work is charged for products that
    // will not be formed.
    if (refused || !MSimplifyWork::spend(weight)) {
        if (unexpanded) {
            delete sum;
            *this = std::move(*unexpanded);
        } else {
            // Without a snapshot, the detached sum goes back as the last child.
            appendChild(sum);
        }
        return;
    }
    auto* rest = new MExpression;
    // Moves the contents out, leaving this node as an empty shell to be rebuilt as the sum.
    rest->moveFrom(*this);

    // This node becomes the sum of rest times each term.
    m_kind = kExpressionSum;
    m_term = MTerm(0);
    const int terms = sum->childCount();
    for (int k = 0; k < terms; ++k) {
        MExpression* termNode = sum->m_children.at(k);
        // The last term takes the original rest and the earlier ones get copies, so n terms need n
        // - 1 copies.
        MExpression* left = k + 1 < terms ? new MExpression(*rest) : rest;
        m_children.append(new MExpression(kExpressionProduct, left, termNode));
    }
    // With no terms, no product took over the rest, so it is freed here.
    if (terms == 0)
        delete rest;
    // The terms now belong to the new products. Clearing the list first keeps the delete below
    // from freeing them.
    sum->m_children.clear();
    delete sum;
    markChanged();
    if (!expands)
        return;
    simplifyNode(options);
    if (!expansionFits(*this, *unexpanded)) {
        *this = std::move(*unexpanded);
        // Recorded so that an enclosing expansion, comparing its count, stays unexpanded as well.
        noteExpansionRefused();
    }
}

// Cancels factors -1 in pairs and moves a remaining one to the front; a nonzero result reports a
// change. In -1 * x * -1 * -1 the count is 3, two are deleted, x * -1 is left, and the move gives
// -1 * x.
int MExpression::tidyMinusOneFactors(MSimplifyOptions* options)
{
    if (m_kind != kExpressionProduct)
        return 0;
    const auto isMinusOne = [](const MExpression& e) { return e.isStructurallyEqual(kExpressionMinusOne); };
    int count = 0;
    for (int k = 0; k < childCount(); ++k)
        count += isMinusOne(child(k)) ? 1 : 0;
    int result = 0;
    if (count >= 2) {
        // Rounds down to an even number: 5 factors give 4 deletions and keep one sign.
        int toDelete = 2 * (count / 2);
        // The index stays put after a deletion, because the next factor slides into the same
        // place.
        for (int k = 0; k < childCount() && toDelete > 0;) {
            if (isMinusOne(child(k))) {
                m_children.deleteAt(k);
                --toDelete;
            } else {
                ++k;
            }
        }
        markChanged();
        result = 1;
    }
    // Reached when an even number of -1 made up the whole product, as in -1 * -1, whose value is
    // 1.
    if (childCount() == 0) {
        *this = MExpression(1);
        return 1;
    }
    if (childCount() == 1) {
        replaceByChild(0);
        return result;
    }
    if (count % 2 == 0)
        return result;
    // Searched afresh, since the deletions above have shifted the positions.
    int first = -1;
    for (int k = 0; k < childCount() && first < 0; ++k) {
        if (isMinusOne(child(k)))
            first = k;
    }
    if (first < 0)
        return result;
    // For -1 times a lone sum the sign is multiplied into the terms, so -1 * (a - b) ends without
    // an outer factor. The sum gets the standard pass and then the alternative one before it takes
    // this node's place.
    if (childCount() == 2) {
        const int other = 1 - first;
        if (child(other).m_kind == kExpressionSum) {
            m_children.deleteAt(first);
            MExpression& sum = child(0);
            sum.multiplyInPlace(kExpressionMinusOne);
            sum.simplifyNode(options);
            sum.markChanged();
            sum.simplifyNodeAlternative(options);
            replaceByChild(0);
            return 1;
        }
    }
    if (first != 0) {
        m_children.moveToFront(first);
        markChanged();
        return 1;
    }
    return result;
}

// ---- factor passes ---------------------------------------------------------------

bool MExpression::mergeAbsoluteValueFactors(int mode, MSimplifyOptions* options)
{
    if (m_kind != kExpressionProduct)
        return false;
    bool merged = false;
    for (int n = 0; n < childCount(); ++n) {
        if (child(n).m_kind != kExpressionAbsoluteValue || child(n).childCount() != 1)
            continue;
        int count = 1;
        // Runs from the back, so a deletion does not move the factors still to be compared.
        for (int k = childCount() - 1; k > n; --k) {
            if (child(k).m_kind == kExpressionAbsoluteValue && child(k).isEquivalentTo(child(n))) {
                m_children.deleteAt(k);
                ++count;
            }
        }
        if (count < 2)
            continue;
        const MExpression argument(child(n).child(0));
        MExpression* power = nullptr;
        // |u|^2 equals u^2 for real u alone: for u = i the left side is 1 and the right side is
        // -1. With an imaginary part the absolute value therefore stays as the base.
        const bool imaginary = containsImaginary(argument);
        // For real u, four factors |u| give u^4 and three give u^2 with one |u| kept. For
        // imaginary u, three give |u|^3.
        if (imaginary)
            power = child(n).buildPower(MExpression(count));
        else if (count % 2 == 1)
            power = argument.buildPower(MExpression(count - 1));
        else
            power = argument.buildPower(MExpression(count));
        markChangedAndResimplify(*power, mode, options);
        if (!imaginary && count % 2 == 1) {
            // u^(c-1) stands where the first |u| was, |u| follows it.
            m_children.insertAt(n, power);
            // The insertion pushed |u| one place on; this steps over it.
            ++n;
        } else {
            delete m_children.replaceAt(n, power);
        }
        markChanged();
        merged = true;
    }
    return merged;
}

int MExpression::mergePowersWithEqualBases(MSimplifyOptions* options)
{
    if (m_kind != kExpressionProduct)
        return 0;
    int merges = 0;
    for (int n = 0; n < childCount(); ++n) {
        if (!isPower(child(n)))
            continue;
        bool merged = false;
        for (int k = n + 1; k < childCount();) {
            if (isPower(child(k)) && child(k).child(0).isEquivalentTo(child(n).child(0))) {
                // The exponent is added before its power is deleted in the next step, as the sum
                // reads from it.
                child(n).child(1).addInPlace(child(k).child(1));
                m_children.deleteAt(k);
                merged = true;
                ++merges;
            } else {
                ++k;
            }
        }
        if (merged) {
            // One pass after all merges for this base. The exponent goes first, so that the power
            // is simplified with 5 and not with 2 + 3.
            markChangedAndResimplify(child(n).child(1), kResimplifyStandard, options);
            child(n).markChanged();
            markChangedAndResimplify(child(n), kResimplifyStandard, options);
            markChanged();
        }
    }
    return merges;
}

// Removes at most one factor 1 per call, the last one. At least two factors are required, so the
// product cannot become empty. For a quotient the same idea drops a denominator 1.
bool MExpression::removeUnitFactor()
{
    if (m_kind == kExpressionProduct && childCount() > 1) {
        for (int k = childCount() - 1; k >= 0; --k) {
            if (child(k).equalsInteger(1)) {
                m_children.deleteAt(k);
                markChanged();
                return true;
            }
        }
        return false;
    }
    if (m_kind == kExpressionQuotient && childCount() == 2 && child(1).equalsInteger(1)) {
        replaceByChild(0);
        markChanged();
        return true;
    }
    return false;
}

// Both groups keep their inner order. The answer is true whenever quotients and other factors are
// both present, even if they already stood in this order.
bool MExpression::moveQuotientFactorsLast()
{
    if (m_kind != kExpressionProduct)
        return false;
    std::vector<MExpression*> quotients, others;
    for (int k = 0; k < childCount(); ++k)
        (child(k).m_kind == kExpressionQuotient ? quotients : others).push_back(m_children.at(k));
    if (quotients.empty() || others.empty())
        return false;
    // Empties the list without deleting the nodes; the two vectors hold them until they are
    // appended again.
    m_children.clear();
    for (MExpression* c : others)
        m_children.append(c);
    for (MExpression* c : quotients)
        m_children.append(c);
    markChanged();
    return true;
}




