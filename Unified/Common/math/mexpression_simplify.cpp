// The simplifier driver and the per-node dispatch.
//
// TEMPORARY: until the driver lands, every mode simplifies the leaf terms
// and the children through the per-kind rules, and equivalence compares
// standard forms structurally.

#include "mexpression.h"

int MExpression::simplify(int mode, MSimplifyOptions* options, int)
{
    return simplifyWithOptions(mode, options);
}

int MExpression::simplifyWithOptions(int mode, MSimplifyOptions* options)
{
    if (mode == 601)
        simplifyNodeAlternative(options);
    else
        simplifyNode(options);
    return 0;
}

void MExpression::normalize()
{
    simplifyWithOptions(610, nullptr);
}

int MExpression::normalizeDenominator()
{
    return 0;
}

int MExpression::classifyProduct() const
{
    return 0;
}

MExpression& MExpression::extractLeadingFactor(MExpression& result)
{
    result = MExpression(1);
    return result;
}

void MExpression::simplifyNode(MSimplifyOptions* options)
{
    if (m_status == kStatusSimplified)
        return;
    switch (m_kind) {
    case kExpressionSum:
        simplifySum(options);
        break;
    case kExpressionProduct:
        simplifyProduct(options);
        break;
    case kExpressionQuotient:
        simplifyQuotient(options);
        break;
    case kExpressionPower:
        simplifyPower(options);
        break;
    case kExpressionTerm:
        m_term.simplify(MTerm::kTermMode);
        break;
    default:
        simplifyChildren(options);
        break;
    }
    m_status = kStatusSimplified;
    m_layoutValid = 0;
}

void MExpression::simplifyNodeAlternative(MSimplifyOptions* options)
{
    simplifyNode(options);
}

bool MExpression::isEquivalentTo(const MExpression& other) const
{
    MExpression a(*this);
    MExpression b(other);
    a.simplify(600, nullptr, 0);
    b.simplify(600, nullptr, 0);
    if (a.m_kind != b.m_kind || a.childCount() != b.childCount() || !a.isValid())
        return false;
    if (a.m_kind == kExpressionTerm)
        return a.m_term.isEqual(b.m_term);
    if (isPayloadKind(a.m_kind))
        return false;
    for (int k = 0; k < a.childCount(); ++k) {
        if (!a.child(k).isEquivalentTo(b.child(k)))
            return false;
    }
    return true;
}

bool MExpression::containsEquivalent(const MExpression& part) const
{
    return isEquivalentTo(part) || anyChild([&part](const MExpression& c) { return c.containsEquivalent(part); });
}

CString MExpression::listVariableLetters(bool) const
{
    return CString();
}

void MExpression::normalizeStructure() {}
void MExpression::combineProducts() {}
void MExpression::removeZeros() {}
void MExpression::tidyProductsAndQuotients(int) {}
int MExpression::reduceTermQuotient() { return 0; }
int MExpression::mergeQuotientPair() { return 0; }
int MExpression::mergeQuotientFactors(int, MSimplifyOptions*) { return m_kind == kExpressionProduct ? 1 : 0; }
void MExpression::mergeQuotientFactorsDeep() {}
