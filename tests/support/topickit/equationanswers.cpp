/*
 * Turns a question's first equation, its letter and its choices into one checker line. The three
 * public functions differ only in the rule name they pass to ruleLine, which does the shared work.
 */
#include "equationanswers.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

namespace {

// Looks at the list's own objects, in order, and returns null when none is an equation.
const MEquation* firstEquation(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (object && object->type() == kMathObjectEquation)
            return static_cast<const MEquation*>(object->getObject());
    }
    return nullptr;
}

MSympyLine ruleLine(const char* rule, const QString& caseName, const MExpQuestion& question)
{
    MSympyLine line(rule, question, caseName);
    const MEquation* equation = firstEquation(question.bodyList());
    if (!equation)
        return line.field("equation", std::string("?")).choices(question);
    // The left side is asked first, so 3 = x gets its letter from the right. When neither side
    // gives one, the line goes out without a letter.
    char letter = equation->left().getSingleVariable();
    if (!letter)
        letter = equation->right().getSingleVariable();
    if (letter)
        line.letter(letter);
    return line.field("equation", *equation).choices(question);
}

} // namespace

MSympyLine equationLine(const QString& caseName, const MExpQuestion& question)
{
    return ruleLine("equation", caseName, question);
}

MSympyLine roundedEquationLine(const QString& caseName, const MExpQuestion& question)
{
    return ruleLine("equation-rounded", caseName, question);
}

MSympyLine hundredthsEquationLine(const QString& caseName, const MExpQuestion& question)
{
    return ruleLine("equation-hundredths", caseName, question);
}
