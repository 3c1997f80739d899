#pragma once

// The six option fields of "Percent of change", in declaration order and
// with their defaults (the stored order differs; see Serialize). The set
// holds and stores them; its options dialog holds a working copy that the
// question maker reads. The two copies pass to each other whole.

#include <QtGlobal>

struct MPercentChangeFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 m_nNumberSize = 3;
    // Round the percent to the 0 nearest percent, 1 nearest tenth.
    qint32 m_nRounding = 1;
    qint32 m_bAbove100 = 0;
    qint32 m_bBelow2 = 0;
    qint32 m_bUseUnits = 0;
};
