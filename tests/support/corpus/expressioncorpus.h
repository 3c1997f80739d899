#pragma once

// A seeded corpus of expressions of the shapes the algebra topics use, each
// written twice from one drawing: as text for the expression reader and as
// SymPy input. The SymPy form is the independent reference the differential
// test compares the engine's results against, and the benchmark times.

#include <string>
#include <vector>

struct CorpusExpression
{
    // "polynomial", "rational", "radical", "power", "absolute", "logarithm"
    std::string family;
    std::string text;
    std::string sympy;
};

std::vector<CorpusExpression> makeExpressionCorpus(unsigned seed, int count);

class MExpression;

// The SymPy input for an engine tree: x, y, ... are real symbols; e, pi and
// i are E, pi and I; an invalid node is nan.
std::string toSympy(const MExpression& expression);
