// The SymPy check of the scientific-notation topics: 2,000 questions of each
// on a fixed seed over its presets and option cases, through the kit's rule
// scientific. A number to write in the other notation must keep its value
// (a mantissa from 1 to below 10, or a decimal towards standard notation);
// a product, quotient or power must give its value's mantissa rounded to
// three places. Every wrong choice must fail the same rule.

#include "exponentstopics.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "sympyline.h"

#include <cstdio>
#include <string>

namespace {

// The places the operations round the mantissa to.
constexpr int kOperationPlaces = 3;

// m*10**e with the mantissa as the page shows it; "?" for any other expression.
std::string sciText(const MExpression& e)
{
    double m = 0;
    int exponent = 0;
    if (!readSciNumber(e, m, exponent))
        return "?";
    char text[64];
    std::snprintf(text, sizeof text, "%.12g*10**%d", m, exponent);
    return text;
}

// A number in scientific notation, or a decimal text as itself.
std::string numberText(const MMathList& list)
{
    const MMathObject* o = list.count() == 1 ? list.at(0) : nullptr;
    if (o && o->type() == kMathObjectText)
        return o->toText().toQString().toStdString();
    if (o && o->type() == kMathObjectExpression)
        return sciText(*static_cast<const MExpression*>(o->getObject()));
    return "?";
}

MSympyLine writingLine(const QString& caseName, const MExpQuestion& q)
{
    MSympyLine line("scientific", q, caseName);
    line.field("body", numberText(q.bodyList()));
    if (q.getSignature()[1] == 1)
        line.field("form", "standard");
    return line.choices(q, numberText);
}

MSympyLine operationLine(const QString& caseName, const MExpQuestion& q)
{
    MSympyLine line("scientific", q, caseName);
    const MMathObject* body = q.bodyList().count() == 1 ? q.bodyList().at(0) : nullptr;
    const MExpression* e = body && body->type() == kMathObjectExpression
        ? static_cast<const MExpression*>(body->getObject())
        : nullptr;
    std::string value = "?";
    if (e && e->childCount() == 2 && e->kind() == kExpressionPower) {
        double n = 0;
        if (e->child(1).evaluate(&n))
            value = "(" + sciText(e->child(0)) + ")**" + std::to_string(int(n));
    } else if (e && e->childCount() == 2) {
        const char* op = e->kind() == kExpressionQuotient ? "/" : "*";
        value = "(" + sciText(e->child(0)) + ")" + op + "(" + sciText(e->child(1)) + ")";
    }
    return line.field("body", value).field("places", std::to_string(kOperationPlaces)).choices(q, numberText);
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(scientificNotationTopic(), scientificNotationCases(), writingLine);
    run.visit(sciNotOperationsTopic(), sciNotOperationsCases(), operationLine);
    run.expectWritten(2 * run.count());
}
