/*
 * Defines the constructors and serialization support of generators that differ from
 * MCenterAndSpreadGenerator only in their starting options. The macro pastes its second argument
 * after "options.", so each entry must be a single member call on the fields; that call becomes
 * the body of the lambda handed to presetVariant.
 */
#include "mcenterandspreadvariants.h"

// Each constructor presets its group on the set and its working copy (no
// dialog is made for it), and every preset of the dialog keeps it.
#define M_CENTER_AND_SPREAD_PRESET(ClassName, preset)                                                                  \
    M_IMPLEMENT_SERIAL(ClassName, MCenterAndSpreadGenerator, 1)                                                        \
    ClassName::ClassName()                                                                                             \
    {                                                                                                                  \
        presetVariant([](MCenterAndSpreadFields& options) { options.preset; });                                      \
    }

// This entry's lambda runs options.setFind({ kFindMode }). A comma between two measures, as in the
// quartiles entry, does not split the macro argument because setFind's parentheses enclose it;
// braces alone would not.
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
