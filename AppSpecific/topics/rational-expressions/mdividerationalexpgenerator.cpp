#include "mdividerationalexpgenerator.h"

M_IMPLEMENT_SERIAL(MDivideRationalExpGenerator, MMultRationalExpGenerator, 1)

MDivideRationalExpGenerator::MDivideRationalExpGenerator()
{
    presetVariant([](MMultRationalExpFields& options) { options.operation = kPresetOperation; });
}
