// "Finding sine, cosine, tangent" against SymPy: an angle's ratio rounded to
// four places from sin(37*pi/180) and the like; a triangle's from the
// quotient of the labelled sides read off the figure, exact or rounded.

#include "trigonometrytopics.h"

#include "geometry/mtriangle.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "sympyline.h"

#include <cstdio>
#include <string>

namespace {

MSympyLine ratioLine(const QString& caseName, const MExpQuestion& q)
{
    const MMathObject* first = q.bodyList().at(0);
    MMathList answer;
    q.getChoice(q.getCorrectIndex(), answer);
    const bool exact = answer.count() == 1 && answer.at(0)->type() == kMathObjectExpression;
    std::string body;
    if (first->type() == kMathObjectText) {
        char name[4] = {};
        int angle = 0;
        std::sscanf(first->toText().constData(), "%3s %i", name, &angle);
        body = std::string(name) + "(" + std::to_string(angle) + "*pi/180)";
    } else {
        const MTriangle* t = bodyTriangle(q);
        const QString name =
            static_cast<const MVerticalList*>(first->getObject())->row(0)->at(0)->toText().toQString().trimmed();
        const QString adjacent = sideLabel(*t, 1);
        const QString opposite = sideLabel(*t, 2);
        const QString hypotenuse = sideLabel(*t, 3);
        const QString top = name == QLatin1String("cos") ? adjacent : opposite;
        const QString bottom = name == QLatin1String("tan") ? adjacent : hypotenuse;
        body = QStringLiteral("Rational(%1, %2)").arg(top, bottom).toStdString();
    }
    return MSympyLine(exact ? "equal" : "rounded", q, caseName).field("body", body).choices(q, trigChoiceToSympy);
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(trigRatiosTopic(), trigRatiosCases(), ratioLine);
}
