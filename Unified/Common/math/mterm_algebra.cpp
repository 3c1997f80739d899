// Term algebra: the operations on one term that the expression engine's
// rewrites call when a term is substituted into, raised to a power, split
// under a root, differentiated, evaluated, measured or has a power divided
// out. The operations that give expressions build them with the node's
// builders over copies and leave simplifying to the caller. Refusals are
// return values, never exceptions.

#include "mterm.h"

#include "math/expressionshorthands.h"
#include "math/mexpression.h"
#include "math/msimplifyoptions.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cmath>

using expressionshorthands::power;
using expressionshorthands::product;

namespace {

constexpr int kCodeE = 'e';
constexpr double kPiValue = 3.141592653589793;
// A bound of extractPower that is not set.
constexpr int kNoBound = -1;

// The modes of differentiate that give wrong derivatives on request.
constexpr int kWrongExponentKept = 301;
constexpr int kWrongExponentOne = 302;
constexpr int kWrongCoefficientKept = 303;
constexpr int kWrongCoefficientLowered = 304;
constexpr int kWrongFirst = 301;
constexpr int kWrongLast = 399;

// The random constant of the wrong derivatives: a nonzero integer of
// [-10, 10], made a number through the decimal constructor.
MNumber randomWrongConstant()
{
    return MNumber(double(randomInt(-10, 10, true)));
}

int positiveModulo(int a, int n)
{
    const int r = a % n;
    return r < 0 ? r + n : r;
}

// The bound that the coefficients set on k, kNoBound when they set none, or
// false when they refuse. kv is the variables' bound (kNoBound when unset).
bool coefficientBound(const MNumber& t, const MNumber& b, int kv, int& kc)
{
    kc = kNoBound;
    if (t.isIntegerKind() && b.isIntegerKind()) {
        const qint64 bigB = qAbs(qint64(b.rawInteger()));
        qint64 bigC = qAbs(qint64(t.rawInteger()));
        if (bigC < bigB)
            return false;
        if (bigB < 2)
            return true;
        if (bigC % bigB != 0)
            return false;
        int count = 0;
        while (bigC % bigB == 0 && bigC != 0 && (kv == kNoBound || count < kv)) {
            bigC /= bigB;
            ++count;
        }
        kc = count;
        return kc != 0;
    }
    if (t.isDecimal() && b.isDecimal()) {
        const double x = std::fabs(b.rawValue());
        const double y = std::fabs(t.rawValue());
        if (isApproxEqual(y, x, 4)) {
            kc = 1;
        } else if (isApproxEqual(y, x * x, 4)) {
            kc = 2;
        } else if (isApproxEqual(y, x * x * x, 4)) {
            kc = 3;
        } else {
            const double ratio = std::log(y) / std::log(x);
            if (!std::isfinite(ratio) || !isNearInteger(ratio, 400) || std::fabs(ratio) > INT_MAX)
                return false;
            kc = roundToInt(ratio);
        }
        return true;
    }
    return true;
}

// The term with coefficient 1 and the single variable v to the power k.
MTerm powerOfVariable(const MVariable& v, int k)
{
    MVariable single(v);
    single.setExponent(k);
    MTerm t(single);
    return t;
}

// Floor division and its remainder in [0, n), for exponents of either sign.
void divideExponent(int e, int n, int& quotient, int& remainder)
{
    quotient = e / n;
    remainder = e % n;
    if (remainder < 0) {
        remainder += n;
        --quotient;
    }
}

} // namespace

// ---- substitution and powers ---------------------------------------------------

MExpression MTerm::substitute(char letter, const MExpression& value, bool omitUnit) const
{
    MTerm rest(*this);
    rest.m_variables.substituteInSubscripts(letter, value, 0);
    const int d = getExponentOf(letter);
    if (d != 0) {
        rest.m_variables.setExponentOf(quint8(letter), 0);
        rest.m_extentValid = 0;
        const bool unit = omitUnit && rest.isEqual(kTermOne);
        // Every exponent but 1 keeps its power; a negative one too, which a
        // plain product would lose.
        const MExpression replaced = d == 1 ? value : power(value, MExpression(d));
        return unit ? replaced : product(MExpression(rest), replaced);
    }
    if (letter == 'i' && rest.isImaginary()) {
        MNumber c = rest.coefficient();
        c.clearImaginary();
        rest.setCoefficient(c);
        rest.simplify(kSimplifySmallest);
        if (omitUnit && rest.isEqual(kTermOne))
            return value;
        return product(MExpression(rest), value);
    }
    return MExpression(rest);
}

MExpression MTerm::raiseToPower(const MExpression& exponent) const
{
    MTerm t(*this);
    t.simplify(kSimplifySmallest);
    MExpression result(1);
    MNumber r = t.m_coefficient;
    r.clearImaginary();
    if (!r.isInteger(1))
        result = power(MExpression(r), exponent);
    if (t.m_coefficient.isImaginary())
        result = product(result, power(MExpression("i"), exponent));
    for (int k = 0; k < t.m_variables.count(); ++k) {
        const MVariable& v = t.m_variables.at(k);
        const MExpression variableExponent = product(MExpression(v.exponent()), exponent);
        result.multiplyInPlace(power(MExpression(powerOfVariable(v, 1)), variableExponent));
    }
    return result;
}

// ---- roots -----------------------------------------------------------------------

void MTerm::splitRoot(int n, MExpression& outside, MExpression& inside, const MSimplifyOptions* options) const
{
    if (n < 1) {
        outside = MExpression(1);
        inside = MExpression(*this);
        return;
    }
    MTerm t(*this);
    t.simplify(kSimplifySmallest);
    MNumber c = t.m_coefficient;
    c.clearImaginary();
    const bool negative = c.isNegative();
    if (negative)
        c.negate();
    MNumber a;
    MNumber b;
    c.extractRoot(n, a, b);
    if (t.m_coefficient.isImaginary())
        b.setImaginary();
    outside = MExpression(a);
    inside = MExpression(b);
    if (negative) {
        if (n == 2)
            outside.multiplyInPlace(MExpression("i"));
        else if (n % 2 == 0)
            inside.multiplyInPlace(kExpressionMinusOne);
        else
            outside.multiplyInPlace(kExpressionMinusOne);
    }
    const bool absoluteValues = !options || options->absoluteValueForEvenRoots != 0;
    for (int k = 0; k < t.m_variables.count(); ++k) {
        const MVariable& v = t.m_variables.at(k);
        int g = 0;
        int r = 0;
        divideExponent(v.exponent(), n, g, r);
        if (g != 0) {
            const MExpression factor(powerOfVariable(v, g));
            if (g % 2 != 0 && n % 2 == 0 && absoluteValues) {
                MExpression bars;
                MExpression::buildAbsoluteValue(bars, factor);
                outside.multiplyInPlace(bars);
            } else {
                outside.multiplyInPlace(factor);
            }
        }
        if (r > 0)
            inside.multiplyInPlace(MExpression(powerOfVariable(v, r)));
    }
}

MExpression MTerm::rationalizingFactor(int n) const
{
    MTerm t(*this);
    t.simplify(kSimplifySmallest);
    if (n < 1)
        return MExpression(1);
    if (!t.m_coefficient.isIntegerKind() || t.m_coefficient.isImaginary())
        return power(MExpression(t), MExpression(n - 1));
    qint64 remaining = qAbs(qint64(t.m_coefficient.rawInteger()));
    qint64 factor = 1;
    bool overflow = false;
    auto takePrime = [&](qint64 p) {
        int m = 0;
        while (remaining % p == 0) {
            remaining /= p;
            ++m;
        }
        if (m == 0)
            return;
        // A multiplicity that is a multiple of n gives the full power n.
        const int power = n - m % n;
        for (int i = 0; i < power && !overflow; ++i) {
            factor *= p;
            overflow = factor > INT_MAX;
        }
    };
    for (qint64 p = 2; remaining > 1 && !overflow;) {
        // Past the square root what remains is itself prime.
        if (p * p > remaining) {
            takePrime(remaining);
            break;
        }
        takePrime(p);
        p = p < 7 ? (p == 2 ? 3 : p + 2) : nextPrime(int(p));
        if (p <= 0)
            break;
    }
    if (overflow)
        return power(MExpression(t), MExpression(n - 1));
    MTerm result{ MNumber(int(factor)) };
    MVariableList complement;
    t.m_variables.complementExponents(complement, n);
    result.m_variables.takeFrom(complement);
    result.m_state = kTermNeedsSimplifying;
    result.simplify(kSimplifySmallest);
    return MExpression(result);
}

// ---- logarithms and exponents -------------------------------------------------------

bool MTerm::logarithmToBase(const MTerm& base, MExpression& out) const
{
    MTerm t(*this);
    MTerm b(base);
    t.simplify(kSimplifySmallest);
    b.simplify(kSimplifySmallest);
    if (t.isImaginary() || b.isImaginary() || t.m_variables.count() != b.m_variables.count())
        return false;
    // Without variables x would be 0, which is right only for log of 1 to a
    // base of 1, which has no value; numbers alone are refused.
    if (b.m_variables.isEmpty())
        return false;
    qint64 xNum = 0;
    qint64 xDen = 1;
    for (int k = 0; k < b.m_variables.count(); ++k) {
        const MVariable& v = b.m_variables.at(k);
        int index = 0;
        if (!t.m_variables.indexOf(v, index) || v.exponent() == 0 || t.m_variables.at(index).exponent() == 0)
            return false;
        const qint64 num = t.m_variables.at(index).exponent();
        const qint64 den = v.exponent();
        if (k == 0) {
            xNum = num;
            xDen = den;
        } else if (num * xDen != xNum * den) {
            return false;
        }
    }
    const bool cOne = t.m_coefficient.isInteger(1);
    const bool bOne = b.m_coefficient.isInteger(1);
    if (cOne != bOne)
        return false;
    const double x = double(xNum) / double(xDen);
    if (!cOne) {
        const double ratio = std::log(t.m_coefficient.toDouble()) / std::log(b.m_coefficient.toDouble());
        if (!isApproxEqual(ratio, x, 4))
            return false;
    }
    MNumber exact(int(xNum), int(xDen), 0, 0);
    exact.reduce();
    MExpression result{ MTerm(exact) };
    result.simplify(kSimplifyStandard);
    out = result;
    return true;
}

bool MTerm::splitOffExponent(MExpression& out)
{
    m_variables.normalize(kSimplifySmallest);
    if (!m_coefficient.isInteger(1) || m_variables.count() != 1)
        return false;
    const MVariable& v = m_variables.at(0);
    if (v.exponent() == 1)
        return false;
    out = MExpression(v.exponent());
    MVariable single(v);
    single.setExponent(1);
    m_variables.setExponent(single);
    return true;
}

// ---- extracting a power -----------------------------------------------------

int MTerm::extractPower(MTerm base)
{
    simplify(kSimplifySmallest);
    base.simplify(kSimplifySmallest);
    const MVariableList& tv = m_variables;
    const MVariableList& bv = base.m_variables;

    int kv = kNoBound;
    if (tv.isEmpty()) {
        if (!bv.isEmpty())
            return 0;
    } else if (!bv.isEmpty()) {
        for (int i = 0; i < bv.count(); ++i) {
            const MVariable& v = bv.at(i);
            int index = 0;
            if (!tv.indexOf(v, index) || v.exponent() == 0)
                return 0;
            const int q = tv.at(index).exponent() / v.exponent();
            if (q == 0)
                return 0;
            if (kv == kNoBound || q < kv)
                kv = q;
        }
    }

    int kc = kNoBound;
    if (!coefficientBound(m_coefficient, base.m_coefficient, kv, kc))
        return 0;

    int k;
    if (kv != kNoBound && kc != kNoBound)
        k = qMin(kv, kc);
    else if (kv != kNoBound)
        k = kv;
    else if (kc != kNoBound)
        k = kc;
    else
        return 0;
    if (kv == kNoBound && k < 0)
        return 0;

    // The imaginary units must cancel: i^k is 1 only for k a multiple of 4,
    // and i^k / i is 1 only for k one above a multiple of 4.
    const bool baseImaginary = base.m_coefficient.isImaginary();
    const bool termImaginary = m_coefficient.isImaginary();
    if (baseImaginary && !termImaginary) {
        k -= positiveModulo(k, 4);
        if (k < 1)
            return 0;
    } else if (baseImaginary && termImaginary) {
        k -= positiveModulo(k - 1, 4);
        m_coefficient.clearImaginary();
    }

    // A zero base coefficient would divide by zero; refused before anything changes.
    const double divisor = powInt(base.m_coefficient.toDouble(), k);
    const double quotient = m_coefficient.toDouble() / divisor;
    if (!std::isfinite(quotient))
        return 0;
    for (int i = 0; i < bv.count(); ++i) {
        const MVariable& v = bv.at(i);
        int index = 0;
        if (!m_variables.indexOf(v, index))
            continue;
        const qint64 e = qint64(m_variables.at(index).exponent()) - qint64(v.exponent()) * k;
        MVariable changed(v);
        changed.setExponent(int(qBound<qint64>(INT_MIN, e, INT_MAX)));
        m_variables.setExponent(changed);
    }
    m_coefficient = MNumber(quotient, m_coefficient.isImaginary() ? 1 : 0);
    m_state = kTermNeedsSimplifying;
    m_extentValid = 0;
    simplify(kSimplifySmallest);
    return k;
}

// ---- derivatives --------------------------------------------------------------

void MTerm::differentiate(char letter, int mode)
{
    m_extentValid = 0;
    const int n = getExponentOf(letter);
    const bool wrong = mode >= kWrongFirst && mode <= kWrongLast;
    if (n == 0) {
        // A constant: the true derivative is 0; the wrong variants give a
        // random constant instead.
        m_coefficient = wrong ? randomWrongConstant() : MNumber(0, 0);
        m_variables.clear();
        m_state = kTermSimplified;
        return;
    }
    switch (mode) {
    case kWrongExponentKept:
        m_coefficient.multiplyBy(MNumber(n));
        break;
    case kWrongExponentOne:
        m_coefficient.multiplyBy(MNumber(n));
        m_variables.setExponentOf(quint8(letter), 1);
        break;
    case kWrongCoefficientKept:
        m_variables.setExponentOf(quint8(letter), n - 1);
        break;
    case kWrongCoefficientLowered:
        m_coefficient.multiplyBy(MNumber(n - 1));
        m_variables.setExponentOf(quint8(letter), n - 1);
        m_state = kTermNeedsSimplifying;
        simplify(kSimplifyStandard);
        m_extentValid = 0;
        return;
    default:
        if (wrong) {
            m_coefficient = randomWrongConstant();
        } else {
            m_coefficient.multiplyBy(MNumber(n));
            m_variables.setExponentOf(quint8(letter), n - 1);
        }
        break;
    }
    m_state = kTermNeedsSimplifying;
}

// ---- numeric value ------------------------------------------------------------

bool MTerm::evaluateAt(double& out, char letter, double value) const
{
    // A simplified term is read as it is; any other is simplified in a copy.
    if (!isSimplified()) {
        MTerm simplified(*this);
        simplified.simplify(kSimplifySmallest);
        return simplified.evaluateAt(out, letter, value);
    }
    const MTerm& t = *this;
    if (t.m_coefficient.isImaginary() || t.m_coefficient.isUndefined())
        return false;
    const quint8 code = quint8(letter);
    double result = t.m_coefficient.toDouble();
    for (int i = 0; i < t.m_variables.count(); ++i) {
        const MVariable& v = t.m_variables.at(i);
        // The bound letter takes the value, even when it is e or pi.
        // pow(x, 1) is x exactly; the plain product skips the library call
        // that plotting pays for at every point.
        if (code != 0 && v.isPlain(code))
            result *= v.exponent() == 1 ? value : std::pow(value, v.exponent());
        else if (v.isPlain(kCodeE))
            result *= std::pow(std::exp(1.0), v.exponent());
        else if (v.isPlain(kNamedPi))
            result *= std::pow(kPiValue, v.exponent());
        else
            return false;
    }
    // A zero value under a negative exponent has no value; it is a failure,
    // not an infinity reported as success.
    if (!std::isfinite(result))
        return false;
    out = result;
    return true;
}

void MTerm::getMaxConstantValue(double& out) const
{
    int highest = 0;
    for (int i = 0; i < m_variables.count(); ++i)
        highest = qMax(highest, m_variables.at(i).exponent());
    out = qMax(std::fabs(m_coefficient.toDouble()), double(highest));
}
