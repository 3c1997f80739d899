#pragma once

// The option fields of "Scatter plots" with their defaults. The set holds
// and stores them; its options dialog holds the working copy that the
// question maker reads, so the samples follow the controls. The two copies
// pass to each other whole. The task flags carry the names of their check
// boxes.

#include <QtGlobal>

struct MScatterPlotsFields
{
    qint32 m_bMultipleChoice = 0;
    bool construct = true;
    bool describeCorrelation = true;
    bool stateModelType = true;
    bool fitLine = false;
    // Asked only together with fitLine.
    bool findRSquared = false;
    // 0 small, 1 medium, 2 large: 6, 10 or 14 points.
    qint32 m_nDataSize = 1;
    // A blank graph to draw on, or with fitLine alone the graph of the points.
    bool provideGraph = true;
    bool sortData = true;
};
