#pragma once

// MSciNumber: a number in scientific notation, mantissa x 10^exponent, with
// the arithmetic, rounding, random drawing and wrong-answer variants of the
// scientific-notation questions. The normal form has 1 <= mantissa < 10, so
// that a rounded 9.9996 moves on to 1 x 10^(e + 1).

#include "foundation/cobject.h"
#include "foundation/cstring.h"

class CArchive;
class MExpression;
class MMathObject;

class MSciNumber : public CObject
{
    M_DECLARE_SERIAL(MSciNumber)
public:
    // The decimal text never carries more decimals than a double can show.
    static constexpr int kMaxDecimals = 340;

    MSciNumber();
    MSciNumber(double mantissa, int exponent);
    MSciNumber(const MSciNumber& other) = default;
    MSciNumber& operator=(const MSciNumber& other) = default;
    ~MSciNumber() override = default;
    void assign(const MSciNumber& other) { *this = other; }

    double mantissa() const { return m_mantissa; }
    int exponent() const { return m_exponent; }
    void setMantissa(double mantissa) { m_mantissa = mantissa; }
    void setExponent(int exponent) { m_exponent = exponent; }

    // Brings the mantissa into 1 ... 10 (10 excluded), moving the exponent. A negative
    // mantissa is normalised by its size and keeps its sign; 0, not-a-number
    // and the infinities have no normal form and stay as they are.
    void normalize();
    // A normalised copy.
    MSciNumber normalized() const
    {
        MSciNumber copy(*this);
        copy.normalize();
        return copy;
    }
    // The product, quotient or n-th power, normalised, rounded to three
    // decimals (half up, halves judged on the exact value) and normalised again.
    MSciNumber multiply(const MSciNumber& other) const;
    MSciNumber divide(const MSciNumber& other) const;
    MSciNumber power(int n) const;
    // 10000 x round(10000 x |m|) + e + 1000 of the normalised number, in
    // 32-bit arithmetic: equal values give equal keys.
    int hashKey() const;
    // In place, not normalised: a wrong answer of a typical kind.
    void makeDistractor();
    // The value as plain decimal text (3 - exponent decimals, at least 0,
    // without trailing zeros), held as a plain-text math object.
    MMathObject toDecimalText() const;
    CString decimalText() const;
    // mantissa x 10^exponent as a product node with the times sign.
    MExpression toExpression() const;

    void Serialize(CArchive& ar) override;

private:
    // Normalise, round to three decimals, normalise.
    void finishArithmetic();

    double m_mantissa;
    int m_exponent;
};

// Draws a random number: a mantissa of one to three significant digits
// (with p percent moved out of the normal range by one or two places, which
// the result reports as true) and an exponent in -q ... q. Not normalised.
bool makeRandomSciNumber(MSciNumber& number, int p, int q);
