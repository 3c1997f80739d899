// "Dividing polynomials" against SymPy: over a binomial the answer's
// polynomial terms are div's quotient and the rest is the remainder over
// the divisor (no remainder where the case asks for none); over a monomial
// the answer is the body's value with one term per term of the dividend.
// Every wrong choice fails. 2,000 questions on a fixed seed over the
// presets and option cases.

#include "polynomialstopics.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(dividePolyTopic(), dividePolyCases(), [](const QString& name, const MExpQuestion& q) {
        const MExpression body = firstBodyExpression(q);
        const bool division = body.kind() == kExpressionQuotient && body.childCount() == 2;
        const QByteArray letter = body.listVariableLetters(false).toQString().toLatin1();
        MSympyLine line("quotient", q, name);
        if (division)
            line.field("body", body.child(0)).field("divisor", body.child(1));
        line.letter(letter.isEmpty() ? 'x' : letter.at(0));
        if (name.contains(QStringLiteral("no remainder")))
            line.field("exact", std::string("1"));
        return line.choices(q);
    });
}
