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
    // Samples and worker copies read the dialog's copy.
    settingsToDialog();
}
