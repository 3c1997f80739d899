// Writes the engine's results on the seeded corpus for the SymPy check:
// one tab-separated line per expression with the family, the text, the
// reference SymPy form, then the engine's reading of the text, its standard
// form (600) and its alternative, factored form (601), each as SymPy input.
//
// With --derivatives first, the corpus is followed by as many functions of
// the derivative corpus (trigonometric, exponential, products, quotients,
// compositions), and each line holds the family, the text, the reference
// SymPy form, the dispatcher's result (1 or 0), the engine's true derivative
// with respect to x and its standard form (600), both as SymPy input.
//
// Usage: differential_corpus [--derivatives] [seed] [count]

#include "derivativecorpus.h"
#include "expressioncorpus.h"

#include "math/mexpression.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    const bool derivatives = argc > 1 && std::strcmp(argv[1], "--derivatives") == 0;
    if (derivatives) {
        --argc;
        ++argv;
    }
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 20261215u;
    const int count = argc > 2 ? std::atoi(argv[2]) : (derivatives ? 600 : 2400);
    if (derivatives) {
        std::vector<CorpusExpression> corpus = makeExpressionCorpus(seed, count);
        const std::vector<CorpusExpression> functions = makeDerivativeCorpus(seed, count);
        corpus.insert(corpus.end(), functions.begin(), functions.end());
        for (const CorpusExpression& c : corpus) {
            MExpression derivative(c.text.c_str());
            const int result = derivative.differentiate('x', 0);
            MExpression standard(derivative);
            standard.simplify(600);
            std::printf("%s\t%s\t%s\t%d\t%s\t%s\n", c.family.c_str(), c.text.c_str(), c.sympy.c_str(), result,
                        toSympy(derivative).c_str(), toSympy(standard).c_str());
        }
        return corpusRunExitCode();
    }
    for (const CorpusExpression& c : makeExpressionCorpus(seed, count)) {
        const MExpression parsed(c.text.c_str());
        MExpression standard(parsed);
        standard.simplify(600);
        MExpression factored(parsed);
        factored.simplify(601);
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", c.family.c_str(), c.text.c_str(), c.sympy.c_str(),
                    toSympy(parsed).c_str(), toSympy(standard).c_str(), toSympy(factored).c_str());
    }
    return corpusRunExitCode();
}
