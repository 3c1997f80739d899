#include "mdividescinotgenerator.h"

M_IMPLEMENT_SERIAL(MDivideSciNotGenerator, MSciNotOperationsGenerator, 1)

MDivideSciNotGenerator::MDivideSciNotGenerator()
{
    presetVariant([](MSciNotOperationsFields& options) { options.m_nOperation = kDivide; });
}
