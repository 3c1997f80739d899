#pragma once

// "Dividing in scientific notation": operations in scientific notation started with the operation
// set to divide. It stores and restores under its own class name; everything else is its base's,
// and a stored value wins over the preset.

#include "mscinotoperationsgenerator.h"

class MDivideSciNotGenerator : public MSciNotOperationsGenerator
{
    M_DECLARE_SERIAL(MDivideSciNotGenerator)

public:
    MDivideSciNotGenerator();
};
