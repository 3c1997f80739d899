#include "mevaluatingexpressionsgenerator.h"

M_IMPLEMENT_SERIAL(MEvaluatingExpressionsGenerator, MOrderOfOpGenerator, 1)

MEvaluatingExpressionsGenerator::MEvaluatingExpressionsGenerator()
{
    presetVariant([](MOrderOfOpFields& options) { options.m_nComplexity = kAlgebraicComplexity; });
}

MEvaluatingExpressionsGenerator::~MEvaluatingExpressionsGenerator() = default;
