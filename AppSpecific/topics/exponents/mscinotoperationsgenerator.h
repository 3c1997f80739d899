#pragma once

// The topic "Operations in scientific notation": a product, a quotient (as a
// stacked fraction) or an integer power of numbers in scientific notation,
// possibly given almost in scientific notation (34.5 x 10^3); the answer is
// the result in scientific notation, its mantissa rounded to three decimals.
// The wrong choices are the result moved by typical slips (an exponent
// negated or off by one, the mantissa a place off) or the value of the other
// operation (the quotient for a product, the product for a quotient, the
// base's mantissa left unpowered).
//
// The variants "Dividing" and "Powers" of scientific notation preset the
// operation and reuse this generator whole.

#include "mscinotationfields.h"

#include "topicsupport/mtopicgenerator.h"

class MSciNotOperationsOptions;

using MSciNotOperationsGeneratorBase = MTopicGenerator<MSciNotOperationsFields, MSciNotOperationsOptions,
                                  &MSciNotOperationsFields::m_bMultipleChoice>;

class MSciNotOperationsGenerator : public MSciNotOperationsGeneratorBase
{
    M_DECLARE_SERIAL(MSciNotOperationsGenerator)

public:
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 148;
    static const char* const kTitle;
    static const char* const kDirections;

    enum Operation { kMultiply = 0, kDivide = 1, kPower = 2, kAnyOperation = 3 };

    MSciNotOperationsGenerator();
    ~MSciNotOperationsGenerator() override;

    using MSciNotOperationsGeneratorBase::makeQuestion;

protected:
    MQuestion* makeQuestion(const MSciNotOperationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
