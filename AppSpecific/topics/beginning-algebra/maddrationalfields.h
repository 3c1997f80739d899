#pragma once

// The nine option fields of "Adding and subtracting rational numbers", in the
// set's stored order and with its defaults. The set holds them and stores
// them; its options dialog holds a working copy that the question maker reads.

#include "numberoptionvalues.h"

#include <QtGlobal>

struct MAddRationalFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 1;
    // An MNumberFormat: 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // 0 addition only, 1 subtraction only, 2 both.
    qint32 m_nOperations = 2;
    qint32 m_bNegInParen = 1;
    // The count of numbers minus 2.
    qint32 m_nComplexity = 0;
    qint32 m_bAvoidAllPositive = 1;
    qint32 m_bCanUseZero = 0;
    // Stored since version 2.
    qint32 m_bAllPositive = 0;
};
