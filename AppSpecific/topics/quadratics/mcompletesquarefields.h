#pragma once

// The two option fields of "Completing the square by finding the
// constant", in the set's stored order and with their defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads.

#include <QtGlobal>

struct MCompleteSquareFields
{
    qint32 useMultipleChoice = 0;
    // 0 fractions not required, 1 fractions required, 2 either.
    qint32 complexity = 2;
};
