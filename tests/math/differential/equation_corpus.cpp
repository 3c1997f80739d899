// Writes the equation solver's results on the seeded equation corpus for
// the SymPy check: one tab-separated line per equation with the family, the
// text, the two reference sides as SymPy input, whether the solve succeeded
// (1 or 0), the solution set's kind, and then each listed solution as SymPy
// input. With "absolute" after the count, the corpus is the one of
// equations with two absolute values instead.
//
// Usage: equation_corpus [seed] [count] [absolute]

#include "equationcorpus.h"
#include "expressioncorpus.h"

#include "math/mequation.h"
#include "math/msolutionset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 20261215u;
    const int count = argc > 2 ? std::atoi(argv[2]) : 1200;
    const bool absolute = argc > 3 && std::strcmp(argv[3], "absolute") == 0;
    const std::vector<CorpusEquation> corpus =
        absolute ? makeAbsoluteEquationCorpus(seed, count) : makeEquationCorpus(seed, count);
    for (const CorpusEquation& c : corpus) {
        MSolutionSet solutions;
        const bool solved = MEquation(c.text.c_str()).solve(solutions, nullptr, 1);
        std::printf("%s\t%s\t%s\t%s\t%d\t%d", c.family.c_str(), c.text.c_str(), c.sympyLeft.c_str(),
                    c.sympyRight.c_str(), solved ? 1 : 0, solutions.kind());
        for (int k = 0; k < solutions.count(); ++k) {
            MExpression value;
            if (solutions.solutionAt(k, value))
                std::printf("\t%s", toSympy(value).c_str());
        }
        std::printf("\n");
    }
    return corpusRunExitCode();
}
