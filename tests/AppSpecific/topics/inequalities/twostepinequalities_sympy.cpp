// The SymPy check of "Two-step inequalities": 2,000 questions on a fixed
// seed over its presets and option cases. The given inequality is SymPy's
// input; the answer is the stated inequality and, in solve and graph, the
// set read back from its line, both of which must be SymPy's set. A wrong
// choice must leave one of its parts off it.

#include "inequalitiestopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "math/minequality.h"
#include "math/mmathobject.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(twoStepInequalitiesTopic(), twoStepInequalitiesCases(), [](const QString& name, const MExpQuestion& q) {
        return givenInequalityLine(name, q).choices(q, choicePartsToSympy);
    });
}
