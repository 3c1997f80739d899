#include "mdividescinotgenerator.h"

M_IMPLEMENT_SERIAL(MDivideSciNotGenerator, MSciNotOperationsGenerator, 1)

MDivideSciNotGenerator::MDivideSciNotGenerator()
{
    m_nOperation = kDivide;
    // The question maker reads the working copy.
    settingsToDialog();
}
