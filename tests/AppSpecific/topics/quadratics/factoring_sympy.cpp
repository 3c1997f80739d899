// "Solving equations by factoring" against SymPy: the stated set is
// solveset's over the reals and every wrong choice differs from it. 2,000
// questions on a fixed seed over the presets and option cases.

#include "quadraticstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(factoringTopic(), factoringCases(), equationLine);
}
