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

#include "generators/mgenerator.h"

class MEqSystemEliminationOptions;
struct MSystemContent;

class MEqSystemEliminationGenerator : public MGenerator, public MEqSystemEliminationFields
{
    M_DECLARE_SERIAL(MEqSystemEliminationGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 143;

    MEqSystemEliminationGenerator();
    ~MEqSystemEliminationGenerator() override;

    void Serialize(CArchive& ar) override;
    void setQuestionType(int code) override;
    MQuestion* makeQuestion() override;
    void settingsToDialog() override;
    void dialogToSettings() override;

    MEqSystemEliminationOptions* options() const;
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
    bool chooseCoefficients(Coefficients& out) const;
    MSystemContent makeSystemContent() const;

private:
    void writeDirections();
};
