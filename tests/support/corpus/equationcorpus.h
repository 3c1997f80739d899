#pragma once

// A seeded corpus of solvable equations in x of the shapes the equation
// topics use (linear, quadratic with real roots, two-term, rational with
// excluded values, radical, absolute value, logarithmic and exponential,
// and shapes that nest two of these),
// each written twice from one drawing: as text for the equation reader and
// as the two sides in SymPy input, the independent reference the
// differential test solves.

#include <string>
#include <vector>

struct CorpusEquation
{
    // "linear", "quadratic", "binomial", "rational", "radical", "absolute",
    // "logarithm", "exponential", "nested"
    std::string family;
    // "left = right"
    std::string text;
    std::string sympyLeft;
    std::string sympyRight;
};

std::vector<CorpusEquation> makeEquationCorpus(unsigned seed, int count);
