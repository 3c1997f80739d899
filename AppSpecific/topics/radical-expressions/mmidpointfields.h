#pragma once

// The five option fields of "The Midpoint Formula", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// How the points' coordinates are written, numbered as the dialog's radio
// buttons are and as the set stores it.
enum MMidpointNumberFormat { kMidpointIntegers = 0, kMidpointFractions = 1, kMidpointDecimals = 2 };

struct MMidpointFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MMidpointGenerator::numberRange).
    qint32 numberSize = 3;
    // MMidpointNumberFormat (any other value reads as decimals).
    qint32 numberFormat = kMidpointIntegers;
    // 0 exact value, 1 a decimal.
    qint32 decimalAnswer = 0;
    // 0 find the midpoint, 1 find the other endpoint.
    qint32 findEndpoint = 0;
};
