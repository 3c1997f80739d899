#include "mscinotpowersgenerator.h"

M_IMPLEMENT_SERIAL(MSciNotPowersGenerator, MSciNotOperationsGenerator, 1)

MSciNotPowersGenerator::MSciNotPowersGenerator()
{
    m_nOperation = kPower;
    // Samples and worker copies read the dialog's copy.
    settingsToDialog();
}
