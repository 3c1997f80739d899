#pragma once

// The two option fields of "Completing the square by finding the
// constant", in the set's stored order and with their defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads.

#include <QtGlobal>

// Whether b/2 may be a fraction (the "Complexity" radio group's order).
enum MCompleteSquareComplexity { kCompleteSquareNoFractions, kCompleteSquareFractions, kCompleteSquareEither };

struct MCompleteSquareFields
{
    qint32 useMultipleChoice = 0;
    // MCompleteSquareComplexity.
    qint32 complexity = kCompleteSquareEither;
};
