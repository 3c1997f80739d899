#pragma once

// The five option fields of "More on slope", with their defaults. The set
// holds and stores them; its options dialog holds a working copy that the
// question maker reads.

#include <QtGlobal>

struct MMakeSlopeFields
{
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider position (see largestNumber).
    qint32 m_nNumberSize = 3;
    // 0 integers, 1 fractions.
    qint32 m_nNumberFormat = 0;
    // The letter that replaces a coordinate: 0 x, 1 y, 2 either.
    qint32 m_nMissingVariable = 2;
    qint32 m_bZeroAndUndefinedSlopes = 1;
};
