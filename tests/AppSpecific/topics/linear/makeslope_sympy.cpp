// The SymPy check of "More on slope": 2,000 questions on a fixed seed over
// its presets and cases, each through the rule solve-for (the answer, put
// in for the missing letter, makes the slope equation of the two points
// hold; every wrong choice fails it).

#include "lineartopics.h"

#include "sympyline.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(makeSlopeTopic(), makeSlopeCases(), [](const QString& name, const MExpQuestion& q) {
        std::string equation = "?";
        char letter = 'x';
        makeSlopeEquation(q, equation, letter);
        return MSympyLine("solve-for", q, name).letter(letter).field("equation", equation).choices(q);
    });
}
