#pragma once

// The topic "Multiplying radical expressions": a product of square-root
// expressions to simplify, a monomial times a monomial, a monomial times a
// binomial or a binomial times a binomial (the square of a binomial when
// both come out equal). The answer is the engine's standard form, its
// absolute values dropped unless the options keep them. Monomial times
// monomial first offers the root of the radicands' product, the root of
// their sum and their plain product as wrong choices; binomial times
// binomial the sum of the first terms' and the last terms' products; the
// rest are random radicals (or sums and products of them) of the same size.
//
// The options live twice (mmultiplyradicalsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mmultiplyradicalsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MMultiplyRadicalsOptions;

using MMultiplyRadicalsGeneratorBase = MTopicGenerator<MMultiplyRadicalsFields, MMultiplyRadicalsOptions,
                                                       &MMultiplyRadicalsFields::useMultipleChoice>;

class MMultiplyRadicalsGenerator : public MMultiplyRadicalsGeneratorBase
{
    M_DECLARE_SERIAL(MMultiplyRadicalsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 151;
    static const char* const kDescription;
    static constexpr int kWorkCount = 4;

    MMultiplyRadicalsGenerator();
    ~MMultiplyRadicalsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // L of the size index (13 outside 0 ... 10).
    static int largestNumber(qint32 numberSize);

    // The question's product and its answer, with the signature values
    // s0 ... s5; false when a redraw reached its bound.
    bool makeProduct(MExpression& question, MExpression& answer, qint32 signature[6], MAttemptBudget& budget);

protected:
    void writeOptionTexts() override;

private:
    bool makeMonomialTimesMonomial(MExpression& question, qint32 signature[6], MAttemptBudget& budget);
    bool makeMonomialTimesBinomial(MExpression& question, qint32 signature[6], MAttemptBudget& budget);
    bool makeBinomialTimesBinomial(MExpression& question, qint32 signature[6], MAttemptBudget& budget);
    // c root(n x^k) with E = limit (0 or 1: drawn from 0 ... 1 for this radical).
    MExpression radicalOn(int n, int limit, int* radicandCode = nullptr, int* coefficientCode = nullptr) const;
    MExpression freeRadical(int percent, int limit) const;
    MExpression integerMonomial(int maxFactors, int* code = nullptr) const;
    // A square-free number from lo to hi; 0 when the budget ran out.
    int squareFree(int lo, int hi, MAttemptBudget& budget) const;
    MExpression wrongCandidate(MAttemptBudget& budget) const;

    // The options of the question being made (the dialog's).
    MMultiplyRadicalsFields m_current;
    int m_nLargest = 0;
    int m_nCoefficientPercent = 0;
    MExpression m_variable;
    MExpression m_work[kWorkCount];
};
