#pragma once

// The topic "Two-step equations": a linear equation that two inverse
// operations solve (3x + 5 = 17, 4(x - 2) = 12, x/3 - 7 = -2,
// (x + 2)/3 = 10), with integers, fractions or decimals. The variable side
// is built backwards from the variable with the steps of
// mtwostepbuilders.h; the number side is the variable side at a drawn
// solution, so the answer is exact. The wrong choices are random numbers.
//
// Problem types (the signature's first value): 1 a x + b, 2 a (x + b),
// 3 x / d + b, 4 (x + b) / d. Fractions make types 1 and 2 only; type 4
// needs "Include problems that require multiplying first".
//
// All redraws of a question share one attempt budget; a question that
// spends it holds an invalid expression and so rejects itself.

#include "mtwostepequationsfields.h"

#include "topicsupport/mtopicgenerator.h"
#include "mtwostepequationsoptions.h"

class MEquation;

using MTwoStepEquationsGeneratorBase =
    MTopicGenerator<MTwoStepEquationsFields, MTwoStepEquationsOptions, &MTwoStepEquationsFields::m_bMultipleChoice>;

class MTwoStepEquationsGenerator : public MTwoStepEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MTwoStepEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 124;
    static const char* const kDirections;
    static const char* const kDescription;

    MTwoStepEquationsGenerator();
    ~MTwoStepEquationsGenerator() override;

    using MTwoStepEquationsGeneratorBase::makeQuestion;

    // The largest number of the dialog's size-of-numbers index.
    int largestNumber() const;
    // 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 40,
    // 8 -> 100; any other index -> 13. The two-step inequalities share it.
    static int largestNumberOfIndex(int index);

    // One equation from the options; signature receives the type, the
    // solution's value times 1000 and the two steps' outputs. False when the
    // attempt budget ran out.
    static bool makeEquation(const MTwoStepEquationsFields& options, MEquation& equation, int signature[4]);

protected:
    MQuestion* makeQuestion(const MTwoStepEquationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title names the numbers.
    static void writeOptionTexts(const MTwoStepEquationsFields& options, MSetTexts& texts);
};
