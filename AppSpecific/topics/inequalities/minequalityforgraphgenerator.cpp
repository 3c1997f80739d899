#include "minequalityforgraphgenerator.h"

M_IMPLEMENT_SERIAL(MInequalityForGraphGenerator, MGraphInequalitiesGenerator, 1)

MInequalityForGraphGenerator::MInequalityForGraphGenerator()
{
    m_nComplexity = kPresetKind;
    // Samples and worker copies read the dialog's copy.
    settingsToDialog();
}
