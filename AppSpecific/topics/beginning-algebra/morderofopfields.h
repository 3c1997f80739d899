#pragma once

// The ten option fields of "Order of operations", in the set's stored order
// and with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads, so that the
// dialog's samples follow settings not yet confirmed. The two copies pass to
// each other whole.

#include "numberoptionvalues.h"

#include <QtGlobal>

struct MOrderOfOpFields
{
    qint32 m_bMultipleChoice = 0;
    // An MNumberFormat: 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // An MMultiplicationStyle: 0 times sign, 1 juxtaposition, 2 centred dot.
    qint32 m_nMultiplicationStyle = 0;
    // 0 fraction line, 1 division sign.
    qint32 m_nDivisionStyle = 1;
    qint32 m_bAvoidNegatives = 1;
    qint32 m_bUseAbsoluteValue = 0;
    // 0 evaluate a numeric expression, 1 substitute values into an algebraic one.
    qint32 m_nComplexity = 0;
    // The number of operations minus 2.
    qint32 m_nNumOperationsIndex = 0;
    qint32 m_nNumberSize = 1;
    qint32 m_bParenthesizeNegatives = 1;
};
