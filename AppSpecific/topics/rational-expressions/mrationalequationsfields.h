#pragma once

// The five option fields of "Equations" (rational equations), in the set's
// stored order and with its defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MRationalEquationsFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (rational::sumLargestNumber).
    qint32 numberSize = 3;
    qint32 requireQuadratic = 0;
    // 0 monomials, 1 binomials and trinomials.
    qint32 denominatorContent = 0;
    qint32 includeNoDenominator = 1;
};
