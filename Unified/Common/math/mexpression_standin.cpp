// TEMPORARY STAND-INS for the expression services that later work builds in
// full: the simplifier entry and the equivalence test. Numbers, variables,
// terms and the math-object holder call them.
//
// What they do now: simplification simplifies the leaf terms and marks the
// tree simplified; equivalence is structural on simplified copies. Replace
// each with the real service when it lands.

#include "mexpression.h"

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

void MExpression::simplify(int mode, const MSimplifyOptions* options, int)
{
    if (m_kind == kExpressionTerm)
        m_term.simplify(MTerm::kTermMode);
    for (int k = 0; k < childCount(); ++k)
        child(k).simplify(mode, options, 0);
    if (m_kind != kExpressionInvalid)
        m_status = kStatusSimplified;
    m_layoutValid = 0;
}

// ---- temporary tree queries --------------------------------------------

bool MExpression::cancelDoubleNegatives()
{
    return false;
}

bool MExpression::substituteVariable(char, const MExpression&, int)
{
    return false;
}
