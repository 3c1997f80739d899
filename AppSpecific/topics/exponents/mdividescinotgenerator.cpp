#include "mdividescinotgenerator.h"

M_IMPLEMENT_SERIAL(MDivideSciNotGenerator, MSciNotOperationsGenerator, 1)

MDivideSciNotGenerator::MDivideSciNotGenerator()
{
    m_nOperation = kDivide;
    // Samples and worker copies read the dialog's copy.
    settingsToDialog();
}
