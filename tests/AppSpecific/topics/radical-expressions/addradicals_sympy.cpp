// The SymPy check of "Adding and subtracting radicals": 2,000 questions on
// a fixed seed over its presets and option cases, each through the kit's
// rule equal (the answer and every wrong choice against the body).

#include "radicalexpressionstopics.h"

#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(addRadicalsTopic(), addRadicalsCases(), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("equal", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
