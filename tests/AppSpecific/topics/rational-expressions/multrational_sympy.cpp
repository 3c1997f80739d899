// The SymPy check of "Multiplying and dividing": questions on a fixed seed
// over its presets and option cases, each through the kit's rule lowest
// (the answer is cancel(body) in lowest terms; no wrong choice is).

#include "rationalexpressionstopics.h"

#include "sympyline.h"

#include "math/mexpression.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(multiplyRationalTopic(), multiplyRationalCases(), [](const QString& name, const MExpQuestion& q) {
        const MExpression body = firstBodyExpression(q);
        return MSympyLine("lowest", q, name).field("body", body).letter(body.getSingleVariable()).choices(q);
    });
}
