#pragma once

// The nine option fields of "Graphing exponential functions", in the set's
// stored order and with its defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The kinds of base the growth and decay option allows, by its radio index.
enum MGraphExponentialBases { kGrowthOnly, kDecayOnly, kGrowthOrDecay };

struct MGraphExponentialFields
{
    qint32 m_bMultipleChoice = 0;
    // An MGraphExponentialBases.
    qint32 m_nGrowthDecay = kGrowthOrDecay;
    // 0 "y = ...", 1 "f(x) = ...".
    qint32 m_nNotation = 0;
    // 0 sketch a graph given a function, 1 write an equation given a graph.
    qint32 m_nComplexity = 0;
    qint32 m_bProvideGraph = 1;
    qint32 m_bPositiveCoefs = 1;
    qint32 m_bNegativeCoefs = 0;
    qint32 m_bShiftHorz = 0;
    qint32 m_bShiftVert = 0;
};
