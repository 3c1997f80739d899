#pragma once

// The ten option fields of "Special cases", in the set's stored order and
// with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include "factoringoptionvalues.h"

#include <QtGlobal>

// Which special cases the polynomials are ("Complexity"), as the option
// numbers them.
enum MSpecialCases { kDifferencesOfSquares = 0, kPerfectSquareBinomials = 1, kBothSpecialCases = 2 };

struct MFactorSpecialFields
{
    qint32 p_bMultipleChoice = 0;
    // MFactoringCommonFactor.
    qint32 p_nCommonFactor = kCommonFactorNever;
    qint32 p_bCommonFactorVariable = 0;
    qint32 p_bTwoVariables = 0;
    qint32 p_bUnfactorable = 0;
    qint32 p_bVariableLast = 0;
    // MSpecialCases.
    qint32 p_nComplexity = kBothSpecialCases;
    // The degree of the factors' terms less one: 0 linear, 1 quadratic, 2 cubic.
    qint32 p_nFactorDegree = 0;
    qint32 p_bCoefficientNot1 = 1;
    // Size-of-numbers slider, 0 ... 7.
    qint32 p_nNumberSize = 0;
};
