// "Solving equations with the Quadratic Formula" against SymPy: the stated
// set is solveset's over the reals (decimals within 0.0005) and every wrong
// choice differs from it. 2,000 questions on a fixed seed over the presets
// and option cases.

#include "quadraticstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(formulaTopic(), formulaCases(), roundedEquationLine);
}
