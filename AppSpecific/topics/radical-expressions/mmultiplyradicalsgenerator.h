#pragma once

// The topic "Multiplying radical expressions": a product of square-root
// expressions to simplify, a monomial times a monomial, a monomial times a
// binomial or a binomial times a binomial (the square of a binomial when
// both come out equal). The answer is the engine's standard form, its
// absolute values dropped unless the options keep them. Monomial times
// monomial first offers the root of the radicands' product, the root of
// their sum and their plain product as wrong choices, each with the
// radicals' letter (the last two with their coefficients' product too);
// monomial times binomial the monomial multiplied into one term only,
// where that looks in every way like the answer; binomial times binomial
// the sum of the first terms' and the last terms' products (or, where that
// looks less like the answer, the products with one middle product
// forgotten or its sign turned, and for a square both middle signs
// turned); the rest are random radicals (or sums and products of them, or
// other products of the question's kind worked) of the same size, in the
// answer's letter or, where its letter went, in none, each the one of a
// few draws that looks most like the answer.
//
// The options live twice (mmultiplyradicalsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mmultiplyradicalsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MMultiplyRadicalsOptions;

// What one question's product is drawn from (its options, the largest
// number, the coefficients' chance and its letter) and the work expressions
// its first wrong choices come from.
struct MRadicalProductDraw
{
    static constexpr int kWorkCount = 4;
    MMultiplyRadicalsFields options;
    int largest = 0;
    int coefficientPercent = 0;
    MExpression variable{ 1 };
    MExpression work[kWorkCount];
};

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
    static constexpr int kWorkCount = MRadicalProductDraw::kWorkCount;

    MMultiplyRadicalsGenerator();
    ~MMultiplyRadicalsGenerator() override;

    using MMultiplyRadicalsGeneratorBase::makeQuestion;

    // L of the size index (13 outside 0 ... 10).
    static int largestNumber(qint32 numberSize);

    // The question's product and its answer, with the signature values
    // s0 ... s5, drawn from the options; draw keeps what the wrong choices
    // build on. False when a redraw reached its bound.
    static bool makeProduct(const MMultiplyRadicalsFields& options, MRadicalProductDraw& draw, MExpression& question,
                            MExpression& answer, qint32 signature[6], MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MMultiplyRadicalsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions speak of absolute values when the radicands have a letter and keep them.
    static void writeOptionTexts(const MMultiplyRadicalsFields& options, MSetTexts& texts);
    static bool makeMonomialTimesMonomial(MRadicalProductDraw& d, MExpression& question, qint32 signature[6],
                                          MAttemptBudget& budget);
    static bool makeMonomialTimesBinomial(MRadicalProductDraw& d, MExpression& question, qint32 signature[6],
                                          MAttemptBudget& budget);
    static bool makeBinomialTimesBinomial(MRadicalProductDraw& d, MExpression& question, qint32 signature[6],
                                          MAttemptBudget& budget);
    // c root(n x^k) with E = limit (0 or 1: drawn from 0 ... 1 for this radical).
    static MExpression radicalOn(const MRadicalProductDraw& d, int n, int limit, int* radicandCode = nullptr,
                                 int* coefficientCode = nullptr);
    static MExpression freeRadical(const MRadicalProductDraw& d, int percent, int limit);
    static MExpression integerMonomial(const MRadicalProductDraw& d, int maxFactors, int* code = nullptr);
    // A square-free number from lo to hi; 0 when the budget ran out.
    static int squareFree(int lo, int hi, MAttemptBudget& budget);
    static MExpression wrongCandidate(const MRadicalProductDraw& d, MAttemptBudget& budget);
};
