#pragma once

// The ten option fields of "Quadratic expressions", in declaration order
// (the stored order puts p_bCanBeBinomial before p_bTwoVariables) and with
// the dialog's starting values.

#include "factoringoptionvalues.h"

#include <QtGlobal>

// The leading coefficient of the factored trinomial ("Complexity"), as the
// option numbers it.
enum MTrinomialLeadingCoefficient {
    kLeadingCoefficientOne = 0,
    kLeadingCoefficientPrime = 1,
    kLeadingCoefficientComposite = 2
};

struct MFactorFields
{
    qint32 p_bMultipleChoice = 0;
    qint32 p_nNumberSize = 2;
    // MFactoringCommonFactor.
    qint32 p_nCommonFactor = kCommonFactorNever;
    qint32 p_bIncludeDiffSquares = 1;
    qint32 p_bIncludePerfectSquares = 1;
    qint32 p_bLeadCoefNeg = 0;
    // MTrinomialLeadingCoefficient.
    qint32 p_nComplexity = kLeadingCoefficientOne;
    qint32 p_bTwoVariables = 0;
    qint32 p_bCanBeBinomial = 0;
    qint32 p_bCanBeUnfactorable = 0;
};
