#pragma once

// The five option fields of "The Distance Formula", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MDistanceFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MDistanceGenerator::numberRange).
    qint32 numberSize = 3;
    // 0 integers, 1 the hidden filler button (read as 0), 2 decimals, 3 radicals.
    qint32 numberFormat = 0;
    // 0 exact value, 1 rounded to the nearest tenth.
    qint32 roundAnswer = 0;
    // 0 two ordered pairs, 1 a graph with a line segment.
    qint32 useGraph = 0;
};
