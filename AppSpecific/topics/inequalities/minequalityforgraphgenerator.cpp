#include "minequalityforgraphgenerator.h"

M_IMPLEMENT_SERIAL(MInequalityForGraphGenerator, MGraphInequalitiesGenerator, 1)

MInequalityForGraphGenerator::MInequalityForGraphGenerator()
{
    presetVariant([](MGraphInequalitiesFields& options) { options.m_nComplexity = kPresetKind; });
}
