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

// What one quotient is drawn from: its options (brought into range), the
// largest number and exponent, and its letters (those not drawn are 1).
struct MRadicalQuotientDraw
{
    MDivideRadicalsFields options;
    int largest = 0;
    int exponentLimit = 0;
    MExpression var1{ 1 };
    MExpression var2{ 1 };
    MExpression var3{ 1 };
};

// The letters a quotient was drawn with (1 where none), which the wrong
// choices' quotients may be drawn with again.
struct MQuotientLetters
{
    MExpression var1{ 1 };
    MExpression var2{ 1 };
};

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

    using MDivideRadicalsGeneratorBase::makeQuestion;

    // L of the size index (13 outside 0 ... 10).
    static int largestNumber(qint32 numberSize);
    // The largest exponent of L: L / 3, at least 4.
    static int exponentLimit(int largest);

    // numerator / denominator, its answer and the six signature values from
    // the options; withVariables lets the quotient draw letters, which
    // drawn receives; with given (and variables on) it takes those letters
    // instead. False when a redraw reached its bound or the denominator is 0.
    static bool makeQuotient(const MDivideRadicalsFields& options, MExpression& numerator, MExpression& denominator,
                             MExpression& question, MExpression& answer, qint32 signature[6], bool withVariables,
                             MAttemptBudget& budget, MQuotientLetters* drawn = nullptr,
                             const MQuotientLetters* given = nullptr);

protected:
    MQuestion* makeQuestion(const MDivideRadicalsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    static MExpression radicalOn(const MRadicalQuotientDraw& draw, int n, int* radicandCode = nullptr,
                                 int* coefficientCode = nullptr);
    static MExpression integerMonomial(const MRadicalQuotientDraw& draw, bool fromZero, int* code = nullptr);
    static MExpression makeRadicalMonomial(const MRadicalQuotientDraw& draw, int* radicandCode = nullptr,
                                           int* coefficientCode = nullptr);
    static bool makeBinomial(const MRadicalQuotientDraw& draw, MExpression& binomial, int* c1, int* c2, int* c3,
                             MAttemptBudget& budget);
    static bool makeMonomialOverMonomial(const MRadicalQuotientDraw& draw, MExpression& n, MExpression& d,
                                         qint32 s[6], MAttemptBudget& budget);
    static bool coefficientFlag(const MRadicalQuotientDraw& draw);
};
