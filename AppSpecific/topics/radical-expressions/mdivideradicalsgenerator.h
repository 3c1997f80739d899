#pragma once

// The topic "Dividing radical expressions": a quotient of radical
// expressions to simplify, rationalising the denominator: a monomial or a
// binomial over a monomial or a binomial. The answer is the engine's
// standard form (no root left in a denominator), its absolute values
// dropped unless the options keep them. The wrong choices are the
// question's reciprocal (60 percent) and the answers or reciprocals of
// further quotients built without variables. A quotient whose denominator
// is 0 is never asked nor offered.
//
// The options live twice (mdivideradicalsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mdivideradicalsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MDivideRadicalsOptions;

using MDivideRadicalsGeneratorBase = MTopicGenerator<MDivideRadicalsFields, MDivideRadicalsOptions,
                                                     &MDivideRadicalsFields::useMultipleChoice>;

class MDivideRadicalsGenerator : public MDivideRadicalsGeneratorBase
{
    M_DECLARE_SERIAL(MDivideRadicalsGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 155;
    static const char* const kDescription;

    MDivideRadicalsGenerator();
    ~MDivideRadicalsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // L of the size index (13 outside 0 ... 10).
    static int largestNumber(qint32 numberSize);
    // The largest exponent of L: L / 3, at least 4.
    static int exponentLimit(int largest);

    // numerator / denominator, its answer and the six signature values;
    // withVariables lets the quotient draw letters. False when a redraw
    // reached its bound or the denominator is 0.
    bool makeQuotient(MExpression& numerator, MExpression& denominator, MExpression& question, MExpression& answer,
                      qint32 signature[6], bool withVariables, MAttemptBudget& budget);

private:
    MExpression radicalOn(int n, int* radicandCode = nullptr, int* coefficientCode = nullptr) const;
    MExpression integerMonomial(bool fromZero, int* code = nullptr) const;
    MExpression makeRadicalMonomial(int* radicandCode = nullptr, int* coefficientCode = nullptr) const;
    bool makeBinomial(MExpression& binomial, int* c1, int* c2, int* c3, MAttemptBudget& budget) const;
    bool makeMonomialOverMonomial(MExpression& n, MExpression& d, qint32 s[6], MAttemptBudget& budget) const;
    bool coefficientFlag() const;

    // The options of the question being made (the dialog's).
    MDivideRadicalsFields m_current;
    int m_nLargest = 0;
    int m_nExponentLimit = 0;
    MExpression m_var1;
    MExpression m_var2;
    MExpression m_var3;
};
