#pragma once

// The option fields of "Center and spread", with their defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads, so that the dialog's samples follow settings not
// yet confirmed. The two copies pass to each other whole.

#include <QtGlobal>

#include <initializer_list>

// The representations a data set is shown in, in the order of the "given" flags.
enum MCenterAndSpreadGiven {
    kGivenList,
    kGivenTable,
    kGivenDotPlot,
    kGivenStemAndLeafPlot,
    kGivenBarGraph,
    kGivenLineGraph,
    kGivenFrequencyTable,
    kGivenCount
};

// The measures asked for, in the order of the "find" flags (and of the answer's rows).
enum MCenterAndSpreadFind {
    kFindMode,
    kFindMedian,
    kFindMean,
    kFindLowerQuartile,
    kFindUpperQuartile,
    kFindInterquartileRange,
    kFindSampleStandardDeviation,
    kFindPopulationStandardDeviation,
    kFindCount
};

// The size of the data sets, numbered as the dialog's radio buttons are and
// as the sets store it.
enum MCenterAndSpreadDataSize { kSmallDataSets = 0, kMediumDataSets = 1, kLargeDataSets = 2 };

struct MCenterAndSpreadFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nDataSize = kMediumDataSets;
    qint32 m_bSortValues = 0;
    qint32 m_given[kGivenCount] = { 1, 1, 1, 0, 0, 0, 0 };
    qint32 m_find[kFindCount] = { 0, 1, 1, 0, 0, 0, 0, 0 };

    // Each sets its whole group: the named flags on, the others off.
    void setGiven(std::initializer_list<MCenterAndSpreadGiven> representations)
    {
        for (qint32& flag : m_given)
            flag = 0;
        for (MCenterAndSpreadGiven representation : representations)
            m_given[representation] = 1;
    }
    void setOnlyGiven(MCenterAndSpreadGiven representation) { setGiven({ representation }); }
    void setFind(std::initializer_list<MCenterAndSpreadFind> measures)
    {
        for (qint32& flag : m_find)
            flag = 0;
        for (MCenterAndSpreadFind measure : measures)
            m_find[measure] = 1;
    }
};
