// Structural passes: they put a tree into a tidy shape without applying
// algebra rules. Nested sums and products merge, like terms add up, term
// factors multiply, trivial powers and unit factors disappear and quotient
// factors of a product gather into one quotient.
//
// normalizeStructure is the clean-up that most rewrites run after they
// rebuilt part of a tree; the other passes serve single driver modes. All
// of them work in place, bottom-up, and mark what they rebuild with 850.

#include "mexpression.h"
#include "math/msimplifywork.h"

#include "math/mnumber.h"

#include <vector>

namespace {

// The term that a reduction works on: the node itself or the first term
// factor of a product; null when there is none.
MTerm* leadingTermOf(MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return &e.term();
    if (e.kind() == kExpressionProduct) {
        for (int k = 0; k < e.childCount(); ++k) {
            if (e.child(k).kind() == kExpressionTerm)
                return &e.child(k).term();
        }
    }
    return nullptr;
}

} // namespace

void MExpression::normalizeStructure()
{
    if (m_kind == kExpressionInvalid)
        return;
    for (int k = 0; k < childCount(); ++k)
        child(k).normalizeStructure();
    switch (m_kind) {
    case kExpressionSum:
        flattenSameKind();
        combineLikeTermsInSum();
        combineLikeTermsInSum();
        applyZeroRules();
        collapseSingleChild();
        break;
    case kExpressionProduct:
        collapseSingleChild();
        if (m_kind != kExpressionProduct)
            break;
        flattenSameKind();
        if (applyZeroRules() != 0)
            break;
        multiplyTermFactors();
        multiplyMatricesInProduct(kResimplifyStandard);
        scaleVectorInProduct(kResimplifyStandard);
        removeUnitFactor();
        collapseSingleChild();
        break;
    case kExpressionQuotient:
        removeUnitFactor();
        if (m_kind != kExpressionQuotient)
            break;
        applyZeroRules();
        if (m_kind == kExpressionQuotient)
            combineDecimalQuotient();
        break;
    case kExpressionPower:
        simplifyTrivialPower();
        break;
    default:
        break;
    }
}

void MExpression::combineProducts()
{
    for (int k = 0; k < childCount(); ++k)
        child(k).combineProducts();
    if (m_kind != kExpressionProduct)
        return;
    flattenSameKind();
    multiplyTermFactors();
    removeUnitFactor();
    collapseSingleChild();
    if (m_kind != kExpressionProduct)
        return;
    moveFirstTermToFront();
    moveRootsSumsLogsToEnd();
    moveVectorsToEnd();
}

void MExpression::removeZeros()
{
    for (int k = 0; k < childCount(); ++k)
        child(k).removeZeros();
    switch (m_kind) {
    case kExpressionSum: {
        flattenSameKind();
        bool removed = true;
        while (removed && childCount() > 1) {
            removed = false;
            for (int k = childCount() - 1; k >= 0; --k) {
                if (child(k).equalsInteger(0)) {
                    m_children.deleteAt(k);
                    markChanged();
                    removed = true;
                    break;
                }
            }
        }
        collapseSingleChild();
        break;
    }
    case kExpressionProduct:
        collapseSingleChild();
        if (m_kind != kExpressionProduct)
            break;
        flattenSameKind();
        while (removeUnitFactor()) {
        }
        if (childCount() == 2 && child(0).isConstantTerm(false, false) && child(1).m_kind == kExpressionTerm
            && child(1).m_term.coefficient().isInteger(1)) {
            child(0).m_term.multiplyBy(child(1).m_term);
            child(0).markChanged();
            m_children.deleteAt(1);
            replaceByChild(0);
            markChanged();
            break;
        }
        collapseSingleChild();
        break;
    case kExpressionQuotient:
        removeUnitFactor();
        break;
    case kExpressionPower:
        if (childCount() == 2 && child(1).equalsInteger(1))
            replaceByChild(0);
        break;
    default:
        break;
    }
}

void MExpression::tidyProductsAndQuotients(int flag)
{
    for (int k = 0; k < childCount(); ++k)
        child(k).tidyProductsAndQuotients(0);
    if (m_kind == kExpressionProduct) {
        flattenSameKind();
        removeUnitFactor();
        collapseSingleChild();
        if (m_kind != kExpressionProduct)
            return;
        if (flag)
            multiplyTermFactors();
        combineConstantFactors();
        multiplyNumericFractions();
        absorbConstantIntoFraction();
        crossCancelFractions();
        if (flag)
            multiplyTermFactors();
        combineConstantFactors();
        removeUnitFactor();
        collapseSingleChild();
        if (m_kind != kExpressionProduct)
            return;
        moveQuotientFactorsLast();
        moveRootsSumsLogsToEnd();
        moveVectorsToEnd();
        return;
    }
    if (m_kind == kExpressionQuotient && childCount() == 2) {
        auto isRealConstant = [](const MExpression& e) {
            return e.m_kind == kExpressionTerm && e.m_term.coefficient().isReal() && e.m_term.variables().isEmpty();
        };
        if (isRealConstant(child(0)) || isRealConstant(child(1))) {
            reduceTermQuotient();
            removeUnitFactor();
        }
    }
}

int MExpression::reduceTermQuotient()
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return 0;
    MTerm* top = leadingTermOf(child(0));
    MTerm* bottom = leadingTermOf(child(1));
    // A zero denominator is left for the zero rules to turn invalid.
    if (!top || !bottom || bottom->coefficient().isZero())
        return 0;
    reduceTermRatio(*top, *bottom);
    child(0).markChanged();
    child(1).markChanged();
    markChanged();
    child(0).normalizeStructure();
    child(1).normalizeStructure();
    return 1;
}

int MExpression::mergeQuotientPair()
{
    if (m_kind != kExpressionProduct)
        return 0;
    int first = -1;
    int second = -1;
    for (int k = 0; k < childCount() && second < 0; ++k) {
        if (child(k).m_kind != kExpressionQuotient || child(k).childCount() != 2)
            continue;
        if (first < 0)
            first = k;
        else
            second = k;
    }
    if (second < 0)
        return 0;
    MExpression& merged = child(first);
    const MExpression& other = child(second);
    merged.child(0).multiplyInPlace(other.child(0));
    merged.child(1).multiplyInPlace(other.child(1));
    merged.markChanged();
    m_children.deleteAt(second);
    markChanged();
    merged.normalizeStructure();
    collapseSingleChild();
    return 1;
}

int MExpression::mergeQuotientFactors(int mode, MSimplifyOptions* options)
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return 0;
    if (m_kind != kExpressionProduct)
        return 0;
    // Each merge removes one factor, so the child count bounds the rounds.
    bool merged = false;
    for (int rounds = childCount(); rounds > 0 && mergeQuotientPair() != 0; --rounds)
        merged = true;
    if (m_kind == kExpressionProduct) {
        int index = -1;
        for (int k = 0; k < childCount() && index < 0; ++k) {
            if (child(k).m_kind == kExpressionQuotient && child(k).childCount() == 2)
                index = k;
        }
        if (index >= 0) {
            MExpression* quotient = m_children.at(index);
            m_children.removeAt(index);
            markChanged();
            collapseSingleChild();
            quotient->child(0).multiplyInPlace(*this);
            quotient->markChanged();
            absorb(*quotient);
            delete quotient;
            merged = true;
        }
    }
    // Only a merged node is simplified again: the product rules call this
    // on the product they are simplifying, which would otherwise run its
    // own rule again without end.
    if (merged && mode == kResimplifyAlternative)
        simplifyNodeAlternative(options);
    else if (merged && mode == kResimplifyStandard)
        simplifyNode(options);
    return 1;
}

void MExpression::mergeQuotientFactorsDeep()
{
    for (int k = 0; k < childCount(); ++k)
        child(k).mergeQuotientFactorsDeep();
    if (m_kind == kExpressionProduct) {
        mergeQuotientFactors(0, nullptr);
        normalizeStructure();
    }
}
