#pragma once

// The topic "Solving equations with the Quadratic Formula": a·X² + b·X + c
// = 0 moved into one of four arrangements, answered by the solution set of
// (-b ± √D)/(2a), exact or to thousandths, or "No solution." when D < 0.
// Wrong choices solve a changed triple (b's sign flipped, a taken as 1, c's
// sign flipped, c quartered) or a new quadratic.
//
// The options live twice (msolvequadformulafields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "msolvequadformulafields.h"
#include "quadraticsolving.h"

#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MSolveQuadFormulaOptions;

using MSolveQuadFormulaGeneratorBase =
    MTopicGenerator<MSolveQuadFormulaFields, MSolveQuadFormulaOptions, &MSolveQuadFormulaFields::useMultipleChoice>;

class MSolveQuadFormulaGenerator : public MSolveQuadFormulaGeneratorBase
{
    M_DECLARE_SERIAL(MSolveQuadFormulaGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 114;
    static constexpr qint32 kSpaceTrailing = 900;
    static const char* const kDirections;
    static const char* const kDescription;

    MSolveQuadFormulaGenerator();
    ~MSolveQuadFormulaGenerator() override;

    using MSolveQuadFormulaGeneratorBase::makeQuestion;

    int largestNumber() const;
    // One quadratic by the options; false when the redraws spent the budget.
    static bool makeRandomQuadratic(const MSolveQuadFormulaFields& options, quadsolve::MQuadratic& q,
                                    MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MSolveQuadFormulaFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
