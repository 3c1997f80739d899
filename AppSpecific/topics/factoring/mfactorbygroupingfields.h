#pragma once

// The seven option fields of "By grouping", in the set's stored order and
// with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MFactorByGroupingFields
{
    qint32 p_bMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 2;
    // 0 never, 1 sometimes, 2 always.
    qint32 p_nCommonFactor = 0;
    qint32 p_bCommonFactorVariable = 0;
    // 0 two, 1 three, 2 four variables, 3 don't care.
    qint32 p_nNumVariables = 3;
    // 0 one variable, 1 several in grouping order, 2 several in an order to change.
    qint32 p_nComplexity = 0;
    qint32 p_bNoNegative = 0;
};
