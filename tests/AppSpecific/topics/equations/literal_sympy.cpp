// The literal equations' stated answers (and wrong choices) against SymPy:
// the answer's right side, put in for the letter solved for, makes the two
// sides equal and is free of that letter; no wrong choice does so. 2,000
// questions on a fixed seed over the presets and every combination of the
// options.

#include "equationstopics.h"

#include "sympyline.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"

#include "expressioncorpus.h"

namespace {

// The right side of a choice letter = W.
std::string rightSideToSympy(const MMathList& choice)
{
    const MEquation* equation = bodyOrAnswerEquation(choice);
    return equation ? toSympy(equation->right()) : std::string("?");
}

MSympyLine literalLine(const QString& caseName, const MExpQuestion& question)
{
    MSympyLine line("solve-for", question, caseName);
    const MMathList& body = question.bodyList();
    const MMathObject* letter = body.count() == 3 ? body.at(2) : nullptr;
    if (letter && letter->type() == kMathObjectExpression)
        line.letter(static_cast<const MExpression*>(letter->getObject())->getSingleVariable());
    if (const MEquation* equation = bodyOrAnswerEquation(body))
        line.field("equation", *equation);
    else
        line.field("equation", std::string("?"));
    return line.choices(question, rightSideToSympy);
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(literalTopic(), literalCases() + literalNarrowCases(), literalLine);
}
