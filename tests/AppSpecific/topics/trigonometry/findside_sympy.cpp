// "Find missing sides of triangles" against SymPy: x is the given side
// times or over the sine, cosine or tangent of the shown angle, to the
// nearest tenth.

#include "trigonometrytopics.h"

#include "questions/mexpquestion.h"
#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(findSideTopic(), findSideCases(), [](const QString& caseName, const MExpQuestion& q) {
        return MSympyLine("rounded", q, caseName).field("body", findSideSympy(q)).choices(q, trigChoiceToSympy);
    });
}
