#include "equationanswers.h"

#include "expressioncorpus.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"

namespace {

const MEquation* firstEquation(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (object && object->type() == kMathObjectEquation)
            return static_cast<const MEquation*>(object->getObject());
    }
    return nullptr;
}

} // namespace

std::string equationAnswerLine(const QString& caseName, const MExpQuestion& question)
{
    std::string line = caseName.toStdString();
    const MEquation* equation = firstEquation(question.bodyList());
    if (!equation)
        return line + "\t?\t?\t?\t?\t?";
    char letter = equation->left().getSingleVariable();
    if (!letter)
        letter = equation->right().getSingleVariable();
    line += "\t" + std::string(equation->toSourceText().constData());
    line += "\t" + (letter ? std::string(1, letter) : std::string("?"));
    line += "\t" + toSympy(equation->left()) + "\t" + toSympy(equation->right());
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    const MMathObject* object = answer.count() == 1 ? answer.at(0) : nullptr;
    if (!object || object->type() != kMathObjectSolutionSet)
        return line + "\t?";
    const auto* set = static_cast<const MSolutionSet*>(object->getObject());
    line += "\t" + std::to_string(set->kind());
    for (int k = 0; k < set->count(); ++k) {
        MExpression value;
        if (set->solutionAt(k, value))
            line += "\t" + toSympy(value);
    }
    return line;
}
