#pragma once

// The topic "Equations" of rational expressions: two fractions added on
// one side (the second sometimes negated) equal to a third, all over
// factors of one common denominator. The answer is the solution set with
// the excluded values removed (an extraneous root is dropped); an equation
// whose set would be empty, or whose first value is not rational, is drawn
// again. The wrong choices are sets of one or two values made from the
// true solutions by negating, repeating or replacing one of them.
//
// The options live twice (mrationalequationsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mrationalequationsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MEquation;
class MRationalEquationsOptions;
class MSolutionSet;

using MRationalEquationsGeneratorBase = MTopicGenerator<MRationalEquationsFields, MRationalEquationsOptions,
                                                        &MRationalEquationsFields::useMultipleChoice>;

class MRationalEquationsGenerator : public MRationalEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MRationalEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 157;
    static const char* const kDescription;

    MRationalEquationsGenerator();
    ~MRationalEquationsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // The bound M of the dialog's size index (13 outside 0 ... 10).
    int largestNumber() const;

private:
    MExpression linearFactor(int onePercent, int* leadReport, int* constantReport);
    void makeCommonDenominator(int* s);
    void makeFraction(int budget, MExpression& numerator, MExpression& multiplier, int* s);
    // False when the redraws spent the budget.
    bool makeFractions(int* s, MAttemptBudget& budget);
    bool makeEquation(MEquation& equation, MSolutionSet& solutions, int values[6], MAttemptBudget& budget);

    MExpression variable;
    MExpression lcdFactor1;
    MExpression lcdFactor2;
    MExpression lcdFactor3;
    MExpression lcd;
    int lcdCoefficient = 1;
    int lcdShape = 0;
    int lcdFactorDegree1 = 0;
    int lcdFactorDegree2 = 0;
    int lcdFactorDegree3 = 0;
    MExpression numerator1;
    MExpression numerator2;
    MExpression numerator3;
    MExpression multiplier1;
    MExpression multiplier2;
    MExpression multiplier3;
};
