// The SymPy check of "The Distributive Property": 2,000 questions on a fixed
// seed over the presets and option cases, each an "expanded" line of its
// expression and its choices: the answer is the body expanded, with no
// number times a sum left, and no wrong choice is.

#include "beginningalgebratopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(distributivePropTopic(), exactCases(distributivePropCases()), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("expanded", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
