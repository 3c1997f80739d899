#pragma once

// The ten option fields of "Special cases", in the set's stored order and
// with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MFactorSpecialFields
{
    qint32 p_bMultipleChoice = 0;
    // 0 never, 1 sometimes, 2 always.
    qint32 p_nCommonFactor = 0;
    qint32 p_bCommonFactorVariable = 0;
    qint32 p_bTwoVariables = 0;
    qint32 p_bUnfactorable = 0;
    qint32 p_bVariableLast = 0;
    // 0 difference of two squares, 1 perfect square binomials, 2 both.
    qint32 p_nComplexity = 2;
    // The degree of the factors' terms less one: 0 linear, 1 quadratic, 2 cubic.
    qint32 p_nFactorDegree = 0;
    qint32 p_bCoefficientNot1 = 1;
    // Size-of-numbers slider, 0 ... 7.
    qint32 p_nNumberSize = 0;
};
