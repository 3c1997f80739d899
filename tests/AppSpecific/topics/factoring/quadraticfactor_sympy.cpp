// "Quadratic expressions" against SymPy: the answer multiplies out to the
// body and every factor is irreducible, "Not factorable" only for an
// irreducible body; every wrong choice fails. 2,000 questions on a fixed
// seed over the presets and option cases.

#include "factoringtopics.h"

#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    writeFactoredLines(run, quadraticFactorTopic(), quadraticFactorCases());
}
