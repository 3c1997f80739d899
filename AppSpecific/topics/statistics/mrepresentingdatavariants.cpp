/*
 * Registers three chart variants for storing and gives each its starting chart kind. The base
 * constructor has already run when a variant's body sets the kind, so the preset replaces the
 * default.
 */
#include "mrepresentingdatavariants.h"

M_IMPLEMENT_SERIAL(MStemLeafPlotGenerator, MRepresentingDataGenerator, 1)
M_IMPLEMENT_SERIAL(MBoxWhiskersPlotGenerator, MRepresentingDataGenerator, 1)
M_IMPLEMENT_SERIAL(MHistogramGenerator, MRepresentingDataGenerator, 1)

namespace {

// The preset of a variant; the question maker reads the working copy.
void presetPlotType(MRepresentingDataGenerator& set, int plotType)
{
    set.m_nPlotType = plotType;
    // Has to follow the assignment, or the dialog's copy would keep the earlier chart kind.
    set.settingsToDialog();
}

} // namespace

MStemLeafPlotGenerator::MStemLeafPlotGenerator()
{
    presetPlotType(*this, kStemAndLeafPlot);
}

MBoxWhiskersPlotGenerator::MBoxWhiskersPlotGenerator()
{
    presetPlotType(*this, kBoxWhiskersPlot);
}

MHistogramGenerator::MHistogramGenerator()
{
    presetPlotType(*this, kHistogram);
}
