#pragma once

// The topic "Multiplying rational numbers": a product of two to four signed
// integers, fractions or decimals, such as (-3)(2/5), to evaluate. Wrong
// answers are the negated answer, another product of as many numbers (or
// its negation), the sum of the factors, or the answer plus or minus
// another number of the range.
//
// The options live twice (mmultiplyrationalfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "mmultiplyrationalfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MMultiplyRationalOptions;

using MMultiplyRationalGeneratorBase = MTopicGenerator<MMultiplyRationalFields, MMultiplyRationalOptions, &MMultiplyRationalFields::m_bMultipleChoice>;

class MMultiplyRationalGenerator : public MMultiplyRationalGeneratorBase
{
    M_DECLARE_SERIAL(MMultiplyRationalGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 105;
    static const char* const kDirections;
    static const char* const kDescription;

    MMultiplyRationalGenerator();
    ~MMultiplyRationalGenerator() override;

    using MMultiplyRationalGeneratorBase::makeQuestion;

    // The largest number of the dialog's size index (the proportions topic relies on this row).
    int largestNumber() const;
    // 0 -> 4, 1 -> 6, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
    // 8 -> 100; any other index -> 13.
    static int largestNumberOfIndex(int index);

    // One factor of the options, never the number 1.
    static MExpression randomFactor(const MMultiplyRationalFields& options);
    // The product of the options, the factors' values times 1000 and their
    // sum; false when the redraws reached their bound.
    static bool buildProblem(const MMultiplyRationalFields& options, MExpression& product, int values[4],
                             MExpression& sum);

protected:
    MQuestion* makeQuestion(const MMultiplyRationalFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
