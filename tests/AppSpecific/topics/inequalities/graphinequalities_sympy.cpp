// The SymPy check of "Graphing single-variable inequalities": 2,000
// questions on a fixed seed over its presets and option cases. In graph mode
// the given inequality is SymPy's input and the answer is the set read back
// from the answer's line; in write mode the set read back from the body's
// line is the input and the answer is the stated inequality. Every wrong
// choice must be off the set.

#include "inequalitiestopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "geometry/mshape.h"
#include "math/minequality.h"
#include "math/mmathobject.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(graphInequalitiesTopic(), graphInequalitiesCases(), [](const QString& name, const MExpQuestion& q) {
        MSympyLine line = givenInequalityLine(name, q);
        const MMathObject* body = q.bodyList().count() == 1 ? q.bodyList().at(0) : nullptr;
        if (body && body->type() == kMathObjectShape) {
            // The line's ray as the inequality SymPy solves.
            const MMathList& answer = q.choiceAt(q.getCorrectIndex());
            const auto* stated = answer.count() == 1 && answer.at(0)->type() == kMathObjectInequality
                ? static_cast<const MInequality*>(answer.at(0)->getObject())
                : nullptr;
            const char letter = stated ? stated->left().getSingleVariable() : 'x';
            line.letter(letter ? letter : 'x');
            MNumberSet shown;
            readNumberLinePicture(*static_cast<const MShape*>(body->getObject()),
                                  *static_cast<const MShape*>(body->getObject()), shown);
            line.field("inequality", rayToSympy(shown, letter ? letter : 'x'));
        }
        return line.choices(q, choicePartsToSympy);
    });
}
