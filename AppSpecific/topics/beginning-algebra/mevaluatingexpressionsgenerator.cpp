#include "mevaluatingexpressionsgenerator.h"

M_IMPLEMENT_SERIAL(MEvaluatingExpressionsGenerator, MOrderOfOpGenerator, 1)

MEvaluatingExpressionsGenerator::MEvaluatingExpressionsGenerator()
{
    m_nComplexity = kAlgebraicComplexity;
    // Samples and worker copies read the dialog's copy.
    settingsToDialog();
}

MEvaluatingExpressionsGenerator::~MEvaluatingExpressionsGenerator() = default;
