// The written forms of a number: plain text, TeX (mode 0) and AsciiMath
// (mode 1), and the digit counts that question generators test against
// their limits. 32-bit fields are formatted with %d.

#include "mnumber.h"

#include "math/mmarkuphelpers.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kModeTex = 0;
constexpr int kModeAsciiMath = 1;
const char kUndefinedText[] = "ERROR 011.4";

CString formatInt(int n)
{
    CString s;
    s.format("%d", n);
    return s;
}

// |n| without overflow for the most negative int, as text.
CString magnitudeText(int n)
{
    CString s;
    s.format("%lld", n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n));
    return s;
}

// Whole part and proper remainder of a mixed number, in wide arithmetic.
void mixedParts(int numerator, int denominator, long long& whole, long long& proper)
{
    // Here -7/3 gives whole -2 and proper 1: truncation leaves the sign on the whole part, and the
    // remainder is taken from magnitudes so it is never negative. A zero denominator yields 0 and
    // 0 instead of dividing.
    whole = denominator == 0 ? 0 : static_cast<long long>(numerator) / denominator;
    proper = denominator == 0 ? 0 : std::llabs(numerator) % std::llabs(denominator);
}

} // namespace

CString MNumber::decimalMagnitudeText() const
{
    CString s;
    // Twelve significant digits hide binary rounding noise, so a stored 0.30000000000000004 reads
    // "0.3". The sign is dropped here, and callers that need it put it back from m_value.
    s.format("%.12g", std::fabs(m_value));
    // Trailing zeros are trimmed only from a plain decimal: the exponent of
    // "1.5e+20" is not a fraction part.
    if (s.find('.') >= 0 && s.find('e') < 0) {
        s.trimRight('0');
        s.trimRight('.');
    }
    return s;
}

CString MNumber::toText() const
{
    CString s;
    switch (m_kind) {
    case kNumberDecimal:
        s = m_value < 0 ? CString("-") + decimalMagnitudeText() : decimalMagnitudeText();
        break;
    case kNumberFraction:
        s.format("%d/%d", m_numerator, m_denominator);
        break;
    case kNumberMixed: {
        long long whole = 0, proper = 0;
        mixedParts(m_numerator, m_denominator, whole, proper);
        s.format("%lld %lld/%d", whole, proper, m_denominator);
        break;
    }
    case kNumberInteger:
        // The digit of an imaginary 1 or -1 is left out because the "i" is appended below, giving
        // "i" and "-i"; other values keep theirs, so 3 gives "3i" and 0 gives "0i".
        if (m_imaginary && m_integer == 1)
            s = "";
        else if (m_imaginary && m_integer == -1)
            s = "-";
        else
            s = formatInt(m_integer);
        break;
    default:
        s = kUndefinedText;
        break;
    }
    if (m_imaginary)
        s += "i";
    return s;
}

// Any mode other than AsciiMath is written as TeX. omitSign lets a caller write the sign itself,
// while omitUnit is consulted only for integers. An undefined number contributes no text of its
// own, unlike in toText.
CString MNumber::markup(int mode, bool omitSign, bool omitUnit) const
{
    CString s;
    switch (m_kind) {
    case kNumberDecimal:
        s = decimalMagnitudeText();
        if (m_value < 0 && !omitSign)
            s = CString("-") + s;
        break;
    case kNumberMixed: {
        long long whole = 0, proper = 0;
        mixedParts(m_numerator, m_denominator, whole, proper);
        if (omitSign)
            whole = std::llabs(whole);
        if (mode == kModeAsciiMath) {
            s.format("%lld %lld/%d", whole, proper, m_denominator);
        } else {
            s.format("%lld\\frac", whole);
            s += texGroup(proper);
            s += texGroup(m_denominator);
        }
        break;
    }
    case kNumberFraction: {
        // Held in 64 bits so that taking the magnitude of -2147483648, here or in the TeX branch,
        // cannot overflow.
        long long c = m_numerator;
        if (omitSign)
            c = std::llabs(c);
        if (mode == kModeAsciiMath) {
            // Parentheses set the negative numerator apart when both parts are negative: -3 over
            // -4 becomes "(-3)/-4".
            if (c < 0 && m_denominator < 0)
                s.format("(%lld)/%d", c, m_denominator);
            else
                s.format("%lld/%d", c, m_denominator);
        } else if (c < 0 && m_denominator > 0) {
            // In TeX the minus of a negative numerator moves in front of the fraction bar when the
            // denominator is positive, so -3/4 is a minus followed by the fraction 3 over 4. Other
            // sign combinations leave each sign inside its own group.
            s = CString("-\\frac") + texGroup(-c) + texGroup(m_denominator);
        } else {
            s = CString("\\frac") + texGroup(c) + texGroup(m_denominator);
        }
        break;
    }
    case kNumberInteger:
        if (m_imaginary && (m_integer == 1 || m_integer == -1)) {
            if (m_integer == -1 && !omitSign)
                s = "-";
        } else if (m_integer < 0) {
            if (!omitSign)
                s = "-";
            // For a coefficient of -1 with omitUnit just the "-" is written, so that a term reads
            // "-x" rather than "-1x"; -5 still gives "-5".
            if (!(omitUnit && m_integer == -1))
                s += magnitudeText(m_integer);
        } else if (!(omitUnit && m_integer == 1)) {
            s = formatInt(m_integer);
        }
        break;
    default:
        break;
    }
    if (m_imaginary)
        s += "i";
    return s;
}

bool MNumber::canWriteMarkup(int) const
{
    return true;
}

CString MNumber::getMarkup(int mode) const
{
    return markup(mode, false, false);
}

// Counting on the text avoids negating the value, so -2147483648 correctly counts as 10 digits; 0
// counts as 1.
int MNumber::digitCount(int n)
{
    const CString s = formatInt(n);
    return s.getLength() - (s.find('-') >= 0 ? 1 : 0);
}

// Fractions and mixed numbers report their longest part, not the total: 7/125 gives 3, and 2 1/16
// gives 2.
int MNumber::getDigitCount() const
{
    switch (m_kind) {
    case kNumberDecimal: {
        CString s = decimalMagnitudeText();
        // A leading zero is not counted as a digit: 0.25 becomes ".25", three characters less the
        // point, so 2. For 12.5 nothing is cut and the count is 3.
        if (s.startsWith("0"))
            s = s.mid(1);
        return s.getLength() - (s.find('.') >= 0 ? 1 : 0);
    }
    case kNumberFraction:
        return qMax(digitCount(m_numerator), digitCount(m_denominator));
    case kNumberMixed: {
        long long whole = 0, proper = 0;
        mixedParts(m_numerator, m_denominator, whole, proper);
        // The one quotient outside the int range is -2147483648 / -1 = 2147483648, which has ten
        // digits; it must not be narrowed for digitCount.
        const int w = whole < INT_MIN || whole > INT_MAX ? 10 : digitCount(int(whole));
        return qMax(qMax(w, digitCount(int(proper))), digitCount(m_denominator));
    }
    case kNumberInteger:
        return digitCount(m_integer);
    default:
        return 1;
    }
}

int MNumber::getDecimalPlaces() const
{
    if (m_kind != kNumberDecimal)
        return 0;
    const CString s = decimalMagnitudeText();
    const int point = s.find('.');
    // For 3.25 the length is 4 and the point is at index 1, so 4 - 1 - 1 = 2 places. Since the
    // text is rounded to 12 significant digits, places beyond those are not seen.
    return point < 0 ? 0 : s.getLength() - point - 1;
}
