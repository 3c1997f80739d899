// The SymPy check of "Slope": 2,000 questions on a fixed seed over the
// cases that give points or an equation, each through the rule slope (the
// slope of the two points, or of the equation's line, of a parallel line
// or of a perpendicular one; "undefined" for a vertical line).

#include "lineartopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathobject.h"

void writeTopicSympyLines(MSympyRun& run)
{
    QList<MTopicOptions> cases;
    for (const MTopicOptions& c : slopeCases()) {
        // The graph questions are read back in the kit's rule instead.
        if (c.name != QLatin1String("Defaults") && c.name != QLatin1String("Medium"))
            cases << c;
    }
    run.visit(slopeTopic(), cases, [](const QString& name, const MExpQuestion& q) {
        MSympyLine line("slope", q, name);
        const MMathList& body = q.bodyList();
        if (body.count() == 3) {
            line.field("first", objectToSympy(body.at(0))).field("second", objectToSympy(body.at(2)));
        } else if (const MMathObject* o = onlyObject(body); o && o->type() == kMathObjectEquation) {
            line.field("equation", *static_cast<const MEquation*>(o->getObject()));
            if (QString::fromUtf8(q.getInstructionText().constData()).contains(QLatin1String("perpendicular")))
                line.field("relation", std::string("perpendicular"));
        }
        return line.choices(q, slopeToSympy);
    });
}
