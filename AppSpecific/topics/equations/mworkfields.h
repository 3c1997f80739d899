#pragma once

// The four option fields of "Work word problems", in the set's stored order
// and with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads. The two copies
// pass to each other whole.

#include <QtGlobal>

struct MWorkFields
{
    qint32 m_bMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 9 (the largest time, largestNumber).
    qint32 m_nNumberSize = 4;
    // 0 integers, 1 decimals.
    qint32 m_nNumberFormat = 0;
    // 0 the time together, 1 one worker's time alone, 2 either.
    qint32 m_nComplexity = 0;
};
