#pragma once

// The topic "Solving by elimination": a1 x + b1 y = c1 over a2 x + b2 y = c2
// with integer coefficients chosen so that eliminating a variable takes the
// operation named under "Complexity": adding the equations, subtracting
// them, multiplying one first, or multiplying both. Shown in standard form
// or in a random arrangement of terms; the answer is the pair, x alone, "No
// solution" or "Infinite number of solutions". The wrong choices come from
// meqsystemchoices.h.
//
// Every redraw is bounded; a question whose draw reaches its bound rejects
// itself and generation moves on.

#include "meqsystemeliminationfields.h"

#include "topicsupport/mtopicgenerator.h"

class MEqSystemEliminationOptions;
struct MSystemContent;

using MEqSystemEliminationGeneratorBase =
    MTopicGenerator<MEqSystemEliminationFields, MEqSystemEliminationOptions,
                   &MEqSystemEliminationFields::p_bMultipleChoice>;

class MEqSystemEliminationGenerator : public MEqSystemEliminationGeneratorBase
{
    M_DECLARE_SERIAL(MEqSystemEliminationGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 143;

    MEqSystemEliminationGenerator();
    ~MEqSystemEliminationGenerator() override;

    using MEqSystemEliminationGeneratorBase::makeQuestion;

    // R of the dialog's size of numbers (systemRangeFromSize).
    int rangeFromSize() const;

    // The coefficients, solution and kind of one system; false when a
    // redraw reached its bound.
    struct Coefficients
    {
        int a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
        int x0 = 0, y0 = 0;
        int kind = 0;
    };
    static bool chooseCoefficients(const MEqSystemEliminationFields& options, Coefficients& out);
    static MSystemContent makeSystemContent(const MEqSystemEliminationFields& options);

protected:
    MQuestion* makeQuestion(const MEqSystemEliminationFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow whether x alone is asked for.
    static void writeOptionTexts(const MEqSystemEliminationFields& options, MSetTexts& texts);
};
