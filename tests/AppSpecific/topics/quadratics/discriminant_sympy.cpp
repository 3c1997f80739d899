// "Understanding the discriminant" against SymPy: SymPy computes D of the
// body's own equation, and the answer states it (its value, the number of
// real solutions, or both with the type); no wrong choice does. 2,000
// questions on a fixed seed over the presets and option cases.

#include "quadraticstopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathobject.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(discriminantTopic(), discriminantCases(), [](const QString& name, const MExpQuestion& q) {
        const auto* equation = static_cast<const MEquation*>(q.bodyList().at(0)->getObject());
        char letter = equation->left().getSingleVariable();
        MSympyLine line("discriminant", q, name);
        line.letter(letter).field("equation", *equation);
        line.answer(discriminantChoiceText(q.choiceAt(q.getCorrectIndex())).toStdString());
        for (int i = 0; i < q.getNumChoices(); ++i) {
            if (i != q.getCorrectIndex())
                line.wrong(discriminantChoiceText(q.choiceAt(i)).toStdString());
        }
        return line;
    });
}
