#include "mscinotpowersgenerator.h"

M_IMPLEMENT_SERIAL(MSciNotPowersGenerator, MSciNotOperationsGenerator, 1)

MSciNotPowersGenerator::MSciNotPowersGenerator()
{
    m_nOperation = kPower;
    // The question maker reads the working copy.
    settingsToDialog();
}
