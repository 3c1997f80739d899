#pragma once

// The chart variants of "Visualizing data": the topic started with its
// "Draw" option set to a stem-and-leaf plot, a box-and-whisker plot or a
// histogram. Each stores and restores under its own class name; everything
// else is the base's, and a stored chart kind wins over the preset.

#include "mrepresentingdatagenerator.h"

class MStemLeafPlotGenerator : public MRepresentingDataGenerator
{
    M_DECLARE_SERIAL(MStemLeafPlotGenerator)

public:
    MStemLeafPlotGenerator();
};

class MBoxWhiskersPlotGenerator : public MRepresentingDataGenerator
{
    M_DECLARE_SERIAL(MBoxWhiskersPlotGenerator)

public:
    MBoxWhiskersPlotGenerator();
};

class MHistogramGenerator : public MRepresentingDataGenerator
{
    M_DECLARE_SERIAL(MHistogramGenerator)

public:
    MHistogramGenerator();
};
