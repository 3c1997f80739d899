#pragma once

// A seeded corpus of equations in x of the shapes the equation topics use
// (linear, quadratic with real roots, two-term, rational with excluded
// values, radical, absolute value, logarithmic and exponential, and shapes
// that nest two of these), followed by one equation in nine of two boundary
// shapes: |u| = k u, whose answer is a half line for k = 1 and -1, and two
// square roots whose only candidate can make both radicands negative.
// Each is written twice from one drawing: as text for the equation reader
// and as the two sides in SymPy input, the independent reference the
// differential test solves.

#include <string>
#include <vector>

struct CorpusEquation
{
    // "linear", "quadratic", "binomial", "rational", "radical", "absolute",
    // "logarithm", "exponential", "nested", "halfline", "radicands"
    std::string family;
    // "left = right"
    std::string text;
    std::string sympyLeft;
    std::string sympyRight;
};

std::vector<CorpusEquation> makeEquationCorpus(unsigned seed, int count);

// A seeded corpus of equations with two absolute values of linear
// arguments: sums, differences and multiples on either side, with shares
// drawn to make identities (one argument a multiple of the other), answers
// that are intervals or half lines (|x - r| + |x - s| = |r - s| and the
// like), and finite answers. The family is "identity", "interval" or
// "twoabsolute", after how the equation was drawn, not after its answer.
std::vector<CorpusEquation> makeAbsoluteEquationCorpus(unsigned seed, int count);
