#pragma once

// The seven option fields of "Multiplying and dividing", in the set's
// stored order and with its defaults (the record of "Simplifying and
// excluded values" in layout). The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MMultRationalExpFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8 (rational::productLargestNumber).
    qint32 numberSize = 3;
    // 0 multiply, 1 divide, 2 either.
    qint32 operation = 0;
    qint32 hardFactoring = 0;
    qint32 includeOppositeFactors = 1;
    qint32 includeNoDenominator = 0;
    // 0 all monomials, 1 already factored, 2 some to factor, 3 most to factor.
    qint32 complexity = 2;
};
