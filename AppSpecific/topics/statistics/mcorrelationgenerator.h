#pragma once

// "Correlation": the topic "Scatter plots" started with the correlation as
// its only task, on 14 points, so that multiple choice offers the three
// correlation texts. It stores and restores under its own class name;
// everything else is its base's, and stored options win over the preset.

#include "mscatterplotsgenerator.h"

class MCorrelationGenerator : public MScatterPlotsGenerator
{
    M_DECLARE_SERIAL(MCorrelationGenerator)

public:
    MCorrelationGenerator();
};
