// "Solving equations by taking square roots" against SymPy: each stated
// solution satisfies the equation and the set is solveset's over the reals
// (decimals within 0.0005); every wrong choice fails. 2,000 questions on a
// fixed seed over the presets and option cases.

#include "quadraticstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(squareRootsTopic(), squareRootsCases(), roundedEquationLine);
}
