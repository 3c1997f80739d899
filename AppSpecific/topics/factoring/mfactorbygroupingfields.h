#pragma once

// The seven option fields of "By grouping", in the set's stored order and
// with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include "factoringoptionvalues.h"

#include <QtGlobal>

// How many letters the polynomial holds, as the option numbers it.
enum MGroupingVariables {
    kGroupingTwoVariables = 0,
    kGroupingThreeVariables = 1,
    kGroupingFourVariables = 2,
    kGroupingAnyVariableCount = 3
};

// One letter, or several with the terms in grouping order or in an order
// that must be changed, as the option numbers it.
enum MGroupingComplexity { kGroupingOneVariable = 0, kGroupingInOrder = 1, kGroupingOrderToChange = 2 };

struct MFactorByGroupingFields
{
    qint32 p_bMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 2;
    // MFactoringCommonFactor.
    qint32 p_nCommonFactor = kCommonFactorNever;
    qint32 p_bCommonFactorVariable = 0;
    // MGroupingVariables.
    qint32 p_nNumVariables = kGroupingAnyVariableCount;
    // MGroupingComplexity.
    qint32 p_nComplexity = kGroupingOneVariable;
    qint32 p_bNoNegative = 0;
};
