#pragma once

// The topic "Solving equations by taking square roots": a·X² + c = r (also
// written c + a·X² = r, or with a = 1 or c = 0) to solve for the letter X,
// answered by the solution set ±√((r - c)/a): whole numbers, fractions,
// radicals or decimals, or "No solution.". Wrong choices leave out the
// negative root, move c with the wrong sign, forget the root, or solve a
// new equation.
//
// The options live twice (msolvequadwithrootsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "msolvequadwithrootsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MSolveQuadWithRootsOptions;

using MSolveQuadWithRootsGeneratorBase = MTopicGenerator<MSolveQuadWithRootsFields, MSolveQuadWithRootsOptions,
                                                         &MSolveQuadWithRootsFields::p_bMultipleChoice>;

class MSolveQuadWithRootsGenerator : public MSolveQuadWithRootsGeneratorBase
{
    M_DECLARE_SERIAL(MSolveQuadWithRootsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 116;
    static const char* const kDirections;
    static const char* const kDescription;

    // a·X² + c = r, its sides and the numbers as expressions.
    struct Equation
    {
        MExpression X;
        MExpression left;
        MExpression right;
        int a = 1;
        int c = 0;
        int r = 0;
        MExpression A;
        MExpression C;
        MExpression R;
        bool hasRealSolutions() const { return (a > 0 && r >= c) || (a < 0 && r <= c); }
    };

    MSolveQuadWithRootsGenerator();
    ~MSolveQuadWithRootsGenerator() override;

    using MSolveQuadWithRootsGeneratorBase::makeQuestion;

    // 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
    // 8 -> 100; any other position -> 13.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;
    // An equation of the options; false when a redraw spent the budget.
    static bool makeEquation(const MSolveQuadWithRootsFields& options, Equation& e, MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MSolveQuadWithRootsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
