// "Finding angles" against SymPy: the stated angle is the inverse function
// of the shown value, or of the labelled sides' quotient, in degrees and
// rounded to a whole number.

#include "trigonometrytopics.h"

#include "questions/mexpquestion.h"
#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(inverseTrigTopic(), inverseTrigCases(), [](const QString& caseName, const MExpQuestion& q) {
        return MSympyLine("rounded", q, caseName).field("body", inverseTrigAngleSympy(q)).choices(q, degreeChoiceToSympy);
    });
}
