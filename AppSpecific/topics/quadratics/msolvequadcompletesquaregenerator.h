#pragma once

// The topic "Solving equations by completing the square": a·X² + b·X + c
// = 0 with b a multiple of 2a (no fractions needed) or not, and D a
// positive square, a positive non-square or (optionally) negative, moved
// into one of four arrangements and answered by its solution set, exact or
// to thousandths, or "No solution.". Wrong choices solve a changed triple
// (b doubled, a taken as 1, c's sign flipped with or without b's) or a new
// quadratic.
//
// The options live twice (msolvequadcompletesquarefields.h): in the set,
// which stores them, and in its options dialog, whose copy the question
// maker reads.

#include "msolvequadcompletesquarefields.h"
#include "quadraticsolving.h"

#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MSolveQuadCompleteSquareOptions;

using MSolveQuadCompleteSquareGeneratorBase =
    MTopicGenerator<MSolveQuadCompleteSquareFields, MSolveQuadCompleteSquareOptions,
                    &MSolveQuadCompleteSquareFields::useMultipleChoice>;

class MSolveQuadCompleteSquareGenerator : public MSolveQuadCompleteSquareGeneratorBase
{
    M_DECLARE_SERIAL(MSolveQuadCompleteSquareGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 115;
    static constexpr qint32 kSpaceTrailing = 800;
    static const char* const kDirections;
    static const char* const kDescription;

    MSolveQuadCompleteSquareGenerator();
    ~MSolveQuadCompleteSquareGenerator() override;

    using MSolveQuadCompleteSquareGeneratorBase::makeQuestion;

    int largestNumber() const;
    // One quadratic by the options; false when the redraws spent the budget.
    static bool makeQuadratic(const MSolveQuadCompleteSquareFields& options, quadsolve::MQuadratic& q,
                              MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MSolveQuadCompleteSquareFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
