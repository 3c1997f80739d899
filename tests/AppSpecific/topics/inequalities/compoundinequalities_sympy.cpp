// The SymPy check of "Compound inequalities": 2,000 questions on a fixed
// seed over its presets and option cases. The compound's two parts are
// SymPy's input, joined by its connector; the answer is the stated solution
// and, in solve and graph, the set read back from its line, all of which
// must be SymPy's set. A wrong choice must leave one of its parts off it.

#include "inequalitiestopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(compoundInequalitiesTopic(), compoundInequalitiesCases(), [](const QString& name, const MExpQuestion& q) {
        return givenCompoundLine(name, q).choices(q, choicePartsToSympy);
    });
}
