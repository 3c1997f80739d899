// The SymPy check of "Writing linear equations": 2,000 questions on a fixed
// seed over the cases that give a line in words, points or an equation,
// each through the rule line (the answer is the described line, in the
// asked form, through the given point in point-slope form).

#include "lineartopics.h"

#include "sympyline.h"

#include "topics/linear/mlinearequationsgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mmathobject.h"

namespace {

const char* const kForms[] = { "standard", "slope-intercept", "point-slope" };

std::string equationOfChoice(const MMathList& choice)
{
    return objectToSympy(onlyObject(choice));
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    QList<MTopicOptions> cases;
    for (const MTopicOptions& c : linearEquationsCases()) {
        // The graphs are read back in the kit's rule instead.
        if (c.name != QLatin1String("Defaults") && !c.name.startsWith(QLatin1String("graph")))
            cases << c;
    }
    run.visit(linearEquationsTopic(), cases, [](const QString& name, const MExpQuestion& q) {
        const QString instruction = QString::fromUtf8(q.getInstructionText().constData());
        int form = 1;
        if (instruction.contains(QLatin1String("standard form")))
            form = 0;
        else if (instruction.contains(QLatin1String("point-slope form")))
            form = 2;
        MSympyLine line("line", q, name);
        line.field("form", std::string(kForms[form]));
        const MMathList& body = q.bodyList();
        const auto at = [&body](int i) { return body.at(i); };
        if (body.count() == 1) {
            line.field("equation", objectToSympy(at(0)));
        } else if (at(0)->toText() == "Slope = ") {
            line.field("through", "(0, " + objectToSympy(at(3)) + ")").field("slope", objectToSympy(at(1)));
            line.field("point", "(0, " + objectToSympy(at(3)) + ")");
        } else {
            const std::string s = objectToSympy(at(1));
            line.field("through", s).field("point", s);
            const QString joint = QString::fromUtf8(at(2)->toText().constData());
            if (joint == QLatin1String(" and "))
                line.field("through", objectToSympy(at(3)));
            else if (joint.contains(QLatin1String("slope")))
                line.field("slope", at(3)->type() == kMathObjectText ? std::string("undefined") : objectToSympy(at(3)));
            else if (joint.contains(QLatin1String("parallel")))
                line.field("parallel", objectToSympy(at(3)));
            else
                line.field("perpendicular", objectToSympy(at(3)));
        }
        return line.choices(q, equationOfChoice);
    });
}
