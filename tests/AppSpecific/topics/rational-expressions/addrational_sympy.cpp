// The SymPy check of "Adding and subtracting": questions on a fixed seed
// over its presets and option cases, each through the kit's rule lowest
// (the answer is cancel(body) in lowest terms; no wrong choice is).

#include "rationalexpressionstopics.h"

#include "sympyline.h"

#include "math/mexpression.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(addRationalTopic(), addRationalCases(), [](const QString& name, const MExpQuestion& q) {
        const MExpression body = firstBodyExpression(q);
        char letter = 'x';
        for (char c = 'z'; c >= 'a'; --c) {
            if (body.hasVariable(c))
                letter = c;
        }
        return MSympyLine("lowest", q, name).field("body", body).letter(letter).choices(q);
    });
}
