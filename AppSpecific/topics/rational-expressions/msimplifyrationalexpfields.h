#pragma once

// The seven option fields of "Simplifying and excluded values", in the
// set's stored order and with its defaults. The set holds them and stores
// them; its options dialog holds a working copy that the question maker
// reads.

#include <QtGlobal>

struct MSimplifyRationalExpFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8 (rational::productLargestNumber).
    qint32 numberSize = 3;
    // 0 simplify, 1 state the excluded values, 2 both.
    qint32 directionsKind = 2;
    qint32 includeOppositeFactors = 1;
    qint32 includeUnsimplifiable = 0;
    qint32 hardFactoring = 0;
    // 0 monomial over monomial, 1 one side factorable, 2 both sides,
    // 3 both sides with more than two factors (and any larger stored value).
    qint32 complexity = 1;
};
