#pragma once

// The seven option fields of "Dividing radical expressions", in the set's
// stored order and with its defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// What is divided by what, as the complexity option numbers it.
enum MDivideRadicalsComplexity {
    kMonomialOverMonomial = 0,
    kBinomialOverMonomial = 1,
    kMonomialOverBinomial = 2,
    kBinomialOverBinomial = 3
};

struct MDivideRadicalsFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MDivideRadicalsGenerator::largestNumber).
    qint32 numberSize = 2;
    qint32 useVariables = 0;
    qint32 useAbsoluteValues = 0;
    // 0 monomial over monomial, 1 binomial over monomial, 2 monomial over
    // binomial, 3 binomial over binomial.
    qint32 complexity = 2;
    // Radicals have coefficients: 0 never, 1 sometimes (50 percent each), 2 always.
    qint32 coefficientMode = 1;
    // 1: the denominator's radical does not simply divide into the numerator.
    qint32 mustMultiply = 0;
};
