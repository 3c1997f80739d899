// Structural passes: they put a tree into a tidy shape without applying
// algebra rules. Nested sums and products merge, like terms add up, term
// factors multiply, trivial powers and unit factors disappear and quotient
// factors of a product gather into one quotient.
//
// normalizeStructure is the clean-up that most rewrites run after they
// rebuilt part of a tree; the other passes serve single driver modes. All
// of them work in place, bottom-up, and mark what they rebuild with 850.

#include "mexpression.h"

#include "math/mnumber.h"

#include <vector>

namespace {

// TEMPORARY: the helpers below stand in for the product and power passes of
// the other groups until removeUnitFactor, simplifyTrivialPower,
// combineRealConstantFactors, multiplyPlainFractions,
// absorbConstantIntoFraction, crossReduceFraction and
// moveQuotientFactorsLast land.

// Removes the last factor 1 from a product of more than one factor, or
// turns a quotient over 1 into its numerator.
bool dropUnitFactor(MExpression& e)
{
    if (e.kind() == kExpressionProduct && e.childCount() > 1) {
        for (int k = e.childCount() - 1; k >= 0; --k) {
            if (e.child(k).equalsInteger(1)) {
                e.children().deleteAt(k);
                e.markChanged();
                return true;
            }
        }
        return false;
    }
    if (e.kind() == kExpressionQuotient && e.childCount() == 2 && e.child(1).equalsInteger(1)) {
        e.replaceByChild(0);
        e.markChanged();
        return true;
    }
    return false;
}

// The node becomes the integer term, keeping its display options.
void becomeInteger(MExpression& e, int n)
{
    int codes[MExpression::kOptionCount];
    e.getOptions(codes);
    e = MExpression(n);
    e.setOptions(codes);
    e.markChanged();
}

// Exponent 0 gives 1, base 1 gives 1, exponent 1 gives the base and base 0
// gives 0. 0^0 and 0 to a negative power have no value and become invalid.
void reduceTrivialPower(MExpression& e)
{
    if (e.kind() != kExpressionPower || e.childCount() != 2)
        return;
    const MExpression& base = e.child(0);
    const MExpression& exponent = e.child(1);
    if (base.equalsInteger(0)) {
        double value = 0;
        if (exponent.equalsInteger(0) || (exponent.evaluate(&value) && value <= 0)) {
            e.clear();
            return;
        }
        becomeInteger(e, 0);
        return;
    }
    if (exponent.equalsInteger(0) || base.equalsInteger(1)) {
        becomeInteger(e, 1);
        return;
    }
    if (exponent.equalsInteger(1)) {
        e.replaceByChild(0);
        e.markChanged();
    }
}

// Merges every factor of a product that passes the test into the first such
// factor and removes it; the index of that first factor, or -1.
template <typename Test, typename Merge>
int mergeIntoFirst(MExpression& e, Test&& test, Merge&& merge)
{
    if (e.kind() != kExpressionProduct)
        return -1;
    int first = -1;
    for (int k = 0; k < e.childCount(); ++k) {
        if (!test(e.child(k)))
            continue;
        if (first < 0) {
            first = k;
            continue;
        }
        merge(e.child(first), e.child(k));
        e.child(first).markChanged();
        e.children().deleteAt(k);
        e.markChanged();
        --k;
    }
    return first;
}

// Multiplies the real constant term factors of a product into the first.
void multiplyRealConstants(MExpression& e)
{
    mergeIntoFirst(
        e, [](const MExpression& c) { return c.isRealConstantTerm(); },
        [](MExpression& target, const MExpression& c) { target.term().multiplyBy(c.term()); });
}

// Multiplies the quotients of two real constants into the first of them.
void multiplyFractions(MExpression& e)
{
    const int first = mergeIntoFirst(
        e, [](const MExpression& c) { return c.isPlainFraction(); },
        [](MExpression& target, const MExpression& fraction) {
            target.child(0).term().multiplyBy(fraction.child(0).term());
            target.child(1).term().multiplyBy(fraction.child(1).term());
            target.child(0).markChanged();
            target.child(1).markChanged();
        });
    if (first >= 0)
        e.child(first).tidyProductsAndQuotients(0);
}

// Multiplies a real constant factor into the numerator of the first plain
// fraction factor.
void absorbConstant(MExpression& e)
{
    if (e.kind() != kExpressionProduct)
        return;
    int fraction = -1;
    int constant = -1;
    for (int k = 0; k < e.childCount(); ++k) {
        if (fraction < 0 && e.child(k).isPlainFraction())
            fraction = k;
        else if (constant < 0 && e.child(k).isRealConstantTerm())
            constant = k;
    }
    if (fraction < 0 || constant < 0)
        return;
    MExpression& q = e.child(fraction);
    q.child(0).term().multiplyBy(e.child(constant).term());
    q.child(0).markChanged();
    q.markChanged();
    e.children().deleteAt(constant);
    e.markChanged();
    if (fraction > constant)
        --fraction;
    e.child(fraction).tidyProductsAndQuotients(0);
}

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

// One plain fraction and one quotient over a term: the fraction is reduced
// crosswise against the quotient and merged into it.
void crossReduce(MExpression& e)
{
    if (e.kind() != kExpressionProduct)
        return;
    int fraction = -1;
    int quotient = -1;
    int fractions = 0;
    int quotients = 0;
    for (int k = 0; k < e.childCount(); ++k) {
        const MExpression& c = e.child(k);
        if (c.isPlainFraction()) {
            fraction = k;
            ++fractions;
        } else if (c.kind() == kExpressionQuotient && c.childCount() == 2 && c.child(1).kind() == kExpressionTerm) {
            quotient = k;
            ++quotients;
        }
    }
    if (fractions != 1 || quotients != 1)
        return;
    MExpression& f = e.child(fraction);
    MExpression& q = e.child(quotient);
    if (f.child(1).term().coefficient().isZero() || q.child(1).term().coefficient().isZero())
        return;
    reduceTermRatio(f.child(0).term(), q.child(1).term());
    if (MTerm* top = leadingTermOf(q.child(0)))
        reduceTermRatio(*top, f.child(1).term());
    q.child(0).multiplyInPlace(f.child(0));
    q.child(1).term().multiplyBy(f.child(1).term());
    q.child(0).markChanged();
    q.child(1).markChanged();
    q.markChanged();
    q.child(0).normalizeStructure();
    q.child(1).normalizeStructure();
    e.children().deleteAt(fraction);
    e.markChanged();
}

// Moves the quotient factors of a product behind the others, each group in
// its order.
void moveQuotientsLast(MExpression& e)
{
    if (e.kind() != kExpressionProduct)
        return;
    std::vector<MExpression*> others;
    std::vector<MExpression*> quotients;
    for (int k = 0; k < e.childCount(); ++k)
        (e.child(k).kind() == kExpressionQuotient ? quotients : others).push_back(e.children().at(k));
    if (quotients.empty())
        return;
    e.children().clear();
    for (MExpression* c : others)
        e.children().append(c);
    for (MExpression* c : quotients)
        e.children().append(c);
    e.markChanged();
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
        multiplyMatricesInProduct(801);
        scaleVectorInProduct(801);
        dropUnitFactor(*this);
        collapseSingleChild();
        break;
    case kExpressionQuotient:
        dropUnitFactor(*this);
        if (m_kind != kExpressionQuotient)
            break;
        applyZeroRules();
        if (m_kind == kExpressionQuotient)
            combineDecimalQuotient();
        break;
    case kExpressionPower:
        reduceTrivialPower(*this);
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
    dropUnitFactor(*this);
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
        while (dropUnitFactor(*this)) {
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
        dropUnitFactor(*this);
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
        dropUnitFactor(*this);
        collapseSingleChild();
        if (m_kind != kExpressionProduct)
            return;
        if (flag)
            multiplyTermFactors();
        multiplyRealConstants(*this);
        multiplyFractions(*this);
        absorbConstant(*this);
        crossReduce(*this);
        if (flag)
            multiplyTermFactors();
        multiplyRealConstants(*this);
        dropUnitFactor(*this);
        collapseSingleChild();
        if (m_kind != kExpressionProduct)
            return;
        moveQuotientsLast(*this);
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
            dropUnitFactor(*this);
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
    if (m_kind != kExpressionProduct)
        return 0;
    // Each merge removes one factor, so the child count bounds the rounds.
    for (int rounds = childCount(); rounds > 0 && mergeQuotientPair() != 0; --rounds) {
    }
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
        }
    }
    if (mode == 800)
        simplifyNodeAlternative(options);
    else if (mode == 801)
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
