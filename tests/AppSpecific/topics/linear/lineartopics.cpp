/*
 * Checks questions about lines, slopes, linear inequalities and absolute value graphs by working
 * the answer out again from what the question shows. Each checker reads the question's body into
 * numbers or a line, compares the marked choice with that, and then makes sure no wrong choice
 * would also be right. Where an answer is a graph, the plotted points or the shading are read
 * back, and an overlay shape, if the question has one, must pass the same test. A checker returns
 * an empty string when all is well, otherwise the reason it failed. The topic functions tie a
 * checker to its generator, and the case functions add option sets to the presets.
 */
#include "lineartopics.h"

#include "topicclasssets.h"

#include "topics/linear/mgraphabsgenerator.h"
#include "topics/linear/mgraphlinearinequalitygenerator.h"
#include "topics/linear/mgraphlinegenerator.h"
#include "topics/linear/mlinearequationsgenerator.h"
#include "topics/linear/mmakeslopegenerator.h"
#include "topics/linear/mslopegenerator.h"

#include "../systems/systemstopics.h"
#include "figurereadback.h"
#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"

#include <algorithm>
#include <cmath>

namespace {

// Values no control of the dialogs offers: a set loads each at the nearer
// end of its control (a radio group's first or last button, a flag set).
constexpr qint32 kBadRadio = 7;
// Out of range for an on/off flag, so a set that loads it must bring it back to 1.
constexpr qint32 kBadFlag = 5;
// Read-back slopes agree this closely (graph units are plotted in hundredths).
constexpr double kSlopeTolerance = 0.02;
// For values computed from printed numbers, where only floating-point error can separate two equal
// results.
constexpr double kExact = 1e-9;

// True only when the expression evaluates to a finite number, so callers can compare out without
// meeting infinity or NaN. On false, out must not be used.
bool valueOf(const MExpression& e, double& out)
{
    return e.evaluate(&out) != 0 && std::isfinite(out);
}

// An empty optional stands for a vertical line's undefined slope. Two undefined slopes are equal,
// while an undefined slope never equals a number, however steep.
bool sameSlope(const std::optional<double>& a, const std::optional<double>& b, double tolerance)
{
    if (!a || !b)
        return !a && !b;
    return std::fabs(*a - *b) <= tolerance;
}

// Covers the two cases that -1 / m cannot: a vertical line has a horizontal perpendicular, slope
// 0, and a horizontal line has a vertical one, no slope. Otherwise slope 2 gives -0.5.
std::optional<double> perpendicularTo(const std::optional<double>& m)
{
    if (!m)
        return 0.0;
    if (std::fabs(*m) < kExact)
        return std::nullopt;
    return -1 / *m;
}

QString describe(const std::optional<double>& m)
{
    return m ? QString::number(*m) : QStringLiteral("undefined");
}

// The slope each kind of question asks for, from what it shows.
QString slopeAnswer(const MExpQuestion& q)
{
    // Left empty this means "undefined", which is a valid answer here, so whether the choice could
    // be read is told by the return value of readSlopeChoice and not by the optional.
    std::optional<double> stated;
    if (!readSlopeChoice(correctChoice(q), stated))
        return QStringLiteral("the answer is neither a number nor \"Undefined\"");
    const QString instruction = QString::fromUtf8(q.getInstructionText().constData());
    const MMathList& body = q.bodyList();
    // Starts as undefined and is given a number only when the line is not vertical. The branches
    // below rely on this: equal x values, or an equation without y, simply leave it empty.
    std::optional<double> expected;
    double tolerance = kExact;
    if (const MGeometryGraph* plane = graphOf(onlyObject(body))) {
        if (!readPlottedSlope(*plane, expected))
            return QStringLiteral("the graph shows no line");
        // The slope comes from rounded plotted points, so the exact tolerance would refuse correct
        // answers.
        tolerance = kSlopeTolerance;
    } else if (body.count() == 3 && body.at(0)->type() == kMathObjectOrderedPair) {
        // The points stand first and third in the body, with one object between them.
        const auto* p = static_cast<const MOrderedPair*>(body.at(0)->getObject());
        const auto* r = static_cast<const MOrderedPair*>(body.at(2)->getObject());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!valueOf(p->first(), x1) || !valueOf(p->second(), y1) || !valueOf(r->first(), x2)
            || !valueOf(r->second(), y2))
            return QStringLiteral("the points do not read");
        // Two equal points fix no line. Without this test they would fall through as a vertical
        // line with an undefined slope.
        if (x1 == x2 && y1 == y2)
            return QStringLiteral("the two points are one");
        if (x1 != x2)
            expected = (y2 - y1) / (x2 - x1);
    } else if (const MMathObject* o = onlyObject(body); o && o->type() == kMathObjectEquation) {
        const auto* e = static_cast<const MEquation*>(o->getObject());
        const MReadLine line = readLine(e->left(), e->right());
        if (!line.linear)
            return QStringLiteral("the equation is not a line");
        // For a x + b y = c the slope is -a / b. With -2x + y = 1 that is 2. With x = 3, b is 0
        // and the slope stays undefined.
        if (std::fabs(line.b) > kExact)
            expected = -line.a / line.b;
        // Only the instruction tells a perpendicular question from the others, as the body shows
        // the same single equation. A parallel line has the slope of the given one, so it needs no
        // step of its own.
        if (instruction.contains(QLatin1String("perpendicular")))
            expected = perpendicularTo(expected);
    } else {
        return QStringLiteral("the body is none of the three kinds");
    }
    if (!sameSlope(stated, expected, tolerance))
        return QStringLiteral("the answer is %1, the slope %2").arg(describe(stated), describe(expected));
    for (int i = 0; i < q.getNumChoices(); ++i) {
        std::optional<double> wrong;
        if (i != q.getCorrectIndex() && readSlopeChoice(q.choiceAt(i), wrong) && sameSlope(wrong, expected, kExact))
            return QStringLiteral("the wrong choice %1 is right too").arg(i);
    }
    return QString();
}

// Reduces both the given information and the marked equation to a x + b y = c and compares them as
// lines, so any form of the right equation passes. It does not test which form was asked for.
QString lineAnswer(const MExpQuestion& q)
{
    const MShownLine expected = describedLine(q);
    if (!expected.read)
        return QStringLiteral("the given line does not read back");
    const bool fromGraph = graphOf(onlyObject(q.bodyList())) != nullptr;
    const double tolerance = fromGraph ? kSlopeTolerance : kExact;
    const MShownLine stated = lineOfEquation(onlyObject(correctChoice(q)));
    if (!stated.read)
        return QStringLiteral("the answer is not the equation of a line");
    if (!sameLine(stated, expected, tolerance))
        return QStringLiteral("the answer %1x + %2y = %3 is not the line %4x + %5y = %6")
            .arg(stated.a).arg(stated.b).arg(stated.c).arg(expected.a).arg(expected.b).arg(expected.c);
    // A wrong choice that is not a readable line cannot be the right one, so it is passed over and
    // not reported.
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MShownLine wrong = lineOfEquation(onlyObject(q.choiceAt(i)));
        if (i != q.getCorrectIndex() && wrong.read && sameLine(wrong, expected, kExact))
            return QStringLiteral("the wrong choice %1 is the line too").arg(i);
    }
    return QString();
}

// Finds the line from the body, either two intercepts or an equation, then tests plotted points
// against it. The marked graph and the overlay must lie on the line, and no wrong graph may.
QString graphLineAnswer(const MExpQuestion& q)
{
    const MMathList& body = q.bodyList();
    MShownLine expected;
    // Seven objects mean the intercept form, with the x-intercept at index 2 and the y-intercept
    // at index 6. Intercepts 2 and 3 give 3x + 2y = 6. An intercept of 0 is refused, since both
    // would then be the origin or contradict each other, and the formula would not fix the line.
    if (body.count() == 7) {
        double p = 0, r = 0;
        const auto* xi = body.at(2)->type() == kMathObjectExpression ? static_cast<const MExpression*>(body.at(2)->getObject()) : nullptr;
        const auto* yi = body.at(6)->type() == kMathObjectExpression ? static_cast<const MExpression*>(body.at(6)->getObject()) : nullptr;
        if (!xi || !yi || !valueOf(*xi, p) || !valueOf(*yi, r) || p == 0 || r == 0)
            return QStringLiteral("the intercepts do not read, or one is 0");
        // x / p + y / r = 1.
        expected = { r, p, p * r, true };
    } else {
        expected = lineOfEquation(onlyObject(body));
    }
    if (!expected.read)
        return QStringLiteral("the given line does not read back");
    const MGeometryGraph* answer = graphOf(onlyObject(correctChoice(q)));
    if (!answer)
        return QStringLiteral("the answer is not a graph");
    // An empty reason means the graph is right. The overlay is tested only after the answer itself
    // has passed, so the first fault found is the one reported.
    QString why = plottedOffLine(*answer, expected);
    if (why.isEmpty() && q.getAnswerShape()) {
        const auto* overlay = dynamic_cast<const MGeometryGraph*>(q.getAnswerShape());
        why = overlay ? plottedOffLine(*overlay, expected) : QStringLiteral("the overlay is not a plane");
    }
    if (!why.isEmpty())
        return why;
    // The test is turned round here: an empty result from plottedOffLine means a wrong choice
    // shows the right line. A choice with nothing plotted gets a reason and so does not count.
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MGeometryGraph* wrong = graphOf(onlyObject(q.choiceAt(i)));
        if (i != q.getCorrectIndex() && wrong && plottedOffLine(*wrong, expected).isEmpty())
            return QStringLiteral("the wrong choice %1 shows the line too").arg(i);
    }
    return QString();
}

// Accepts null, so the result of onlyObject can be passed straight in.
bool numberOf(const MMathObject* o, double& v)
{
    return o && o->type() == kMathObjectExpression && valueOf(*static_cast<const MExpression*>(o->getObject()), v);
}

// The two points of the body with the letter's place, and the slope.
struct MissingValue
{
    // In the order x1, y1, x2, y2, so an even index is an x and an odd one a y. The missing entry
    // keeps its 0 and must not be used as a value.
    double coordinates[4] = {};
    // Index into coordinates, or -1 while no letter has been found.
    int missing = -1;
    // Empty when the body says the slope is undefined.
    std::optional<double> slope;
};

// Succeeds only if exactly one of the four coordinates holds a letter and the other three
// evaluate. The body must have five objects: points at 0 and 2, the slope at 4. The caller passes
// a fresh MissingValue, because missing has to start at -1.
bool readMissingValue(const MExpQuestion& q, MissingValue& read)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 5 || body.at(0)->type() != kMathObjectOrderedPair || body.at(2)->type() != kMathObjectOrderedPair)
        return false;
    const MExpression* parts[4];
    for (int point = 0; point < 2; ++point) {
        const auto* pair = static_cast<const MOrderedPair*>(body.at(point * 2)->getObject());
        parts[point * 2] = &pair->first();
        parts[point * 2 + 1] = &pair->second();
    }
    for (int i = 0; i < 4; ++i) {
        if (parts[i]->getSingleVariable() != 0) {
            // A second letter would leave the question without a single answer.
            if (read.missing >= 0)
                return false;
            read.missing = i;
        } else if (!valueOf(*parts[i], read.coordinates[i])) {
            return false;
        }
    }
    const MMathObject* slope = body.at(4);
    // The body's word is lower case, while the slope choices use "Undefined" with a capital. The
    // optional stays empty, which is how callers see a vertical line.
    if (slope->type() == kMathObjectText)
        return slope->toText() == "undefined" && read.missing >= 0;
    double m = 0;
    if (slope->type() != kMathObjectExpression || !valueOf(*static_cast<const MExpression*>(slope->getObject()), m))
        return false;
    read.slope = m;
    return read.missing >= 0;
}

// Solves for the missing coordinate from the other three and the slope. Every choice is then
// compared with the result: the marked one must match and the rest must not.
QString makeSlopeAnswer(const MExpQuestion& q)
{
    MissingValue read;
    if (!readMissingValue(q, read))
        return QStringLiteral("the body does not read as two points and a slope");
    const double* c = read.coordinates;
    const int i = read.missing;
    const bool isX = i % 2 == 0;
    double expected = 0;
    // An undefined slope means both points share their x, so the missing x is the other point's x.
    // A missing y could be anything, and the question would have no single answer.
    if (!read.slope) {
        if (!isX)
            return QStringLiteral("an undefined slope with y missing");
        expected = c[i == 0 ? 2 : 0];
    } else if (std::fabs(*read.slope) < kExact) {
        if (isX)
            return QStringLiteral("a zero slope with x missing");
        expected = c[i == 1 ? 3 : 1];
    } else {
        // Each case rearranges y2 - y1 = m (x2 - x1). For (1, 2), (x, 8) and slope 3 the missing
        // index is 2, giving 1 + (8 - 2) / 3 = 3.
        const double m = *read.slope;
        switch (i) {
        case 0: expected = c[2] - (c[3] - c[1]) / m; break;
        case 1: expected = c[3] - m * (c[2] - c[0]); break;
        case 2: expected = c[0] + (c[3] - c[1]) / m; break;
        default: expected = c[1] + m * (c[2] - c[0]); break;
        }
    }
    for (int k = 0; k < q.getNumChoices(); ++k) {
        const MMathObject* o = onlyObject(q.choiceAt(k));
        double v = 0;
        const bool number = numberOf(o, v);
        // Relative for large values and absolute below 1, so a value near 0 still has a usable
        // tolerance.
        const bool right = number && std::fabs(v - expected) <= kExact * std::max(1.0, std::fabs(expected));
        if (k == q.getCorrectIndex() && !right)
            return QStringLiteral("the answer is not %1").arg(expected);
        if (k != q.getCorrectIndex() && right)
            return QStringLiteral("the wrong choice %1 is right too").arg(k);
    }
    return QString();
}

// Reads the inequality's two sides as a line and hands it, with the relation, to halfPlaneProblem.
// That tests the boundary's style and the shading for the marked graph, the overlay and each wrong
// choice.
QString linearInequalityAnswer(const MExpQuestion& q)
{
    const MMathObject* o = onlyObject(q.bodyList());
    if (!o || o->type() != kMathObjectInequality)
        return QStringLiteral("the body is not an inequality");
    const auto* shown = static_cast<const MInequality*>(o->getObject());
    const MReadLine read = readLine(shown->left(), shown->right());
    if (!read.linear)
        return QStringLiteral("the inequality is not linear");
    // The coefficients keep the sign they were read with, because the relation is judged by the
    // sign of a x + b y - c. Multiplying them by a negative number would swap the two half-planes.
    const MShownLine line{ read.a, read.b, read.c, true };
    const MGeometryGraph* answer = graphOf(onlyObject(correctChoice(q)));
    if (!answer)
        return QStringLiteral("the answer is not a graph");
    QString why = halfPlaneProblem(*answer, line, shown->relation());
    if (why.isEmpty() && q.getAnswerShape()) {
        const auto* overlay = dynamic_cast<const MGeometryGraph*>(q.getAnswerShape());
        why = overlay ? halfPlaneProblem(*overlay, line, shown->relation()) : QStringLiteral("the overlay is not a plane");
    }
    if (!why.isEmpty())
        return why;
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MGeometryGraph* wrong = graphOf(onlyObject(q.choiceAt(i)));
        if (i != q.getCorrectIndex() && wrong && halfPlaneProblem(*wrong, line, shown->relation()).isEmpty())
            return QStringLiteral("the wrong choice %1 shows the half-plane too").arg(i);
    }
    return QString();
}

// First confirms that the given function bends as a V with slopes 1 and -1 does, then tests the
// plotted points of each graph against the function itself.
QString absAnswer(const MExpQuestion& q)
{
    const MMathObject* o = onlyObject(q.bodyList());
    if (!o || o->type() != kMathObjectEquation)
        return QStringLiteral("the body is not an equation");
    const MExpression f = static_cast<const MEquation*>(o->getObject())->right();
    // The vertex (-h, k) and slopes 1 and -1 on either side: f(v + 1) - f(v)
    // and f(v - 1) - f(v) are one and the same, 1 or -1.
    double best = 0;
    double vertex = 0;
    for (int i = 0; i <= 1600; ++i) {
        // Samples from -8 to 8 in steps of 0.01. The bend is found only if the vertex lies in that
        // span.
        const double x = -8 + i * 0.01;
        MExpression at = f;
        at.substituteVariable('x', MExpression(x), 0);
        double v = 0;
        if (!valueOf(at, v))
            return QStringLiteral("the equation does not evaluate");
        // A sample where the function is exactly 0 is passed over. If that is the vertex, its
        // neighbours 0.01 away still give a bend of about 1.98, inside the tolerance below.
        if (i == 0 || std::fabs(v) > 0) {
            MExpression up = f, down = f;
            up.substituteVariable('x', MExpression(x + 1), 0);
            down.substituteVariable('x', MExpression(x - 1), 0);
            double u = 0, d = 0;
            valueOf(up, u);
            valueOf(down, d);
            // The two differences cancel on a straight stretch and add up at the corner. For y =
            // |x - 2| + 1 the bend is 2 at x = 2, 1 at x = 2.5 and 0 at x = 4. The absolute value
            // lets a V that opens downward count as well.
            const double bend = std::fabs((u - v) + (d - v));
            if (i == 0 || bend > best) {
                best = bend;
                vertex = x;
            }
        }
    }
    // The sample nearest the vertex is at most 0.005 away and gives about 1.99, so 0.05 is ample.
    // A steeper y = 2|x| would give 4 and is refused.
    if (std::fabs(best - 2) > 0.05)
        return QStringLiteral("the curve is not a V of slopes 1 and -1");
    (void)vertex;
    const MGeometryGraph* answer = graphOf(onlyObject(correctChoice(q)));
    if (!answer)
        return QStringLiteral("the answer is not a graph");
    QString why = curveOffFunction(*answer, f);
    if (why.isEmpty() && q.getAnswerShape()) {
        const auto* overlay = dynamic_cast<const MGeometryGraph*>(q.getAnswerShape());
        why = overlay ? curveOffFunction(*overlay, f) : QStringLiteral("the overlay is not a plane");
    }
    if (!why.isEmpty())
        return why;
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MGeometryGraph* wrong = graphOf(onlyObject(q.choiceAt(i)));
        if (i != q.getCorrectIndex() && wrong && curveOffFunction(*wrong, f).isEmpty())
            return QStringLiteral("the wrong choice %1 shows the curve too").arg(i);
    }
    return QString();
}

} // namespace

// --- readers ---------------------------------------------------------------------------------

const MMathObject* onlyObject(const MMathList& list)
{
    // Null for an empty list as well as for a longer one. The readers that take its result accept
    // null, so the calls can be nested without a test between them.
    return list.count() == 1 ? list.at(0) : nullptr;
}

// The type is tested before the cast because getObject carries no type of its own. Null comes back
// for null, for any other object and for a shape that is not a plane.
const MGeometryGraph* graphOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectShape
        ? dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(o->getObject()))
        : nullptr;
}

const MMathList& correctChoice(const MExpQuestion& q)
{
    return q.choiceAt(q.getCorrectIndex());
}

// Returns whether the choice is a slope at all; an undefined slope is a success with an empty
// optional. Any other text returns false.
bool readSlopeChoice(const MMathList& choice, std::optional<double>& slope)
{
    const MMathObject* o = onlyObject(choice);
    if (!o)
        return false;
    if (o->type() == kMathObjectText) {
        slope.reset();
        return o->toText() == "Undefined";
    }
    double v = 0;
    if (o->type() != kMathObjectExpression || !valueOf(*static_cast<const MExpression*>(o->getObject()), v))
        return false;
    slope = v;
    return true;
}

// Takes the two points farthest apart on any one curve, so rounding of the points matters least:
// an error of 0.01 over a run of 10 shifts the slope by only about 0.001. Points of different
// curves are never paired.
bool readPlottedSlope(const MGeometryGraph& plane, std::optional<double>& slope)
{
    const MPlaneReadBack read = readPlane(plane);
    QPointF first;
    QPointF last;
    double widest = -1;
    for (const QVector<QPointF>& curve : read.curves) {
        for (const QPointF& p : curve) {
            for (const QPointF& r : curve) {
                const double d = std::hypot(p.x() - r.x(), p.y() - r.y());
                if (d > widest) {
                    widest = d;
                    first = p;
                    last = r;
                }
            }
        }
    }
    // Also catches a plane with no points, as widest is then still -1. A span under one unit is
    // too short to give a slope.
    if (widest < 1)
        return false;
    // Equal x values may differ slightly after plotting, and dividing by that difference would
    // give a huge false slope in place of an undefined one.
    if (std::fabs(last.x() - first.x()) < kSlopeTolerance)
        slope.reset();
    else
        slope = (last.y() - first.y()) / (last.x() - first.x());
    return true;
}

// When the object is no equation, or its equation is not linear, the result has read false. The
// coefficients mean nothing until that flag has been tested.
MShownLine lineOfEquation(const MMathObject* o)
{
    MShownLine line;
    if (!o || o->type() != kMathObjectEquation)
        return line;
    const auto* e = static_cast<const MEquation*>(o->getObject());
    const MReadLine read = readLine(e->left(), e->right());
    line.a = read.a;
    line.b = read.b;
    line.c = read.c;
    line.read = read.linear;
    return line;
}

// Builds the line through the two farthest points of one curve, without dividing, so vertical
// lines need no special case. From (0, 1) and (2, 5) it gets 4x - 2y = -2, which is y = 2x + 1.
MShownLine lineOfPlane(const MGeometryGraph& plane)
{
    MShownLine line;
    const MPlaneReadBack read = readPlane(plane);
    QPointF p;
    QPointF r;
    double widest = -1;
    for (const QVector<QPointF>& curve : read.curves) {
        for (const QPointF& u : curve) {
            for (const QPointF& v : curve) {
                const double d = std::hypot(u.x() - v.x(), u.y() - v.y());
                if (d > widest) {
                    widest = d;
                    p = u;
                    r = v;
                }
            }
        }
    }
    if (widest < 1)
        return line;
    line.a = r.y() - p.y();
    line.b = p.x() - r.x();
    line.c = line.a * p.x() + line.b * p.y();
    line.read = true;
    return line;
}

// Two equations give one line when their coefficients are proportional, so all three cross
// products must vanish: 2x + 4y = 6 and x + 2y = 3 give 0 each time. Both lines must have been
// read, since coefficients that are all 0 would match anything.
bool sameLine(const MShownLine& p, const MShownLine& q, double tolerance)
{
    // Cross products grow with the coefficients, so the tolerance grows with them. The floor of
    // 1.0 keeps it from shrinking to nothing for small ones.
    const double scale = std::max({ std::fabs(p.a), std::fabs(p.b), std::fabs(p.c), 1.0 })
        * std::max({ std::fabs(q.a), std::fabs(q.b), std::fabs(q.c), 1.0 });
    return std::fabs(p.a * q.b - p.b * q.a) <= tolerance * scale && std::fabs(p.a * q.c - p.c * q.a) <= tolerance * scale
        && std::fabs(p.b * q.c - p.c * q.b) <= tolerance * scale;
}

// Returns an empty string when every plotted point lies within kSlopeTolerance of the line.
// Dividing by the norm turns the equation's error into a distance, so the size of the coefficients
// does not matter; a and b must not both be 0.
QString plottedOffLine(const MGeometryGraph& plane, const MShownLine& line)
{
    const MPlaneReadBack read = readPlane(plane);
    const double norm = std::hypot(line.a, line.b);
    int plotted = 0;
    for (const QVector<QPointF>& curve : read.curves) {
        for (const QPointF& p : curve) {
            if (std::fabs(line.a * p.x() + line.b * p.y() - line.c) / norm > kSlopeTolerance)
                return QStringLiteral("a plotted point (%1, %2) is off the line").arg(p.x()).arg(p.y());
            ++plotted;
        }
    }
    // Fewer than two points cannot show a line. Without this, an empty plane would pass as
    // correct, and an empty wrong choice would be reported as right.
    return plotted >= 2 ? QString() : QStringLiteral("no line is plotted");
}

namespace {

constexpr int kDashedLineStyle = 7;

// Searches depth first and tests the shape itself before its parts, so the first match in drawing
// order wins. The pointer belongs to the tree that was searched.
const MShape* shapeNamed(const MShape& shape, const char* name)
{
    if (shape.name() == name)
        return &shape;
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (const auto* sub = dynamic_cast<const MShape*>(shape.elementAt(i))) {
            if (const MShape* found = shapeNamed(*sub, name))
                return found;
        }
    }
    return nullptr;
}

// Goes down through nested shapes and collects the line style of each element that is not itself a
// shape. Styles are appended, so the caller starts with an empty list.
void leafStyles(const MShape& shape, QList<int>& styles)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* sub = dynamic_cast<const MShape*>(e))
            leafStyles(*sub, styles);
        else
            styles << e->style().lineStyle();
    }
}

} // namespace

// Returns an empty string when the boundary's style and the shading both fit the inequality. The
// line's signs must be those of the inequality as shown, since relation says on which side of 0
// the value a x + b y - c falls.
QString halfPlaneProblem(const MGeometryGraph& plane, const MShownLine& line, int relation)
{
    const MShape* boundary = shapeNamed(plane, "Boundary");
    const MShape* curves = boundary ? shapeNamed(*boundary, "Curve Group") : nullptr;
    if (!curves)
        return QStringLiteral("no boundary");
    QList<int> styles;
    leafStyles(*curves, styles);
    // Relations 40 and 50 leave the boundary out and need it dashed; the others include it and
    // need it solid.
    const bool strict = relation == 40 || relation == 50;
    for (int style : styles) {
        if ((style == kDashedLineStyle) != strict)
            return strict ? QStringLiteral("the boundary is solid though strict")
                          : QStringLiteral("the boundary is dashed though inclusive");
    }
    const MPlaneReadBack read = readPlane(plane);
    const double norm = std::hypot(line.a, line.b);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    plane.getRange(xMin, xMax, yMin, yMax);
    // Points off the lattice, away from the boundary.
    for (double x = xMin + 0.23; x < xMax; x += 0.61) {
        for (double y = yMin + 0.19; y < yMax; y += 0.61) {
            const double side = line.a * x + line.b * y - line.c;
            // So close to the boundary, rounding of the plotted shape could put a point on either
            // side, so it proves nothing.
            if (std::fabs(side) / norm < 0.1)
                continue;
            // Relations 40 and 60 take the negative side, the others the positive. For x + y < 3
            // the origin gives -3, so it belongs to the solution and has to be shaded.
            const bool holds = relation == 40 || relation == 60 ? side < 0 : side > 0;
            if (read.isShaded(QPointF(x, y)) != holds)
                return QStringLiteral("at (%1, %2) the shading %3").arg(x).arg(y).arg(holds ? "misses" : "goes beyond");
        }
    }
    return QString();
}

// Compares heights and not distances, since f need not be a line. The tolerance is doubled because
// the rounding of x shifts f(x) on top of the rounding of y.
QString curveOffFunction(const MGeometryGraph& plane, const MExpression& f)
{
    const MPlaneReadBack read = readPlane(plane);
    int plotted = 0;
    for (const QVector<QPointF>& curve : read.curves) {
        for (const QPointF& p : curve) {
            MExpression at = f;
            at.substituteVariable('x', MExpression(p.x()), 0);
            double v = 0;
            if (!valueOf(at, v) || std::fabs(v - p.y()) > kSlopeTolerance * 2)
                return QStringLiteral("a plotted point (%1, %2) is off the curve").arg(p.x()).arg(p.y());
            ++plotted;
        }
    }
    return plotted >= 2 ? QString() : QStringLiteral("no curve is plotted");
}

namespace {

// False for null or for any object that is not a point with two numbers. x may already be set when
// y fails, so neither is to be used then.
bool pointOf(const MMathObject* o, double& x, double& y)
{
    if (!o || o->type() != kMathObjectOrderedPair)
        return false;
    const auto* p = static_cast<const MOrderedPair*>(o->getObject());
    return valueOf(p->first(), x) && valueOf(p->second(), y);
}

// Writes the line as -m x + y = y0 - m x0, or as x = x0 when there is no slope. Through (1, 2)
// with slope -0.5 it gives 0.5x + y = 2.5. The vertical form does not set b and relies on it
// starting at 0.
MShownLine throughWithSlope(double x, double y, const std::optional<double>& m)
{
    MShownLine line;
    line.read = true;
    if (!m) {
        line.a = 1;
        line.c = x;
    } else {
        line.a = -*m;
        line.b = 1;
        line.c = y - *m * x;
    }
    return line;
}

std::optional<double> slopeOfLine(const MShownLine& l)
{
    if (std::fabs(l.b) < kExact)
        return std::nullopt;
    return -l.a / l.b;
}

} // namespace

// Turns every way the question can give a line into one form: a graph, an equation, slope and
// intercept, two points, or a point with a slope or another line. A body that fits none of these
// returns a line with read false.
MShownLine describedLine(const MExpQuestion& q)
{
    const MMathList& body = q.bodyList();
    const auto at = [&body](int i) { return i < body.count() ? body.at(i) : nullptr; };
    // Must come before the test for a single object, which takes that object to be an equation.
    if (const MGeometryGraph* plane = graphOf(onlyObject(body)))
        return lineOfPlane(*plane);
    if (body.count() == 1)
        return lineOfEquation(at(0));
    double x = 0, y = 0;
    if (body.count() != 4)
        return MShownLine();
    if (at(0)->type() == kMathObjectText && at(0)->toText() == "Slope = ") {
        double m = 0, b = 0;
        if (!numberOf(at(1), m) || !numberOf(at(3), b))
            return MShownLine();
        // The intercept b is the point (0, b), so this form needs no formula of its own.
        return throughWithSlope(0, b, m);
    }
    if (!pointOf(at(1), x, y))
        return MShownLine();
    // The text between the point and the last object decides how that object is read. It is
    // matched exactly, spaces included, so a change of wording in the generator has to be made
    // here too.
    const QString joint = QString::fromUtf8(at(2)->toText().constData());
    double x2 = 0, y2 = 0;
    if (joint == QLatin1String(" and ") && pointOf(at(3), x2, y2)) {
        MShownLine line;
        line.a = y2 - y;
        line.b = x - x2;
        line.c = line.a * x + line.b * y;
        // Two equal points fix no line, so the result is marked as unread.
        line.read = x != x2 || y != y2;
        return line;
    }
    if (joint == QLatin1String(",   slope = ")) {
        double m = 0;
        if (numberOf(at(3), m))
            return throughWithSlope(x, y, m);
        return at(3)->toText() == "undefined" ? throughWithSlope(x, y, std::nullopt) : MShownLine();
    }
    // What remains must be a point with a line parallel or perpendicular to it, so the last object
    // has to be an equation.
    const MShownLine other = lineOfEquation(at(3));
    if (!other.read)
        return MShownLine();
    if (joint == QLatin1String(",  parallel to "))
        return throughWithSlope(x, y, slopeOfLine(other));
    if (joint == QLatin1String(",  perp. to "))
        return throughWithSlope(x, y, perpendicularTo(slopeOfLine(other)));
    return MShownLine();
}

// Points and equations are taken apart and each side is written by choiceToSympy; anything else
// goes to it whole. A null object becomes "?".
std::string objectToSympy(const MMathObject* o)
{
    if (!o)
        return "?";
    if (o->type() == kMathObjectOrderedPair) {
        const auto* p = static_cast<const MOrderedPair*>(o->getObject());
        return "(" + choiceToSympy(MMathList(MMathObject(p->first()))) + ", "
            + choiceToSympy(MMathList(MMathObject(p->second()))) + ")";
    }
    if (o->type() == kMathObjectEquation) {
        const auto* e = static_cast<const MEquation*>(o->getObject());
        return choiceToSympy(MMathList(MMathObject(e->left()))) + " = "
            + choiceToSympy(MMathList(MMathObject(e->right())));
    }
    return choiceToSympy(MMathList(*o));
}

// Text is settled here: "Undefined" becomes SymPy's side of the comparison as "undefined", and any
// other text becomes "?" so that it cannot pass for a slope.
std::string slopeToSympy(const MMathList& choice)
{
    const MMathObject* o = onlyObject(choice);
    if (o && o->type() == kMathObjectText)
        return o->toText() == "Undefined" ? "undefined" : "?";
    return choiceToSympy(choice);
}

// --- the topics -----------------------------------------------------------------------------------

MTopicKitTopic slopeTopic()
{
    using G = MSlopeGenerator;
    MTopicKitTopic topic = kitTopic<G>(
        "MSlopeGenerator", slopeAnswer,
        [](G& g) {
            // Values beyond both ends are used: 7 has to come back as 4, the last choice, and -7
            // as 0, the first.
            g.m_nComplexity = kBadRadio;
            g.m_nEquationForm = -kBadRadio;
            g.m_nQuestionType = g.m_bDrawPoints = kBadFlag;
        },
        [](const G& g) {
            // Each at the nearer end of its control.
            return g.m_nComplexity == 4 && g.m_nEquationForm == 0 && g.m_bDrawPoints == 1;
        });
    // x and y name the axes: the slope of y = 2 and of x = 2 are two questions.
    topic.choiceRules.keptLetters = QStringLiteral("xy");
    return topic;
}

// Each case changes only the options it names; the others stay as topicCase provides them.
QList<MTopicOptions> slopeCases()
{
    using G = MSlopeGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("two points", [](G& g) { g.m_nComplexity = 1; })
          << topicCase<G>("parallel, standard form", [](G& g) {
                 g.m_nComplexity = 3;
                 g.m_nEquationForm = 0;
             })
          << topicCase<G>("perpendicular, slope-intercept form", [](G& g) { g.m_nComplexity = 4; })
          << topicCase<G>("the line, any form", [](G& g) {
                 g.m_nComplexity = 2;
                 g.m_nEquationForm = 2;
             });
    return cases;
}

MTopicKitTopic linearEquationsTopic()
{
    using G = MLinearEquationsGenerator;
    MTopicKitTopic topic = kitTopic<G>(
        "MLinearEquationsGenerator", lineAnswer,
        [](G& g) {
            // A pair the dialog cannot make: point-slope form of a given point-slope equation.
            g.m_nGiven = 4;
            // The check after loading expects this pair to come back unchanged, because each value
            // is within its own control's range even though the two do not go together.
            g.m_nWriteForm = 2;
            g.m_nQuestionType = kBadFlag;
        },
        [](const G& g) { return g.m_nGiven == 4 && g.m_nWriteForm == 2; });
    // x and y name the axes: y = 3 and x = 3 are two lines.
    topic.choiceRules.keptLetters = QStringLiteral("xy");
    return topic;
}

QList<MTopicOptions> linearEquationsCases()
{
    using G = MLinearEquationsGenerator;
    // One row for each extra case: its label, the kind of information given and the form asked
    // for.
    struct Pair
    {
        const char* name;
        qint32 given;
        qint32 form;
    };
    const Pair pairs[] = {
        { "slope and intercept, point-slope form", 1, 2 }, { "standard form given, slope-intercept form", 2, 1 },
        { "slope-intercept form given, standard form", 3, 0 }, { "point-slope form given, standard form", 4, 0 },
        { "any equation, slope-intercept form", 5, 1 },     { "any equation, standard form", 5, 0 },
        { "two points, point-slope form", 7, 2 },            { "point and parallel, standard form", 8, 0 },
        { "point and perpendicular, point-slope form", 9, 2 }, { "point and slope, point-slope form", 6, 2 },
        { "graph, standard form", 0, 0 },
    };
    QList<MTopicOptions> cases = topicPresets();
    for (const Pair& p : pairs) {
        // Copied so that the lambda holds the numbers themselves and no case refers back to the
        // local table, which is gone once the function returns.
        const qint32 given = p.given;
        const qint32 form = p.form;
        cases << topicCase<G>(p.name, [given, form](G& g) {
            g.m_nGiven = given;
            g.m_nWriteForm = form;
        });
    }
    return cases;
}

MTopicKitTopic graphLineTopic()
{
    using G = MGraphLineGenerator;
    return kitTopic<G>(
        "MGraphLineGenerator", graphLineAnswer,
        [](G& g) {
            g.m_nComplexity = kBadRadio;
            g.m_nQuestionType = g.m_bGiveGraph = kBadFlag;
        },
        [](const G& g) { return g.m_nComplexity == 3 && g.m_bGiveGraph == 1; });
}

QList<MTopicOptions> graphLineCases()
{
    using G = MGraphLineGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("intercepts without a graph", [](G& g) {
        g.m_nComplexity = 0;
        g.m_bGiveGraph = 0;
    }) << topicCase<G>("any form without a graph", [](G& g) {
        g.m_nComplexity = 3;
        g.m_bGiveGraph = 0;
    });
    return cases;
}

// Writes the question as an equation for SymPy to solve, built from the printed expressions and
// not from evaluated numbers, so fractions stay exact. On false, equation and letter are left as
// they were.
bool makeSlopeEquation(const MExpQuestion& q, std::string& equation, char& letter)
{
    MissingValue read;
    if (!readMissingValue(q, read))
        return false;
    const MMathList& body = q.bodyList();
    const auto* p = static_cast<const MOrderedPair*>(body.at(0)->getObject());
    const auto* r = static_cast<const MOrderedPair*>(body.at(2)->getObject());
    const auto in = [](const MExpression& e) { return choiceToSympy(MMathList(MMathObject(e))); };
    // Taken from the position of the missing coordinate: an even index is an x, an odd one a y.
    letter = read.missing % 2 == 0 ? 'x' : 'y';
    // The slope is multiplied out, so no unknown ends up in a denominator. For (1, 2), (x, 8) and
    // slope 3 the result reads (8) - (2) = (3)*((x) - (1)). An undefined slope asks only that the
    // difference in x be 0.
    const std::string dx = "(" + in(r->first()) + ") - (" + in(p->first()) + ")";
    const std::string dy = "(" + in(r->second()) + ") - (" + in(p->second()) + ")";
    if (!read.slope)
        equation = dx + " = 0";
    else
        equation = dy + " = (" + objectToSympy(body.at(4)) + ")*(" + dx + ")";
    return true;
}

MTopicKitTopic makeSlopeTopic()
{
    using G = MMakeSlopeGenerator;
    return kitTopic<G>(
        "MMakeSlopeGenerator", makeSlopeAnswer,
        [](G& g) {
            // Needs a value of its own because this control runs up to 8, so kBadRadio would be
            // within range and test nothing.
            g.m_nNumberSize = 99;
            g.m_nNumberFormat = kBadRadio;
            g.m_nMissingVariable = kBadRadio;
            g.m_nQuestionType = g.m_bZeroAndUndefinedSlopes = kBadFlag;
        },
        [](const G& g) {
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 1 && g.m_nMissingVariable == 2;
        });
}

QList<MTopicOptions> makeSlopeCases()
{
    using G = MMakeSlopeGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("x missing, special cases, up to 100", [](G& g) {
        g.m_nMissingVariable = 0;
        // The setting is a step of the control and not the limit itself: 8 is its last step.
        g.m_nNumberSize = 8;
    }) << topicCase<G>("y missing, fractions", [](G& g) {
        g.m_nMissingVariable = 1;
        g.m_nNumberFormat = 1;
        g.m_nNumberSize = 4;
    });
    return cases;
}

MTopicKitTopic graphLinearInequalityTopic()
{
    using G = MGraphLinearInequalityGenerator;
    return kitTopic<G>(
        "MGraphLinearInequalityGenerator", linearInequalityAnswer,
        [](G& g) {
            // Both settings are above their range and have to come back as 1.
            g.m_nInequalityForm = kBadRadio;
            g.m_nQuestionType = g.m_bProvideGraph = kBadFlag;
        },
        [](const G& g) { return g.m_nInequalityForm == 1 && g.m_bProvideGraph == 1; });
}

QList<MTopicOptions> graphLinearInequalityCases()
{
    using G = MGraphLinearInequalityGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("standard form without a graph", [](G& g) {
        g.m_nInequalityForm = 0;
        g.m_bProvideGraph = 0;
    });
    return cases;
}

MTopicKitTopic graphAbsTopic()
{
    using G = MGraphAbsGenerator;
    return kitTopic<G>(
        "MGraphAbsGenerator", absAnswer,
        [](G& g) {
            // The three radio groups all end at 2, so one bad value serves for each of them.
            g.m_nNumberFormat = kBadRadio;
            g.m_nAbsShape = kBadRadio;
            g.m_nShiftAxes = kBadRadio;
            g.m_bProvideGraph = kBadFlag;
        },
        [](const G& g) {
            return g.m_nNumberFormat == 2 && g.m_nAbsShape == 2 && g.m_nShiftAxes == 2 && g.m_bProvideGraph == 1;
        });
}

QList<MTopicOptions> graphAbsCases()
{
    using G = MGraphAbsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // The added cases turn the graph off and set fractions and decimals, so the bend test in
    // absAnswer also meets vertices that are not whole numbers.
    cases << topicCase<G>("fractions, both axes, either form, no graph", [](G& g) {
        g.m_nNumberFormat = 1;
        g.m_nShiftAxes = 1;
        g.m_nAbsShape = 2;
        g.m_bProvideGraph = 0;
    }) << topicCase<G>("decimals, y = -|x|", [](G& g) {
        g.m_nNumberFormat = 2;
        g.m_nAbsShape = 1;
    });
    return cases;
}
