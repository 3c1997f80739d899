#pragma once

// MNumber: the exact numeric value of the system and the coefficient of every
// term. Integers and fractions stay exact in 32-bit integers; a decimal is a
// double; any of them can be an imaginary multiple; a zero denominator or a
// division by zero gives the undefined number, which spreads through every
// operation. A plain value type: copied freely, never shared.
//
// Exact arithmetic is carried out in wide integers and reduced before it is
// narrowed back to 32 bits; a result that still does not fit becomes the
// undefined number rather than wrapping.

#include "foundation/cstring.h"
#include "foundation/mtextextent.h"
#include "math/mprintable.h"

#include <QFont>

class CArchive;
class QPainter;
struct MIntPoint;

enum MNumberKind {
    kNumberDecimal = 1,
    kNumberFraction = 2,
    kNumberInteger = 3,
    kNumberMixed = 4,
    kNumberUndefined = -99
};

class MNumber : public MPrintable
{
public:
    // The integer 1.
    MNumber();
    // The integer n; the imaginary flag is kept even for 0.
    MNumber(int n, int imaginary = 0);
    // A fraction, or a mixed number when asked for and |denominator| < |numerator|;
    // a zero denominator gives the undefined number. Not reduced.
    MNumber(int numerator, int denominator, int mixed, int imaginary);
    // A decimal, normalised (a whole value becomes an integer).
    MNumber(double value, int imaginary = 0);
    MNumber(const MNumber& other) = default;
    MNumber& operator=(const MNumber& other) = default;
    ~MNumber() override = default;

    void assign(const MNumber& other) { *this = other; }

    // Queries.
    int kind() const { return m_kind; }
    double toDouble() const;
    int toInteger() const;
    MNumber getNumerator() const;
    MNumber getDenominator() const;
    bool getExactInteger(int& out);
    void setInteger(int n);
    bool isReal() const { return m_imaginary == 0; }
    bool isImaginary() const { return m_imaginary != 0; }
    void setImaginary() { m_imaginary = 1; }
    void clearImaginary() { m_imaginary = 0; }
    bool isNegative() const;
    bool isZero() const;
    bool isInteger(int n) const;
    bool isIntegerKind() const { return m_kind == kNumberInteger; }
    bool isDecimal() const { return m_kind == kNumberDecimal; }
    bool isFraction() const { return m_kind == kNumberFraction || m_kind == kNumberMixed; }
    bool isUndefined() const { return m_kind == kNumberUndefined; }
    bool isImaginaryUnit() const;
    bool isMinusImaginaryUnit() const;
    static bool sameImaginaryFlag(const MNumber& a, const MNumber& b);
    // Integer power by repeated squaring, the exponent taken as unsigned.
    // A power that does not fit 32 bits gives 0 instead of wrapping.
    static int intPow(int base, int exponent);

    // Raw fields, for the writers and the archive tests.
    double rawValue() const { return m_value; }
    int rawNumerator() const { return m_numerator; }
    int rawDenominator() const { return m_denominator; }
    int rawInteger() const { return m_integer; }

    // In-place changes.
    bool negate();
    MNumber negated() const;
    void normalizeKind();
    void reduce();

    // Comparison.
    bool isEqual(const MNumber& other) const;
    bool isNotEqual(const MNumber& other) const { return !isEqual(other); }
    bool isGreaterThan(const MNumber& other) const;
    bool isLessThan(const MNumber& other) const;
    bool isGreaterOrEqual(const MNumber& other) const;

    // Arithmetic. add, sum and difference refuse to mix a real and an
    // imaginary number that are both nonzero.
    bool add(const MNumber& other);
    static bool sum(const MNumber& a, const MNumber& b, MNumber& out);
    static bool difference(const MNumber& a, const MNumber& b, MNumber& out);
    MNumber multipliedBy(const MNumber& other) const;
    MNumber dividedBy(const MNumber& other) const;
    void multiplyBy(const MNumber& other);
    static void reduceRatio(MNumber& a, MNumber& b);
    void extractRoot(int n, MNumber& outside, MNumber& inside) const;
    bool canSimplifyRoot(int n) const;

    // Text and markup (mnumber_markup.cpp).
    CString toText() const;
    CString decimalMagnitudeText() const;
    CString markup(int mode, bool omitSign, bool omitUnit) const;
    int getDigitCount() const;
    int getDecimalPlaces() const;
    static int digitCount(int n);

    // The printable operations.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

    // Layout and painting (mnumber_layout.cpp); flags nonzero only measures.
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, bool omitSign,
                       bool omitUnit, int flags) const;

    // Hash and archive.
    int getHash() const;
    void writeToArchive(CArchive& ar) const;
    void readFromArchive(CArchive& ar);

private:
    void setUndefined();
    // Stores a wide fraction, reducing it first; undefined when it cannot fit.
    void setWideFraction(__int128 numerator, __int128 denominator);
    void setWideInteger(__int128 n);

    int m_kind;
    double m_value;
    int m_numerator;
    int m_denominator;
    int m_integer;
    int m_imaginary;
};

// The shared constant numbers, built once and never changed.
extern const MNumber kNumberZero;
extern const MNumber kNumberOne;
extern const MNumber kNumberMinusOne;
extern const MNumber kNumberI;
