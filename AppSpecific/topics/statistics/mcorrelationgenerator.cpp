#include "mcorrelationgenerator.h"

M_IMPLEMENT_SERIAL(MCorrelationGenerator, MScatterPlotsGenerator, 1)

namespace {

constexpr qint32 kLargeSize = 2;

} // namespace

MCorrelationGenerator::MCorrelationGenerator()
{
    construct = false;
    describeCorrelation = true;
    stateModelType = false;
    fitLine = false;
    findRSquared = false;
    m_nDataSize = kLargeSize;
    // The question maker reads the working copy.
    settingsToDialog();
}
