#pragma once

// The eight option fields of "Absolute value equations", in the set's stored
// order and with its defaults, shared by the set and its options dialog.

#include <QtGlobal>

// How many operations stand inside or outside the bars (the radio groups' order).
enum MAbsValueOperations { kAbsValueNoOperation, kAbsValueOneOperation, kAbsValueTwoOperations };

struct MAbsValueEquationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 7;
    qint32 m_nNumberFormat = 0;
    // MAbsValueOperations, inside and outside.
    qint32 m_nOpsInside = kAbsValueOneOperation;
    qint32 m_nOpsOutside = kAbsValueNoOperation;
    // "Include special cases": one solution or none.
    qint32 m_bSpecialCases = 0;
    // "Treat 10 - x as one step".
    qint32 m_bSubVar = 0;
    // A division outside the bars when there are operations inside.
    qint32 m_bBigDiv = 1;
};
