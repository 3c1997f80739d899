#pragma once

// The eight option fields of "Adding and subtracting", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The operation of the sums, numbered as the dialog's radio buttons are and
// as the set stores them.
enum MAddRationalExpOperation { kRationalAddition = 0, kRationalSubtraction = 1, kRationalAdditionOrSubtraction = 2 };

// What the denominators are, numbered as the dialog's radio buttons are and
// as the set stores them.
enum MAddRationalExpDenominators {
    kMonomialDenominators = 0,
    kTwoFactorDenominators = 1,
    kTwoOrThreeFactorDenominators = 2
};

struct MAddRationalExpFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (rational::sumLargestNumber).
    qint32 numberSize = 3;
    // An MAddRationalExpOperation.
    qint32 operation = kRationalAdditionOrSubtraction;
    qint32 hardFactoring = 0;
    qint32 includeNoDenominator = 1;
    // Denominators shown factored instead of multiplied out.
    qint32 alreadyFactored = 0;
    // 0 like denominators, 1 unlike.
    qint32 complexity = 1;
    // An MAddRationalExpDenominators.
    qint32 denominatorKind = kTwoFactorDenominators;
};
