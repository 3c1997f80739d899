#include "mdividerationalexpgenerator.h"

M_IMPLEMENT_SERIAL(MDivideRationalExpGenerator, MMultRationalExpGenerator, 1)

MDivideRationalExpGenerator::MDivideRationalExpGenerator()
{
    operation = kPresetOperation;
    // The question maker reads the working copy.
    settingsToDialog();
}
