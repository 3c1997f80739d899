// "Solving proportions" against SymPy: the answer is the proportion's one
// real solution, exact or rounded to hundredths, and every wrong choice is
// not. 2,000 questions on a fixed seed over the presets and option cases.

#include "proportionstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(proportionsTopic(), proportionsCases(), hundredthsEquationLine);
}
