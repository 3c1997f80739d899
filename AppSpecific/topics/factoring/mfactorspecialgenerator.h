#pragma once

// The topic "Special cases": a difference of two squares or a perfect-square
// trinomial, multiplied out, to factor completely as
// M(A·X^k + B·Y^k)(C·X^k + D·Y^k), with M a common factor (a number,
// possibly times a variable), X and Y two letters or one letter and 1, and
// k the degree of the factors' terms; some questions are sums of two
// squares, answered "Not factorable" (or M times the sum). Wrong choices
// change a sign, square the numbers, drop or double M, or come from a new
// draw.
//
// The options live twice (mfactorspecialfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mfactorspecialfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MFactorSpecialOptions;

using MFactorSpecialGeneratorBase = MTopicGenerator<MFactorSpecialFields, MFactorSpecialOptions,
                                                    &MFactorSpecialFields::p_bMultipleChoice>;

class MFactorSpecialGenerator : public MFactorSpecialGeneratorBase
{
    M_DECLARE_SERIAL(MFactorSpecialGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 106;
    static const char* const kDirections;
    static const char* const kDescription;
    static const char* const kNotFactorable;

    // One draw of the factor builder: M(A·X^k + B·Y^k)(C·X^k + D·Y^k).
    struct Factors
    {
        int A = 1;
        int B = 1;
        int C = 1;
        int D = 1;
        int m = 1;
        MExpression M;
        MExpression X;
        MExpression Y;
        bool difference() const { return B != D; }
    };

    MFactorSpecialGenerator();
    ~MFactorSpecialGenerator() override;

    using MFactorSpecialGeneratorBase::makeQuestion;

    // 0 -> 5, 1 -> 7, 2 -> 10, 3 -> 12, 4 -> 14, 5 -> 16, 6 -> 20, 7 -> 50;
    // any other position -> 10.
    static int maxNumberOfIndex(int index);
    int maxNumber() const;
    // False when the budget ran out before a draw suited.
    static bool makeFactors(const MFactorSpecialFields& options, Factors& f, MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MFactorSpecialFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
