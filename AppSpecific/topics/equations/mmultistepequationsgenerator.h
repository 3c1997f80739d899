#pragma once

// The topic "Multi-step equations": a linear equation that needs several
// steps (like terms to combine, one or two products to distribute, the
// variable on one side or both), with integers, fractions or decimals; with
// "Include identities and equations with no solution" some are identities
// (answer: all real numbers) or have no solution ("No solution."). The sides
// come from the builders of mmultistepbuilders.h; the answer is the
// solution set. The wrong choices are the empty set and the set of all real
// numbers (each with 20 %) and random numbers.
//
// All redraws of a question share one attempt budget; a question that
// spends it holds an invalid expression and so rejects itself.

#include "mmultistepequationsfields.h"

#include "topicsupport/mtopicgenerator.h"
#include "mmultistepequationsoptions.h"

class MAttemptBudget;
class MEquation;
class MExpression;

using MMultiStepEquationsGeneratorBase =
    MTopicGenerator<MMultiStepEquationsFields, MMultiStepEquationsOptions,
                    &MMultiStepEquationsFields::m_bMultipleChoice>;

class MMultiStepEquationsGenerator : public MMultiStepEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MMultiStepEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 125;
    static const char* const kDirections;
    static const char* const kDescription;

    MMultiStepEquationsGenerator();
    ~MMultiStepEquationsGenerator() override;

    using MMultiStepEquationsGeneratorBase::makeQuestion;

    int largestNumber() const;
    // 0 -> 3, 1 -> 4, 2 -> 5, 3 -> 6, 4 -> 7, 5 -> 8, 6 -> 9, 7 -> 10, 8 -> 12,
    // 9 -> 14, 10 -> 20, 11 -> 40, 12 -> 75, 13 -> 100; any other index -> 13.
    // The multi-step inequalities share it.
    static int largestNumberOfIndex(int index);

    // One equation of the variable from the options, with its six
    // signature values. False when the budget ran out.
    static bool makeEquation(const MMultiStepEquationsFields& options, const MExpression& variable,
                             MEquation& equation, int signature[6], MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MMultiStepEquationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title names the numbers.
    static void writeOptionTexts(const MMultiStepEquationsFields& options, MSetTexts& texts);
};
