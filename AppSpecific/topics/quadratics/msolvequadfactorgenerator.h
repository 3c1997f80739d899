#pragma once

// The topic "Solving equations by factoring": k(a1·X + b1)(a2·X + b2),
// kept factored or multiplied out and moved into one of four arrangements,
// answered by the solution set of -b1/a1 and -b2/a2. Wrong choices flip
// the roots' signs, keep one true root beside a fresh one, or take the
// roots of a fresh product.
//
// The options live twice (msolvequadfactorfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "msolvequadfactorfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MSolveQuadFactorOptions;

using MSolveQuadFactorGeneratorBase =
    MTopicGenerator<MSolveQuadFactorFields, MSolveQuadFactorOptions, &MSolveQuadFactorFields::useMultipleChoice>;

class MSolveQuadFactorGenerator : public MSolveQuadFactorGeneratorBase
{
    M_DECLARE_SERIAL(MSolveQuadFactorGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 113;
    static constexpr qint32 kSpaceTrailing = 800;
    static const char* const kDirections;
    static const char* const kDescription;

    // k(a1·X + b1)(a2·X + b2), the ints and their expressions.
    struct Factors
    {
        MExpression product;
        int a1 = 1;
        int b1 = 0;
        int a2 = 1;
        int b2 = 0;
        int k = 1;
        MExpression A1;
        MExpression B1;
        MExpression A2;
        MExpression B2;
        MExpression K;
    };

    MSolveQuadFactorGenerator();
    ~MSolveQuadFactorGenerator() override;

    using MSolveQuadFactorGeneratorBase::makeQuestion;

    int largestNumber() const;
    // One accepted draw of the options in the variable x; false when the
    // redraws spent the budget.
    static bool makeFactoredQuadratic(const MSolveQuadFactorFields& options, Factors& f, const MExpression& x,
                                      MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MSolveQuadFactorFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
