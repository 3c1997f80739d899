// The SymPy check of "The Midpoint Formula": 2,000 questions on a fixed
// seed over its presets and option cases, each through the kit's rule
// midpoint: SymPy works out the midpoint (or the other endpoint) of the
// pairs the question shows and compares every choice.

#include "radicalexpressionstopics.h"

#include "sympyline.h"

#include "expressioncorpus.h"

#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"

namespace {

std::string pairText(const MExpression& x, const MExpression& y)
{
    return "(" + toSympy(x) + ", " + toSympy(y) + ")";
}

std::string choiceText(const MMathList& choice)
{
    const MMathObject* o = choice.count() == 1 ? choice.at(0) : nullptr;
    if (!o || o->type() != kMathObjectOrderedPair)
        return "?";
    const auto* pair = static_cast<const MOrderedPair*>(o->getObject());
    return pairText(pair->first(), pair->second());
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(midpointTopic(), midpointCases(), [](const QString& name, const MExpQuestion& q) {
        MSympyLine line("midpoint", q, name);
        MExpression a;
        MExpression b;
        MExpression c;
        MExpression d;
        bool endpoint = false;
        if (midpointPairs(q, a, b, c, d, endpoint))
            line.field("first", pairText(a, b)).field("second", pairText(c, d));
        line.field("find", endpoint ? "endpoint" : "midpoint");
        return line.choices(q, choiceText);
    });
}
