#pragma once

// The seven option fields of "Dividing polynomials", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MDividePolyFields
{
    qint32 p_bMultipleChoice = 0;
    // 0 by a monomial, 1 a quadratic by a binomial, 2 a cubic by a binomial.
    qint32 p_nDivisionKind = 1;
    qint32 p_bLeadCoefOne = 1;
    qint32 p_bNoMissingPowers = 1;
    qint32 p_bStandardForm = 1;
    qint32 p_bNoRemainder = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 3;
};
