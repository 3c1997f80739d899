// Tree queries: the small questions that the simplifier, the equivalence
// test, the derivative rules, the writers, the layout and the generators ask
// of an expression tree. None of them changes the tree; an invalid node
// answers false (or 0). Payload parts are reached through the payloads'
// printable children, which are the expressions they hold.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"

#include <QList>

#include <vector>

namespace {

// The letter e stands for the constant, so hasVariable does not report it as a variable.
constexpr int kCodeE = 'e';

// Relies on the kind constants from sine to cotangent being consecutive. A new kind placed between
// them would count as trigonometric here.
bool isTrigRange(int kind)
{
    return kind >= kExpressionSin && kind <= kExpressionCot;
}

// The expressions a payload holds (matrix entries, summation, evaluation and
// integral parts, vector components); nothing for other kinds.
QList<const MExpression*> payloadExpressions(const MExpression& e)
{
    QList<const MExpression*> parts;
    if (!isPayloadKind(e.kind()))
        return parts;
    for (MPrintable* part : e.getPayloadPrintables()) {
        // Printable parts that are not expressions are skipped. The list borrows its pointers, so
        // it must not outlive the node.
        if (const auto* x = dynamic_cast<const MExpression*>(part))
            parts.append(x);
    }
    return parts;
}

// Visits every term of the node tree (children only) until visit answers true.
template <typename Visit>
bool anyTerm(const MExpression& e, Visit visit)
{
    // A visitor that answers false each time turns the search into a full walk, which
    // collectVariables and countTermsWithVariable use.
    if (e.kind() == kExpressionTerm)
        return visit(e.term());
    for (int k = 0; k < e.childCount(); ++k) {
        if (anyTerm(e.child(k), visit))
            return true;
    }
    return false;
}

// A simplified copy of a term, for queries that need the merged form.
MTerm normalized(const MTerm& t)
{
    // The copy leaves the queried term in its original form, so the tree is not changed by asking.
    MTerm copy(t);
    copy.simplify(kSimplifySmallest);
    return copy;
}

// x and xy qualify; 2x does not, and neither does the plain number 1, which has no variables.
bool isUnitVariableTerm(const MExpression& e)
{
    if (e.kind() != kExpressionTerm)
        return false;
    const MTerm t = normalized(e.term());
    return t.coefficient().isInteger(1) && !t.variables().isEmpty();
}

// Accepts a sum of terms with real integer coefficients in at most one variable, e and pi included
// in that count. Equal neighbouring degrees are allowed. In the descending test the degrees 2, 1,
// 0 pass, while 2, 0, 1 fail at the last term because 1 is greater than 0.
bool isSortedIntegerPolynomial(const MExpression& e, bool ascending)
{
    if (e.kind() != kExpressionSum || e.countVariables(false, false) > 1)
        return false;
    int previous = 0;
    for (int k = 0; k < e.childCount(); ++k) {
        const MExpression& c = e.child(k);
        if (c.kind() != kExpressionTerm)
            return false;
        const MNumber& n = c.term().coefficient();
        if (!n.isIntegerKind() || !n.isReal())
            return false;
        const int degree = c.term().getDegree(false);
        if (k > 0 && (ascending ? degree < previous : degree > previous))
            return false;
        previous = degree;
    }
    return true;
}

} // namespace

// ---- kind tests -----------------------------------------------------------

bool MExpression::isFunctionKind() const
{
    // The ranges depend on the numeric order of the kind constants, so a kind inserted inside one
    // of them becomes a function kind without any change here.
    const int k = m_kind;
    return k == kExpressionAbsoluteValue || k == kExpressionRoot || k == kExpressionLog
        || (k >= kExpressionSin && k <= kExpressionArcTan) || (k >= kExpressionArcSec && k <= kExpressionArcCot)
        || (k >= kExpressionGreatestInteger && k <= kExpressionCombinations) || k == kExpressionNorm;
}

// Kind 0 stands for the node's own kind, as in trigIndex and inverseTrigKind.
bool MExpression::isTrigKind(int kind) const
{
    return isTrigRange(kind == 0 ? m_kind : kind);
}

// A function and its inverse share an index, and reciprocal functions lie 3 apart: sine 0 and
// cosecant 3, cosine 1 and secant 4, tangent 2 and cotangent 5. Other kinds give -1.
int MExpression::trigIndex(int kind) const
{
    switch (kind == 0 ? m_kind : kind) {
    case kExpressionSin:
    case kExpressionArcSin:
        return 0;
    case kExpressionCos:
    case kExpressionArcCos:
        return 1;
    case kExpressionTan:
    case kExpressionArcTan:
        return 2;
    case kExpressionCsc:
    case kExpressionArcCsc:
        return 3;
    case kExpressionSec:
    case kExpressionArcSec:
        return 4;
    case kExpressionCot:
    case kExpressionArcCot:
        return 5;
    default:
        return -1;
    }
}

// Each pair is read in both directions, so sine gives arcsine and arcsine gives sine. A kind
// outside the table gives 0.
int MExpression::inverseTrigKind(int kind) const
{
    static const int kPairs[][2] = {
        { kExpressionSin, kExpressionArcSin }, { kExpressionCos, kExpressionArcCos },
        { kExpressionTan, kExpressionArcTan }, { kExpressionSec, kExpressionArcSec },
        { kExpressionCsc, kExpressionArcCsc }, { kExpressionCot, kExpressionArcCot },
    };
    const int k = kind == 0 ? m_kind : kind;
    for (const auto& pair : kPairs) {
        if (pair[0] == k)
            return pair[1];
        if (pair[1] == k)
            return pair[0];
    }
    return 0;
}

// Matches forms such as sin(x)^2. The exponent must be a plain positive integer, so sin(x)^-1 and
// sin(x)^n are refused.
bool MExpression::isTrigPower() const
{
    if (m_kind != kExpressionPower || childCount() != 2 || !isTrigRange(child(0).m_kind))
        return false;
    int n = 0;
    return child(1).getInteger(n) && n > 0;
}

// Both flags must be set; with either one false the answer is false whatever the kind.
bool MExpression::isFactorKind(bool flagA, bool flagB) const
{
    return flagA && flagB
        && (m_kind == kExpressionProduct || m_kind == kExpressionQuotient || m_kind == kExpressionTerm);
}

// Three outcomes must be told apart: 0 for a node without children, kExpressionTerm when all
// children are terms, and otherwise the kind of the first child that is not a term.
int MExpression::getFirstNonTermKind() const
{
    if (childCount() == 0)
        return 0;
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).m_kind != kExpressionTerm)
            return child(k).m_kind;
    }
    return kExpressionTerm;
}

int MExpression::getFirstNonTermChildKind() const
{
    for (int k = 0; k < childCount(); ++k) {
        // The first child that is not a term settles the answer, and its later siblings are not
        // asked.
        if (child(k).m_kind != kExpressionTerm)
            return child(k).getFirstNonTermKind();
    }
    return 0;
}

bool MExpression::isStackedQuotient() const
{
    if (m_quotientStyle == kQuotientStacked)
        return true;
    // This style stacks simple fractions alone: both parts must be terms, and a mixed number in
    // either one rules it out.
    return m_quotientStyle == kQuotientStackedTerms && childCount() >= 2
        && child(0).m_kind == kExpressionTerm && child(1).m_kind == kExpressionTerm
        && child(0).m_term.coefficient().kind() != kNumberMixed
        && child(1).m_term.coefficient().kind() != kNumberMixed;
}

// A limit may carry a fourth child that names the side: -1 for the left, 1 for the right.
bool MExpression::isLeftLimit() const
{
    return m_kind == kExpressionLimit && childCount() == 4 && child(3).isEquivalentTo(kExpressionMinusOne);
}

bool MExpression::isRightLimit() const
{
    return m_kind == kExpressionLimit && childCount() == 4 && child(3).isEquivalentTo(kExpressionOne);
}

bool MExpression::isTwoSidedLimit() const
{
    if (m_kind != kExpressionLimit)
        return false;
    // A fourth child that is neither -1 nor 1 also counts as two-sided.
    return childCount() == 3 || (childCount() == 4 && !isLeftLimit() && !isRightLimit());
}

// Two nodes that are not limits answer false, since all three side tests require a limit.
bool MExpression::limitsHaveSameSide(const MExpression& a, const MExpression& b)
{
    return (a.isLeftLimit() && b.isLeftLimit()) || (a.isRightLimit() && b.isRightLimit())
        || (a.isTwoSidedLimit() && b.isTwoSidedLimit());
}

// ---- number tests -----------------------------------------------------------

bool MExpression::equalsInteger(int n) const
{
    return m_kind == kExpressionTerm && m_term.equalsInteger(n);
}

bool MExpression::isConstantTerm(bool ignoreE, bool ignorePi) const
{
    // The term takes the two flags in the opposite order, pi first, so they must be swapped here.
    return m_kind == kExpressionTerm && m_term.isConstant(ignorePi, ignoreE);
}

// Accepts a term without variables whose coefficient is a real integer: 6 gives 6, while 2x and
// 1/2 are refused. The output is written on success alone, so a caller's earlier value survives a
// false answer.
bool MExpression::getInteger(int& out) const
{
    if (m_kind != kExpressionTerm || !m_term.variables().isEmpty())
        return false;
    const MNumber& c = m_term.coefficient();
    if (!c.isReal() || !c.isIntegerKind())
        return false;
    out = c.rawInteger();
    return true;
}

bool MExpression::getIntegerExact(int& out) const
{
    if (m_kind != kExpressionTerm || !m_term.variables().isEmpty())
        return false;
    MNumber c = m_term.coefficient();
    if (!c.isReal() || !c.isIntegerKind())
        return false;
    // Unlike getInteger, which takes the raw value, this asks the number for an exact integer and
    // passes on its refusal.
    return c.getExactInteger(out);
}

// Variables are ignored, so 4x yields 4. The reduction works on a copy, and the kind is tested
// after it.
bool MExpression::getCoefficientInteger(int& out) const
{
    if (m_kind != kExpressionTerm)
        return false;
    MNumber c = m_term.coefficient();
    c.reduce();
    if (!c.isReal() || !c.isIntegerKind())
        return false;
    out = c.rawInteger();
    return true;
}

bool MExpression::isRealConstantTerm() const
{
    // The variable list must be empty, so e and pi are refused here although isConstantTerm can
    // let them pass.
    return m_kind == kExpressionTerm && m_term.variables().isEmpty() && !m_term.isImaginary();
}

// With both flags set, e and pi count as constants: pi/2 qualifies here but not in
// isPlainFraction.
bool MExpression::isNumericFraction() const
{
    return m_kind == kExpressionQuotient && childCount() == 2 && child(0).isConstantTerm(true, true)
        && child(1).isConstantTerm(true, true);
}

bool MExpression::isSignedNumericFraction() const
{
    if (isNumericFraction())
        return true;
    // The sign must be the first factor. A fraction followed by -1 is not recognised.
    return m_kind == kExpressionProduct && childCount() == 2
        && (child(0).equalsInteger(1) || child(0).equalsInteger(-1)) && child(1).isNumericFraction();
}

bool MExpression::isPlainFraction() const
{
    return m_kind == kExpressionQuotient && childCount() == 2 && child(0).isRealConstantTerm()
        && child(1).isRealConstantTerm();
}

// The first factor or the numerator decides and the other children are not looked at. A sum
// answers false, so -x + 1 is not negative here.
bool MExpression::isNegative() const
{
    if (m_kind == kExpressionTerm)
        return m_term.coefficient().isNegative();
    if ((m_kind == kExpressionProduct || m_kind == kExpressionQuotient) && childCount() > 0)
        return child(0).isNegative();
    return false;
}

// Differs from isNegative by also descending into the first term of a sum, so -x + 1 answers true.
bool MExpression::hasNegativeLeadingCoefficient() const
{
    if (m_kind == kExpressionTerm)
        return m_term.coefficient().isNegative();
    if ((m_kind == kExpressionProduct || m_kind == kExpressionQuotient || m_kind == kExpressionSum)
        && childCount() > 0)
        return child(0).hasNegativeLeadingCoefficient();
    return false;
}

// x * sin(x) qualifies through its first factor; 2x * sin(x) does not.
bool MExpression::leadsWithUnitVariableTerm() const
{
    if (m_kind == kExpressionTerm)
        return isUnitVariableTerm(*this);
    return m_kind == kExpressionProduct && childCount() > 0 && isUnitVariableTerm(child(0));
}

bool MExpression::endsWithConstantFactor() const
{
    // Follows the last factor through nested products: x * (y * 3) leads to 3 and answers true. A
    // node that is not a product is tested directly, so a lone constant term qualifies too.
    const MExpression* e = this;
    while (e->m_kind == kExpressionProduct) {
        if (e->childCount() == 0)
            return false;
        e = &e->child(e->childCount() - 1);
    }
    return e->m_kind == kExpressionTerm && e->m_term.isConstant(true, true) && !e->m_term.isImaginary();
}

// Accepts a single variable to the first power with coefficient 1: x passes, while 2x, x^2 and xy
// fail. The variable pi is refused as well.
bool MExpression::isLinearMonomial(bool allowI, bool flag) const
{
    if (m_kind != kExpressionTerm)
        return false;
    const MTerm t = normalized(m_term);
    // Tested first, because i has no variables and would fail the checks below.
    if (allowI && t.variables().isEmpty() && t.coefficient().isImaginaryUnit())
        return true;
    if (!t.coefficient().isInteger(1) || t.variables().count() != 1)
        return false;
    MVariable v;
    if (!t.getHighestPowerVariable(v, flag))
        return false;
    return v.exponent() == 1 && !v.isPlain(kNamedPi);
}

bool MExpression::needsParentheses() const
{
    switch (m_kind) {
    // These kinds are drawn with delimiters of their own, so they need no further grouping.
    case kExpressionAbsoluteValue:
    case kExpressionMatrix:
    case kExpressionGreatestInteger:
    case kExpressionNorm:
        return false;
    case kExpressionTerm: {
        const MTerm t = normalized(m_term);
        const MNumber& c = t.coefficient();
        if (t.variables().isEmpty()) {
            if (c.isImaginaryUnit())
                return false;
            // Among plain numbers, 5 and i stand alone, while -5, 2i and a mixed number need
            // parentheses.
            return c.isImaginary() || c.kind() == kNumberMixed || c.isNegative();
        }
        // One variable to the first power with coefficient 1 (e and pi count).
        return !(c.isInteger(1) && t.variables().count() == 1 && t.variables().at(0).exponent() == 1);
    }
    default:
        return true;
    }
}

bool MExpression::isAscendingIntegerPolynomial() const
{
    return isSortedIntegerPolynomial(*this, true);
}

bool MExpression::isDescendingIntegerPolynomial() const
{
    return isSortedIntegerPolynomial(*this, false);
}

// ---- variable queries -----------------------------------------------------------

void MExpression::collectVariables(MVariableList& list) const
{
    // The visitor answers false each time so that the walk reaches every term. Entries are added
    // to whatever the caller's list already holds.
    anyTerm(*this, [&list](const MTerm& t) {
        const MVariableList& v = t.variables();
        for (int k = 0; k < v.count(); ++k) {
            // Entered with exponent 1, so that x and 1/x never cancel out.
            if (v.at(k).exponent() == 0)
                continue;
            MVariable one(v.at(k));
            one.setExponent(1);
            list.append(one);
        }
        return false;
    });
    // Merges repeated variables into one entry. Three terms with x leave one x whose exponent
    // reflects the repeats, so the list tells which variables occur and not their powers.
    list.normalize(kSimplifySmallest);
}

// Counts different variables, not occurrences: x^2 + x + y gives 2. The flags leave e or pi out of
// the count.
int MExpression::countVariables(bool ignoreE, bool ignorePi) const
{
    MVariableList all;
    collectVariables(all);
    return all.countVariables(ignoreE, ignorePi);
}

bool MExpression::hasFlaggedNumber() const
{
    return anyTerm(*this, [](const MTerm& t) { return t.isImaginary(); });
}

bool MExpression::hasVariables(bool includeImaginary) const
{
    return anyTerm(*this, [includeImaginary](const MTerm& t) { return t.isNonConstant(includeImaginary); });
}

MTerm MExpression::variablePart(bool flagA, bool flagB) const
{
    // A zero term contributes 1, so variables multiplied by 0 do not enter the result.
    if (m_kind == kExpressionTerm)
        return m_term.coefficient().isZero() ? kTermOne : m_term.getVariablePart(flagA, flagB);
    MTerm result(1);
    // The parts of all children are multiplied whatever the node's kind, so even the sum x^2 + x
    // gives x^3.
    for (int k = 0; k < childCount(); ++k)
        result.multiplyBy(child(k).variablePart(flagA, flagB));
    return result;
}

void MExpression::getVariableLetters(int& count, char* letters, bool flagA, bool flagB) const
{
    variablePart(flagA, flagB).getLetters(count, letters);
}

bool MExpression::hasVariable(char letter) const
{
    if (letter == kCodeE)
        return false;
    MVariableList all;
    collectVariables(all);
    return all.containsPlainLetter(quint8(letter));
}

char MExpression::getSingleVariable() const
{
    MVariableList all;
    collectVariables(all);
    int count = 0;
    // The array belongs to this function: the letter is read from it before it is freed. No
    // variable, or more than one, gives 0.
    MVariable* array = all.getVariableArray(count, true, true, true);
    const char letter = count == 1 ? char(array[0].code()) : 0;
    delete[] array;
    return letter;
}

bool MExpression::hasVariableOf(const MExpression& other) const
{
    const char letter = other.getSingleVariable();
    // The 0 from getSingleVariable means that there is no single letter to look for, and the
    // answer is then false.
    return letter != 0 && hasVariable(letter);
}

// Asks each term's own list directly, without the merging and the dropping of zero exponents that
// hasVariable gets from collectVariables.
bool MExpression::containsVariableCode(int code) const
{
    if (m_kind == kExpressionTerm)
        return m_term.variables().containsPlainLetter(code);
    for (int k = childCount() - 1; k >= 0; --k) {
        if (child(k).containsVariableCode(code))
            return true;
    }
    return false;
}

// Counts terms and not powers: x^2 + x + 1 gives 2 for x.
int MExpression::countTermsWithVariable(int code) const
{
    int n = 0;
    anyTerm(*this, [&n, code](const MTerm& t) {
        if (t.variables().containsPlainLetter(code))
            ++n;
        return false;
    });
    return n;
}

// Takes the candidates in order: with "xyz" and the expression x + z the result is y. A variable
// with exponent 0 does not count as used. If the list is null, empty or used up, the result is the
// code 2, which callers must tell apart from a letter.
char MExpression::pickUnusedLetter(const char* candidates) const
{
    for (const char* c = candidates; c && *c; ++c) {
        const quint8 code = quint8(*c);
        const bool used = anyTerm(*this, [code](const MTerm& t) {
            const MVariableList& v = t.variables();
            for (int k = 0; k < v.count(); ++k) {
                if (v.at(k).code() == code && v.at(k).exponent() != 0)
                    return true;
            }
            return false;
        });
        if (!used)
            return *c;
    }
    return 2;
}

bool MExpression::hasVariableExponent() const
{
    // A power answers for its own exponent and its base is not searched. With e and pi ignored,
    // 2^x counts and 2^pi does not.
    if (m_kind == kExpressionPower)
        return childCount() == 2 && child(1).countVariables(true, true) > 0;
    if (m_kind == kExpressionTerm || m_kind == kExpressionInvalid)
        return false;
    return anyChild([&](const MExpression& c) { return c.hasVariableExponent(); });
}

// In radians pi belongs to a constant angle, so it is ignored; in degrees it counts as a variable.
// An angle with any other unit answers false.
bool MExpression::isConstantAngle() const
{
    if (m_angleUnit == kAngleDegrees)
        return countVariables(false, false) == 0;
    if (m_angleUnit == kAngleRadians)
        return countVariables(false, true) == 0;
    return false;
}

// ---- structure queries ---------------------------------------------------------------

bool MExpression::containsKind(int kind) const
{
    if (m_kind == kind)
        return true;
    // A term has no child expressions to search, but its subscripts can hold some.
    if (m_kind == kExpressionTerm)
        return m_term.subscriptsContainKind(kind);
    // These payloads search themselves. The remaining payload kinds are covered by the loop over
    // their expressions below.
    switch (m_kind) {
    case kExpressionEvaluation:
        return getEvaluation() && getEvaluation()->containsKind(kind);
    case kExpressionIntegral:
        return getIntegral() && getIntegral()->containsKind(kind);
    case kExpressionVectorVariable:
        return getVectorVariable() && getVectorVariable()->containsKind(kind);
    case kExpressionVector2D:
    case kExpressionVector3D:
        return getVector() && getVector()->containsKind(kind);
    default:
        break;
    }
    for (const MExpression* part : payloadExpressions(*this)) {
        if (part->containsKind(kind))
            return true;
    }
    return anyChild([&](const MExpression& c) { return c.containsKind(kind); });
}

// Looks at nodes and their children alone. Unlike containsKind, it does not enter payloads or
// subscripts.
bool MExpression::hasNodeOfKind(int kind) const
{
    if (m_kind == kind)
        return true;
    return anyChild([&](const MExpression& c) { return c.hasNodeOfKind(kind); });
}

// Tests the direct children without going deeper.
bool MExpression::hasChildOfKind(int kind) const
{
    for (int k = childCount() - 1; k >= 0; --k) {
        if (child(k).m_kind == kind)
            return true;
    }
    return false;
}

bool MExpression::hasFunctionNode() const
{
    const int k = m_kind;
    // The last range runs through to the norm, so any kind numbered between combinations and norm
    // counts here, though isFunctionKind leaves it out.
    if (k == kExpressionAbsoluteValue || k == kExpressionRoot || k == kExpressionLog
        || (k >= kExpressionSin && k <= kExpressionArcTan) || (k >= kExpressionArcSec && k <= kExpressionArcCot)
        || (k >= kExpressionGreatestInteger && k <= kExpressionNorm))
        return true;
    return anyChild([&](const MExpression& c) { return c.hasFunctionNode(); });
}

bool MExpression::hasProductOfSum() const
{
    if (m_kind != kExpressionSum)
        return false;
    // Looks exactly two levels down: x + 2(y + 1) qualifies, but the product 2(y + 1) on its own
    // does not.
    return anyChild([](const MExpression& c) {
        return c.m_kind == kExpressionProduct && c.hasChildOfKind(kExpressionSum);
    });
}

bool MExpression::hasBigOperator() const
{
    if (m_kind == kExpressionSummation || m_kind == kExpressionLimit || m_kind == kExpressionIntegral)
        return true;
    if (m_kind == kExpressionTerm)
        return m_term.hasBigOperator();
    return anyChild([&](const MExpression& c) { return c.hasBigOperator(); });
}

// A node fits on one line when its kind is written inline and all its parts are single-line too.
// Kinds not listed, such as powers and roots, answer false.
bool MExpression::isSingleLine() const
{
    switch (m_kind) {
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionLog:
    case kExpressionComposition:
    case kExpressionSin:
    case kExpressionCos:
    case kExpressionTan:
    case kExpressionSec:
    case kExpressionCsc:
    case kExpressionCot:
    case kExpressionGreatestInteger:
    case kExpressionFactorial:
    case kExpressionPermutations:
    case kExpressionCombinations:
        return allChildren([&](const MExpression& c) { return c.isSingleLine(); });
    case kExpressionQuotient:
        // A quotient stays on the line when it is written with a division sign; the stacked styles
        // need more height.
        return m_quotientStyle == kQuotientDivisionSign && childCount() == 2 && child(0).isSingleLine()
            && child(1).isSingleLine();
    case kExpressionTerm:
        return m_term.isSingleLine();
    case kExpressionEvaluation:
        return getEvaluation() && getEvaluation()->isSingleLine();
    case kExpressionVectorVariable:
        return getVectorVariable() && getVectorVariable()->isSingleLine();
    case kExpressionVector2D:
    case kExpressionVector3D:
        return getVector() && getVector()->isSingleLine();
    default:
        return false;
    }
}

// One invalid node below is enough to make the whole expression incomplete. A node with a payload
// also needs that payload to be present and complete.
bool MExpression::isComplete() const
{
    switch (m_kind) {
    case kExpressionInvalid:
        return false;
    case kExpressionTerm:
        return true;
    case kExpressionMatrix:
        return getMatrix() && getMatrix()->isComplete();
    case kExpressionSummation:
        return getSummation() && getSummation()->isComplete();
    case kExpressionEvaluation:
        return getEvaluation() && getEvaluation()->isComplete();
    case kExpressionIntegral:
        return getIntegral() && getIntegral()->isComplete();
    case kExpressionVectorVariable:
        return getVectorVariable() && getVectorVariable()->isComplete();
    case kExpressionVector2D:
    case kExpressionVector3D:
        return getVector() && getVector()->isComplete();
    default:
        return allChildren([&](const MExpression& c) { return c.isComplete(); });
    }
}

int MExpression::measureSize() const
{
    if (m_kind == kExpressionTerm)
        return m_term.measureSize();
    // A node without children (a payload, say) counts as one.
    if (childCount() == 0)
        return 1;
    // Counts the operators between the children: a + b + c with terms of size 1 gives 2 + 3 = 5.
    int size = childCount() - 1;
    for (int k = 0; k < childCount(); ++k)
        size += child(k).measureSize();
    return size;
}

// Compares the trees as written: x + y and y + x differ here. An invalid node equals nothing, not
// even itself, and a missing payload on either side also gives false.
bool MExpression::isStructurallyEqual(const MExpression& other) const
{
    if (m_kind != other.m_kind || m_kind == kExpressionInvalid)
        return false;
    switch (m_kind) {
    case kExpressionTerm:
        return m_term.isEqual(other.m_term);
    case kExpressionMatrix:
        return getMatrix() && other.getMatrix() && getMatrix()->isEqual(*other.getMatrix());
    case kExpressionSummation:
        return getSummation() && other.getSummation() && getSummation()->isEqual(*other.getSummation());
    case kExpressionEvaluation:
        return getEvaluation() && other.getEvaluation() && getEvaluation()->isEqual(*other.getEvaluation());
    case kExpressionIntegral:
        return getIntegral() && other.getIntegral() && getIntegral()->isStructurallyEqual(*other.getIntegral());
    case kExpressionVectorVariable:
        return getVectorVariable() && other.getVectorVariable()
            && getVectorVariable()->isEqual(*other.getVectorVariable());
    case kExpressionVector2D:
    case kExpressionVector3D:
        return getVector() && other.getVector() && getVector()->isEqual(*other.getVector());
    default:
        if (childCount() != other.childCount())
            return false;
        for (int k = 0; k < childCount(); ++k) {
            if (!child(k).isStructurallyEqual(other.child(k)))
                return false;
        }
        return true;
    }
}

// The children are compared by equivalence but position by position, so a reordered list fails.
bool MExpression::childrenEquivalentInOrder(const MExpression& other) const
{
    if (childCount() != other.childCount())
        return false;
    for (int k = 0; k < childCount(); ++k) {
        if (!child(k).isEquivalentTo(other.child(k)))
            return false;
    }
    return true;
}

bool MExpression::childrenEquivalentUnordered(const MExpression& other) const
{
    const int n = childCount();
    if (n != other.childCount())
        return false;
    // Equivalence is an equivalence relation, so taking the first free match
    // never blocks a matching that exists.
    // The used marks of short lists live on the stack.
    constexpr int kStackMarks = 16;
    bool stackMarks[kStackMarks] = {};
    // Stays empty for up to 16 children, so short lists need no heap memory; from 17 on it
    // replaces the stack marks.
    std::vector<bool> heapMarks(n > kStackMarks ? size_t(n) : 0, false);
    const auto isUsed = [&](int j) { return n > kStackMarks ? bool(heapMarks[size_t(j)]) : stackMarks[j]; };
    const auto markUsed = [&](int j) {
        if (n > kStackMarks)
            heapMarks[size_t(j)] = true;
        else
            stackMarks[j] = true;
    };
    // Each child claims one unused partner. For x, x, y against x, y, y the second x finds none
    // and the answer is false. As the counts are equal, finding a partner for each child here uses
    // up the other list too.
    for (int k = 0; k < n; ++k) {
        bool found = false;
        for (int j = 0; j < n && !found; ++j) {
            if (!isUsed(j) && child(k).isEquivalentTo(other.child(j))) {
                markUsed(j);
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Stops at the outermost function: sin(|x|) adds the sine node and not the absolute value inside
// it. The pointers refer into this tree and are valid as long as it is unchanged.
void MExpression::collectFunctionNodes(QList<const MExpression*>& list) const
{
    if (isFunctionKind()) {
        list.append(this);
        return;
    }
    for (int k = 0; k < childCount(); ++k)
        child(k).collectFunctionNodes(list);
}

// Tests in both directions, since each list may hold a function that the other lacks. Repeats do
// not matter: sin(x) * sin(x) and sin(x) do not differ.
bool MExpression::functionNodesDiffer(const MExpression& a, const MExpression& b)
{
    QList<const MExpression*> fa;
    QList<const MExpression*> fb;
    a.collectFunctionNodes(fa);
    b.collectFunctionNodes(fb);
    auto matched = [](const QList<const MExpression*>& from, const QList<const MExpression*>& in) {
        for (const MExpression* f : from) {
            bool found = false;
            for (const MExpression* g : in) {
                // The kinds must agree as well, so equivalent functions of different kinds are not
                // matched. The cheap comparison also spares many equivalence tests.
                if (g->m_kind == f->m_kind && g->isEquivalentTo(*f)) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        }
        return true;
    };
    return !matched(fa, fb) || !matched(fb, fa);
}
