#pragma once

// The eight option fields of "Adding and subtracting", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MAddRationalExpFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (rational::sumLargestNumber).
    qint32 numberSize = 3;
    // 0 addition, 1 subtraction, 2 either.
    qint32 operation = 2;
    qint32 hardFactoring = 0;
    qint32 includeNoDenominator = 1;
    // Denominators shown factored instead of multiplied out.
    qint32 alreadyFactored = 0;
    // 0 like denominators, 1 unlike.
    qint32 complexity = 1;
    // 0 monomials, 1 two factors, 2 two or three factors.
    qint32 denominatorKind = 1;
};
