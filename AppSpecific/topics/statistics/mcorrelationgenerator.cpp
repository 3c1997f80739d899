#include "mcorrelationgenerator.h"

M_IMPLEMENT_SERIAL(MCorrelationGenerator, MScatterPlotsGenerator, 1)

namespace {

constexpr qint32 kLargeSize = 2;

} // namespace

MCorrelationGenerator::MCorrelationGenerator()
{
    // A start the presets change; the task they keep.
    m_nDataSize = kLargeSize;
    presetVariant([](MScatterPlotsFields& options) {
        options.construct = false;
        options.describeCorrelation = true;
        options.stateModelType = false;
        options.fitLine = false;
        options.findRSquared = false;
    });
}
