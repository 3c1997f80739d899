#pragma once

// "Trend lines" › "Calculating": the topic "Scatter plots" started with the
// line of best fit and its r² as its tasks, on 10 points; the provided
// graph stays on, so the points come as a table and a graph. It stores and
// restores under its own class name; everything else is its base's, and
// stored options win over the preset.

#include "mscatterplotsgenerator.h"

class MFindLinearRegressionGenerator : public MScatterPlotsGenerator
{
    M_DECLARE_SERIAL(MFindLinearRegressionGenerator)

public:
    MFindLinearRegressionGenerator();
};
