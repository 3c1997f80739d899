// The absolute value equations' stated answers (and wrong choices) against
// SymPy's solutions: 2,000 questions on a fixed seed over the topic's
// presets and option cases.

#include "equationstopics.h"

#include "equationanswers.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(absValueTopic(), absValueCases(), equationLine);
}
