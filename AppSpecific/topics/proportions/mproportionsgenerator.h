#pragma once

// The topic "Solving proportions": one ratio equal to another, with one
// variable in one or two of the four terms (as the term itself, a multiple
// of it, or a linear binomial); the answer is the variable's value, exact or
// rounded to hundredths. The wrong choices are random numbers of the
// answer's sign (integers, and decimals or fractions as the answer is),
// some of them negated; none has the answer's value.
//
// The options live twice (mproportionsfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches a bound rejects
// itself, and generation moves on.

#include "mproportionsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/msolutionset.h"

class MAttemptBudget;
class MProportionsOptions;

using MProportionsGeneratorBase = MTopicGenerator<MProportionsFields, MProportionsOptions,
                                                  &MProportionsFields::m_nQuestionType>;

class MProportionsGenerator : public MProportionsGeneratorBase
{
    M_DECLARE_SERIAL(MProportionsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 133;
    static const char* const kDirections;
    static const char* const kDescription;

    MProportionsGenerator();
    ~MProportionsGenerator() override;

    using MProportionsGeneratorBase::makeQuestion;

    // The largest number of the dialog's size position (the table the
    // rational-multiplication topic uses).
    int largestNumber() const;

    // One proportion made from the options: the equation, its
    // answer (exact, or rounded to hundredths as a decimal), the answer's
    // value and the six signature values. False when the budget ran out.
    struct Proportion
    {
        MEquation equation;
        MSolutionSet answer;
        // The answer's value as it prints (rounded to hundredths in
        // decimals) and the proportion's exact solution.
        double value = 0;
        double exact = 0;
        qint32 parameters[6] = {};
    };
    static bool makeProportion(const MProportionsFields& options, Proportion& out, MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MProportionsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    static bool makeProportionTerms(const MProportionsFields& options, MExpression terms[4], qint32 parameters[6],
                                    const MExpression& x, MAttemptBudget& budget);
    static bool givenNumber(const MProportionsFields& options, MExpression& number, qint32& valueTimes1000);
    static bool binomial(const MProportionsFields& options, const MExpression& x, MExpression& out,
                         qint32& coefficient, qint32& constant);
};
