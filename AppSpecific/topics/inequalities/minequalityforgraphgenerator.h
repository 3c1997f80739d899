#pragma once

// "Writing an inequality, given a graph": graphing inequalities started with the question kind
// set to write an inequality for a given graph. It stores and restores under its own class name;
// everything else is its base's, and a stored value wins over the preset.

#include "mgraphinequalitiesgenerator.h"

class MInequalityForGraphGenerator : public MGraphInequalitiesGenerator
{
    M_DECLARE_SERIAL(MInequalityForGraphGenerator)

public:
    // "Write an inequality for a given graph".
    static constexpr qint32 kPresetKind = 1;

    MInequalityForGraphGenerator();
};
