#pragma once

// The eleven option fields of "One-step equations", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads, so that
// the dialog's samples follow settings not yet confirmed. The two copies pass
// to each other whole.

#include <QtGlobal>

struct MOneStepEquationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    qint32 m_nNumberFormat = 0;
    qint32 m_nVariableSide = 2;
    qint32 m_nComplexity = 2;
    qint32 m_bSubVar = 0;
    qint32 m_bNegPlusVar = 1;
    qint32 m_bSubNeg = 0;
    qint32 m_bAddNeg = 0;
    qint32 m_bNegInParen = 1;
    qint32 m_bAllPositive = 0;
};
