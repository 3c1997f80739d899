// The SymPy check of "Order of operations": 2,000 questions on a fixed seed
// over the presets and option cases, each an "equal" line of its body (with
// the letters' values given) and its choices.

#include "beginningalgebratopics.h"

#include "sympyline.h"

#include "math/mequation.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(orderOfOpTopic(), exactCases(orderOfOpCases()), [](const QString& name, const MExpQuestion& q) {
        MSympyLine line("equal", q, name);
        line.field("body", firstBodyExpression(q));
        const MMathList& body = q.bodyList();
        for (int i = 1; i < body.count(); ++i) {
            if (body.at(i)->type() != kMathObjectEquation)
                continue;
            const auto& given = *static_cast<const MEquation*>(body.at(i)->getObject());
            line.given(given.left().getSingleVariable(), given.right());
        }
        return line.choices(q);
    });
}
