// The SymPy check of "Simplifying and excluded values": 500 questions on
// a fixed seed over its presets and the cases that ask for both parts,
// each through the kit's rule cancel (the reduced form is cancel(body) in
// lowest terms; the excluded values are exactly the zeros of the shown
// denominator).

#include "rationalexpressionstopics.h"

#include "sympyline.h"

#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/msolutionset.h"

void writeTopicSympyLines(MSympyRun& run)
{
    QList<MTopicOptions> cases;
    for (const MTopicOptions& c : simplifyRationalCases()) {
        if (!c.name.contains(QStringLiteral("excluded values")) && !c.name.contains(QStringLiteral("simplify")))
            cases << c;
    }
    run.visit(simplifyRationalTopic(), cases, [](const QString& name, const MExpQuestion& q) {
        MSympyLine line("cancel", q, name);
        const MExpression body = firstBodyExpression(q);
        line.field("body", body).letter(body.getSingleVariable());
        const MMathList& answer = q.choiceAt(q.getCorrectIndex());
        line.field("answer", *firstExpression(answer));
        if (const MSolutionSet* zeros = firstSolutionSet(answer)) {
            for (int i = 0; i < zeros->count(); ++i) {
                MExpression v;
                zeros->solutionAt(i, v);
                line.field("excluded", v);
            }
        } else if (answer.count() > 1) {
            line.field("excluded", std::string("none"));
        }
        for (int i = 0; i < q.getNumChoices(); ++i) {
            if (i != q.getCorrectIndex())
                line.field("wrong", *firstExpression(q.choiceAt(i)));
        }
        return line;
    });
}
