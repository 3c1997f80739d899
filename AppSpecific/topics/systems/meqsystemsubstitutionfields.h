#pragma once

// The six option fields of "Solving by substitution", in the set's stored
// order and with its defaults. The set holds and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// How far the shown equations are solved already, as the option numbers it.
enum MEqSystemSubstitutionComplexity {
    kBothSolvedForY = 0,
    kOneSolvedForY = 1,
    kNoneSolvedWithCoefficientOne = 2,
    kNoneSolvedNoCoefficientOne = 3
};

struct MEqSystemSubstitutionFields
{
    qint32 p_bMultipleChoice = 0;
    // 0 both solved for y, 1 one solved for y, 2 none solved with a
    // coefficient +1, 3 none solved and no coefficient +1.
    qint32 p_nComplexity = 2;
    // Slider position 0..8 (systemRangeFromSize).
    qint32 p_nNumberSize = 2;
    qint32 p_bXOnly = 0;
    // Never with complexity 0.
    qint32 p_bIncludeSpecialCases = 1;
    // The first equation may be y = c.
    qint32 p_bHorizontalLines = 1;
};
