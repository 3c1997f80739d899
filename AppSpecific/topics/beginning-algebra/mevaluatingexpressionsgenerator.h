#pragma once

// "Evaluating Expressions": order of operations started with the complexity
// set to substituting values into an algebraic expression. It stores and
// restores under its own class name; everything else is its base's, and a
// stored value wins over the preset.

#include "morderofopgenerator.h"

class MEvaluatingExpressionsGenerator : public MOrderOfOpGenerator
{
    M_DECLARE_SERIAL(MEvaluatingExpressionsGenerator)

public:
    // The complexity radio's index of "Substitute values into an algebraic expression".
    static constexpr qint32 kAlgebraicComplexity = 1;

    MEvaluatingExpressionsGenerator();
    ~MEvaluatingExpressionsGenerator() override;
};
