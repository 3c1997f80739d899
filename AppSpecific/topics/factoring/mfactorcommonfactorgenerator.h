#pragma once

// The topic "Common factor only": a polynomial of two to four unlike terms
// in one to three variables, written multiplied out (6x^2 + 9x); the answer
// is its greatest common factor times the remaining polynomial (3x(2x + 3)),
// or, when the options allow it, the polynomial itself when it has none.
// Wrong choices move part of the factor into the terms, or change factor
// and terms so that the product is another polynomial.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself.

#include "mfactorcommonfactorfields.h"

#include "topicsupport/mtopicgenerator.h"
#include "math/mexpression.h"

class MFactorCommonFactorOptions;
class MMathList;

using MFactorCommonFactorGeneratorBase =
    MTopicGenerator<MFactorCommonFactorFields, MFactorCommonFactorOptions,
                   &MFactorCommonFactorFields::p_bMultipleChoice>;

class MFactorCommonFactorGenerator : public MFactorCommonFactorGeneratorBase
{
    M_DECLARE_SERIAL(MFactorCommonFactorGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 209;
    static constexpr int kMostVariables = 3;
    static constexpr int kMostTerms = 4;

    MFactorCommonFactorGenerator();
    ~MFactorCommonFactorGenerator() override;

    using MFactorCommonFactorGeneratorBase::makeQuestion;

    // 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
    // 8 -> 100, 9 -> 250; any other position -> 13.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;

protected:
    MQuestion* makeQuestion(const MFactorCommonFactorFields& options) const override;
    void serializeOptions(CArchive& ar) override;
    // A multiple-choice question made leaves the set 400 twips of trailing
    // space, which the set keeps (and stores) for its later questions.
    void takeFromQuestionMade(const MQuestion& made, const MFactorCommonFactorFields& options) override;

private:
    // What one question builds as it goes.
    struct Draft
    {
        MExpression variables[kMostVariables];
        MExpression terms[kMostTerms];
        MExpression commonFactor;
        MExpression body;
        int termCount = 0;
        int variableCount = 0;
        int termOrder = 0;
        int largest = 10;
    };

    static MExpression randomTerm(const Draft& d, bool positiveOnly);
    static bool buildQuestion(const MFactorCommonFactorFields& o, Draft& d);
    // The product of the factor and the sum of the terms, ordered by the draft's term order.
    static MMathList makeFactoredList(const Draft& d, const MExpression* terms, const MExpression& factor);
    static bool makeWrongChoice(const Draft& d, MMathList& choice);
};
