#pragma once

// The seven option fields of "Simplifying and excluded values", in the
// set's stored order and with its defaults. The set holds them and stores
// them; its options dialog holds a working copy that the question maker
// reads.

#include <QtGlobal>

// The values of the options with more than two, numbered as the dialog's
// radio buttons are and as the set stores them.

// What the directions ask for.
enum MSimplifyRationalExpDirections { kSimplifyOnly = 0, kExcludedOnly = 1, kSimplifyAndExcluded = 2 };

// How the quotient is built.
enum MSimplifyRationalExpComplexity {
    kMonomialQuotient = 0,
    kOneSideFactorable = 1,
    kBothSidesFactorable = 2,
    kMoreThanTwoFactors = 3
};

struct MSimplifyRationalExpFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8 (rational::productLargestNumber).
    qint32 numberSize = 3;
    // MSimplifyRationalExpDirections: simplify, state the excluded values, both.
    qint32 directionsKind = kSimplifyAndExcluded;
    qint32 includeOppositeFactors = 1;
    qint32 includeUnsimplifiable = 0;
    qint32 hardFactoring = 0;
    // MSimplifyRationalExpComplexity: monomial over monomial, one side
    // factorable, both sides, both sides with more than two factors (and
    // any larger stored value).
    qint32 complexity = kOneSideFactorable;
};
