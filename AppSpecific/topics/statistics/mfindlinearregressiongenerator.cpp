#include "mfindlinearregressiongenerator.h"

M_IMPLEMENT_SERIAL(MFindLinearRegressionGenerator, MScatterPlotsGenerator, 1)

namespace {

constexpr qint32 kMediumSize = 1;

} // namespace

MFindLinearRegressionGenerator::MFindLinearRegressionGenerator()
{
    // A start the presets change; the tasks they keep.
    m_nDataSize = kMediumSize;
    presetVariant([](MScatterPlotsFields& options) {
        options.construct = false;
        options.describeCorrelation = false;
        options.stateModelType = false;
        options.fitLine = true;
        options.findRSquared = true;
    });
}
