// The SymPy check of "The Distance Formula": 2,000 questions on a fixed
// seed over its presets and option cases, each through the kit's rule
// distance: SymPy works out the distance of the two points the question
// shows (its pairs, or its graph's two points) and compares every choice,
// rounded cases to tenths.

#include "radicalexpressionstopics.h"

#include "sympyline.h"

#include "expressioncorpus.h"

#include "math/mexpression.h"
#include "math/mmathlist.h"

#include <QPointF>

#include <cstdio>

namespace {

std::string pairText(const MExpression& x, const MExpression& y)
{
    return "(" + toSympy(x) + ", " + toSympy(y) + ")";
}

std::string pointText(const QPointF& p)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%d, %d)", int(p.x()), int(p.y()));
    return text;
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(distanceTopic(), distanceCases(), [](const QString& name, const MExpQuestion& q) {
        MSympyLine line("distance", q, name);
        MExpression x1;
        MExpression y1;
        MExpression x2;
        MExpression y2;
        QPointF p;
        QPointF r;
        if (bodyPairs(q, x1, y1, x2, y2))
            line.field("first", pairText(x1, y1)).field("second", pairText(x2, y2));
        else if (questionPoints(q, p, r))
            line.field("first", pointText(p)).field("second", pointText(r));
        if (!distanceCaseRounds(name))
            return line.choices(q);
        // Rounded choices with their one decimal place, so that 8 stands for 8.0.
        line.field("places", "1");
        return line.choices(q, [](const MMathList& choice) {
            char text[64];
            std::snprintf(text, sizeof text, "%.1f", valueOf(expressionIn(choice)));
            return std::string(text);
        });
    });
}
