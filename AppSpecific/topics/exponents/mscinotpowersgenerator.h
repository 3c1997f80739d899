#pragma once

// "Powers in scientific notation": operations in scientific notation started with the operation
// set to raise to a power. It stores and restores under its own class name; everything else is
// its base's, and a stored value wins over the preset.

#include "mscinotoperationsgenerator.h"

class MSciNotPowersGenerator : public MSciNotOperationsGenerator
{
    M_DECLARE_SERIAL(MSciNotPowersGenerator)

public:
    MSciNotPowersGenerator();
};
