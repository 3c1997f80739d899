// The SymPy check of "Multi-step inequalities": 2,000 questions on a fixed
// seed over its presets and option cases. The given inequality is SymPy's
// input (where its variable cancels, SymPy's set is all real numbers or
// empty); the answer is the stated inequality or solution set and, in solve
// and graph, the set read back from its line, all of which must be SymPy's
// set. A wrong choice must leave one of its parts off it.

#include "inequalitiestopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(multiStepInequalitiesTopic(), multiStepInequalitiesCases(), [](const QString& name, const MExpQuestion& q) {
        return givenInequalityLine(name, q).choices(q, choicePartsToSympy);
    });
}
