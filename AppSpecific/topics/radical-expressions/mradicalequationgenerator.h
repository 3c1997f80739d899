#pragma once

// The topic "Radical Equations": one equation with a square root to solve
// for one letter, built backwards from integer solutions. A single radical
// (√E = d, l + √E = d + l or l·√E = d·l) and radical = radical have one
// solution that always checks; radical = variable and radical = binomial
// square to (x - r1)(x - r2) = 0, and the answer keeps the roots that check
// in the unsquared equation ("No solution." when none does). Wrong choices
// come from the two drawn values, negated, copied into each other or
// replaced by random integers, and never have the answer's values.
//
// The options live twice (mradicalequationfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "mradicalequationfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MEquation;
class MRadicalEquationOptions;
class MSolutionSet;

// One question's draw: its options (in range), R, its letter and step
// count, and the values the wrong choices are made from (the rounds change
// them in place).
struct MRadicalEquationDraw
{
    MRadicalEquationFields options;
    int range = 10;
    MExpression variable;
    int stepCount = 0;
    MExpression firstValue;
    MExpression secondValue;
};

using MRadicalEquationGeneratorBase =
    MTopicGenerator<MRadicalEquationFields, MRadicalEquationOptions, &MRadicalEquationFields::useMultipleChoice>;

class MRadicalEquationGenerator : public MRadicalEquationGeneratorBase
{
    M_DECLARE_SERIAL(MRadicalEquationGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 154;
    static const char* const kDirections;
    static const char* const kDescription;
    static const char* const kInstruction;

    MRadicalEquationGenerator();
    ~MRadicalEquationGenerator() override;

    using MRadicalEquationGeneratorBase::makeQuestion;

    // R of the size index: 3, 5, 8, 10, 12, 14, 20, 50, 100, 200, 300; 13
    // outside 0 ... 10.
    static int numberRange(qint32 numberSize);

    // What a question of these options is drawn from (the options in range
    // and R); buildEquation fills in the rest.
    static MRadicalEquationDraw drawFor(const MRadicalEquationFields& options);

    // The question's equation and its answer, with the signature's six
    // values. False when a draw reached its bound or the answer could not
    // be confirmed (the question then rejects itself).
    static bool buildEquation(MRadicalEquationDraw& draw, MEquation& equation, MSolutionSet& answer,
                              qint32 record[6], MAttemptBudget& budget);

    // The two roots of the squared equation (x - r1)(x - r2) = 0 for the
    // draw's step count.
    static void drawRoots(const MRadicalEquationDraw& draw, int& r1, int& r2);
    // The builders of the four complexities: the two sides (the radical's
    // first), the answer where they fill it, and the record.
    static bool buildSingleRadical(MRadicalEquationDraw& draw, MExpression& left, MExpression& right,
                                   qint32 record[6]);
    static bool buildRadicalEqualsRadical(MRadicalEquationDraw& draw, MExpression& left, MExpression& right,
                                          MSolutionSet& answer, qint32 record[6], MAttemptBudget& budget);
    static bool buildRadicalEqualsVariable(MRadicalEquationDraw& draw, MExpression& left, MExpression& right,
                                           MSolutionSet& answer, qint32 record[6]);
    static bool buildRadicalEqualsBinomial(MRadicalEquationDraw& draw, MExpression& left, MExpression& right,
                                           MSolutionSet& answer, qint32 record[6], MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MRadicalEquationFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
