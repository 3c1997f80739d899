#pragma once

// The five option fields of "Visualizing data" with their defaults, shared
// whole between the set (which stores them) and its options dialog (whose
// copy the question maker reads).

#include <QtGlobal>

struct MRepresentingDataFields
{
    qint32 m_nQuestionType = 0; // 0 free response, 1 multiple choice
    qint32 m_nDataSize = 1;     // 0 small, 1 medium, 2 large data set
    bool m_bSortData = false;   // show the data sorted by value
    qint32 m_nPlotType = 0;     // 0 dot plot, 1 stem-and-leaf, 2 box-and-whisker, 3 histogram
    qint32 m_nPresentation = 2; // 0 list of numbers, 1 table, 2 either
};
