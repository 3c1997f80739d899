// The SymPy check of "Adding and subtracting rational numbers": 2,000
// questions on a fixed seed over the presets and option cases, each an
// "equal" line of its chain and its choices (exact rationals).

#include "beginningalgebratopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(addRationalTopic(), exactCases(addRationalCases()), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("equal", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
