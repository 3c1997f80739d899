// The SymPy check of rational equations: questions on a fixed seed over
// its presets and option cases, each through the kit's rule equation (the
// answer is the real solution set; no wrong choice is).

#include "rationalexpressionstopics.h"

#include "sympyline.h"

#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(rationalEquationsTopic(), rationalEquationsCases(), [](const QString& name, const MExpQuestion& q) {
        const auto* equation = static_cast<const MEquation*>(q.bodyList().at(0)->getObject());
        const MExpression both(kExpressionSum, equation->left(), equation->right());
        return MSympyLine("equation", q, name).field("equation", *equation).letter(both.getSingleVariable()).choices(q);
    });
}
