#pragma once

// The seven option fields of "Multiplying and dividing", in the set's
// stored order and with its defaults (the record of "Simplifying and
// excluded values" in layout). The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The values of the options with more than two, numbered as the dialog's
// radio buttons are and as the set stores them.

// The operation of the problems.
enum MMultRationalExpOperation { kMultiplyRationalExps = 0, kDivideRationalExps = 1, kMultiplyOrDivide = 2 };

// How the factors come.
enum MMultRationalExpComplexity {
    kAllMonomials = 0,
    kAlreadyFactored = 1,
    kSomeToFactor = 2,
    kMostToFactor = 3
};

struct MMultRationalExpFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8 (rational::productLargestNumber).
    qint32 numberSize = 3;
    // MMultRationalExpOperation.
    qint32 operation = kMultiplyRationalExps;
    qint32 hardFactoring = 0;
    qint32 includeOppositeFactors = 1;
    qint32 includeNoDenominator = 0;
    // MMultRationalExpComplexity: all monomials, already factored, some to
    // factor, most to factor.
    qint32 complexity = kSomeToFactor;
};
