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
class MExpQuestion;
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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
    // 8 -> 100, 9 -> 250; any other position -> 13.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;

private:
    MExpression randomTerm(bool positiveOnly) const;
    bool buildQuestion();
    // The product of the factor and the sum of the terms, ordered by m_nTermOrder.
    MMathList makeFactoredList(const MExpression* terms, const MExpression& factor) const;
    bool makeWrongChoice(MMathList& choice) const;
    void setTexts(MExpQuestion& question);

    MExpression m_variables[kMostVariables];
    MExpression m_terms[kMostTerms];
    MExpression m_commonFactor;
    MExpression m_body;
    int m_nTermCount = 0;
    int m_nVariableCount = 0;
    int m_nTermOrder = 0;
    int m_nLargest = 10;
};
