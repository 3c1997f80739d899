#pragma once

// The seven option fields of "Dividing rational numbers", in stored order,
// with their defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include "numberoptionvalues.h"

#include <QtGlobal>

struct MDivideRationalFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    // An MNumberFormat: 0 integers, 1 fractions, 2 decimals (any other value
    // reads as decimals).
    qint32 m_nNumberFormat = kNumberIntegers;
    // 0 a fraction line, 1 a division sign.
    qint32 m_nDivisionStyle = 0;
    qint32 m_bAvoidAllPositive = 0;
    // The dividend may be 0; the divisor never is.
    qint32 m_bCanUseZero = 0;
    // Stored since version 2.
    qint32 m_bAllPositive = 0;
};
