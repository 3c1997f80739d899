#pragma once

// The six option fields of "Solving by elimination", in the set's stored
// order and with its defaults. The set holds and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MEqSystemEliminationFields
{
    qint32 p_bMultipleChoice = 0;
    // 0 only adding, 1 only subtracting, 2 multiply one equation, 3 multiply both.
    qint32 p_nComplexity = 2;
    // Slider position 0..8 (systemRangeFromSize).
    qint32 p_nNumberSize = 3;
    qint32 p_bXOnly = 0;
    qint32 p_bIncludeSpecialCases = 1;
    qint32 p_bArrangeTerms = 0;
};
