// The SymPy check of "Dividing rational numbers": 2,000 questions on a fixed
// seed over the presets and option cases, each an "equal" line of its
// quotient and its choices (exact rationals).

#include "beginningalgebratopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(divideRationalTopic(), exactCases(divideRationalCases()), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("equal", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
