#pragma once

// The six option fields of "Solving by elimination", in the set's stored
// order and with its defaults. The set holds and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// How the equations are combined, numbered as the dialog's radio buttons are
// and as the set stores it.
enum MEliminationComplexity {
    kEliminateByAdding = 0,
    kEliminateBySubtracting = 1,
    kEliminateMultiplyingOne = 2,
    kEliminateMultiplyingBoth = 3
};

struct MEqSystemEliminationFields
{
    qint32 p_bMultipleChoice = 0;
    // MEliminationComplexity: only adding, only subtracting, one equation
    // multiplied, both multiplied.
    qint32 p_nComplexity = kEliminateMultiplyingOne;
    // Slider position 0..8 (systemRangeFromSize).
    qint32 p_nNumberSize = 3;
    qint32 p_bXOnly = 0;
    qint32 p_bIncludeSpecialCases = 1;
    qint32 p_bArrangeTerms = 0;
};
