#include "minequalityforgraphgenerator.h"

M_IMPLEMENT_SERIAL(MInequalityForGraphGenerator, MGraphInequalitiesGenerator, 1)

MInequalityForGraphGenerator::MInequalityForGraphGenerator()
{
    m_nComplexity = kPresetKind;
    // The question maker reads the working copy.
    settingsToDialog();
}
