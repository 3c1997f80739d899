#include "mscinotpowersgenerator.h"

M_IMPLEMENT_SERIAL(MSciNotPowersGenerator, MSciNotOperationsGenerator, 1)

MSciNotPowersGenerator::MSciNotPowersGenerator()
{
    presetVariant([](MSciNotOperationsFields& options) { options.m_nOperation = kPower; });
}
