// Logarithms, trigonometric functions, limits and the special kinds
// (greatest integer, factorial, permutations, combinations, evaluation bar,
// norm): their standard and alternative rules and value steps.

#include "mexpression.h"
#include "mexpression_powerhelpers.h"

#include "math/exacttrig.h"
#include "math/mevaluation.h"
#include "math/mexpvector.h"
#include "math/mnumber.h"
#include "math/msimplifyoptions.h"
#include "math/mvariable.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cmath>

using namespace powerrules;

namespace {

constexpr double kPi = 3.14159265358979323846;
// How far beside the point a one-sided limit looks at the sign of an
// absolute value's argument.
constexpr double kLimitOffset = 1e-6;

bool isLog(const MExpression& e)
{
    return e.kind() == kExpressionLog && e.childCount() == 2;
}

// ---- exact trigonometric values ----------------------------------------------------

// The exact value of the function at the angle in degrees.
bool exactValueAt(int code, double degrees, MExpression& out)
{
    return exactTrigValue(code, out, degrees, true);
}

// The special angle in whole degrees of the inverse function at the constant
// argument x.
bool exactInverseAngle(int code, const MExpression& x, int& degrees)
{
    double angle = 0;
    if (!inverseTrigExactAngle(code, angle, x))
        return false;
    degrees = int(std::lround(angle));
    return true;
}

MExpression radianAngle(int degrees)
{
    MExpression result;
    return degreesToRadianExpression(result, degrees);
}

// Absolute values resolved for a two-sided limit: only where the argument
// keeps one sign on both sides of the point. Where it changes sign the two
// one-sided limits differ and the bars stay.
bool resolveBothSides(MExpression& e, int code, double p)
{
    if (e.kind() == kExpressionAbsoluteValue && e.childCount() == 1) {
        double left = 0;
        double right = 0;
        const MExpression& argument = e.child(0);
        if (!argument.evaluate(&left, code, p - kLimitOffset) || !argument.evaluate(&right, code, p + kLimitOffset))
            return false;
        if ((left < 0) != (right < 0))
            return false;
        MExpression replacement(argument);
        if (left < 0)
            negateInPlace(replacement);
        e.absorb(replacement);
        e.markChanged();
        return true;
    }
    bool changed = false;
    for (int k = 0; k < e.childCount(); ++k) {
        if (resolveBothSides(e.child(k), code, p))
            changed = true;
    }
    if (changed)
        e.markChanged();
    return changed;
}

bool hasGreatestIntegerWithVariables(const MExpression& e)
{
    if (e.kind() == kExpressionGreatestInteger && e.hasVariables(false))
        return true;
    return e.anyChild([](const MExpression& c) { return hasGreatestIntegerWithVariables(c); });
}

// Every term holding the letter replaced by its value at value. A safety net
// for the substitution of a limit: a function that still holds the limit's
// variable after the part replacement is not taken as the limit's value.
void substituteLetter(MExpression& e, char letter, const MExpression& value)
{
    if (e.kind() == kExpressionTerm) {
        if (e.term().containsVariable(letter)) {
            MExpression substituted = e.term().substitute(letter, value, false);
            e.absorb(substituted);
            e.markChanged();
        }
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        substituteLetter(e.child(k), letter, value);
}

// A factorial (one child), permutation or combination node (two children)
// of exact integers becomes the count when it is above 0 (the counts give 0
// out of range and on overflow).
template <typename Count>
bool becomeCount(MExpression& node, int kind, Count count)
{
    const int children = kind == kExpressionFactorial ? 1 : 2;
    int a = 0;
    int b = 0;
    if (node.kind() != kind || node.childCount() != children || !integerOf(node.child(0), a)
        || (children == 2 && !integerOf(node.child(1), b)))
        return false;
    const int value = count(a, b);
    if (value <= 0)
        return false;
    node = MExpression(value);
    return true;
}

} // namespace

// ---- logarithms (kind 17) -----------------------------------------------------------

void MExpression::simplifyLogarithm(MSimplifyOptions* options)
{
    if (!simplifyChildren(options))
        return;
    if (simplifyTrivialLog() || !isLog(*this))
        return;
    evaluateConstantPower();
    simplifyLogarithmValue();
}

void MExpression::simplifyLogarithmAlternative(MSimplifyOptions* options)
{
    if (!simplifyChildrenAlternative(options))
        return;
    if (simplifyTrivialLog() || !isLog(*this))
        return;
    evaluateConstantPower();
    simplifyLogarithmValue();
}

bool MExpression::simplifyTrivialLog()
{
    if (!isLog(*this))
        return false;
    double b = 0;
    double x = 0;
    if ((child(0).evaluate(&b) && (isApproxEqual(b, 1.0, 4) || b <= 0)) || (child(1).evaluate(&x) && x <= 0)) {
        clear();
        return false;
    }
    if (isEquivalentToInteger(child(1), 1)) {
        *this = kExpressionZero;
        return true;
    }
    return false;
}

void MExpression::simplifyLogarithmValue()
{
    if (!isLog(*this))
        return;
    if (child(0).isEquivalentTo(child(1))) {
        *this = kExpressionOne;
        return;
    }
    double v = 0;
    // Rounded, not truncated: log(2, 8) may come out a hair below 3.
    if (evaluate(&v) && std::fabs(v) < double(INT_MAX) && isApproxEqual(v, std::round(v), 4)) {
        *this = MExpression(int(std::lround(v)));
        return;
    }
    MExpression exact;
    if (child(1).logarithmOf(child(0), exact)) {
        absorb(exact);
        markChanged();
    }
}

bool MExpression::logarithmOf(const MExpression& base, MExpression& result) const
{
    if (isEquivalentToInteger(*this, 1)) {
        result = MExpression(0);
        return true;
    }
    if (isEquivalentTo(base)) {
        result = MExpression(1);
        return true;
    }
    if (m_kind == kExpressionTerm && base.kind() == kExpressionTerm)
        return m_term.logarithmToBase(base.term(), result);
    MExpression c;
    switch (m_kind) {
    case kExpressionPower:
        if (childCount() != 2 || !child(0).logarithmOf(base, c))
            return false;
        result = MExpression(kExpressionProduct, c, child(1));
        break;
    case kExpressionRoot:
        if (childCount() != 2 || !child(1).logarithmOf(base, c))
            return false;
        result = MExpression(kExpressionQuotient, c, child(0));
        result.markChanged();
        return true;
    case kExpressionProduct:
        result = MExpression(0);
        for (int k = 0; k < childCount(); ++k) {
            if (!child(k).logarithmOf(base, c))
                return false;
            result.addInPlace(c);
        }
        break;
    case kExpressionQuotient: {
        MExpression d;
        if (childCount() != 2 || !child(0).logarithmOf(base, c) || !child(1).logarithmOf(base, d))
            return false;
        c.buildDifference(result, d);
        break;
    }
    default:
        return false;
    }
    result.markChanged();
    resimplify(result, kResimplifyStandard, nullptr);
    return true;
}

// ---- trigonometric functions (kinds 20 to 28, 34 to 36) -------------------------------

void MExpression::simplifyTrig(MSimplifyOptions* options)
{
    if (simplifyChildren(options))
        evaluateExactTrig();
}

void MExpression::simplifyInverseTrig(MSimplifyOptions* options)
{
    if (simplifyChildren(options))
        evaluateExactInverseTrig();
}

bool MExpression::evaluateExactTrig()
{
    const int code = trigFunctionCodeOfKind(m_kind);
    if (code < 0 || childCount() != 1)
        return false;
    const MExpression& argument = child(0);
    if (m_angleUnit == kAngleDegrees) {
        if (argument.countVariables(false, false) > 0)
            return false;
    } else if (m_angleUnit == kAngleRadians) {
        if (argument.countVariables(false, true) > 0)
            return false;
    } else {
        return false;
    }
    double v = 0;
    if (!argument.evaluate(&v))
        return false;
    // The evaluator reads a term without a unit of its own; the node's unit
    // decides how the number is meant.
    if (m_angleUnit == kAngleRadians)
        v = v * 180 / kPi;
    MExpression exact;
    if (!exactValueAt(code, v, exact))
        return false;
    // The undefined value 1/0 (tan 90 and the like) divides by zero: within a
    // simplified tree it is the invalid node, as every zero denominator is.
    if (exact.kind() == kExpressionQuotient && exact.childCount() == 2 && exact.child(1).equalsInteger(0)) {
        clear();
        return true;
    }
    absorb(exact);
    markChanged();
    return true;
}

bool MExpression::evaluateExactInverseTrig()
{
    const int code = trigIndex();
    if (code < 0 || isTrigKind() || childCount() != 1)
        return false;
    const MExpression& argument = child(0);
    if (argument.countVariables(false, false) > 0)
        return false;
    double x = 0;
    int degrees = 0;
    if (!argument.evaluate(&x) || !exactInverseAngle(code, argument, degrees))
        return false;
    MExpression angle;
    if (m_angleUnit == kAngleDegrees)
        angle = MExpression(degrees);
    else if (m_angleUnit == kAngleRadians)
        angle = radianAngle(degrees);
    else
        return false;
    absorb(angle);
    markChanged();
    return true;
}

// ---- limits (kind 29) -----------------------------------------------------------------

void MExpression::simplifyLimit(MSimplifyOptions* options)
{
    if (!simplifyChildren(options) || m_kind != kExpressionLimit || childCount() < 3)
        return;
    if (resolveLimitAbsoluteValues()) {
        child(2).markChanged();
        resimplify(child(2), kResimplifyStandard, options);
    }
    evaluateLimitBySubstitution(kResimplifyStandard, options);
}

bool MExpression::resolveLimitAbsoluteValues()
{
    if (m_kind != kExpressionLimit || childCount() < 3)
        return false;
    const char letter = child(0).getSingleVariable();
    if (letter == 0 || child(0).kind() != kExpressionTerm)
        return false;
    double p = 0;
    if (!child(1).evaluate(&p))
        return false;
    bool changed = false;
    if (isLeftLimit() || isRightLimit()) {
        const double at = isLeftLimit() ? p - kLimitOffset : p + kLimitOffset;
        changed = child(2).resolveAbsoluteValuesAt(letter, at);
    } else {
        // At the point itself the argument may be 0 while its sign differs on
        // the two sides (|x|/x at 0); both sides are looked at instead.
        changed = resolveBothSides(child(2), letter, p);
    }
    if (changed)
        markChanged();
    return changed;
}

void MExpression::evaluateLimitBySubstitution(int mode, MSimplifyOptions* options)
{
    if (m_kind != kExpressionLimit || childCount() < 3)
        return;
    if (containsVariableCode(kNamedInfinity) || hasGreatestIntegerWithVariables(*this))
        return;
    const MExpression& variable = child(0);
    const MExpression& point = child(1);
    MExpression substituted(child(2));
    substituted.replaceSubexpression(variable, point);
    const char letter = variable.getSingleVariable();
    if (letter != 0 && substituted.hasVariable(letter))
        substituteLetter(substituted, letter, point);
    if (letter != 0 && substituted.hasVariable(letter))
        return;
    MExpression check(substituted);
    check.simplify(kSimplifyStandard);
    if (!check.isComplete())
        return;
    // A constant that has no value (a zero denominator, say) is no limit value.
    double v = 0;
    if (!check.hasVariables(true) && !check.evaluate(&v))
        return;
    absorb(substituted);
    markChanged();
    resimplify(*this, mode, options);
}

// ---- evaluation bars (kind 31) --------------------------------------------------------
//
// A bar between two values that the payload can carry out becomes the
// difference F(b) - F(a), which is then simplified in the same form; any
// other bar is left as it is.

namespace {

bool takeOverExpansion(MExpression& node)
{
    const MEvaluation* bar = node.getEvaluation();
    MExpression expanded;
    if (!bar || !bar->canExpand() || !bar->expand(expanded))
        return false;
    // The bar's display options (its angle unit) stay with the node.
    int codes[MExpression::kOptionCount];
    node.getOptions(codes);
    node.absorb(expanded);
    node.setOptions(codes);
    node.markChanged();
    return true;
}

} // namespace

void MExpression::simplifyEvaluation(MSimplifyOptions* options)
{
    if (takeOverExpansion(*this))
        resimplify(*this, kResimplifyStandard, options);
}

void MExpression::simplifyEvaluationAlternative(MSimplifyOptions* options)
{
    if (takeOverExpansion(*this))
        resimplify(*this, kResimplifyAlternative, options);
}

// ---- greatest integer, factorial, permutations, combinations, norm ------------------

bool MExpression::evaluateGreatestInteger()
{
    double v = 0;
    if (m_kind != kExpressionGreatestInteger || !evaluate(&v) || std::fabs(v) >= double(INT_MAX))
        return false;
    *this = MExpression(int(std::lround(v)));
    return true;
}

void MExpression::simplifyGreatestInteger(MSimplifyOptions* options)
{
    if (!simplifyChildren(options) || evaluateGreatestInteger())
        return;
    if (m_kind == kExpressionGreatestInteger && childCount() == 1 && child(0).isIntegerValued())
        replaceByChild(0);
}

void MExpression::simplifyGreatestIntegerAlternative(MSimplifyOptions* options)
{
    if (!simplifyChildrenAlternative(options) || evaluateGreatestInteger())
        return;
    if (m_kind == kExpressionGreatestInteger && childCount() == 1 && child(0).isIntegerValued())
        replaceByChild(0);
}

bool MExpression::evaluateFactorial()
{
    return becomeCount(*this, kExpressionFactorial, [](int n, int) { return factorial(n); });
}

bool MExpression::evaluatePermutations()
{
    return becomeCount(*this, kExpressionPermutations, permutationCount);
}

bool MExpression::evaluateCombinations()
{
    return becomeCount(*this, kExpressionCombinations, binomialCoefficient);
}

void MExpression::simplifyFactorial(MSimplifyOptions* options)
{
    if (!evaluateFactorial())
        simplifyChildren(options);
}

void MExpression::simplifyFactorialAlternative(MSimplifyOptions* options)
{
    if (!evaluateFactorial())
        simplifyChildrenAlternative(options);
}

void MExpression::simplifyPermutations(MSimplifyOptions* options)
{
    if (!evaluatePermutations())
        simplifyChildren(options);
}

void MExpression::simplifyPermutationsAlternative(MSimplifyOptions* options)
{
    if (!evaluatePermutations())
        simplifyChildrenAlternative(options);
}

void MExpression::simplifyCombinations(MSimplifyOptions* options)
{
    if (!evaluateCombinations())
        simplifyChildren(options);
}

void MExpression::simplifyCombinationsAlternative(MSimplifyOptions* options)
{
    if (!evaluateCombinations())
        simplifyChildrenAlternative(options);
}

bool MExpression::normToMagnitude()
{
    if (m_kind != kExpressionNorm || childCount() != 1 || !child(0).isVectorKind())
        return false;
    const MExpVectorBase* vector = child(0).getVector();
    if (!vector)
        return false;
    MExpression sum(kExpressionSum, nullptr, nullptr);
    for (int k = 0; k < vector->dimension(); ++k) {
        const MExpression* component = vector->component(k);
        if (!component)
            return false;
        sum.appendChild(new MExpression(powerNode(*component, MExpression(2))));
    }
    sum.markChanged();
    MExpression magnitude;
    buildSquareRoot(magnitude, sum);
    absorb(magnitude);
    markChanged();
    return true;
}

void MExpression::simplifyNorm(MSimplifyOptions* options)
{
    bool applied = normToMagnitude();
    if (!applied) {
        if (!simplifyChildren(options))
            return;
        applied = normToMagnitude();
    }
    if (applied)
        resimplify(*this, kResimplifyStandard, options);
}

void MExpression::simplifyNormAlternative(MSimplifyOptions* options)
{
    if (normToMagnitude())
        resimplify(*this, kResimplifyAlternative, options);
    else
        simplifyChildrenAlternative(options);
}
