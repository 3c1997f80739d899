#pragma once

// The six option fields of "Percents", in declaration and stored order,
// with their defaults. The set holds and stores them; its options dialog
// holds a working copy that the question maker reads. The two copies pass to
// each other whole.

#include <QtGlobal>

struct MPercentFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 m_nNumberSize = 3;
    // 0 find the percent, 1 find the part, 2 find the whole, 3 any.
    qint32 m_nComplexity = 3;
    qint32 m_bAbove100 = 1;
    qint32 m_bBelow1 = 1;
    qint32 m_bUseUnits = 0;
};
