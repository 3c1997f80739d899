#include "mrepresentingdatavariants.h"

M_IMPLEMENT_SERIAL(MStemLeafPlotGenerator, MRepresentingDataGenerator, 1)
M_IMPLEMENT_SERIAL(MBoxWhiskersPlotGenerator, MRepresentingDataGenerator, 1)
M_IMPLEMENT_SERIAL(MHistogramGenerator, MRepresentingDataGenerator, 1)

MStemLeafPlotGenerator::MStemLeafPlotGenerator()
{
    presetVariant([](MRepresentingDataFields& options) { options.m_nPlotType = kStemAndLeafPlot; });
}

MBoxWhiskersPlotGenerator::MBoxWhiskersPlotGenerator()
{
    presetVariant([](MRepresentingDataFields& options) { options.m_nPlotType = kBoxWhiskersPlot; });
}

MHistogramGenerator::MHistogramGenerator()
{
    presetVariant([](MRepresentingDataFields& options) { options.m_nPlotType = kHistogram; });
}
