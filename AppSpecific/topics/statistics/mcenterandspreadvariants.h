#pragma once

// The eleven narrower topics of "Center and spread" that the keyword index
// offers: each starts with one option group preset (the measures asked, or
// the one representation given) and is otherwise its base. Each stores and
// restores under its own class name, and stored options win over the preset.

#include "mcenterandspreadgenerator.h"

#define M_CENTER_AND_SPREAD_VARIANT(ClassName)                                                                         \
    class ClassName : public MCenterAndSpreadGenerator                                                                 \
    {                                                                                                                  \
        M_DECLARE_SERIAL(ClassName)                                                                                    \
                                                                                                                       \
    public:                                                                                                            \
        ClassName();                                                                                                   \
    };

// Measures asked.
M_CENTER_AND_SPREAD_VARIANT(MModeGenerator)
M_CENTER_AND_SPREAD_VARIANT(MMedianGenerator)
M_CENTER_AND_SPREAD_VARIANT(MMeanGenerator)
M_CENTER_AND_SPREAD_VARIANT(MQuartilesGenerator)
M_CENTER_AND_SPREAD_VARIANT(MInterquartileRangeGenerator)
M_CENTER_AND_SPREAD_VARIANT(MStandardDeviationGenerator)
// The representation given.
M_CENTER_AND_SPREAD_VARIANT(MReadingDotPlotGenerator)
M_CENTER_AND_SPREAD_VARIANT(MReadingStemAndLeafPlotGenerator)
M_CENTER_AND_SPREAD_VARIANT(MReadingBarGraphGenerator)
M_CENTER_AND_SPREAD_VARIANT(MReadingLineGraphGenerator)
M_CENTER_AND_SPREAD_VARIANT(MReadingFrequencyTableGenerator)

#undef M_CENTER_AND_SPREAD_VARIANT
