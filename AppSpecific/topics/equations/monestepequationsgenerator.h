#pragma once

// The topic "One-step equations": a linear equation in one variable that a
// single operation solves (x + 4 = 11, 10 - x = 20, -3x = 12, x/5 = -2),
// with integers, fractions or decimals; the answer is its solution set. For
// multiple choice the wrong answers are first the other operations applied
// to the number side and the constant (the slips a student makes), then
// random numbers, every one written in the answer's number form (decimals,
// fractions or mixed numbers), so that none stands out by its looks: a
// slip that comes out a fraction beside a whole answer is left out, and the
// last choice a page shows never leaves the answer alone in its sign or its
// form.
//
// The options live twice (monestepequationsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
// The shared topic base (topicsupport/mtopicgenerator.h) owns the dialog,
// passes the options between the two, records the question type, stores the
// options record and writes the title from the options; this class holds
// only what is the topic's own, and its question maker writes nothing on
// the set.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "monestepequationsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mequation.h"
#include "math/mexpression.h"

#include <optional>

class MOneStepEquationsOptions;

// One equation L = R (or R = L) with its parts: constant is the number the
// operation applies to the variable, numberSide the side without the
// variable; the two values are the constant's and the solution's value
// times 1000, truncated toward zero.
struct MOneStepEquation
{
    MEquation equation;
    MExpression constant;
    MExpression numberSide;
    int operation = 0;
    int constantValue = 0;
    int solutionValue = 0;
};

using MOneStepEquationsGeneratorBase =
    MTopicGenerator<MOneStepEquationsFields, MOneStepEquationsOptions, &MOneStepEquationsFields::m_bMultipleChoice>;

class MOneStepEquationsGenerator : public MOneStepEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MOneStepEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 122;
    static const char* const kDirections;
    static const char* const kDescription;

    // The operation that the equation applies to the variable.
    enum Operation { kAddition = 0, kSubtraction = 1, kMultiplication = 2, kDivision = 3 };

    MOneStepEquationsGenerator();
    ~MOneStepEquationsGenerator() override;

    using MOneStepEquationsGeneratorBase::makeQuestion;

    // The largest number of the dialog's size-of-numbers index.
    int largestNumber() const;
    // 0 -> 5, 1 -> 10, 2 -> 15, 3 -> 20, 4 -> 30, 5 -> 40, 6 -> 50, 7 -> 100,
    // 8 -> 1000; any other index -> 13.
    static int largestNumberOfIndex(int index);

    // One equation in the variable from the options; none when a redraw
    // loop reached its bound.
    static std::optional<MOneStepEquation> makeEquation(const MOneStepEquationsFields& options,
                                                        const MExpression& variable);

protected:
    MQuestion* makeQuestion(const MOneStepEquationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title names the operations and the numbers.
    static void writeOptionTexts(const MOneStepEquationsFields& options, MSetTexts& texts);
};
