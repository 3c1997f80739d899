// "Scatter plots" against SymPy: the stated correlation, line and r² of
// every question against SymPy's exact least squares on the points of its
// table (or, for the correlation alone, the centres of the plotted dots,
// whose trend has the sign of the data's).

#include "statisticstopics.h"

#include "expressioncorpus.h"
#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "sympyline.h"

#include <string>

namespace {

// As the table prints them ("%.12g").
std::string number(double v)
{
    return QString::number(v, 'g', 12).toStdString();
}

MSympyLine regressionLine(const QString& caseName, const MExpQuestion& q)
{
    QList<QPointF> points;
    questionPoints(q, points);
    std::string list;
    for (const QPointF& p : points)
        list += (list.empty() ? "" : ", ") + std::string("(") + number(p.x()) + ", " + number(p.y()) + ")";
    const MMathList& answer = q.choiceAt(q.getCorrectIndex());
    const QList<MEquation> equations = answerEquations(answer);
    std::string stated;
    int equation = 0;
    for (const QString& text : answerLines(answer)) {
        std::string part = text.toStdString();
        if (text.contains('=') && equation < equations.size()) {
            const MEquation& e = equations.at(equation++);
            part = (equation == 1 ? "y" : "r**2") + std::string(" = ") + toSympy(e.right());
        }
        stated += (stated.empty() ? "" : " ; ") + part;
    }
    return MSympyLine("regression", q, caseName).field("points", "(" + list + ",)").answer(stated);
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(scatterPlotsTopic(), scatterPlotsCases(), regressionLine);
}
