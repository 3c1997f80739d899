#pragma once

// The six option fields of "Multiplying radical expressions", in the set's
// stored order and with its defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// What is multiplied by what, as the complexity option numbers it.
enum MMultiplyRadicalsComplexity { kMonomialTimesMonomial = 0, kMonomialTimesBinomial = 1, kBinomialTimesBinomial = 2 };

struct MMultiplyRadicalsFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MMultiplyRadicalsGenerator::largestNumber).
    qint32 numberSize = 2;
    // Radicals have coefficients: 0 never, 1 sometimes (40 percent each), 2 always.
    qint32 coefficientMode = 1;
    qint32 useVariables = 0;
    qint32 useAbsoluteValues = 0;
    // 0 monomial times monomial, 1 monomial times binomial, 2 binomial times binomial.
    qint32 complexity = 1;
};
