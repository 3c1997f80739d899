#pragma once

// The topic "Adding and subtracting": the sum or the difference of two
// rational expressions, over like or unlike denominators made of
// monomials and linear factors; one of them may have no denominator. The
// question has no instruction; the answer is the expression as one
// simplified fraction. The wrong choices add or multiply numerators and
// denominators, change a numerator or turn the second fraction upside
// down.
//
// The options live twice (maddrationalexpfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "maddrationalexpfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAddRationalExpOptions;
class MAttemptBudget;

using MAddRationalExpGeneratorBase
    = MTopicGenerator<MAddRationalExpFields, MAddRationalExpOptions, &MAddRationalExpFields::useMultipleChoice>;

class MAddRationalExpGenerator : public MAddRationalExpGeneratorBase
{
    M_DECLARE_SERIAL(MAddRationalExpGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 156;
    static constexpr int kTrailingSpace = 800;
    static const char* const kDescription;

    MAddRationalExpGenerator();
    ~MAddRationalExpGenerator() override;

    using MAddRationalExpGeneratorBase::makeQuestion;

    // The bound M of the dialog's size index (13 outside 0 ... 10).
    int largestNumber() const;

protected:
    MQuestion* makeQuestion(const MAddRationalExpFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
