// Term algebra: the operations on one term that the expression engine's
// rewrites call when a term is differentiated, evaluated, measured or has a
// power divided out. Refusals are return values, never exceptions.

#include "mterm.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cmath>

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

} // namespace

// ---- extracting a power -----------------------------------------------------

int MTerm::extractPower(MTerm base)
{
    simplify(kTermMode);
    base.simplify(kTermMode);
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
    simplify(kTermMode);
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
        simplify(600);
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
    MTerm t(*this);
    t.simplify(kTermMode);
    if (t.m_coefficient.isImaginary() || t.m_coefficient.isUndefined())
        return false;
    const quint8 code = quint8(letter);
    double result = t.m_coefficient.toDouble();
    for (int i = 0; i < t.m_variables.count(); ++i) {
        const MVariable& v = t.m_variables.at(i);
        // The bound letter takes the value, even when it is e or pi.
        if (code != 0 && v.isPlain(code))
            result *= std::pow(value, v.exponent());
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
