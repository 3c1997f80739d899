// Substitution of a variable, replacement of a sub-expression, the searches
// by node kind, a few structural tests and the reductions that compare the
// shape of two expressions up to their coefficients.
//
// Topic generators build a question from a template and then substitute,
// replace, strip absolute values or search; every edit marks the nodes it
// visits with status 850 so that the simplifier looks at them again.

#include "mexpression.h"

#include "math/mnumber.h"

namespace {

// A term is divided by the pattern at most this often: a decimal pattern
// divides every constant, so the count needs a bound.
constexpr int kMaxTermDivisions = 64;

bool hasRealVariables(const MExpression& e)
{
    return e.countVariables(true, true) > 0;
}

} // namespace

// Returns whether some term really changed, but marks every node visited, even when the letter
// does not occur.
bool MExpression::substituteVariable(char letter, const MExpression& value, int flag)
{
    markChanged();
    if (m_kind == kExpressionTerm) {
        // moveFrom replaces this node with the result, so its own options are saved here and put
        // back afterwards.
        int codes[kOptionCount];
        getOptions(codes);
        MExpression replaced = m_term.substitute(letter, value, flag != 0);
        // Must be compared before moveFrom overwrites m_term. Putting 3 for x into 2y gives an
        // equal term and reports no change, while a result of another kind counts as a change.
        const bool changed = replaced.m_kind != kExpressionTerm || !replaced.m_term.isEqual(m_term);
        moveFrom(replaced);
        if (m_kind != kExpressionTerm)
            m_term = MTerm(0);
        setOptions(codes);
        markChanged();
        return changed;
    }
    bool changed = false;
    // The recursive call stands before the ||, so later children are still visited once one has
    // changed.
    for (int k = 0; k < childCount(); ++k)
        changed = child(k).substituteVariable(letter, value, flag) || changed;
    return changed;
}

// Tries the whole node first, then factors inside a term, then the children. An inserted
// replacement is not searched again, so replacing x by x + 1 ends even though the new part
// contains x.
bool MExpression::replaceSubexpression(const MExpression& from, const MExpression& to)
{
    if (isEquivalentTo(from)) {
        *this = to;
        markChanged();
        return true;
    }
    if (m_kind == kExpressionTerm) {
        // Dividing by 1 or -1 would always succeed and dividing by 0 is impossible, so these
        // patterns are replaced only where they match a whole node.
        if (from.m_kind != kExpressionTerm || from.equalsInteger(1) || from.equalsInteger(-1)
            || from.m_term.coefficient().isZero())
            return false;
        // Counts how often the pattern divides the term. For 6x^2 and the pattern x, rest goes
        // from 6x^2 to 6x to 6, so count is 2 and the result is 6 times the replacement twice.
        int count = 0;
        MTerm rest = m_term;
        while (count < kMaxTermDivisions && termDividesEvenly(rest, from.m_term)) {
            MTerm next;
            if (!divideTerms(rest, from.m_term, next))
                break;
            rest = next;
            ++count;
        }
        if (count == 0)
            return false;
        // The reduced term has to be stored before the multiplications, which build on this node
        // and may turn it into another kind.
        m_term = rest;
        m_term.invalidateLayout();
        markChanged();
        for (int k = 0; k < count; ++k)
            multiplyInPlace(to);
        markChanged();
        return true;
    }
    bool changed = false;
    for (int k = 0; k < childCount(); ++k)
        changed = child(k).replaceSubexpression(from, to) || changed;
    if (changed)
        markChanged();
    return changed;
}

// out receives the replaced expression unsimplified, whatever the return value, and also when the
// pattern was not found. Only the separate copy is simplified, to learn whether the result is
// complete.
bool MExpression::substituteAndCheck(const MExpression& from, const MExpression& to, MExpression& out) const
{
    out = *this;
    out.replaceSubexpression(from, to);
    MExpression check(out);
    check.simplifyNode(nullptr);
    return check.isComplete();
}

// Children go first, so nested bars vanish in one pass: abs(abs(x) - 1) becomes x - 1. The sign of
// the content is not considered, so the value can change.
void MExpression::removeAbsoluteValues()
{
    for (int k = 0; k < childCount(); ++k)
        child(k).removeAbsoluteValues();
    if (m_kind == kExpressionAbsoluteValue && childCount() == 1)
        replaceByChild(0);
    markChanged();
}

int MExpression::negateAndSimplify(int mode, MSimplifyOptions* options)
{
    multiplyInPlace(kExpressionMinusOne);
    return simplifyWithOptions(mode, options);
}

// Searches depth first and copies the outermost match of the first branch that has one. target
// keeps its old content when nothing is found.
bool MExpression::findKind(int kind, MExpression& target, bool needsVariables) const
{
    if (m_kind == kind) {
        if (!needsVariables || hasRealVariables(*this)) {
            target = *this;
            return true;
        }
        // A constant node of the kind ends the search of its branch.
        return false;
    }
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).findKind(kind, target, needsVariables))
            return true;
    }
    return false;
}

bool MExpression::hasKind(int kind, bool needsVariables) const
{
    MExpression scratch;
    return findKind(kind, scratch, needsVariables);
}

// A power is tested before its base, so sin(x)^2 comes back whole and solveTrigonometric can read
// the exponent from it.
bool MExpression::findKindOrPowerOf(int kind, MExpression& target) const
{
    if (m_kind == kind || (m_kind == kExpressionPower && childCount() == 2 && child(0).m_kind == kind)) {
        target = *this;
        return true;
    }
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).findKindOrPowerOf(kind, target))
            return true;
    }
    return false;
}

// The inverse functions have kinds of their own and do not count.
bool MExpression::hasTrigFunction() const
{
    for (int kind : { kExpressionSin, kExpressionCos, kExpressionTan, kExpressionCsc, kExpressionSec, kExpressionCot }) {
        if (hasNodeOfKind(kind))
            return true;
    }
    return false;
}

// The search stops at a root and compares only its index, child 0, with 2; the radicand is not
// looked into.
bool MExpression::usesOnlySquareRoots() const
{
    if (m_kind == kExpressionInvalid)
        return false;
    if (m_kind == kExpressionTerm)
        return true;
    if (m_kind == kExpressionRoot)
        return childCount() == 2 && child(0).isEquivalentTo(kExpressionTwo);
    return allChildren([](const MExpression& c) { return c.usesOnlySquareRoots(); });
}

// Only child 1, the denominator or exponent, is tested: x^2 passes and 2^x does not. The numerator
// or base is not searched further.
bool MExpression::hasConstantDenominatorsAndExponents() const
{
    if (m_kind == kExpressionQuotient || m_kind == kExpressionPower)
        return childCount() == 2 && !child(1).hasVariables(false);
    return allChildren([](const MExpression& c) { return c.hasConstantDenominatorsAndExponents(); });
}

// Keeps the constant part of a product or quotient: 3x * sqrt(y) becomes 3 * 1, left unsimplified.
// Other nodes with variables, whole sums included, become 1, while a constant such as sqrt(2)
// stays.
void MExpression::reduceToCoefficients()
{
    if (m_kind == kExpressionTerm) {
        m_term.dropVariables();
        markChanged();
        return;
    }
    if (m_kind == kExpressionProduct || m_kind == kExpressionQuotient) {
        for (int k = 0; k < childCount(); ++k)
            child(k).reduceToCoefficients();
        markChanged();
        return;
    }
    if (hasVariables(true))
        setToInteger(1);
}

// Takes its arguments by value because both are overwritten. With unit coefficients 3x^2 and 5x^2
// compare equal; marking them changed makes the simplifier look at the edited trees again.
bool MExpression::equalUpToCoefficients(MExpression a, MExpression b)
{
    a.setUnitCoefficients();
    b.setUnitCoefficients();
    a.markChanged();
    b.markChanged();
    return a.isEquivalentTo(b);
}
