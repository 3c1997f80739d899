#pragma once

// The eight option fields of "Absolute value equations", in the set's stored
// order and with its defaults, shared by the set and its options dialog.

#include <QtGlobal>

struct MAbsValueEquationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 7;
    qint32 m_nNumberFormat = 0;
    qint32 m_nOpsInside = 1;
    qint32 m_nOpsOutside = 0;
    // "Include special cases": one solution or none.
    qint32 m_bSpecialCases = 0;
    // "Treat 10 - x as one step".
    qint32 m_bSubVar = 0;
    // A division outside the bars when there are operations inside.
    qint32 m_bBigDiv = 1;
};
