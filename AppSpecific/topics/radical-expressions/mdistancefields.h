#pragma once

// The five option fields of "The Distance Formula", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// How the points' coordinates are written, numbered as the dialog's radio
// buttons are and as the set stores it (1 is a hidden filler button, read as
// integers).
enum MDistanceNumberFormat { kDistanceIntegers = 0, kDistanceFiller = 1, kDistanceDecimals = 2, kDistanceRadicals = 3 };

struct MDistanceFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MDistanceGenerator::numberRange).
    qint32 numberSize = 3;
    // MDistanceNumberFormat.
    qint32 numberFormat = kDistanceIntegers;
    // 0 exact value, 1 rounded to the nearest tenth.
    qint32 roundAnswer = 0;
    // 0 two ordered pairs, 1 a graph with a line segment.
    qint32 useGraph = 0;
};
