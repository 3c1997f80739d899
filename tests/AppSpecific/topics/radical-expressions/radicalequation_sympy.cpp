// The SymPy check of "Radical Equations": questions on a fixed seed over
// its presets and option cases, each through the kit's rule equation:
// the answer is SymPy's real solution set of the equation shown (so an
// extraneous root listed, or a root left out, fails), and every wrong
// choice is another set.

#include "radicalexpressionstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(radicalEquationTopic(), radicalEquationCases(), equationLine);
}
