#pragma once

// The seven option fields of "Multi-step equations" with their defaults,
// shared by the set and its options dialog. The set stores them in another
// order: the number format last.

#include <QtGlobal>

struct MMultiStepEquationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 5;
    qint32 m_nNumberFormat = 0;
    qint32 m_nVariableSide = 2;
    // Complexity: 0 no distributing required, 1 once, 2 twice.
    qint32 m_nDistribute = 1;
    qint32 m_bBothSides = 0;
    qint32 m_bIdentityNoSolution = 1;
};
