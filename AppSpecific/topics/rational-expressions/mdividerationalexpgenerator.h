#pragma once

// "Dividing rational expressions": the topic "Multiplying and dividing"
// started with the operation set to divide. It stores and restores under
// its own class name; everything else is its base's, and a stored
// operation wins over the preset.

#include "mmultrationalexpgenerator.h"

class MDivideRationalExpGenerator : public MMultRationalExpGenerator
{
    M_DECLARE_SERIAL(MDivideRationalExpGenerator)

public:
    static constexpr qint32 kPresetOperation = 1;

    MDivideRationalExpGenerator();
};
