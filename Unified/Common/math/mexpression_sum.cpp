// The standard rule of sums and the routines the sum, product and quotient
// rules share: splicing nested nodes of the same kind, the zero rules, like
// multiples of function nodes (3 sqrt 2 + 5 sqrt 2) and the addition of the
// fractions of a sum into a single quotient.
//
// A sum is never sorted here: surviving terms keep the place of their first
// occurrence, so callers that want an order ask for it (sortByPowers).
//
// The other files of this group: mexpression_ordering.cpp (term order and
// like factors), mexpression_fractions.cpp (fraction coefficients, powers
// expanded, quadratic and cubic factor search), mexpression_substitute.cpp
// (substitution, replacement, searches) and mexpression_polynomial.cpp
// (degree, terms, coefficients, division).

#include "mexpression.h"
#include "math/msimplifywork.h"
#include "math/mexpression_simplifyguard.h"

#include "math/mnumber.h"

namespace {

// Rewrite loops are bounded even where each round shrinks the node, so a
// fault elsewhere can never turn them into endless loops.
constexpr int kMaxFractionRounds = 10000;

bool isZeroTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().equalsInteger(0);
}

bool isUnitTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().equalsInteger(1);
}

} // namespace

void MExpression::setToInteger(int n)
{
    // The node keeps its display options.
    int codes[kOptionCount];
    getOptions(codes);
    *this = MExpression(n);
    setOptions(codes);
    markChanged();
}

void MExpression::simplifySum(MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum)
        return;
    for (int k = 0; k < childCount(); ++k) {
        MExpression& c = child(k);
        if (c.m_kind == kExpressionQuotient)
            c.simplifyNodeAlternative(options);
        else
            c.simplifyNode(options);
        // A quotient that turned into a product ends in the standard form.
        if (c.m_kind == kExpressionProduct)
            c.simplifyNode(options);
        if (!c.isValid()) {
            clear();
            return;
        }
    }
    flattenSameKind();
    combineLikeTermsInSum();
    combineLikeMultiples();
    combineLikeTermsInSum();
    if (m_kind == kExpressionSum && childCount() >= 2) {
        for (int k = childCount() - 1; k >= 0; --k) {
            if (isZeroTerm(child(k))) {
                m_children.deleteAt(k);
                markChanged();
                break;
            }
        }
    }
    collapseSingleChild();
    addFractionsInSum(kResimplifyStandard, options);
    if ((m_kind == kExpressionSum || m_kind == kExpressionProduct) && childCount() == 1)
        replaceByChild(0);
}

int MExpression::flattenSameKind()
{
    if (m_kind != kExpressionSum && m_kind != kExpressionProduct && m_kind != kExpressionComposition)
        return 0;
    if (!anyChild([this](const MExpression& c) { return c.m_kind == m_kind; }))
        return 0;
    markChanged();
    bool matrixSeen = false;
    for (int k = 0; k < childCount();) {
        MExpression* c = m_children.at(k);
        const bool holdsMatrix = m_kind == kExpressionProduct && c->containsKind(kExpressionMatrix);
        // Matrix factors of two groups are never merged into one order.
        const bool splice = c->m_kind == m_kind && !(holdsMatrix && matrixSeen);
        if (holdsMatrix)
            matrixSeen = true;
        if (!splice) {
            ++k;
            continue;
        }
        const int grown = c->childCount();
        m_children.spliceChildAt(k);
        c->m_children.clear();
        delete c;
        k += grown;
    }
    return 1;
}

int MExpression::applyZeroRules()
{
    if (childCount() < 2)
        return 0;
    int zero = -1;
    for (int k = childCount() - 1; k >= 0 && zero < 0; --k) {
        if (isZeroTerm(child(k)))
            zero = k;
    }
    if (zero < 0)
        return 0;
    if (m_kind == kExpressionSum) {
        m_children.deleteAt(zero);
        markChanged();
        return 1;
    }
    if (m_kind == kExpressionQuotient && zero == 1) {
        clear();
        return 1;
    }
    if (containsKind(kExpressionMatrix))
        return 0;
    if (m_kind == kExpressionProduct || (m_kind == kExpressionQuotient && zero == 0)) {
        setToInteger(0);
        return 1;
    }
    return 0;
}

void MExpression::combineLikeMultiples()
{
    // Once the work budget is spent the outermost call puts the tree back.
    if (MSimplifyWork::isSpent())
        return;
    if (m_kind != kExpressionSum || !hasFunctionNode())
        return;
    auto candidate = [](const MExpression& e) { return e.m_kind != kExpressionQuotient && e.hasFunctionNode(); };
    for (int j = 0; j < childCount() - 1; ++j) {
        if (!candidate(child(j)))
            continue;
        bool combined = false;
        for (int i = j + 1; i < childCount();) {
            MExpression& a = child(j);
            MExpression& b = child(i);
            if (!candidate(b)) {
                ++i;
                continue;
            }
            // Each comparison walks both terms, their function nodes pair by pair.
            if (!MSimplifyWork::spend(1 + (writtenWeight(a) + writtenWeight(b)) / kComparedWeightPerWorkStep))
                return;
            if (functionNodesDiffer(a, b) || !equalUpToCoefficients(a, b)) {
                ++i;
                continue;
            }
            MExpression* g = computeCommonFactor(a, b);
            bool merged = false;
            if (g && g->hasFunctionNode()) {
                MExpression ra(kExpressionQuotient, a, *g);
                MExpression rb(kExpressionQuotient, b, *g);
                ra.simplifyNode(nullptr);
                rb.simplifyNode(nullptr);
                if (ra.isRealConstantTerm() && rb.isRealConstantTerm()) {
                    MExpression s(kExpressionSum, ra, rb);
                    s.simplifyNode(nullptr);
                    if (s.isEquivalentTo(MExpression(0))) {
                        const bool onlyTwo = childCount() == 2;
                        m_children.deleteAt(i);
                        m_children.deleteAt(j);
                        markChanged();
                        delete g;
                        if (onlyTwo) {
                            setToInteger(0);
                            return;
                        }
                        // The child now at j has not been scanned yet.
                        --j;
                        combined = false;
                        break;
                    }
                    s.multiplyInPlace(*g);
                    a = std::move(s);
                    m_children.deleteAt(i);
                    markChanged();
                    merged = true;
                    combined = true;
                }
            }
            delete g;
            if (!merged)
                ++i;
        }
        if (combined && j >= 0 && j < childCount()) {
            MExpression& a = child(j);
            a.removeUnitFactor();
            a.flattenSameKind();
            a.multiplyTermFactors();
        }
    }
    // A sum holds two or more terms: one left over stands alone.
    collapseSingleChild();
}

int MExpression::addFractionsInSum(int mode, MSimplifyOptions* options)
{
    if (m_kind != kExpressionSum || !hasChildOfKind(kExpressionQuotient))
        return 0;
    auto resimplify = [&](MExpression& e) {
        if (mode == kResimplifyAlternative)
            e.simplifyNodeAlternative(options);
        else
            e.simplifyNode(options);
    };
    for (int round = 0; m_kind == kExpressionSum && round < kMaxFractionRounds && !MSimplifyWork::isSpent(); ++round) {
        int first = -1;
        int second = -1;
        for (int k = 0; k < childCount() && second < 0; ++k) {
            if (child(k).m_kind != kExpressionQuotient || child(k).childCount() != 2)
                continue;
            (first < 0 ? first : second) = k;
        }
        if (first >= 0 && second >= 0) {
            MExpression& d = child(first);
            MExpression* r = m_children.at(second);
            MExpression q(d.child(1));
            MExpression t(r->child(1));
            q.simplifyNodeAlternative(nullptr);
            t.simplifyNodeAlternative(nullptr);
            cancelCommonFactor(q, t);
            auto* left = new MExpression(kExpressionProduct, d.child(0), t);
            auto* right = new MExpression(kExpressionProduct, r->child(0), q);
            delete d.m_children.replaceAt(0, new MExpression(kExpressionSum, left, right));
            if (!isUnitTerm(t))
                d.child(1).multiplyInPlace(t);
            d.markChanged();
            m_children.deleteAt(second);
            if (!d.hasVariables(false))
                d.simplifyNode(nullptr);
            markChanged();
            collapseSingleChild();
            continue;
        }
        if (first >= 0) {
            MExpression* r = m_children.at(first);
            m_children.removeAt(first);
            collapseSingleChild();
            const MExpression denominator(r->child(1));
            multiplyInPlace(denominator);
            addInPlace(r->child(0));
            divideInPlace(denominator);
            delete r;
            resimplify(*this);
        }
        // Without a quotient left (the merged fraction became something else)
        // only the tidying is done.
        flattenSameKind();
        combineLikeTermsInSum();
        combineLikeMultiples();
        combineLikeTermsInSum();
        applyZeroRules();
        return 1;
    }
    resimplify(*this);
    return 1;
}
