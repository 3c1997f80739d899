// The SymPy check of "Simplifying single radicals": 2,000 questions on a
// fixed seed over its presets and option cases, each through the kit's rule
// equal-positive (the answer and every wrong choice against the body, its
// letters positive).

#include "radicalexpressionstopics.h"

#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(simplifyRadicalTopic(), simplifyRadicalCases(), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("equal-positive", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
