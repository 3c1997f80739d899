// Equivalence of two expressions and the variable queries that go with it.
//
// The test is not numeric: apart from two constant powers, which are
// compared by value, both sides are brought to the standard form and
// compared kind by kind, sums and products without regard to order. So a
// factored and an expanded polynomial are not equivalent; callers that need
// that compare forms that the standard simplification makes alike.
//
// An invalid node stands for no value, so it is never equivalent to
// anything, not even to another invalid node: two failed computations must
// not pass as equal answers.
//
// A term with a fraction coefficient and the quotient it prints as (the
// term 1/2 x and x / 2) have different standard forms node by node, since
// the per-node rule leaves a term alone. When two standard forms differ and
// either holds such a term, both are compared once more with their fraction
// coefficients split into quotients, as the simplifier driver splits them,
// and brought to the standard form again. Equal forms never pay for this.

#include "mexpression.h"

#include "math/mexpressionpayloads.h"
#include "math/mexpvector.h"
#include "math/mvariablelist.h"
#include "util/numerichelpers.h"

namespace {

bool isConstantPower(const MExpression& e)
{
    return e.kind() == kExpressionPower && e.countVariables(true, true) == 0;
}

bool equivalentConstantPowers(const MExpression& a, const MExpression& b)
{
    double va = 0;
    double vb = 0;
    if (!MExpression(a).evaluate(&va, 0, 0.0) || !MExpression(b).evaluate(&vb, 0, 0.0))
        return false;
    return isApproxEqual(va, vb, 4.0);
}

bool equivalentLagrange(const MExpression& a, const MExpression& b)
{
    if (a.childCount() < 2 || b.childCount() < 2)
        return a.childrenEquivalentInOrder(b);
    if (!a.child(0).isEquivalentTo(b.child(0)) || !a.child(1).isEquivalentTo(b.child(1)))
        return false;
    if (a.childCount() == 3 && b.childCount() == 3)
        return a.child(2).isEquivalentTo(b.child(2));
    return true;
}

bool equivalentLimits(const MExpression& a, const MExpression& b)
{
    if (!MExpression::limitsHaveSameSide(a, b) || a.childCount() < 3 || b.childCount() < 3)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (!a.child(k).isEquivalentTo(b.child(k)))
            return false;
    }
    return true;
}

// C(n, k) equals C(n, n - k).
bool equivalentCombinations(const MExpression& a, const MExpression& b)
{
    if (a.childCount() != 2)
        return a.childrenEquivalentInOrder(b);
    if (!a.child(0).isEquivalentTo(b.child(0)))
        return false;
    if (a.child(1).isEquivalentTo(b.child(1)))
        return true;
    MExpression complement;
    b.child(0).buildDifference(complement, b.child(1));
    return a.child(1).isEquivalentTo(complement);
}

bool holdsFractionCoefficient(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().coefficient().isFraction();
    for (int k = 0; k < e.childCount(); ++k) {
        if (holdsFractionCoefficient(e.child(k)))
            return true;
    }
    return false;
}

// Splits every fraction coefficient into a quotient and marks the nodes
// above each split as changed, so that the standard rule takes them up again.
bool splitFractionsBelow(MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.splitFractionCoefficients();
    bool changed = false;
    for (int k = 0; k < e.childCount(); ++k)
        changed = splitFractionsBelow(e.child(k)) || changed;
    if (changed)
        e.markChanged();
    return changed;
}

// A copy in the standard form with its fraction coefficients split.
MExpression withFractionsSplit(const MExpression& e)
{
    MExpression copy(e);
    if (splitFractionsBelow(copy))
        copy.simplifyNode(nullptr);
    return copy;
}

// Both sides in the standard form, of the same kind and child count.
bool equivalentByKind(const MExpression& a, const MExpression& b)
{
    switch (a.kind()) {
    case kExpressionSum:
    case kExpressionProduct:
        return a.childrenEquivalentUnordered(b);
    case kExpressionTerm:
        return a.term().isEqual(b.term());
    case kExpressionMatrix:
        return a.getMatrix() && b.getMatrix() && a.getMatrix()->isStructurallyEqual(*b.getMatrix());
    case kExpressionSummation:
        return a.getSummation() && b.getSummation() && a.getSummation()->isEqual(*b.getSummation());
    case kExpressionEvaluation:
        return a.getEvaluation() && b.getEvaluation() && a.getEvaluation()->isEqual(*b.getEvaluation());
    case kExpressionIntegral:
        return a.getIntegral() && b.getIntegral() && a.getIntegral()->isEquivalentTo(*b.getIntegral());
    case kExpressionVectorVariable:
        return a.getVectorVariable() && b.getVectorVariable()
            && a.getVectorVariable()->isEqual(*b.getVectorVariable());
    case kExpressionVector2D:
    case kExpressionVector3D:
        return a.getVector() && b.getVector()
            && a.getVector()->components().isStructurallyEqual(b.getVector()->components());
    case kExpressionLimit:
        return equivalentLimits(a, b);
    case kExpressionCombinations:
        return equivalentCombinations(a, b);
    default:
        // Quotients, powers, roots and logarithms by their two parts, the
        // functions and the remaining kinds position by position.
        return a.childrenEquivalentInOrder(b);
    }
}

// The kind-by-kind comparison of two standard forms.
bool equivalentStandardForms(const MExpression& a, const MExpression& b)
{
    if (a.kind() == kExpressionLagrange && b.kind() == kExpressionLagrange)
        return equivalentLagrange(a, b);
    if (a.kind() != b.kind() || a.childCount() != b.childCount())
        return false;
    if (a.kind() < kExpressionSum || a.kind() > kExpressionNorm)
        return false;
    return equivalentByKind(a, b);
}

} // namespace

bool MExpression::isEquivalentTo(const MExpression& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    if (m_kind == kExpressionTerm && other.m_kind == kExpressionTerm)
        return m_term.isEqual(other.m_term);
    if (isStructurallyEqual(other))
        return true;
    if (m_kind == kExpressionPower && other.m_kind == kExpressionPower && isConstantPower(*this)
        && isConstantPower(other))
        return equivalentConstantPowers(*this, other);

    if (m_status != kStatusSimplified || other.m_status != kStatusSimplified) {
        // Simplified copies have status 851, so the second round cannot
        // come back here. A side that is simplified already is compared
        // where it is; this side is simplified first, as the order of the
        // two simplifications can matter to the work budget.
        const auto simplifiedCopy = [](const MExpression& e) {
            MExpression copy(e);
            copy.simplifyNode(nullptr);
            copy.m_status = kStatusSimplified;
            return copy;
        };
        if (m_status == kStatusSimplified)
            return isEquivalentTo(simplifiedCopy(other));
        const MExpression a = simplifiedCopy(*this);
        if (other.m_status == kStatusSimplified)
            return a.isEquivalentTo(other);
        return a.isEquivalentTo(simplifiedCopy(other));
    }

    if (equivalentStandardForms(*this, other))
        return true;
    if (!holdsFractionCoefficient(*this) && !holdsFractionCoefficient(other))
        return false;
    const MExpression a = withFractionsSplit(*this);
    const MExpression b = withFractionsSplit(other);
    // The split forms are compared as they are: a fraction coefficient that
    // the standard rule makes again is not split a second time.
    if (!a.isValid() || !b.isValid())
        return false;
    if (a.m_kind == kExpressionTerm && b.m_kind == kExpressionTerm)
        return a.m_term.isEqual(b.m_term);
    return a.isStructurallyEqual(b) || equivalentStandardForms(a, b);
}

bool MExpression::containsEquivalent(const MExpression& part) const
{
    if (isEquivalentTo(part))
        return true;
    if (anyChild([&part](const MExpression& c) { return c.containsEquivalent(part); }))
        return true;
    return m_kind == kExpressionTerm && part.m_kind == kExpressionTerm && variablesDivide(m_term, part.m_term);
}

CString MExpression::listVariableLetters(bool skipE) const
{
    MVariableList all;
    collectVariables(all);
    const int count = all.countVariables(skipE, true);
    QByteArray buffer(count + 2, '\0');
    int written = 0;
    all.getLetters(written, buffer.data(), skipE, true);
    return CString(buffer.constData());
}
