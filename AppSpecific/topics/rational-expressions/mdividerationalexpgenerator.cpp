#include "mdividerationalexpgenerator.h"

M_IMPLEMENT_SERIAL(MDivideRationalExpGenerator, MMultRationalExpGenerator, 1)

MDivideRationalExpGenerator::MDivideRationalExpGenerator()
{
    operation = kPresetOperation;
    // Samples and worker copies read the dialog's copy.
    settingsToDialog();
}
