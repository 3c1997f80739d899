/*
 * Checks generated scatter-plot questions by reading the points back out of the question body and
 * comparing the stated answer with a least-squares fit computed here. The points come through
 * questionPoints and the answer through answerLines and answerEquations, which unpack the same
 * nested lists, so a change in how questions are laid out reaches the check through these readers.
 * topicNamed binds the check to a generator class name, along with a routine that stores values
 * outside the dialog's range and one that judges what was loaded. A check returns an empty string
 * when it has nothing to report.
 */
#include "scatterplotstopic.h"

#include "topics/statistics/mscatterplotsgenerator.h"

#include "questions/mexpquestion.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"

#include <cmath>

namespace {

using G = MScatterPlotsGenerator;

// Values no control of the dialog offers.
constexpr qint32 kBadSize = 9;

// Searches depth first. An element has to match both the name and the type T; one that matches in
// name only is still entered when it is a shape. Null means no match at any depth.
template <class T>
T* findNamed(const MShape& shape, const char* name)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (e->name() == name) {
            if (auto* found = dynamic_cast<T*>(e))
                return found;
        }
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            if (T* found = findNamed<T>(*sub, name))
                return found;
        }
    }
    return nullptr;
}

// Appends to out without clearing it, so that the recursion gathers the dots of nested shapes into
// one list, in element order.
void collectDots(const MShape& shape, QList<QPointF>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (auto* dot = dynamic_cast<MPointElement*>(e))
            out << QPointF(dot->point().x, dot->point().y);
        else if (auto* sub = dynamic_cast<MShape*>(e))
            collectDots(*sub, out);
    }
}

// The rows of a list made with appendLine: one row, or the rows of its
// vertical list.
QList<MMathList> rowsOf(const MMathList& list)
{
    QList<MMathList> rows;
    // Only a vertical list standing alone is unpacked. An empty list gives no rows, not one empty
    // row.
    if (list.count() == 1 && list.at(0)->type() == kMathObjectVerticalList) {
        const auto* v = static_cast<const MVerticalList*>(list.at(0)->getObject());
        for (int i = 0; i < v->count(); ++i)
            rows << *v->row(i);
    } else if (list.count() > 0) {
        rows << list;
    }
    return rows;
}

// A plotted answer without a label "Info" gives an empty list, hence no text lines and no
// equations.
MMathList linesOf(const MMathList& choice)
{
    if (const MShape* shape = onlyShape(choice)) {
        const MLabel* info = findNamed<MLabel>(*shape, "Info");
        return info ? info->content() : MMathList();
    }
    return choice;
}

double valueAt(const MExpression& e, double x)
{
    MExpression at = e;
    // The substitution is made on the copy, so the question's own expression keeps its variable. A
    // failed evaluation becomes NaN, which near() never accepts, so an unreadable line is reported
    // and not passed.
    at.substituteVariable('x', MExpression(x), 0);
    double v = 0;
    return at.evaluate(&v) ? v : NAN;
}

double significant(double v, int digits)
{
    // Zero has no logarithm and would break the scale below.
    if (v == 0)
        return 0;
    // The scale moves the last wanted digit to the units place. For 0.0123456 to five digits the
    // floor of the logarithm is -2, the scale 10^6, and 12345.6 rounds to 12346, giving 0.012346.
    const double scale = std::pow(10.0, digits - 1 - int(std::floor(std::log10(std::fabs(v)))));
    return std::round(v * scale) / scale;
}

bool near(double a, double b)
{
    // The tolerance is relative for values above 1 in size and a flat 1e-9 below that, so
    // comparisons with zero still work.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

struct Fit
{
    double slope = 0;
    double intercept = 0;
    double rSquared = 0;
    double pearson = 0;
};

// Least squares from the sums, in long double.
Fit fitOf(const QList<QPointF>& points)
{
    // Needs points that differ in x, because the slope divides by sxx, and in y for Pearson's r.
    // For (1,2), (2,4), (3,6) the sums are sxx = 2, syy = 8 and sxy = 4, so the slope is 2, the
    // intercept 0 and r is 1.
    long double n = points.size(), sx = 0, sy = 0;
    for (const QPointF& p : points) {
        sx += p.x();
        sy += p.y();
    }
    const long double mx = sx / n, my = sy / n;
    long double sxx = 0, syy = 0, sxy = 0;
    for (const QPointF& p : points) {
        sxx += (p.x() - mx) * (p.x() - mx);
        syy += (p.y() - my) * (p.y() - my);
        sxy += (p.x() - mx) * (p.y() - my);
    }
    Fit f;
    f.slope = double(sxy / sxx);
    f.intercept = double(my - sxy / sxx * mx);
    f.pearson = double(sxy / std::sqrt(sxx * syy));
    f.rSquared = f.pearson * f.pearson;
    return f;
}

QString checkScatterAnswer(const MExpQuestion& q)
{
    const MMathList& answer = q.choiceAt(q.getCorrectIndex());
    QList<QPointF> points;
    bool fromTable = false;
    // Two points always lie on a line exactly, so fewer than three would make the fit meaningless
    // as a check.
    if (!questionPoints(q, points, &fromTable) || points.size() < 3)
        return QStringLiteral("the body shows no points");
    const Fit fit = fitOf(points);
    if (const MShape* plot = onlyShape(answer)) {
        QList<QPointF> dots;
        collectDots(*plot, dots);
        if (dots.size() != points.size())
            return QStringLiteral("the answer plots %1 of %2 points").arg(dots.size()).arg(points.size());
        // The dots are in page units and the table in data units, so slopes cannot be compared;
        // the sign of r survives the change of scale.
        if (std::signbit(fitOf(dots).pearson) != std::signbit(fit.pearson))
            return QStringLiteral("the answer's plot trends the other way");
    }
    const QStringList lines = answerLines(answer);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line == "No correlation") {
            if (lines.size() != 1)
                return QStringLiteral("\"No correlation\" with further answers");
        } else if (line == "Positive correlation" || line == "Negative correlation") {
            // Both sides are booleans: the line must begin with "P" exactly when r is positive.
            if ((line.startsWith('P')) != (fit.pearson > 0))
                return QStringLiteral("%1, but Pearson's r is %2").arg(line).arg(fit.pearson);
        } else if (line != "Linear" && line != "Quadratic" && line != "Exponential" && !line.contains('=')) {
            return QStringLiteral("unknown answer line %1").arg(line);
        }
    }
    const QList<MEquation> equations = answerEquations(answer);
    if (!equations.isEmpty()) {
        // Without a table the points are page positions, from which no slope or intercept in data
        // units can be had.
        if (!fromTable)
            return QStringLiteral("a fitted line without a table");
        const MExpression& line = equations.at(0).right();
        // The coefficients are read by evaluating the line at 0 and 1: for 2x + 3 that gives b = 3
        // and m = 5 - 3 = 2, however the expression is arranged.
        const double b = valueAt(line, 0);
        const double m = valueAt(line, 1) - b;
        if (!near(m, significant(fit.slope, 5)) || !near(b, significant(fit.intercept, 5)))
            return QStringLiteral("the line has slope %1 and intercept %2, least squares %3 and %4")
                .arg(m, 0, 'g', 12).arg(b, 0, 'g', 12).arg(fit.slope, 0, 'g', 12).arg(fit.intercept, 0, 'g', 12);
    }
    if (equations.size() > 1) {
        double r2 = 0;
        equations.at(1).right().evaluate(&r2);
        // r² is expected to three decimals: a fit of 0.96429 has to be stated as 0.964.
        if (!near(r2, std::round(fit.rSquared * 1000) / 1000))
            return QStringLiteral("r² is %1, least squares %2").arg(r2).arg(fit.rSquared);
    }
    return QString();
}

MTopicKitTopic topicNamed(const char* name)
{
    registerAlgebra1Topics();
    MTopicKitTopic t;
    t.className = name;
    t.checkAnswer = checkScatterAnswer;
    t.writeOutOfRange = [](MGenerator& g) {
        // The cast is unchecked, so the class name given to topicNamed has to belong to a
        // generator that is a G.
        auto& s = static_cast<G&>(g);
        s.m_nDataSize = kBadSize;
        s.m_bMultipleChoice = 1;
        s.construct = s.describeCorrelation = s.stateModelType = s.fitLine = false;
        s.findRSquared = true;
    };
    // The size counts as medium and, without any task, the plot is constructed.
    t.checkLoadedOutOfRange = [](const MGenerator& g) {
        const auto& s = static_cast<const G&>(g);
        if (s.m_nDataSize != kBadSize)
            return QStringLiteral("the size %1 was not kept as stored").arg(s.m_nDataSize);
        return QString();
    };
    return t;
}

} // namespace

MTopicKitTopic scatterPlotsTopic()
{
    return topicNamed("MScatterPlotsGenerator");
}

MTopicKitTopic correlationTopic()
{
    return topicNamed("MCorrelationGenerator");
}

MTopicKitTopic findLinearRegressionTopic()
{
    return topicNamed("MFindLinearRegressionGenerator");
}

QList<MTopicOptions> scatterPlotsCases()
{
    QList<MTopicOptions> cases = topicPresets();
    auto tasks = [](const char* name, bool construct, bool correlation, bool model, bool fit, bool r2,
                    bool graph, qint32 size) {
        // The flags are captured by value because the lambda runs after this call has returned.
        return MTopicOptions{ QString::fromLatin1(name), [=](MGenerator& g) {
                                 auto& s = static_cast<G&>(g);
                                 s.construct = construct;
                                 s.describeCorrelation = correlation;
                                 s.stateModelType = model;
                                 s.fitLine = fit;
                                 s.findRSquared = r2;
                                 s.provideGraph = graph;
                                 s.m_nDataSize = size;
                                 // Comes last, so that the dialog is given the fields just
                                 // written.
                                 s.settingsToDialog();
                             } };
    };
    cases << tasks("relationship only", false, false, true, false, false, false, 1)
          << tasks("correlation, fit line and r2", false, true, false, true, true, false, 0)
          << tasks("fit line with a graph", false, false, false, true, true, true, 1)
          << tasks("everything on a blank graph", true, true, true, true, true, true, 1);
    return cases;
}

const MShape* onlyShape(const MMathList& list)
{
    if (list.count() != 1 || list.at(0)->type() != kMathObjectShape)
        return nullptr;
    return static_cast<const MShape*>(list.at(0)->getObject());
}

bool questionPoints(const MExpQuestion& question, QList<QPointF>& points, bool* fromTable)
{
    points.clear();
    const QList<MMathList> rows = rowsOf(question.bodyList());
    for (const MMathList& row : rows) {
        const MShape* shape = onlyShape(row);
        if (!shape)
            continue;
        QList<MLabel*> labels;
        shape->collectLabels(labels);
        QList<double> numbers;
        for (MLabel* label : labels) {
            bool ok = false;
            const double v = QString::fromUtf8(label->content().toSourceText().constData()).toDouble(&ok);
            if (ok)
                numbers << v;
        }
        QList<QPointF> dots;
        collectDots(*shape, dots);
        // A figure counts as a table only if it has no dots and an even, non-zero number of
        // numeric labels; header texts fail the conversion and drop out. The labels 1, 5, 2, 7
        // read as (1,5) and (2,7).
        if (dots.isEmpty() && numbers.size() >= 2 && numbers.size() % 2 == 0) {
            // Name and value cells alternate along each row: x, then y.
            for (int i = 0; i + 1 < numbers.size(); i += 2)
                points << QPointF(numbers.at(i), numbers.at(i + 1));
            if (fromTable)
                *fromTable = true;
            return true;
        }
        // Only the first plot with dots is taken; the loop goes on because a later row may still
        // be a table.
        if (!dots.isEmpty() && points.isEmpty()) {
            points = dots;
            if (fromTable)
                *fromTable = false;
        }
    }
    return !points.isEmpty();
}

QStringList answerLines(const MMathList& choice)
{
    QStringList out;
    for (const MMathList& row : rowsOf(linesOf(choice)))
        out << QString::fromUtf8(row.toSourceText().constData()).trimmed();
    return out;
}

QList<MEquation> answerEquations(const MMathList& choice)
{
    QList<MEquation> out;
    for (const MMathList& row : rowsOf(linesOf(choice))) {
        if (row.count() == 1 && row.at(0)->type() == kMathObjectEquation)
            out << *static_cast<const MEquation*>(row.at(0)->getObject());
    }
    return out;
}
