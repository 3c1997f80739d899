#pragma once

// The topic "Solving by substitution": two lines in x and y with integer
// coefficients, stacked, of which by "Complexity" both, one or none is
// already solved for y; none solved comes with or without a variable of
// coefficient +1. The first equation may be y = c. The answer is the pair, x
// alone, "No solution" or "Infinite number of solutions" (never with both
// solved for y). The wrong choices come from meqsystemchoices.h.
//
// Every redraw is bounded; a question whose draw reaches its bound rejects
// itself and generation moves on.

#include "meqsystemsubstitutionfields.h"

#include "topicsupport/mtopicgenerator.h"

class MEqSystemSubstitutionOptions;
struct MSystemContent;

using MEqSystemSubstitutionGeneratorBase =
    MTopicGenerator<MEqSystemSubstitutionFields, MEqSystemSubstitutionOptions,
                   &MEqSystemSubstitutionFields::p_bMultipleChoice>;

class MEqSystemSubstitutionGenerator : public MEqSystemSubstitutionGeneratorBase
{
    M_DECLARE_SERIAL(MEqSystemSubstitutionGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 142;

    MEqSystemSubstitutionGenerator();
    ~MEqSystemSubstitutionGenerator() override;

    using MEqSystemSubstitutionGeneratorBase::makeQuestion;

    // R of the dialog's size of numbers (systemRangeFromSize).
    int rangeFromSize() const;

    struct Coefficients
    {
        int a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
        int x0 = 0, y0 = 0;
        int kind = 0;
    };
    // The left sides and the solution; false when a redraw reached its bound.
    static bool chooseCoefficients(const MEqSystemSubstitutionFields& options, Coefficients& out);
    static MSystemContent makeSystemContent(const MEqSystemSubstitutionFields& options);

protected:
    MQuestion* makeQuestion(const MEqSystemSubstitutionFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow whether x alone is asked for.
    static void writeOptionTexts(const MEqSystemSubstitutionFields& options, MSetTexts& texts);
};
