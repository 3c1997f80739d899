// "Adding and subtracting polynomials" against SymPy: the answer is the
// body's expansion, already expanded, with no two like terms; every wrong
// choice fails. 2,000 questions on a fixed seed over the presets and
// option cases.

#include "polynomialstopics.h"

#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(addPolynomialTopic(), addPolynomialCases(), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("collected", q, name).field("body", firstBodyExpression(q)).choices(q);
    });
}
