#pragma once

// A seeded corpus of the functions the derivative questions use, beyond the
// algebraic shapes of the expression corpus: trigonometric and inverse
// trigonometric functions of inner functions, exponentials, and products,
// quotients and compositions of them. Each is written as text for the
// expression reader and as SymPy input, from one drawing. Every function is
// defined at the positive points the derivative check samples (0.3 to 4).

#include "expressioncorpus.h"

#include <vector>

// Families: "trigonometric", "inverse", "exponential", "product",
// "quotient", "chain".
std::vector<CorpusExpression> makeDerivativeCorpus(unsigned seed, int count);
