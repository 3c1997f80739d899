#pragma once

// The six option fields of "Two-step equations", in the set's stored order
// and with its defaults, shared by the set (which stores them) and its
// options dialog (whose working copy the question maker reads).

#include <QtGlobal>

struct MTwoStepEquationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    qint32 m_nNumberFormat = 0;
    qint32 m_nVariableSide = 2;
    qint32 m_bNegDivisor = 0;
    qint32 m_bBigDivision = 1;
};
