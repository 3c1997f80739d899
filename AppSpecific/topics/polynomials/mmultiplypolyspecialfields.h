#pragma once

// The nine option fields of "Special products of polynomials", in the
// set's stored order and with its defaults. The set holds them and stores
// them; its options dialog holds a working copy that the question maker
// reads.

#include <QtGlobal>

// The products made, numbered as the dialog's radio buttons are and as the
// set stores them.
enum MSpecialProductKinds { kConjugatesOnly = 0, kPerfectSquaresOnly = 1, kConjugatesOrSquares = 2 };

struct MMultiplyPolySpecialFields
{
    qint32 p_bMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 2;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 p_nNumberFormat = 0;
    qint32 p_bTwoVariables = 0;
    qint32 p_bLeadCoefPositive = 1;
    qint32 p_bLeadCoefOne = 0;
    // MSpecialProductKinds: conjugates, perfect squares, or both.
    qint32 p_nComplexity = kConjugatesOrSquares;
    qint32 p_bAlwaysLinear = 1;
    // 1: the bases may trade places, (2 - x)(2 + x).
    qint32 p_bVariableLast = 1;
};
