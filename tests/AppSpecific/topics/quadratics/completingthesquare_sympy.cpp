// "Solving equations by completing the square" against SymPy: the stated
// set is solveset's over the reals (decimals within 0.0005) and every wrong
// choice differs from it, on a fixed seed over the presets and option cases.

#include "quadraticstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(completingTheSquareTopic(), completingTheSquareCases(), roundedEquationLine);
}
