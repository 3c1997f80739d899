/*
 * Overrides the base constructor's option values, then calls settingsToDialog last so that the
 * working copy receives the finished preset.
 */
#include "mfindlinearregressiongenerator.h"

M_IMPLEMENT_SERIAL(MFindLinearRegressionGenerator, MScatterPlotsGenerator, 1)

namespace {

constexpr qint32 kMediumSize = 1;

} // namespace

MFindLinearRegressionGenerator::MFindLinearRegressionGenerator()
{
    construct = false;
    describeCorrelation = false;
    stateModelType = false;
    fitLine = true;
    findRSquared = true;
    m_nDataSize = kMediumSize;
    // The question maker reads the working copy.
    settingsToDialog();
}
