#include "mcenterandspreadvariants.h"

// Each constructor presets its group, then hands the fields to the dialog,
// whose copy the samples and the worker copies read.
#define M_CENTER_AND_SPREAD_PRESET(ClassName, preset)                                                                  \
    M_IMPLEMENT_SERIAL(ClassName, MCenterAndSpreadGenerator, 1)                                                        \
    ClassName::ClassName()                                                                                             \
    {                                                                                                                  \
        preset;                                                                                                        \
        settingsToDialog();                                                                                            \
    }

M_CENTER_AND_SPREAD_PRESET(MModeGenerator, setFind({ kFindMode }))
M_CENTER_AND_SPREAD_PRESET(MMedianGenerator, setFind({ kFindMedian }))
M_CENTER_AND_SPREAD_PRESET(MMeanGenerator, setFind({ kFindMean }))
M_CENTER_AND_SPREAD_PRESET(MQuartilesGenerator, setFind({ kFindLowerQuartile, kFindUpperQuartile }))
M_CENTER_AND_SPREAD_PRESET(MInterquartileRangeGenerator, setFind({ kFindInterquartileRange }))
M_CENTER_AND_SPREAD_PRESET(MStandardDeviationGenerator, setFind({ kFindPopulationStandardDeviation }))
M_CENTER_AND_SPREAD_PRESET(MReadingDotPlotGenerator, setOnlyGiven(kGivenDotPlot))
M_CENTER_AND_SPREAD_PRESET(MReadingStemAndLeafPlotGenerator, setOnlyGiven(kGivenStemAndLeafPlot))
M_CENTER_AND_SPREAD_PRESET(MReadingBarGraphGenerator, setOnlyGiven(kGivenBarGraph))
M_CENTER_AND_SPREAD_PRESET(MReadingLineGraphGenerator, setOnlyGiven(kGivenLineGraph))
M_CENTER_AND_SPREAD_PRESET(MReadingFrequencyTableGenerator, setOnlyGiven(kGivenFrequencyTable))
