#pragma once

// The five option fields of "Adding and subtracting radicals", in the set's
// stored order and with its defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The radicals summed, as the complexity option numbers them.
enum MAddRadicalsComplexity { kTwoRadicals = 0, kThreeRadicals = 1, kFourRadicals = 2 };

struct MAddRadicalsFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MAddRadicalsGenerator::largestNumber).
    qint32 numberSize = 4;
    // 0 two radicals, 1 three, 2 four.
    qint32 complexity = 1;
    qint32 haveCoefficients = 1;
    // 1: every term shows its base radicand.
    qint32 alreadyLike = 0;
};
