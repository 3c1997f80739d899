#pragma once

// The topic "Dividing rational numbers": the quotient of two signed
// integers, fractions or decimals, written with a fraction line or with a
// division sign, to evaluate. With integers the dividend is a multiple of
// the divisor, so the answer is an integer; with decimals the answer has at
// most two decimal places (one question in twenty: three). Wrong answers
// are the divisor over the dividend, the negated answer, the product, sum
// or difference of the two numbers, or another number of the range; small
// integers serve once a choice has been refused often.
//
// The options live twice (mdividerationalfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads. The title names the number format and so follows the options.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "mdividerationalfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MDivideRationalOptions;

using MDivideRationalGeneratorBase =
    MTopicGenerator<MDivideRationalFields, MDivideRationalOptions, &MDivideRationalFields::m_bMultipleChoice>;

// One problem: the quotient as written, its answer, and the two values that
// the signature records.
struct MDivisionProblem
{
    MExpression problem;
    MExpression answer;
    double dividendValue = 0;
    double divisorValue = 0;
};

class MDivideRationalGenerator : public MDivideRationalGeneratorBase
{
    M_DECLARE_SERIAL(MDivideRationalGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 107;
    static const char* const kDirections;
    static const char* const kDescription;

    MDivideRationalGenerator();
    ~MDivideRationalGenerator() override;

    using MDivideRationalGeneratorBase::makeQuestion;

    // The largest number of the dialog's size index.
    int largestNumber() const;
    // 0 -> 2, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 15, 5 -> 20, 6 -> 30, 7 -> 50,
    // 8 -> 100; any other index -> 13.
    static int largestNumberOfIndex(int index);
    // The number kind of the dialog's format: integers, fractions, or decimals for any other value.
    int numberKind() const;
    // "Dividing Integers", "Dividing Fractions" or "Dividing Decimals".
    static const char* titleOfFormat(int format);

    // Whether the options draw the two numbers again: both above 0 while
    // avoided (d is the drawn dividend, for integers the quotient), or both
    // whole with fractions.
    static bool redrawsNumbers(const MDivideRationalFields& options, double d, const MExpression& dividend,
                               const MExpression& divisor);
    // The problem and answer of a dividend and divisor in the options'
    // style; false when the answer has more than places decimal places.
    static bool buildQuotient(const MDivideRationalFields& options, const MExpression& dividend,
                              const MExpression& divisor, int places, MDivisionProblem& out);

protected:
    MQuestion* makeQuestion(const MDivideRationalFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title names the number format.
    static void writeOptionTexts(const MDivideRationalFields& options, MSetTexts& texts);
    // The problem of the options; false when the redraws reached their bound.
    static bool buildProblem(const MDivideRationalFields& options, MDivisionProblem& out, MExpression& dividend,
                             MExpression& divisor);
};
