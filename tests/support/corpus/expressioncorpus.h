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

// The exit code of a corpus writer: 0, or 1 (with a line on the error
// stream) when a simplification on this thread ran out of its work budget.
// The budget must never cut in on the corpora: such a call would hand back
// its tree unsimplified as the engine's result.
int corpusRunExitCode();
