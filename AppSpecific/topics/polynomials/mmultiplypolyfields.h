#pragma once

// The nine option fields of "Multiplying polynomials", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MMultiplyPolyFields
{
    qint32 p_bMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 2;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 p_nNumberFormat = 0;
    qint32 p_bTwoVariables = 0;
    // 1: conjugate binomials, (ax + b)(ax - b), may be drawn.
    qint32 p_bDiffOfSquares = 1;
    // 1: two equal factors are written as a square.
    qint32 p_bPerfectSquares = 1;
    // The first factor: 0 monomial, 1 binomial, 2 trinomial.
    qint32 p_nFactor1 = 1;
    // The second factor: 0 binomial, 1 trinomial.
    qint32 p_nFactor2 = 0;
    qint32 p_bLeadCoefPositive = 1;
};
