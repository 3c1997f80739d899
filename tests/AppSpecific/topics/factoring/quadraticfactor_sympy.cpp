// "Quadratic expressions" against SymPy: the answer multiplies out to the
// body and every factor is irreducible, "Not factorable" only for an
// irreducible body; every wrong choice fails. 2,000 questions on a fixed
// seed over the presets and option cases.

#include "factoringtopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

namespace {

// The topic's only text choice is "Not factorable".
std::string factorChoice(const MMathList& choice)
{
    if (choice.count() == 1 && choice.at(0)->type() == kMathObjectText)
        return "Not factorable";
    return choiceToSympy(choice);
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(quadraticFactorTopic(), quadraticFactorCases(), [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("factored", q, name).field("body", firstBodyExpression(q)).choices(q, factorChoice);
    });
}
