#pragma once

// The five option fields of "Graphing absolute value equations", in the
// set's stored order and with its defaults. The set holds and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MGraphAbsFields
{
    qint32 m_nQuestionType = 0;
    // The shifts: 0 integers, 1 fractions (quarters), 2 decimals.
    qint32 m_nNumberFormat = 0;
    // 0 y = |x| shifted, 1 y = -|x| shifted, 2 either.
    qint32 m_nAbsShape = 0;
    // 0 along one axis, 1 along both, 2 one or both.
    qint32 m_nShiftAxes = 2;
    qint32 m_bProvideGraph = 1;
};
