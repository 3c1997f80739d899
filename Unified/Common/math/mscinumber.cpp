#include "mscinumber.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <QtGlobal>

#include <climits>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MSciNumber, CObject, 1)

namespace {

constexpr qint32 kSciNumberVersion = 1;
// Three decimals of the mantissa after arithmetic.
constexpr double kRoundingScale = 1000;
// The decimal text shows three significant places past the leading digit.
constexpr int kDecimalPlaces = 3;
// A half decided on the value the numbers stand for: 1.15 x 1.15 = 1.3225
// rounds up although its binary product lies a hair below the half.
constexpr double kHalfTolerance = 1e-9;
// The hash key's digits of the mantissa.
constexpr double kHashScale = 10000;

// Exponents of stored files can be anything; arithmetic on them saturates
// instead of overflowing.
int clampedInt(qint64 v)
{
    return int(qBound(qint64(INT_MIN), v, qint64(INT_MAX)));
}

// Truncation toward zero that saturates (and gives 0 for not-a-number).
qint64 truncated(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9.0e18)
        return qint64(9000000000000000000LL);
    if (v <= -9.0e18)
        return -qint64(9000000000000000000LL);
    return qint64(v);
}

} // namespace

MSciNumber::MSciNumber() : m_mantissa(0), m_exponent(0) {}

MSciNumber::MSciNumber(double mantissa, int exponent) : m_mantissa(mantissa), m_exponent(exponent) {}

void MSciNumber::normalize()
{
    // Without this test 0 would loop forever, and so would not-a-number and
    // the infinities, which a damaged file can supply.
    if (m_mantissa == 0 || !std::isfinite(m_mantissa))
        return;
    const bool negative = m_mantissa < 0;
    double m = std::fabs(m_mantissa);
    qint64 e = m_exponent;
    while (m >= 10) {
        m /= 10;
        ++e;
    }
    while (m < 1) {
        m *= 10;
        --e;
    }
    m_mantissa = negative ? -m : m;
    m_exponent = clampedInt(e);
}

void MSciNumber::finishArithmetic()
{
    normalize();
    m_mantissa = std::trunc(m_mantissa * kRoundingScale + 0.5 + kHalfTolerance) / kRoundingScale;
    normalize();
}

MSciNumber MSciNumber::multiply(const MSciNumber& other) const
{
    MSciNumber r(m_mantissa * other.m_mantissa, clampedInt(qint64(m_exponent) + other.m_exponent));
    r.finishArithmetic();
    return r;
}

MSciNumber MSciNumber::divide(const MSciNumber& other) const
{
    MSciNumber r(m_mantissa / other.m_mantissa, clampedInt(qint64(m_exponent) - other.m_exponent));
    r.finishArithmetic();
    return r;
}

MSciNumber MSciNumber::power(int n) const
{
    MSciNumber r(std::pow(m_mantissa, n), clampedInt(qint64(m_exponent) * n));
    r.finishArithmetic();
    return r;
}

int MSciNumber::hashKey() const
{
    MSciNumber n(*this);
    n.normalize();
    // Rounded, not cut: 0.345 x 10 is 3.4499... in binary and must key as 3.45.
    const quint32 digits = quint32(truncated(std::round(kHashScale * std::fabs(n.m_mantissa))));
    return int(10000u * digits + quint32(n.m_exponent) + 1000u);
}

void MSciNumber::makeDistractor()
{
    if (randomChance(chance::kSevenInTen)) {
        const qint64 e = m_exponent;
        if (randomChance(chance::kThreeInTen))
            m_exponent = clampedInt(-e);
        else if (randomChance(chance::kTwoInFive))
            m_exponent = clampedInt(e + 1);
        else if (randomChance(chance::kHalf))
            m_exponent = clampedInt(e - 1);
        else {
            // Half the int range keeps the width of the draw's range an int.
            const int bound = int(qMin(qAbs(e), qint64(INT_MAX / 2)));
            m_exponent = randomInt(-bound, bound);
        }
        return;
    }
    if (randomChance(chance::kHalf))
        m_mantissa *= 10;
    else
        m_mantissa /= 10;
}

CString MSciNumber::decimalText() const
{
    const double value = std::pow(10.0, m_exponent) * m_mantissa;
    const int decimals = int(qBound(qint64(0), qint64(kDecimalPlaces) - m_exponent, qint64(kMaxDecimals)));
    CString text;
    text.format("%.*f", decimals, value);
    if (text.find('.') >= 0) {
        text.trimRight('0');
        text.trimRight('.');
    }
    return text;
}

MMathObject MSciNumber::toDecimalText() const
{
    return MMathObject(decimalText());
}

MExpression MSciNumber::toExpression() const
{
    const MExpression mantissa(m_mantissa);
    std::unique_ptr<MExpression> power(MExpression(10).buildPower(MExpression(m_exponent)));
    std::unique_ptr<MExpression> product(mantissa.buildProduct(*power));
    product->setOption(kProductTimes, false);
    return std::move(*product);
}

void MSciNumber::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kSciNumberVersion);
        ar.writeDouble(m_mantissa);
        ar.writeInt32(m_exponent);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kSciNumberVersion)
        throwLoadingFutureVersion();
    double mantissa = 0;
    qint32 exponent = 0;
    ar.readDouble(mantissa);
    ar.readInt32(exponent);
    m_mantissa = mantissa;
    m_exponent = exponent;
}

bool makeRandomSciNumber(MSciNumber& number, int p, int q)
{
    double mantissa = 0;
    if (randomChance(chance::kFifth))
        mantissa = randomInt(2, 9);
    else if (randomChance(chance::kThreeInFive))
        mantissa = randomInt(11, 99) / 10.0;
    else
        mantissa = randomInt(101, 999) / 100.0;
    bool moved = false;
    if (randomChance(p)) {
        const double factor = randomChance(chance::kThreeQuarters) ? 10 : 100;
        if (randomChance(chance::kHalf))
            mantissa *= factor;
        else
            mantissa /= factor;
        moved = true;
    }
    number.setMantissa(mantissa);
    number.setExponent(randomInt(-q, q));
    return moved;
}
