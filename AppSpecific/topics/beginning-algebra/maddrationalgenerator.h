#pragma once

// The topic "Adding and subtracting rational numbers": a chain of two to
// four signed integers, fractions or decimals joined by additions and
// subtractions, such as 5 + (-3) - 2, to evaluate. Wrong answers are the
// answer plus or minus another number of the range.
//
// The options live twice (maddrationalfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "maddrationalfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAddRationalOptions;

using MAddRationalGeneratorBase = MTopicGenerator<MAddRationalFields, MAddRationalOptions, &MAddRationalFields::m_bMultipleChoice>;

class MAddRationalGenerator : public MAddRationalGeneratorBase
{
    M_DECLARE_SERIAL(MAddRationalGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 104;
    static const char* const kDirections;
    static const char* const kDescription;
    // The signature's marks of a step.
    static constexpr int kAddStep = 10;
    static constexpr int kSubtractStep = 20;

    MAddRationalGenerator();
    ~MAddRationalGenerator() override;

    using MAddRationalGeneratorBase::makeQuestion;

    // The largest number of the dialog's size index.
    int largestNumber() const;
    // 0 -> 5, 1 -> 8, 2 -> 12, 3 -> 16, 4 -> 25, 5 -> 50, 6 -> 100, 7 -> 500,
    // 8 -> 1000; any other index -> 13.
    static int largestNumberOfIndex(int index);

    // One number of the options.
    static MExpression randomOperand(const MAddRationalFields& options);
    // The problem of the options with its six signature values; false when
    // the redraws reached their bound.
    static bool buildProblem(const MAddRationalFields& options, MExpression& problem, int signature[6]);

protected:
    MQuestion* makeQuestion(const MAddRationalFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions name the operations.
    static void writeOptionTexts(const MAddRationalFields& options, MSetTexts& texts);
};
