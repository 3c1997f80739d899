// Numeric evaluation of an expression tree and the numeric queries that rest
// on it. The evaluator recurses over the tree with at most one variable bound
// to a value; only terms read the binding. Every domain error (a zero
// denominator, 0^0, even roots and logarithms of negatives, poles of the
// trigonometric functions, inverse functions out of range, factorials of
// negatives) is a failure result, never an exception. A value that comes out
// as not-a-number or infinite (a negative base under a fractional power
// without an odd root, an overflowing power) is a failure too: no caller can
// use it, and reporting it as success would let it slip into questions.

#include "mexpression.h"

#include "math/evaluationprep.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <climits>
#include <cmath>

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// The largest denominator of a negative base's exponent that is taken as an
// odd real root.
constexpr int kLargestOddRoot = 99;

bool nearInteger(double v)
{
    return isNearInteger(v, 400);
}

int succeed(double* out, double v)
{
    if (!std::isfinite(v))
        return 0;
    *out = v;
    return 1;
}

// The argument converted to radians when the node works in degrees.
double toRadians(const MExpression& node, double x)
{
    return node.angleUnit() == kAngleDegrees ? degreesToRadians(x) : x;
}

// An angle in radians given in the node's unit.
double fromRadians(const MExpression& node, double a)
{
    return node.angleUnit() == kAngleDegrees ? radiansToDegrees(a) : a;
}

} // namespace

int evaluatePower(double b, double p, double* out)
{
    if (isApproxZero(b) && isApproxZero(p))
        return 0;
    if (isApproxEqual(p, 1.0, 4))
        return succeed(out, b);
    if (p < 0) {
        if (isApproxZero(b))
            return 0;
        b = 1 / b;
        p = -p;
    }
    if (b < 0) {
        // A negative base has a real value when the exponent is m/q with q odd.
        int m = 0;
        int q = 0;
        if (doubleToFraction(p, &m, &q) && q % 2 != 0 && q >= 2 && q <= kLargestOddRoot)
            return succeed(out, std::pow(-std::pow(std::fabs(b), 1.0 / q), m));
    }
    return succeed(out, std::pow(b, p));
}

namespace {

int evaluateRoot(double n, double r, double* out)
{
    const int k = nearInteger(n) ? roundToInt(n) : 0;
    if (isApproxZero(n) || n < 0)
        return 0;
    // A non-integral index (k = 0) counts as even.
    const bool odd = k % 2 != 0;
    if (r < 0 && !odd)
        return 0;
    if (odd && r < 0)
        return succeed(out, -std::pow(std::fabs(r), 1.0 / n));
    return succeed(out, std::pow(r, 1.0 / n));
}

int evaluateTrig(const MExpression& node, double x, double* out)
{
    const double a = toRadians(node, x);
    const double s = std::sin(a);
    const double c = std::cos(a);
    switch (node.kind()) {
    case kExpressionSin:
        return succeed(out, s);
    case kExpressionCos:
        return succeed(out, c);
    case kExpressionTan:
        return isApproxZero(c) ? 0 : succeed(out, s / c);
    case kExpressionSec:
        return isApproxZero(c) ? 0 : succeed(out, 1 / c);
    case kExpressionCsc:
        return isApproxZero(s) ? 0 : succeed(out, 1 / s);
    case kExpressionCot:
        return isApproxZero(s) ? 0 : succeed(out, c / s);
    default:
        return 0;
    }
}

int evaluateInverseTrig(const MExpression& node, double x, double* out)
{
    double a = 0;
    switch (node.kind()) {
    case kExpressionArcSin:
        if (x > 1 || x < -1)
            return 0;
        a = std::asin(x);
        break;
    case kExpressionArcCos:
        if (x > 1 || x < -1)
            return 0;
        a = std::acos(x);
        break;
    case kExpressionArcTan:
        a = std::atan(x);
        break;
    case kExpressionArcSec:
        if (x > -1 && x < 1)
            return 0;
        a = std::acos(1 / x);
        break;
    case kExpressionArcCsc:
        if (x > -1 && x < 1)
            return 0;
        a = std::asin(1 / x);
        break;
    case kExpressionArcCot:
        // Given directly in the node's unit.
        if (node.angleUnit() == kAngleDegrees)
            return succeed(out, 90 - radiansToDegrees(std::atan(x)));
        return succeed(out, kHalfPi - std::atan(x));
    default:
        return 0;
    }
    return succeed(out, fromRadians(node, a));
}

// The length of a 2-D or 3-D vector node: the square root of the sum of its
// squared components.
int evaluateMagnitude(const MExpression& vectorNode, double* out, int code, double value)
{
    const MExpVectorBase* vector = vectorNode.getVector();
    if (!vector)
        return 0;
    double sum = 0;
    for (int k = 0; k < vector->dimension(); ++k) {
        const MExpression* component = vector->component(k);
        double c = 0;
        if (!component || !component->evaluate(&c, code, value))
            return 0;
        sum += c * c;
    }
    return succeed(out, std::sqrt(sum));
}

// The one value of a near-integer, or false.
bool roundedInteger(double v, int& out)
{
    if (!nearInteger(v) || std::fabs(v) > INT_MAX)
        return false;
    out = roundToInt(v);
    return true;
}

// The largest measure among the expressions inside a payload.
int payloadMeasure(const MExpression& e, double* out)
{
    double best = 0;
    for (MPrintable* part : e.getPayloadPrintables()) {
        const auto* x = dynamic_cast<const MExpression*>(part);
        double m = 0;
        if (x && !x->getConstantValue(&m))
            return 0;
        best = qMax(best, m);
    }
    *out = best;
    return 1;
}

bool isEvenExactInteger(const MExpression& e)
{
    int n = 0;
    return e.isExactInteger() && e.getInteger(n) && n % 2 == 0;
}

// Replaces the node by the term, keeping its options, with status 851.
void becomeTerm(MExpression& node, const MTerm& term)
{
    int options[MExpression::kOptionCount];
    node.getOptions(options);
    MExpression replacement(term);
    node.moveFrom(replacement);
    node.setOptions(options);
    node.setStatus(kStatusSimplified, false);
}

} // namespace

// ---- evaluation ---------------------------------------------------------

void simplifyTermsForEvaluation(MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        e.term().simplify(kSimplifySmallest);
    for (int k = 0; k < e.childCount(); ++k)
        simplifyTermsForEvaluation(e.child(k));
}

int MExpression::evaluate(double* out, int variableCode, double value) const
{
    if (!out)
        return 0;
    const int n = childCount();
    // The values of the children in order; the first failure fails the node.
    auto childValue = [&](int index, double& v) {
        return index < n && child(index).evaluate(&v, variableCode, value) != 0;
    };
    double a = 0;
    double b = 0;
    switch (m_kind) {
    case kExpressionSum: {
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            if (!childValue(k, a))
                return 0;
            sum += a;
        }
        return succeed(out, sum);
    }
    case kExpressionProduct: {
        double product = 1;
        for (int k = 0; k < n; ++k) {
            if (!childValue(k, a))
                return 0;
            product *= a;
        }
        return succeed(out, product);
    }
    case kExpressionQuotient:
        if (!childValue(0, a) || !childValue(1, b) || isApproxZero(b))
            return 0;
        return succeed(out, a / b);
    case kExpressionPower:
        if (!childValue(0, a) || !childValue(1, b))
            return 0;
        return evaluatePower(a, b, out);
    case kExpressionTerm:
        return m_term.evaluateAt(a, char(variableCode), value) ? succeed(out, a) : 0;
    case kExpressionAbsoluteValue:
        return childValue(0, a) ? succeed(out, std::fabs(a)) : 0;
    case kExpressionNorm:
        if (n < 1 || !child(0).isVectorKind())
            return 0;
        return evaluateMagnitude(child(0), out, variableCode, value);
    case kExpressionRoot:
        if (!childValue(0, a) || !childValue(1, b))
            return 0;
        return evaluateRoot(a, b, out);
    case kExpressionLog:
        // log(base, argument).
        if (!childValue(1, b) || !childValue(0, a))
            return 0;
        if (a <= 0 || isApproxEqual(a, 1.0, 4) || b <= 0)
            return 0;
        return succeed(out, std::log(b) / std::log(a));
    case kExpressionSin:
    case kExpressionCos:
    case kExpressionTan:
    case kExpressionSec:
    case kExpressionCsc:
    case kExpressionCot:
        return childValue(0, a) ? evaluateTrig(*this, a, out) : 0;
    case kExpressionArcSin:
    case kExpressionArcCos:
    case kExpressionArcTan:
    case kExpressionArcSec:
    case kExpressionArcCsc:
    case kExpressionArcCot:
        return childValue(0, a) ? evaluateInverseTrig(*this, a, out) : 0;
    case kExpressionGreatestInteger:
        if (!childValue(0, a))
            return 0;
        // A value within rounding of an integer is kept as it is (intended).
        return succeed(out, nearInteger(a) ? a : std::floor(a));
    case kExpressionFactorial: {
        int k = 0;
        if (!childValue(0, a) || !roundedInteger(a, k))
            return 0;
        const int f = factorial(k);
        return f < 1 ? 0 : succeed(out, f);
    }
    case kExpressionPermutations:
    case kExpressionCombinations: {
        int nn = 0;
        int kk = 0;
        if (!childValue(0, a) || !childValue(1, b) || !roundedInteger(a, nn) || !roundedInteger(b, kk))
            return 0;
        const int c = m_kind == kExpressionPermutations ? permutationCount(nn, kk) : binomialCoefficient(nn, kk);
        return c < 1 ? 0 : succeed(out, c);
    }
    case kExpressionEvaluation: {
        // A bar between two values has the value of its expansion.
        double v = 0;
        return getEvaluation() && getEvaluation()->evaluate(v, variableCode, value) ? succeed(out, v) : 0;
    }
    default:
        // Matrices, summations, limits, compositions, derivatives, integrals,
        // vectors and invalid nodes have no value.
        return 0;
    }
}

// ---- size measure ---------------------------------------------------------

int MExpression::getConstantValue(double* out) const
{
    if (!out)
        return 0;
    if (m_kind == kExpressionTerm) {
        m_term.getMaxConstantValue(*out);
        return 1;
    }
    switch (m_kind) {
    case kExpressionEvaluation:
        return getEvaluation() && getEvaluation()->getMaxConstantValue(*out) ? 1 : 0;
    case kExpressionIntegral:
        return getIntegral() && getIntegral()->getMaxConstantValue(*out) ? 1 : 0;
    case kExpressionVectorVariable:
        return getVectorVariable() && getVectorVariable()->getMaxConstantValue(*out) ? 1 : 0;
    default:
        break;
    }
    if (isPayloadKind(m_kind))
        return payloadMeasure(*this, out);
    double best = 0;
    for (int k = 0; k < childCount(); ++k) {
        double m = 0;
        if (!child(k).getConstantValue(&m))
            return 0;
        best = k == 0 ? m : qMax(best, m);
    }
    *out = best;
    return 1;
}

bool MExpression::exceedsValue(double limit) const
{
    double measure = 0;
    return getConstantValue(&measure) && limit < measure;
}

// ---- conversions -----------------------------------------------------------

int MExpression::roundToFraction(int n)
{
    double v = 0;
    if (n < 1 || !evaluate(&v))
        return 0;
    becomeTerm(*this, MTerm(MNumber(::roundToFraction(v, n))));
    return 1;
}

bool MExpression::isExactInteger() const
{
    int n = 0;
    return getInteger(n);
}

bool MExpression::isRationalNumber()
{
    if (isExactInteger())
        return true;
    if (m_kind == kExpressionQuotient && childCount() == 2 && child(0).isExactInteger()
        && child(1).isExactInteger())
        return true;
    if (m_kind != kExpressionTerm)
        return false;
    MTerm t(m_term);
    t.simplify(kSimplifySmallest);
    // A decimal times e or pi is not rational; only plain decimal constants convert.
    if (!t.variables().isEmpty() || t.isImaginary() || !t.coefficient().isDecimal())
        return false;
    const double x = t.coefficient().toDouble();
    if (!std::isfinite(x))
        return false;
    int num = 0;
    int den = 1;
    if (!doubleToFraction(x, &num, &den)) {
        qint64 d = 1;
        while (std::fabs(x * double(d) * 10) < 2147483647.0 && d * 10 <= INT_MAX)
            d *= 10;
        den = int(d);
        num = roundToInt(x * double(d));
    }
    reduceByGcd(&num, &den);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (den == 1) {
        becomeTerm(*this, MTerm(num));
        return true;
    }
    int options[kOptionCount];
    getOptions(options);
    MExpression quotient(kExpressionQuotient, new MExpression(num), new MExpression(den));
    moveFrom(quotient);
    setOptions(options);
    markChanged();
    return true;
}

// ---- sign and integrality ------------------------------------------------------

bool MExpression::isNonNegative() const
{
    switch (m_kind) {
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionQuotient:
        return allChildren([&](const MExpression& c) { return c.isNonNegative(); });
    case kExpressionPower:
        return childCount() == 2 && (child(0).isNonNegative() || isEvenExactInteger(child(1)));
    case kExpressionRoot:
        return childCount() == 2 && (child(1).isNonNegative() || isEvenExactInteger(child(0)));
    case kExpressionAbsoluteValue:
    case kExpressionFactorial:
    case kExpressionPermutations:
    case kExpressionCombinations:
    case kExpressionNorm:
        return true;
    case kExpressionTerm: {
        MTerm t(m_term);
        return t.isNeverNegative();
    }
    case kExpressionLog: {
        double v = 0;
        return evaluate(&v) && v >= 0;
    }
    case kExpressionGreatestInteger:
        return childCount() == 1 && child(0).isNonNegative();
    default:
        return false;
    }
}

bool MExpression::isIntegerValued() const
{
    switch (m_kind) {
    case kExpressionGreatestInteger:
    case kExpressionFactorial:
    case kExpressionPermutations:
    case kExpressionCombinations:
        return true;
    case kExpressionTerm:
        return m_term.isRealInteger();
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionPower:
    case kExpressionAbsoluteValue: {
        // An integer to a negative power is a fraction, so a power with a
        // negative exponent is not integer-valued by its structure.
        bool all = childCount() > 0 && !(m_kind == kExpressionPower && hasNegativeExponent());
        for (int k = 0; all && k < childCount(); ++k)
            all = child(k).isIntegerValued();
        if (all)
            return true;
        break;
    }
    default:
        break;
    }
    double v = 0;
    return evaluate(&v) && nearInteger(v);
}

bool MExpression::hasNegativeExponent() const
{
    if (m_kind != kExpressionPower || childCount() != 2)
        return false;
    const MExpression& exponent = child(1);
    double v = 0;
    if (exponent.evaluate(&v) && v < 0)
        return true;
    return exponent.kind() == kExpressionTerm && exponent.term().coefficient().isNegative();
}

bool MExpression::allowsPowerExtraction(const MExpression& a, const MExpression& b)
{
    if (a.countVariables(true, true) > 0 || b.countVariables(true, true) > 0)
        return true;
    double va = 0;
    double vb = 0;
    if (!a.evaluate(&va) || !b.evaluate(&vb))
        return true;
    return !(va >= 0 && va < 1 && vb >= 0 && nearInteger(vb));
}

bool MExpression::resolveAbsoluteValuesAt(int variableCode, double value)
{
    if (m_kind == kExpressionAbsoluteValue) {
        if (childCount() < 1)
            return false;
        double v = 0;
        const MExpression argument(child(0));
        if (!argument.evaluate(&v, variableCode, value))
            return false;
        MExpression replacement = v >= 0 ? argument : argument.buildNegation();
        moveFrom(replacement);
        markChanged();
        return true;
    }
    bool changed = false;
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).resolveAbsoluteValuesAt(variableCode, value))
            changed = true;
    }
    if (changed)
        markChanged();
    return changed;
}
