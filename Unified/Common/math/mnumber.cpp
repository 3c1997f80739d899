/*
 * Does arithmetic on numbers that are an integer, a fraction, a mixed number, a decimal or
 * undefined, with a flag that multiplies the whole value by i. The kind decides which fields
 * count. Integer and fraction results are formed in 128 bits, and setWideInteger or
 * setWideFraction narrows them to 32 bits or makes the number undefined. After that, reduce and
 * normalizeKind choose the simplest kind. Once an operand is undefined, sums, products and
 * quotients are undefined too.
 */
#include "mnumber.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cmath>
#include <cstring>

// The second argument is the imaginary flag, not an imaginary part, so MNumber(1, 1) is i and not
// 1 + i.
const MNumber kNumberZero(0, 0);
const MNumber kNumberOne(1, 0);
const MNumber kNumberMinusOne(-1, 0);
const MNumber kNumberI(1, 1);

namespace {

using Wide = __int128;

constexpr int kStoredVersion = 2;
// Kinds are stored as 1000 plus the kind, which keeps them clear of the bare kinds below
// kEarliestFormLimit, so the reader can tell the two forms apart by the tag alone.
constexpr int kTagOffset = 1000;
// Tags below this are the bare kind of the earliest stored form.
constexpr int kEarliestFormLimit = 101;

bool wideFitsInt(Wide v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

Wide wideAbs(Wide v)
{
    return v < 0 ? -v : v;
}

// Gives 1 when either side is 0, so callers can divide by the result without a test. The price is
// that 0/6 keeps its 6 until normalizeKind turns it into the integer 0.
Wide wideGcd(Wide a, Wide b)
{
    a = wideAbs(a);
    b = wideAbs(b);
    if (a == 0 || b == 0)
        return 1;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Truncation of a double toward zero into the int range; false when it does not fit.
bool truncatesToInt(double value, int& out)
{
    // The bounds lie one beyond the int range because the conversion cuts toward zero:
    // 2147483647.9 still becomes INT_MAX. A NaN fails both comparisons and is refused, which
    // matters because converting it would be undefined behaviour.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return false;
    out = static_cast<int>(value);
    return true;
}

bool isZeroDivisor(const MNumber& n)
{
    switch (n.kind()) {
    case kNumberDecimal:
        return isApproxEqual(n.rawValue(), 0.0, 4);
    case kNumberFraction:
    case kNumberMixed:
        return n.rawNumerator() == 0;
    case kNumberInteger:
        return n.rawInteger() == 0;
    default:
        return false;
    }
}

// A side of a sum counts as zero when it equals the real integer 0.
bool countsAsZero(const MNumber& n)
{
    return n.isEqual(kNumberZero);
}

} // namespace

// The default number is the real integer 1, not 0. The products and quotients below start from it
// and rely on the flag being clear.
MNumber::MNumber()
    : m_kind(kNumberInteger), m_value(1.0), m_numerator(1), m_denominator(1), m_integer(1),
      m_imaginary(0)
{
}

MNumber::MNumber(int n, int imaginary)
    : m_kind(kNumberInteger), m_value(1.0), m_numerator(1), m_denominator(1), m_integer(n),
      m_imaginary(imaginary ? 1 : 0)
{
}

// A mixed number keeps its whole improper numerator: 2 1/3 is held as 7/3. The mixed kind is
// granted only when the numerator is larger in size than the denominator, so 2/3 stays a plain
// fraction. Nothing is divided out here; 6/4 stays 6/4 until reduce. The sizes are compared in 128
// bits because INT_MIN has no int absolute value.
MNumber::MNumber(int numerator, int denominator, int mixed, int imaginary)
    : m_kind(kNumberFraction), m_value(0.0), m_numerator(numerator), m_denominator(denominator),
      m_integer(0), m_imaginary(imaginary ? 1 : 0)
{
    if (mixed && wideAbs(denominator) < wideAbs(numerator))
        m_kind = kNumberMixed;
    if (denominator == 0)
        setUndefined();
}

MNumber::MNumber(double value, int imaginary)
    : m_kind(kNumberDecimal), m_value(value), m_numerator(1), m_denominator(1), m_integer(1),
      m_imaginary(imaginary ? 1 : 0)
{
    // A whole value changes kind at once, so 3.0 becomes the integer 3, and an infinity or NaN
    // becomes undefined.
    normalizeKind();
}

// Clears the imaginary flag along with the rest. Code that sets the flag after a step that may
// overflow has to check the kind first, as add and dividedBy do.
void MNumber::setUndefined()
{
    m_kind = kNumberUndefined;
    m_value = 1.0;
    m_numerator = 1;
    m_denominator = 1;
    m_integer = 1;
    m_imaginary = 0;
}

// The imaginary flag is left as it was; the caller has to settle it.
void MNumber::setWideInteger(Wide n)
{
    if (!wideFitsInt(n)) {
        setUndefined();
        return;
    }
    m_kind = kNumberInteger;
    m_integer = int(n);
}

// Moves the sign to the numerator and divides out the common factor: 6/-4 becomes -6/4 and then
// -3/2. The kind is a plain fraction afterwards even for 2/1, so reduce has to follow to get an
// integer.
void MNumber::setWideFraction(Wide numerator, Wide denominator)
{
    if (denominator == 0) {
        setUndefined();
        return;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide g = wideGcd(numerator, denominator);
    numerator /= g;
    denominator /= g;
    // The range is tested only after dividing, so a large intermediate such as
    // 6000000000/4000000000 survives as 3/2.
    if (!wideFitsInt(numerator) || !wideFitsInt(denominator)) {
        setUndefined();
        return;
    }
    m_kind = kNumberFraction;
    m_numerator = int(numerator);
    m_denominator = int(denominator);
}

// ---- queries -------------------------------------------------------------

double MNumber::toDouble() const
{
    // The imaginary flag plays no part: 3i gives 3.0. An undefined number gives 1.0, so callers
    // that care must test for both themselves.
    switch (m_kind) {
    case kNumberDecimal:
        return m_value;
    case kNumberFraction:
    case kNumberMixed:
        return m_denominator == 0 ? 1.0 : double(m_numerator) / double(m_denominator);
    case kNumberInteger:
        return m_integer;
    default:
        return 1.0;
    }
}

int MNumber::toInteger() const
{
    switch (m_kind) {
    case kNumberDecimal: {
        // Out of range saturates rather than converting undefined behaviour into a value.
        if (std::isnan(m_value))
            return 0;
        int t = 0;
        if (truncatesToInt(m_value, t))
            return t;
        return m_value < 0 ? INT_MIN : INT_MAX;
    }
    case kNumberFraction:
    case kNumberMixed: {
        if (m_denominator == 0)
            return 1;
        // INT_MIN / -1 is the one quotient outside the int range; dividing in 128 bits avoids the
        // overflow, and the result saturates to INT_MAX.
        const Wide q = Wide(m_numerator) / m_denominator;
        return wideFitsInt(q) ? int(q) : INT_MAX;
    }
    case kNumberInteger:
        return m_integer;
    default:
        return 1;
    }
}

// A number that is not a fraction gives 0, so the integer 5 has numerator 0 here, not 5. The
// imaginary flag is dropped.
MNumber MNumber::getNumerator() const
{
    return isFraction() ? MNumber(m_numerator, 0) : MNumber(0, 0);
}

MNumber MNumber::getDenominator() const
{
    return isFraction() ? MNumber(m_denominator, 0) : MNumber(0, 0);
}

// Reduces this number in place before looking, so 6/3 answers 2 and stays the integer 2
// afterwards. On false, out is untouched.
bool MNumber::getExactInteger(int& out)
{
    reduce();
    if (m_kind != kNumberInteger || m_imaginary)
        return false;
    out = m_integer;
    return true;
}

void MNumber::setInteger(int n)
{
    m_kind = kNumberInteger;
    m_integer = n;
    m_imaginary = 0;
}

bool MNumber::isNegative() const
{
    return !m_imaginary && m_kind != kNumberUndefined && toDouble() < 0;
}

bool MNumber::isZero() const
{
    switch (m_kind) {
    case kNumberDecimal:
        return isApproxEqual(m_value, 0.0, 4);
    case kNumberFraction:
    case kNumberMixed:
        return m_numerator == 0;
    case kNumberInteger:
        return m_integer == 0;
    default:
        return false;
    }
}

bool MNumber::isInteger(int n) const
{
    // Looks at the stored kind without reducing, so an unreduced 4/2 is not recognised as 2.
    return m_kind == kNumberInteger && !m_imaginary && m_integer == n;
}

bool MNumber::isImaginaryUnit() const
{
    return m_kind == kNumberInteger && m_imaginary && m_integer == 1;
}

bool MNumber::isMinusImaginaryUnit() const
{
    return m_kind == kNumberInteger && m_imaginary && m_integer == -1;
}

bool MNumber::sameImaginaryFlag(const MNumber& a, const MNumber& b)
{
    return (a.m_imaginary != 0) == (b.m_imaginary != 0);
}

// Squares and multiplies along the bits of the exponent: for 3 to the 5th the result goes 3, then
// 3 * 81 = 243. A result outside the int range comes back as 0, which extractIntegerRoot uses as
// its signal to stop.
int MNumber::intPow(int base, int exponent)
{
    quint32 e = quint32(exponent);
    qint64 result = 1;
    qint64 b = base;
    while (e) {
        if (e & 1u) {
            result *= b;
            if (result > INT_MAX || result < INT_MIN)
                return 0;
        }
        e >>= 1;
        if (e) {
            // Only squares that are still needed are formed, so |b| stays below 2^32.
            if (b > 46340 || b < -46340) {
                // A bit of the exponent is still to come, so the square would enter the product,
                // and 46341 squared already exceeds INT_MAX.
                if (result != 0)
                    return 0;
            }
            b *= b;
        }
    }
    return int(result);
}

// ---- in-place changes ----------------------------------------------------

bool MNumber::negate()
{
    switch (m_kind) {
    case kNumberDecimal:
        m_value = -m_value;
        return true;
    case kNumberFraction:
    case kNumberMixed:
        // INT_MIN has no positive counterpart in 32 bits, so negating it gives an undefined number
        // and false.
        if (m_numerator == INT_MIN) {
            setUndefined();
            return false;
        }
        m_numerator = -m_numerator;
        return true;
    case kNumberInteger:
        if (m_integer == INT_MIN) {
            setUndefined();
            return false;
        }
        m_integer = -m_integer;
        return true;
    default:
        return false;
    }
}

MNumber MNumber::negated() const
{
    MNumber n(*this);
    n.negate();
    if (n.isFraction())
        n.reduce();
    return n;
}

// Picks the simplest kind but leaves common factors alone; those are for reduce. The order
// matters: a decimal or a fraction such as 0/5 may become the integer 0 on the way, and the last
// step then clears the flag, so that 0i is the real 0.
void MNumber::normalizeKind()
{
    // A decimal that left the double range is no number at all: it becomes
    // undefined, like an integer or fraction that left the 32-bit range, so
    // that no "inf" or "nan" is ever shown, written or stored.
    if (m_kind == kNumberDecimal && !std::isfinite(m_value)) {
        setUndefined();
        return;
    }
    if (m_kind == kNumberDecimal) {
        int t = 0;
        if (truncatesToInt(m_value, t) && isApproxEqual(double(t), m_value, 4)) {
            m_kind = kNumberInteger;
            m_integer = t;
        }
    }
    // Equal sizes are left to the next step, which turns 3/3 into the integer 1.
    if (m_kind == kNumberMixed && wideAbs(m_numerator) < wideAbs(m_denominator))
        m_kind = kNumberFraction;
    if (isFraction()) {
        if (m_denominator == 0)
            setUndefined();
        else if (Wide(m_numerator) % m_denominator == 0)
            setWideInteger(Wide(m_numerator) / m_denominator);
    }
    if (m_kind == kNumberInteger && m_integer == 0)
        m_imaginary = 0;
}

void MNumber::reduce()
{
    normalizeKind();
    if (!isFraction())
        return;
    // setWideFraction makes a plain fraction, so the kind is kept aside and put back: a mixed 10/4
    // becomes a mixed 5/2. An undefined outcome is not overwritten; -2147483648/-3 ends that way,
    // as its positive numerator no longer fits.
    const int kind = m_kind;
    setWideFraction(m_numerator, m_denominator);
    if (m_kind == kNumberFraction)
        m_kind = kind;
}

// ---- comparison ----------------------------------------------------------

bool MNumber::isEqual(const MNumber& other) const
{
    if (!sameImaginaryFlag(*this, other))
        return false;
    // Two integers compare exactly. Other pairs go through doubles with a tolerance, so 1/2 equals
    // an unreduced 2/4.
    if (m_kind == kNumberInteger && other.m_kind == kNumberInteger)
        return m_integer == other.m_integer;
    return isApproxEqual(toDouble(), other.toDouble(), 4);
}

bool MNumber::isGreaterThan(const MNumber& other) const
{
    return toDouble() > other.toDouble();
}

bool MNumber::isLessThan(const MNumber& other) const
{
    return toDouble() < other.toDouble();
}

bool MNumber::isGreaterOrEqual(const MNumber& other) const
{
    return other.toDouble() < toDouble() || isApproxEqual(toDouble(), other.toDouble(), 4);
}

// ---- arithmetic ----------------------------------------------------------

bool MNumber::add(const MNumber& other)
{
    // One flag cannot hold a real and an imaginary part together, so 2 + 3i is refused and this
    // number stays unchanged, while 0 + 3i is allowed. False means only that; an overflow returns
    // true with an undefined number.
    if (!sameImaginaryFlag(*this, other) && !countsAsZero(*this) && !countsAsZero(other))
        return false;
    const bool imaginary = m_imaginary || other.m_imaginary;
    if (m_kind == kNumberUndefined || other.m_kind == kNumberUndefined) {
        setUndefined();
        return true;
    }
    if (m_kind == kNumberDecimal || other.m_kind == kNumberDecimal) {
        m_value = toDouble() + other.toDouble();
        m_kind = kNumberDecimal;
    } else if (isFraction() && other.isFraction()) {
        // 1/6 + 1/4 gives (4 + 6)/24, which is divided down to 5/12. A mixed operand gives a plain
        // fraction.
        setWideFraction(Wide(m_numerator) * other.m_denominator
                            + Wide(other.m_numerator) * m_denominator,
                        Wide(m_denominator) * other.m_denominator);
    } else if (isFraction()) {
        setWideFraction(Wide(m_numerator) + Wide(other.m_integer) * m_denominator, m_denominator);
    } else if (other.isFraction()) {
        setWideFraction(Wide(m_integer) * other.m_denominator + other.m_numerator,
                        other.m_denominator);
    } else {
        setWideInteger(Wide(m_integer) + other.m_integer);
    }
    if (m_kind != kNumberUndefined)
        m_imaginary = imaginary ? 1 : 0;
    // Needed for sums that collapse: 1/2 + 1/2 becomes the integer 1, and i + (-i) the real 0.
    reduce();
    return true;
}

bool MNumber::sum(const MNumber& a, const MNumber& b, MNumber& out)
{
    // Working on a copy lets out be the same object as a or b, and leaves it untouched on failure.
    MNumber result(a);
    if (!result.add(b))
        return false;
    out = result;
    return true;
}

bool MNumber::difference(const MNumber& a, const MNumber& b, MNumber& out)
{
    return sum(a, b.negated(), out);
}

MNumber MNumber::multipliedBy(const MNumber& other) const
{
    MNumber result;
    if (m_kind == kNumberUndefined || other.m_kind == kNumberUndefined) {
        result.setUndefined();
        return result;
    }
    if (m_kind == kNumberDecimal || other.m_kind == kNumberDecimal) {
        result.m_kind = kNumberDecimal;
        result.m_value = toDouble() * other.toDouble();
    } else if (isFraction() && other.isFraction()) {
        result.setWideFraction(Wide(m_numerator) * other.m_numerator,
                               Wide(m_denominator) * other.m_denominator);
    } else if (isFraction()) {
        result.setWideFraction(Wide(other.m_integer) * m_numerator, m_denominator);
    } else if (other.isFraction()) {
        result.setWideFraction(Wide(other.m_numerator) * m_integer, other.m_denominator);
    } else {
        result.setWideInteger(Wide(m_integer) * other.m_integer);
    }
    // Returning here keeps the flag off an undefined product.
    if (result.m_kind == kNumberUndefined)
        return result;
    if (m_imaginary && other.m_imaginary) {
        // i times i is -1.
        result.m_imaginary = 0;
        result.negate();
    } else {
        result.m_imaginary = (m_imaginary || other.m_imaginary) ? 1 : 0;
    }
    result.reduce();
    return result;
}

MNumber MNumber::dividedBy(const MNumber& other) const
{
    MNumber result;
    if (isZeroDivisor(other) || m_kind == kNumberUndefined || other.m_kind == kNumberUndefined) {
        result.setUndefined();
        return result;
    }
    if (m_kind == kNumberDecimal || other.m_kind == kNumberDecimal) {
        result.m_kind = kNumberDecimal;
        result.m_value = toDouble() / other.toDouble();
    } else if (isFraction() && other.isFraction()) {
        // Multiplies by the reciprocal: (1/2) / (3/4) gives 4/6, then 2/3.
        result.setWideFraction(Wide(other.m_denominator) * m_numerator,
                               Wide(other.m_numerator) * m_denominator);
    } else if (isFraction()) {
        result.setWideFraction(m_numerator, Wide(other.m_integer) * m_denominator);
    } else if (other.isFraction()) {
        result.setWideFraction(Wide(other.m_denominator) * m_integer, other.m_numerator);
    } else {
        // Integers divide exactly: 6 / 4 gives 3/2, and 6 / 3 gives 2/1, which reduce below turns
        // into 2.
        result.setWideFraction(m_integer, other.m_integer);
    }
    if (result.m_kind == kNumberUndefined)
        return result;
    if (m_imaginary && other.m_imaginary) {
        result.m_imaginary = 0;
    } else if (m_imaginary) {
        result.m_imaginary = 1;
    } else if (other.m_imaginary) {
        // a / (b i) = -(a / b) i.
        result.m_imaginary = 0;
        // 6 / (2i) passes through 3/1 and -3/1 to -3i. The negation can overflow, so the flag is
        // set only if the number is still defined.
        result.negate();
        result.m_imaginary = result.m_kind == kNumberUndefined ? 0 : 1;
    }
    result.reduce();
    return result;
}

void MNumber::multiplyBy(const MNumber& other)
{
    *this = multipliedBy(other);
}

void MNumber::reduceRatio(MNumber& a, MNumber& b)
{
    if (a.m_kind == kNumberDecimal && b.m_kind == kNumberDecimal) {
        const double q = a.m_value / b.m_value;
        int r = 0;
        // Adding or subtracting a half before the cut rounds to the nearest integer, so a quotient
        // a little below 3 can still match 3. 7.5 : 2.5 becomes 3 : 1; the second attempt tries
        // the inverse ratio.
        if (truncatesToInt(q >= 0 ? q + 0.5 : q - 0.5, r) && isApproxEqual(q, r, 400)) {
            a = MNumber(r, 0);
            b = MNumber(1, 0);
            return;
        }
        const double p = b.m_value / a.m_value;
        if (truncatesToInt(p >= 0 ? p + 0.5 : p - 0.5, r) && isApproxEqual(p, r, 400)) {
            a = MNumber(1, 0);
            b = MNumber(r, 0);
        }
        return;
    }
    if (a.m_kind == kNumberInteger && b.m_kind == kNumberDecimal) {
        const double q = a.toDouble() / b.m_value;
        int r = 0;
        if (truncatesToInt(q >= 0 ? q + 0.5 : q - 0.5, r) && isApproxEqual(q, r, 400)) {
            a = MNumber(r, 0);
            b = MNumber(1, 0);
        }
        return;
    }
    if (a.m_kind == kNumberDecimal || b.m_kind == kNumberDecimal || a.isUndefined()
        || b.isUndefined())
        return;
    // The product of the denominators is common to both, though not always the least: 1/2 : 3/4 is
    // multiplied by 8 to 4 : 6, and the divisor below brings it to 2 : 3.
    MNumber lcm(1, 0);
    if (a.isFraction())
        lcm.multiplyBy(a.getDenominator());
    if (b.isFraction())
        lcm.multiplyBy(b.getDenominator());
    a.multiplyBy(lcm);
    b.multiplyBy(lcm);
    // An overflow on the way has left an undefined side; there is no ratio to reduce.
    if (a.m_kind != kNumberInteger || b.m_kind != kNumberInteger)
        return;
    const Wide g = wideGcd(a.m_integer, b.m_integer);
    Wide x = a.m_integer / g;
    Wide y = b.m_integer / g;
    // The sign goes to the first side: 4 : -6 becomes -2 : 3.
    if (y < 0) {
        x = -x;
        y = -y;
    }
    const int aImaginary = a.m_imaginary;
    const int bImaginary = b.m_imaginary;
    a.setWideInteger(x);
    b.setWideInteger(y);
    // i cancels only when both sides carry it: 4i : 6i becomes 2 : 3, but 4i : 6 becomes 2i : 3.
    if (aImaginary && bImaginary) {
        a.m_imaginary = 0;
        b.m_imaginary = 0;
    }
}

namespace {

// The integer root split: n-th powers divided out of `inside` move to `outside`.
void extractIntegerRoot(int value, int n, int& outside, int& inside)
{
    outside = 1;
    inside = value;
    // With index 1 the search below would divide out every prime factor up
    // to the value itself; its answer is known at once.
    if (n == 1) {
        if (value > 0) {
            outside = value;
            inside = 1;
        }
        return;
    }
    for (int r = 2;; ++r) {
        // For 72 and n = 2, 4 leaves 18 and 9 leaves 2, so outside is 6 and inside 2. The search
        // ends when the power exceeds what is left or overflows to 0. A value of 0 or less stops
        // at once and stays inside.
        const int m = MNumber::intPow(r, n);
        if (m <= 0 || inside < m)
            break;
        while (inside % m == 0) {
            inside /= m;
            outside *= r;
        }
    }
}

} // namespace

void MNumber::extractRoot(int n, MNumber& outside, MNumber& inside) const
{
    // An index below 1 is no root at all; the search below would not end.
    if (n < 1 && m_kind != kNumberUndefined) {
        // outside is written before this number is read, so it must not be the same object.
        outside = MNumber(1, 0);
        inside = *this;
        return;
    }
    switch (m_kind) {
    case kNumberDecimal:
        // The whole root goes outside. For a negative value and n of 2 or more, pow gives NaN,
        // which the constructor makes undefined.
        outside = MNumber(std::pow(m_value, 1.0 / n), 0);
        inside = MNumber(1, 0);
        return;
    case kNumberFraction:
    case kNumberMixed: {
        int outNum = 1, inNum = 1, outDen = 1, inDen = 1;
        // Numerator and denominator are split separately: the square root of 8/9 gives 2/3 outside
        // and 2 inside.
        extractIntegerRoot(m_numerator, n, outNum, inNum);
        extractIntegerRoot(m_denominator, n, outDen, inDen);
        outside = MNumber(outNum, outDen, 0, 0);
        outside.reduce();
        inside = MNumber(inNum, inDen, 0, 0);
        inside.reduce();
        return;
    }
    case kNumberInteger: {
        int out = 1, in = 1;
        extractIntegerRoot(m_integer, n, out, in);
        outside = MNumber(out, 0);
        inside = MNumber(in, 0);
        return;
    }
    default:
        outside = MNumber();
        outside.setUndefined();
        inside = outside;
        return;
    }
}

bool MNumber::canSimplifyRoot(int n) const
{
    if (m_kind == kNumberDecimal || m_kind == kNumberUndefined)
        return true;
    // Intended: fractions and mixed numbers always answer true.
    if (isFraction())
        return true;
    const int c = m_integer;
    // A negative number can give up its sign: a square root yields i and an odd root -1. For other
    // even indices the answer is false.
    if (c < 0 && !m_imaginary)
        return n == 2 || (n % 2) != 0;
    // With index 1 every c >= 2 is its own power; no need to walk up to c.
    if (n == 1)
        return c >= 2;
    // Looks for an n-th power that divides c: for n = 2, 12 succeeds with 4, while 10 fails at 4
    // and 9 and stops at 16.
    for (int r = 2;; ++r) {
        const long double p = powInt(double(r), n);
        if (!(p > 0 && p < 2147483648.0L))
            return false;
        const int m = int(p);
        if (m <= 0 || m > c)
            return false;
        if (c % m == 0)
            return true;
    }
}

// ---- hash and archive ----------------------------------------------------

int MNumber::getHash() const
{
    // Hashing the double makes 1/2 and an unreduced 2/4 agree, as isEqual does. Numbers equal only
    // within the tolerance may still hash differently.
    const double v = toDouble();
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    quint32 x = quint32(bits >> 32) ^ (quint32(bits) + 10u);
    x += m_imaginary ? 2979u : 165u;
    return int(powMod(472891731u, x, 4294967291u));
}

void MNumber::writeToArchive(CArchive& ar) const
{
    // The order is tag, version, flag, then the fields of the kind; readFromArchive depends on it.
    // An undefined number has no fields after the flag.
    const int tag = m_kind == kNumberUndefined ? kTagOffset + kNumberUndefined : kTagOffset + m_kind;
    ar.writeInt32(tag);
    ar.writeInt32(kStoredVersion);
    ar.writeInt32(m_imaginary);
    switch (m_kind) {
    case kNumberDecimal:
        ar.writeDouble(m_value);
        break;
    case kNumberFraction:
    case kNumberMixed:
        ar.writeInt32(m_numerator);
        ar.writeInt32(m_denominator);
        break;
    case kNumberInteger:
        ar.writeInt32(m_integer);
        break;
    default:
        break;
    }
}

void MNumber::readFromArchive(CArchive& ar)
{
    qint32 tag = 0;
    ar.readInt32(tag);
    int kind = 0;
    if (tag < kEarliestFormLimit) {
        kind = tag;
        m_imaginary = 0;
    } else {
        kind = tag - kTagOffset;
        qint32 version = 0;
        ar.readInt32(version);
        // A newer version may be laid out differently, so reading stops before the flag.
        if (version > kStoredVersion)
            throwLoadingFutureVersion();
        if (version >= 2) {
            qint32 flag = 0;
            ar.readInt32(flag);
            m_imaginary = flag ? 1 : 0;
        }
    }
    switch (kind) {
    case kNumberDecimal: {
        double v = 0;
        ar.readDouble(v);
        // The stored kind is restored without normalizing, so 4/2 or a decimal 3.0 comes back as
        // it was written.
        m_kind = kNumberDecimal;
        m_value = v;
        // A stored infinity or NaN is out of the range.
        if (!std::isfinite(v))
            setUndefined();
        break;
    }
    case kNumberFraction:
    case kNumberMixed: {
        qint32 num = 0, den = 0;
        ar.readInt32(num);
        ar.readInt32(den);
        m_kind = kind;
        m_numerator = num;
        m_denominator = den;
        // A stored zero denominator would be divided by later.
        if (den == 0)
            setUndefined();
        break;
    }
    case kNumberInteger: {
        qint32 n = 0;
        ar.readInt32(n);
        m_kind = kNumberInteger;
        m_integer = n;
        break;
    }
    case kNumberUndefined:
        setUndefined();
        break;
    default:
        // With an unknown kind the length of what follows is unknown too, so the rest of the
        // archive could not be read in step.
        throw MArchiveException(QStringLiteral("Invalid number kind %1 in the archive").arg(kind));
    }
}
