// The SymPy check of "Absolute value inequalities": 2,000 questions on a
// fixed seed over its presets and option cases. The given inequality, with
// its bars, is SymPy's input; the answer is the stated solution (a
// compound, one inequality or a solution set) and, in solve and graph, the
// set read back from its line, all of which must be SymPy's set. A wrong
// choice must leave one of its parts off it.

#include "inequalitiestopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(absValueInequalitiesTopic(), absValueInequalitiesCases(), [](const QString& name, const MExpQuestion& q) {
        return givenInequalityLine(name, q).choices(q, choicePartsToSympy);
    });
}
