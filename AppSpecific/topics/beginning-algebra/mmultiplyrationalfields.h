#pragma once

// The eight option fields of "Multiplying rational numbers", with their
// defaults (stored in another order: see the set's Serialize). The set holds
// them and stores them; its options dialog holds a working copy that the
// question maker reads.

#include "numberoptionvalues.h"

#include <QtGlobal>

struct MMultiplyRationalFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    // An MNumberFormat: 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // An MMultiplicationStyle: 0 times sign, 1 juxtaposition, 2 centred dot.
    qint32 m_nMultiplicationStyle = 1;
    // The count of factors minus 2.
    qint32 m_nComplexity = 0;
    qint32 m_bAvoidAllPositive = 1;
    qint32 m_bCanUseZero = 0;
    // Stored since version 2.
    qint32 m_bAllPositive = 0;
};
