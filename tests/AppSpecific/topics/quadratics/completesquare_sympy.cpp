// "Completing the square by finding the constant" against SymPy: the
// stated c makes the body a perfect square (its discriminant is 0), and no
// wrong choice does. 2,000 questions on a fixed seed over the presets.

#include "quadraticstopics.h"

#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(completeSquareTopic(), completeSquareCases(), [](const QString& name, const MExpQuestion& q) {
        const MExpression body = firstBodyExpression(q);
        const MExpression& square = body.child(0);
        return MSympyLine("square-constant", q, name).letter(square.getSingleVariable()).field("body", body).choices(q);
    });
}
