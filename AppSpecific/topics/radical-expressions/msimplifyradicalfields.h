#pragma once

// The six option fields of "Simplifying single radicals", in the set's
// stored order and with its defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The letters under the root, as the option numbers them.
enum MSimplifyRadicalLetterCount { kNoLetters = 0, kOneLetter = 1, kTwoLetters = 2, kThreeLetters = 3 };

struct MSimplifyRadicalFields
{
    qint32 useMultipleChoice = 0;
    // Letters under the root: 0 ... 3.
    qint32 numVariables = 1;
    // The size-of-numbers slider, 0 ... 10 (MSimplifyRadicalGenerator::largestNumber).
    qint32 numberSize = 5;
    qint32 haveCoefficients = 0;
    qint32 includeUnsimplified = 0;
    qint32 useAbsoluteValues = 0;
};
