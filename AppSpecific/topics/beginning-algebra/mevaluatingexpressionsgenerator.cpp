#include "mevaluatingexpressionsgenerator.h"

M_IMPLEMENT_SERIAL(MEvaluatingExpressionsGenerator, MOrderOfOpGenerator, 1)

MEvaluatingExpressionsGenerator::MEvaluatingExpressionsGenerator()
{
    m_nComplexity = kAlgebraicComplexity;
    // The question maker reads the working copy.
    settingsToDialog();
}

MEvaluatingExpressionsGenerator::~MEvaluatingExpressionsGenerator() = default;
