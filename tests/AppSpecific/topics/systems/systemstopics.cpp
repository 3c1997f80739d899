/*
 * Reads finished questions back into numbers and works out their answers afresh, apart from the
 * generators. Equations and inequalities are probed at a few points to recover their lines, graphs
 * are turned from page units into graph units and compared with the inequalities point by point,
 * and word problems are matched by patterns chosen by scenario. A checker returns an empty string
 * when the stated answer holds and a description of the mismatch otherwise. The topic functions
 * tie a checker to a class name and to the handling of out-of-range values, and the case functions
 * add settings to the presets.
 */
#include "systemstopics.h"

#include "topicclasssets.h"

#include "topics/systems/meqsystemeliminationgenerator.h"
#include "topics/systems/meqsystemgraphinggenerator.h"
#include "topics/systems/meqsystemsubstitutiongenerator.h"
#include "topics/systems/meqsystemwordsgenerator.h"
#include "topics/systems/minequalitysystemsgenerator.h"

#include "questions/mexpquestion.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/msimplepolygon.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Relative for numbers above 1 in size and absolute below, as near() applies it.
constexpr double kTolerance = 1e-9;
// The line style a strict boundary has to be drawn in; an inclusive one may have any other.
constexpr int kStrictLineStyle = 7;

// The expression is taken by value because the substitutions change it. An evaluation that fails,
// or that ends in infinity or NaN, gives false.
bool valueAt(MExpression e, double x, double y, double& out)
{
    e.substituteVariable('x', MExpression(x), 0);
    e.substituteVariable('y', MExpression(y), 0);
    return e.evaluate(&out) != 0 && std::isfinite(out);
}

// Left side minus right side at one point. Equations and inequalities are both read through this
// difference: it is zero on the line, and its sign tells which side of the line the point is on.
// On failure out is left alone.
bool differenceAt(const MExpression& left, const MExpression& right, double x, double y, double& out)
{
    double l = 0;
    double r = 0;
    if (!valueAt(left, x, y, l) || !valueAt(right, x, y, r))
        return false;
    out = l - r;
    return true;
}

// The margin grows with the larger number but never falls below the tolerance itself. At 1000 the
// default allows a gap of 1e-6, and near 0 it allows 1e-9, where a purely relative test would
// refuse almost anything.
bool near(double a, double b, double tolerance = kTolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Values no control of a dialog offers.
constexpr qint32 kBadIndex = 17;
// Flags stored as 5 are expected to load as 1, while the index above goes to the last position, or
// to the first when it is negated.
constexpr qint32 kBadFlag = 5;

} // namespace

// --- reading systems back -----------------------------------------------------------------

MReadLine readLine(const MExpression& left, const MExpression& right)
{
    // Recovers a x + b y = c from any arrangement of the two sides. With f = left - right = a x +
    // b y - c, f(0, 0) is -c, and a step of 1 along x or y adds a or b. For y = 2x + 3 the values
    // are -3, -5 and -2, so a = -2, b = 1 and c = 3.
    MReadLine line;
    double f00 = 0, f10 = 0, f01 = 0, f23 = 0;
    if (!differenceAt(left, right, 0, 0, f00) || !differenceAt(left, right, 1, 0, f10)
        || !differenceAt(left, right, 0, 1, f01) || !differenceAt(left, right, 2, -3, f23))
        return line;
    line.a = f10 - f00;
    line.b = f01 - f00;
    line.c = -f00;
    // Three points fit some plane whatever the expression is, so a fourth, (2, -3), tests
    // linearity. For y = x^2 the first three give a = -1, b = 1 and c = 0, which predicts -5
    // there, but the true value is -7. With a and b both 0 there is no line at all.
    line.linear = near(f23, 2 * line.a - 3 * line.b - line.c, 1e-7) && (line.a != 0 || line.b != 0);
    return line;
}

// Reads the two rows of a question into lines and accepts equations and inequalities alike. It
// gives false at the first row that does not fit, by which time the first line may already be
// filled, so the outputs count only after true.
bool readSystem(const MExpQuestion& question, MReadLine& first, MReadLine& second)
{
    const MMathList& body = question.bodyList();
    if (body.count() != 1 || !body.at(0) || body.at(0)->type() != kMathObjectVerticalList)
        return false;
    // The cast is unchecked and rests on the type test above it.
    const auto* rows = static_cast<const MVerticalList*>(body.at(0)->getObject());
    if (rows->count() != 2)
        return false;
    MReadLine* lines[] = { &first, &second };
    for (int i = 0; i < 2; ++i) {
        const MMathList* row = rows->row(i);
        if (!row || row->count() != 1 || !row->at(0))
            return false;
        const MMathObject& object = *row->at(0);
        if (object.type() == kMathObjectEquation) {
            const auto* e = static_cast<const MEquation*>(object.getObject());
            *lines[i] = readLine(e->left(), e->right());
        } else if (object.type() == kMathObjectInequality) {
            const auto* e = static_cast<const MInequality*>(object.getObject());
            *lines[i] = readLine(e->left(), e->right());
        } else {
            return false;
        }
        if (!lines[i]->linear)
            return false;
    }
    return true;
}

// Turns a choice into a kind with its numbers. The kind is set only once everything belonging to
// it has been read, so callers go by the kind: x may hold a value although the pair as a whole
// failed.
MStatedAnswer statedAnswer(const MExpQuestion& question, int choice)
{
    MStatedAnswer stated;
    const MMathList& list = question.choiceAt(choice);
    if (list.count() != 1 || !list.at(0))
        return stated;
    const MMathObject& object = *list.at(0);
    switch (object.type()) {
    case kMathObjectText: {
        // The wording has to match exactly; any other text leaves the kind as it was constructed.
        const CString text = object.toText();
        if (text == "No solution")
            stated.kind = MStatedAnswer::kNoSolution;
        else if (text == "Infinite number of solutions")
            stated.kind = MStatedAnswer::kInfinite;
        break;
    }
    // A lone expression is the answer of a question that asks for x only.
    case kMathObjectExpression:
        if (static_cast<const MExpression*>(object.getObject())->evaluate(&stated.x))
            stated.kind = MStatedAnswer::kX;
        break;
    case kMathObjectOrderedPair: {
        const auto* pair = static_cast<const MOrderedPair*>(object.getObject());
        if (pair->first().evaluate(&stated.x) && pair->second().evaluate(&stated.y))
            stated.kind = MStatedAnswer::kPair;
        break;
    }
    default:
        break;
    }
    return stated;
}

// Solves the system by Cramer's rule and compares the result with the choice marked correct. For x
// + y = 5 and x - y = 1 the determinant is -2, x = (-5 - 1) / -2 = 3 and y = (1 - 5) / -2 = 2. The
// answer may be the pair or x alone.
QString checkSystemAnswer(const MExpQuestion& question)
{
    MReadLine l1;
    MReadLine l2;
    if (!readSystem(question, l1, l2))
        return QStringLiteral("the body is not two stacked linear equations");
    const MStatedAnswer stated = statedAnswer(question, question.getCorrectIndex());
    const double det = l1.a * l2.b - l2.a * l1.b;
    // The determinant is compared with a margin because the coefficients come from evaluated
    // doubles. It has to be settled before the divisions below.
    if (!near(det, 0)) {
        const double x = (l1.c * l2.b - l2.c * l1.b) / det;
        const double y = (l1.a * l2.c - l2.a * l1.c) / det;
        if (stated.kind == MStatedAnswer::kX && near(stated.x, x))
            return QString();
        if (stated.kind == MStatedAnswer::kPair && near(stated.x, x) && near(stated.y, y))
            return QString();
        return QStringLiteral("the solution is (%1, %2), not the stated answer").arg(x).arg(y);
    }
    // Parallel or one line: the same line when the constants are in proportion too.
    const bool same = near(l1.a * l2.c, l2.a * l1.c) && near(l1.b * l2.c, l2.b * l1.c);
    // Both proportions are needed for the same line. With y = 1 and y = 2 the products with a are
    // 0 on both sides, and only those with b, 1 * 2 and 1 * 1, show that the lines differ.
    const MStatedAnswer::Kind expected = same ? MStatedAnswer::kInfinite : MStatedAnswer::kNoSolution;
    if (stated.kind == expected)
        return QString();
    return same ? QStringLiteral("infinitely many solutions, not the stated answer")
                : QStringLiteral("no solution, not the stated answer");
}

// --- reading graphs back -------------------------------------------------------------------

void pageToGraph(const MGeometryGraph& graph, double px, double py, double& gx, double& gy)
{
    // Scales without shifting, so page coordinates are taken to start at the origin of the graph
    // with y in the same direction. With a width of 1872 and a range of -5 to 5, one unit is 187.2
    // wide and 374.4 reads as 2. Width and height must not be zero.
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    gx = px * (xMax - xMin) / graph.width();
    gy = py * (yMax - yMin) / graph.height();
}

// Searches depth first, the shape itself before its children, and returns the first match or null.
// Elements that are not shapes are passed over. The result belongs to the tree that was searched.
const MShape* findShapeNamed(const MShape& shape, const char* name)
{
    if (shape.name() == name)
        return &shape;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const auto* child = dynamic_cast<const MShape*>(shape.elementAt(i));
        if (child) {
            if (const MShape* found = findShapeNamed(*child, name))
                return found;
        }
    }
    return nullptr;
}

namespace {

// Calls visit for each element that is not itself a shape, at whatever depth. Shapes are only
// walked through, so an empty one brings no call, and null elements are skipped.
template <typename Visit>
void forEachLeaf(const MShape& shape, const Visit& visit)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* child = dynamic_cast<const MShape*>(e))
            forEachLeaf(*child, visit);
        else if (e)
            visit(*e);
    }
}

// Counts the edges that a ray from the point towards larger x crosses; an odd number means inside.
// In a square from 0 to 4 the point (1, 2) crosses only the side x = 4. A polygon without points
// holds nothing.
bool insidePolygon(const MGeometryGraph& graph, const MSimplePolygon& polygon, double gx, double gy)
{
    bool inside = false;
    const int n = polygon.rawPointCount();
    // j trails i by one and starts at the last point, so the edge that closes the polygon is
    // tested too.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        MPoint pi;
        MPoint pj;
        polygon.pointAt(i, pi);
        polygon.pointAt(j, pj);
        double xi = 0, yi = 0, xj = 0, yj = 0;
        // Corners are converted first, so that the point and the polygon are compared in graph
        // units.
        pageToGraph(graph, pi.x, pi.y, xi, yi);
        pageToGraph(graph, pj.x, pj.y, xj, yj);
        if ((yi > gy) != (yj > gy) && gx < (xj - xi) * (gy - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Tests a point against the inequality as it is written, through the sign of left minus right. A
// side that cannot be evaluated counts as not satisfied, and so does an unknown relation.
bool satisfies(const MInequality& inequality, double x, double y)
{
    double d = 0;
    if (!differenceAt(inequality.left(), inequality.right(), x, y, d))
        return false;
    // The relation codes are 40 for less, 50 for greater, 60 for at most and 70 for at least.
    switch (inequality.relation()) {
    case 40:
        return d < 0;
    case 50:
        return d > 0;
    case 60:
        return d <= 0;
    case 70:
        return d >= 0;
    default:
        return false;
    }
}

// Perpendicular distance in graph units: for 3x + 4y = 10 the origin is 10 / 5 = 2 away. It needs
// a or b to be nonzero, which readLine() has made sure of when linear is set.
double distanceToBoundary(const MReadLine& line, double x, double y)
{
    return std::fabs(line.a * x + line.b * y - line.c) / std::hypot(line.a, line.b);
}

} // namespace

// The shading may consist of several polygons, and a point in any one of them is shaded. Overlaps
// do not cancel out here, unlike crossings within a single polygon.
bool insideShading(const MGeometryGraph& graph, const MShape& shading, double gx, double gy)
{
    bool inside = false;
    forEachLeaf(shading, [&](const MGeometryElement& e) {
        if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(&e))
            inside = inside || insidePolygon(graph, *polygon, gx, gy);
    });
    return inside;
}

// Compares the correct graph with the inequalities in the body in two ways: the shading by sample
// points, then the style of each boundary. The body and the graph must first be found in the
// expected form, since the later steps cast and dereference what these tests let through.
QString checkInequalityGraph(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectVerticalList)
        return QStringLiteral("the body is not two stacked inequalities");
    const auto* rows = static_cast<const MVerticalList*>(body.at(0)->getObject());
    MInequality inequalities[2];
    MReadLine lines[2];
    for (int i = 0; i < 2; ++i) {
        const MMathList* row = rows->row(i);
        if (!row || row->count() != 1 || row->at(0)->type() != kMathObjectInequality)
            return QStringLiteral("a row is not an inequality");
        inequalities[i] = *static_cast<const MInequality*>(row->at(0)->getObject());
        lines[i] = readLine(inequalities[i].left(), inequalities[i].right());
        if (!lines[i].linear)
            return QStringLiteral("a row is not linear");
    }
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    const auto* graph = answer.count() == 1 && answer.at(0)->type() == kMathObjectShape
        ? dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(answer.at(0)->getObject()))
        : nullptr;
    if (!graph)
        return QStringLiteral("the answer is not a graph");
    // The shading is looked for only inside the system, so a shape of the same name elsewhere in
    // the graph is not mistaken for it.
    const MShape* system = findShapeNamed(*graph, "System of Inequalities");
    const MShape* shading = system ? findShapeNamed(*system, "Shading") : nullptr;
    if (!shading)
        return QStringLiteral("the graph has no shading");
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    // A grid of points off the lattice, so that few fall near a boundary.
    const double spacing = (xMax - xMin) / 20.0;
    // A range of -5 to 5 gives steps of 0.5, with x at -4.77, -4.27 and on to 4.73, and 20 times
    // 20 points in all. The step comes from the x range and serves y as well.
    for (double x = xMin + 0.23; x < xMax; x += spacing) {
        for (double y = yMin + 0.19; y < yMax; y += spacing) {
            // Close to a boundary, rounding in the drawn corners could decide the result, so these
            // points are left out. Whether the boundary itself belongs to the solution is
            // therefore judged by its line style further down.
            if (distanceToBoundary(lines[0], x, y) <= 0.1 || distanceToBoundary(lines[1], x, y) <= 0.1)
                continue;
            const bool holds = satisfies(inequalities[0], x, y) && satisfies(inequalities[1], x, y);
            if (insideShading(*graph, *shading, x, y) != holds)
                return QStringLiteral("at (%1, %2) the shading %3 the system").arg(x).arg(y).arg(holds ? "misses" : "goes beyond");
        }
    }
    // Boundaries are named from 1 in the order of the rows. The order matters, because the style
    // of each is held against the relation of its own row.
    for (int i = 0; i < 2; ++i) {
        const MShape* curve = findShapeNamed(*system, QStringLiteral("Boundary %1 Curve").arg(i + 1).toLatin1().constData());
        if (!curve)
            return QStringLiteral("boundary %1 is missing").arg(i + 1);
        const bool strict = inequalities[i].relation() == 40 || inequalities[i].relation() == 50;
        bool wrongStyle = false;
        // One element in the wrong style is enough to fail the curve. The comparison works both
        // ways: strict needs the strict style, and inclusive must not have it.
        forEachLeaf(*curve, [&](const MGeometryElement& e) {
            wrongStyle = wrongStyle || ((e.style().lineStyle() == kStrictLineStyle) != strict);
        });
        if (wrongStyle)
            return QStringLiteral("boundary %1 is %2").arg(i + 1).arg(strict ? "solid though strict" : "dashed though inclusive");
    }
    return QString();
}

// --- reading word problems back -----------------------------------------------------------------

namespace {

// Lists the captured groups of all matches in reading order. A pattern with three groups that
// matches two sentences gives six numbers, which is why callers check the size before indexing.
QList<double> numbersOf(const QString& text, const QString& pattern)
{
    QList<double> numbers;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            numbers << m.captured(i).toDouble();
    }
    return numbers;
}

// Solves a1 x + b1 y = c1 and a2 x + b2 y = c2 by Cramer's rule. When the determinant is
// practically zero it returns false and leaves x and y as they were.
bool solve2(double a1, double b1, double c1, double a2, double b2, double c2, double& x, double& y)
{
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < 1e-12)
        return false;
    x = (c1 * b2 - c2 * b1) / det;
    y = (a1 * c2 - a2 * c1) / det;
    return true;
}

} // namespace

// Rebuilds the system from the wording of one scenario and solves it. Each case demands an exact
// count of numbers before indexing them, so a changed or repeated sentence gives false rather than
// a wrong system. first and second follow the order in which the answer states its values.
bool solveWordProblem(const QString& text, int scenario, double& first, double& second)
{
    // The decimal part sits in a group that does not capture, so a number fills exactly one
    // capture. A full stop at the end of a sentence is not taken in, since a digit must follow the
    // point.
    const QString number = QStringLiteral("([0-9]+(?:\\.[0-9]+)?)");
    switch (scenario) {
    case 1: {
        // The smaller number comes first: a sum of 20 and a difference of 4 give 8 and 12.
        const QList<double> sum = numbersOf(text, QStringLiteral("sum (?:of two numbers )?is ") + number);
        const QList<double> difference = numbersOf(text, QStringLiteral("difference (?:of two numbers )?is ") + number);
        // x + y = S, y - x = D.
        return sum.size() == 1 && difference.size() == 1 && solve2(1, 1, sum[0], -1, 1, difference[0], first, second);
    }
    case 2: {
        // The order of the sentences matters: the speed with the wind or current must come first,
        // or the second value turns negative. Speeds of 500 and 400 give 450 and 50.
        const QList<double> n = numbersOf(text, QStringLiteral("(?:went|averaged) ") + number + QStringLiteral(" (?:mph|km/h)"));
        // v + c = with, v - c = against.
        return n.size() == 2 && solve2(1, 1, n[0], 1, -1, n[1], first, second);
    }
    case 3: {
        // Two sentences of the same form give three numbers each, already in the order of an
        // equation: two quantities, then the total. The parts between the numbers exclude digits,
        // so a match cannot skip over a number.
        const QList<double> n = numbersOf(text, QStringLiteral("sold ") + number + QStringLiteral(" [^0-9]+? and ") + number
                                                    + QStringLiteral(" [^0-9$]+ for a total of \\$") + number);
        return n.size() == 6 && solve2(n[0], n[1], n[2], n[3], n[4], n[5], first, second);
    }
    case 4: {
        // Here the total stands before the quantities, hence the shuffled indexes. A sentence with
        // $20, 3 and 2 becomes 3x + 2y = 20.
        const QList<double> n = numbersOf(text, QStringLiteral("spent \\$") + number + QStringLiteral(" on ") + number
                                                    + QStringLiteral(" [^0-9]+? and ") + number);
        return n.size() == 6 && solve2(n[1], n[2], n[0], n[4], n[5], n[3], first, second);
    }
    case 5: {
        // The two days are worded differently and need a pattern each. The first day ends with its
        // total and the second begins with it, so day2[0] is the right-hand side.
        const QList<double> day1 = numbersOf(text, QStringLiteral("sold ") + number + QStringLiteral(" [^0-9]+? and ") + number
                                                       + QStringLiteral(" [^0-9$]+ for a total of \\$") + number);
        const QList<double> day2 = numbersOf(text, QStringLiteral("took in \\$") + number + QStringLiteral(" on the second day by selling ")
                                                       + number + QStringLiteral(" [^0-9]+? and ") + number);
        return day1.size() == 3 && day2.size() == 3
            && solve2(day1[0], day1[1], day1[2], day2[1], day2[2], day2[0], first, second);
    }
    case 6: {
        // Singular forms are accepted because a count may be 1.
        const QList<double> n = numbersOf(text, QStringLiteral("filled ") + number + QStringLiteral(" vans? and ") + number
                                                    + QStringLiteral(" bus(?:es)? with ") + number);
        return n.size() == 6 && solve2(n[0], n[1], n[2], n[3], n[4], n[5], first, second);
    }
    case 7: {
        // Multiplying speed by time keeps the equations linear. With 60 miles, 2 hours there and 3
        // hours back, 2v + 2c = 60 and 3v - 3c = 60 give v = 25 and c = 5.
        const QList<double> d = numbersOf(text, QStringLiteral("traveled ") + number + QStringLiteral(" miles"));
        const QList<double> there = numbersOf(text, QStringLiteral("(?:downstream took|It took|It only took) ") + number + QStringLiteral(" hour"));
        const QList<double> back = numbersOf(text, QStringLiteral("trip back took ") + number + QStringLiteral(" hour"));
        // (v + c) t1 = D, (v - c) t2 = D.
        return d.size() == 1 && there.size() == 1 && back.size() == 1
            && solve2(there[0], there[0], d[0], back[0], -back[0], d[0], first, second);
    }
    case 8: {
        const QList<double> sum = numbersOf(text, QStringLiteral("digits (?:of a certain two-digit number )?is ") + number);
        const QList<double> down = numbersOf(text, QStringLiteral("decreases? (?:the number|its value) by ") + number);
        const QList<double> up = numbersOf(text, QStringLiteral("increases? (?:the number|its value) by ") + number);
        // Reversing the digits either lowers or raises the number, so exactly one of the two
        // phrases must be present. It decides the sign of the change.
        if (sum.size() != 1 || down.size() + up.size() != 1)
            return false;
        // t + u = S; (10 t + u) - (10 u + t) = 9 (t - u) = +-C.
        const double change = down.isEmpty() ? -up[0] : down[0];
        double t = 0;
        double u = 0;
        if (!solve2(1, 1, sum[0], 9, -9, change, t, u))
            return false;
        // A sum of 9 and a decrease of 45 give the digits 7 and 2, hence 72, and 72 - 27 is indeed
        // 45. There is a single value to state, so second is 0.
        first = 10 * t + u;
        second = 0;
        return true;
    }
    default:
        return false;
    }
}

// Solves the problem from its text and compares the values with the numbers in the choice marked
// correct.
QString checkWordAnswer(const MExpQuestion& question)
{
    // The body is broken into lines.
    const QString text = question.getQuestionText().toQString().simplified();
    // The last two decimal digits of this signature slot are the scenario number, which selects
    // the patterns.
    const int scenario = question.getSignature()[4] % 100;
    double first = 0;
    double second = 0;
    if (!solveWordProblem(text, scenario, first, second))
        return QStringLiteral("scenario %1: the text does not read back as a system").arg(scenario);
    const QString answer = question.getChoiceText(question.getCorrectIndex()).toQString();
    // Commas and dollar signs go first, so $1,250 reads as 1250. A number must follow the start, a
    // blank or a colon, which keeps out digits within a word and the digits of a negative number.
    // The removal works on a copy, so the messages still quote the answer as it stands.
    const QList<double> stated = numbersOf(QString(answer).remove(QLatin1Char(',')).remove(QLatin1Char('$')),
                                           QStringLiteral("(?:^|[ :])([0-9]+(?:\\.[0-9]+)?)"));
    if (stated.isEmpty() || !near(stated[0], first, 1e-7))
        return QStringLiteral("scenario %1: the first value is %2, the answer says %3").arg(scenario).arg(first).arg(answer);
    // The second value is compared only when stated, because some questions ask for one value.
    if (stated.size() > 1 && !near(stated[1], second, 1e-7))
        return QStringLiteral("scenario %1: the second value is %2, the answer says %3").arg(scenario).arg(second).arg(answer);
    if (stated.size() > 2)
        return QStringLiteral("scenario %1: the answer %2 has too many numbers").arg(scenario).arg(answer);
    return QString();
}

// --- the kit's checks ------------------------------------------------------------------------------

void expectTwoThousandAnswersRecomputed(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    // Shares at least 2000 questions among the cases. The division rounds down, so one is added to
    // each share: 7 cases get 285 + 1 = 286 each, 2002 together.
    int checked = 0;
    QStringList problems;
    for (int i = 0; i < cases.size(); ++i) {
        // Each case has its own fixed seed, so the cases draw different numbers and a failure can
        // be repeated.
        forEachTopicQuestion(topic, cases.at(i), 20261216u + unsigned(i), 2000 / cases.size() + 1,
                             [&](const MExpQuestion& question) {
                                 ++checked;
                                 const QString why = topic.checkAnswer(question);
                                 if (!why.isEmpty())
                                     problems << why;
                             });
    }
    // The count is checked too, because a run that made no questions would also report no
    // problems.
    EXPECT_GE(checked, 2000);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems, first: " << problems.value(0).toStdString();
}

// --- the topics ----------------------------------------------------------------------------------

MTopicKitTopic graphingTopic()
{
    // The topic is known by its class name only, so the classes are registered before it is handed
    // out.
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MEqSystemGraphingGenerator";
    topic.checkAnswer = checkSystemAnswer;
    // Fills the fields with values outside their controls and then passes them to the dialog. The
    // cast relies on the set having been made from the class name above.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MEqSystemGraphingGenerator&>(set);
        g.p_bMultipleChoice = g.p_bProvideGraph = g.p_bIncludeSpecialCases = g.p_bXOnly = kBadFlag;
        g.p_nAnswerRange = kBadIndex;
        g.p_nEquationForm = -kBadIndex;
        g.settingsToDialog();
    };
    // Each loads at the nearer end of its control: the largest range, the first form.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        // Checks the stored fields and also what they count as: index 17 comes back as 2, which
        // means a range of 20, and -17 comes back as form 0.
        const auto& g = static_cast<const MEqSystemGraphingGenerator&>(set);
        const bool brought = g.p_nAnswerRange == 2 && g.p_nEquationForm == 0 && g.p_bXOnly == 1;
        if (!brought)
            return QStringLiteral("the stored values did not load within their controls");
        if (g.answerRange() != 20 || g.equationForm() != 0)
            return QStringLiteral("the range or form do not count as the last and the first");
        return QString();
    };
    return topic;
}

QList<MTopicOptions> graphingCases()
{
    using G = MEqSystemGraphingGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Each added case changes just the fields it names. Index 2 of the answer range is the one
    // that counts as 20 in the check above.
    cases << topicCase<G>("standard form with graphs", [](G& g) {
        g.p_nEquationForm = 0;
        g.p_bProvideGraph = 1;
    }) << topicCase<G>("any form, x only, within 20", [](G& g) {
        g.p_nEquationForm = 2;
        g.p_bXOnly = 1;
        g.p_nAnswerRange = 2;
    }) << topicCase<G>("slope-intercept without special cases", [](G& g) {
        g.p_bIncludeSpecialCases = 0;
        g.p_nAnswerRange = 1;
    });
    return cases;
}

MTopicKitTopic eliminationTopic()
{
    using G = MEqSystemEliminationGenerator;
    // The helper takes the same parts as the topic above, but its functions receive the generator
    // in its own type and need no cast. The last argument is the message for values that did not
    // load as expected.
    return kitTopic<G>(
        "MEqSystemEliminationGenerator", checkSystemAnswer,
        [](G& g) {
            g.p_bMultipleChoice = g.p_bXOnly = g.p_bIncludeSpecialCases = g.p_bArrangeTerms = kBadFlag;
            g.p_nComplexity = kBadIndex;
            // Negative, while the complexity is positive, so both ends of the controls are tried:
            // 17 loads as 3 and -17 as 0.
            g.p_nNumberSize = -kBadIndex;
        },
        [](const G& g) {
            // Each at the nearer end of its control.
            return g.p_nComplexity == 3 && g.p_nNumberSize == 0 && g.p_bArrangeTerms == 1;
        },
        "the stored values did not load within their controls");
}

QList<MTopicOptions> eliminationCases()
{
    using E = MEqSystemEliminationGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Positions 0 to 3 are the whole control, as the out-of-range value loads as 3. The setting is
    // captured by value, so it does not depend on the loop variable still being there.
    for (qint32 complexity = 0; complexity < 4; ++complexity) {
        cases << topicCase<E>(qPrintable(QStringLiteral("complexity %1, smallest numbers").arg(complexity)),
                                [complexity](E& g) {
                                    g.p_nComplexity = complexity;
                                    g.p_nNumberSize = 0;
                                });
    }
    cases << topicCase<E>("arranged, x only, largest numbers", [](E& g) {
        g.p_bArrangeTerms = 1;
        g.p_bXOnly = 1;
        g.p_nNumberSize = 8;
    });
    return cases;
}

MTopicKitTopic substitutionTopic()
{
    using G = MEqSystemSubstitutionGenerator;
    return kitTopic<G>(
        "MEqSystemSubstitutionGenerator", checkSystemAnswer,
        [](G& g) {
            g.p_bMultipleChoice = g.p_bXOnly = g.p_bIncludeSpecialCases = g.p_bHorizontalLines = kBadFlag;
            g.p_nComplexity = kBadIndex;
            // Both indexes lie beyond the upper end here, so they load as the last positions, 3
            // and 8.
            g.p_nNumberSize = kBadIndex;
        },
        [](const G& g) {
            // Each at the nearer end of its control.
            return g.p_nComplexity == 3 && g.p_nNumberSize == 8 && g.p_bHorizontalLines == 1;
        },
        "the stored values did not load within their controls");
}

QList<MTopicOptions> substitutionCases()
{
    using S = MEqSystemSubstitutionGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Only the complexity is set, so unlike the elimination cases these leave the number size
    // alone.
    for (qint32 complexity = 0; complexity < 4; ++complexity) {
        cases << topicCase<S>(qPrintable(QStringLiteral("complexity %1").arg(complexity)),
                                [complexity](S& g) { g.p_nComplexity = complexity; });
    }
    cases << topicCase<S>("x only, no y = c, size 6", [](S& g) {
        g.p_bXOnly = 1;
        g.p_bHorizontalLines = 0;
        g.p_nNumberSize = 6;
    });
    return cases;
}

MTopicKitTopic inequalitySystemsTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MInequalitySystemsGenerator";
    topic.checkAnswer = checkInequalityGraph;
    topic.writeOutOfRange = [](MGenerator& set) {
        // Both indexes are too large, so each loads as 1, the last position.
        auto& g = static_cast<MInequalitySystemsGenerator&>(set);
        g.p_bMultipleChoice = g.p_bProvideGraph = g.p_bIncludeSpecialCases = kBadFlag;
        g.p_nAnswerRange = kBadIndex;
        g.p_nInequalityForm = kBadIndex;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MInequalitySystemsGenerator&>(set);
        // Each at the nearer end of its control: the larger range, the last form.
        if (g.p_nAnswerRange != 1 || g.p_nInequalityForm != 1)
            return QStringLiteral("the stored values did not load within their controls");
        // The index is also followed to its meaning: position 1 has to count as a range of 10.
        return g.answerRange() == 10 ? QString() : QStringLiteral("the last range does not count as 10");
    };
    return topic;
}

QList<MTopicOptions> inequalityCases()
{
    using G = MInequalitySystemsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // The checker reads the graph in the correct choice and not the work grid, so it applies with
    // no graph provided as well.
    cases << topicCase<G>("standard form within 10, no graph", [](G& g) {
        g.p_nInequalityForm = 0;
        g.p_nAnswerRange = 1;
        g.p_bProvideGraph = 0;
    });
    return cases;
}

MTopicKitTopic wordsTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MEqSystemWordsGenerator";
    topic.checkAnswer = checkWordAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MEqSystemWordsGenerator&>(set);
        g.p_bMultipleChoice = g.p_bXOnly = kBadFlag;
        g.p_nNumberSize = kBadIndex;
        g.p_nNumberFormat = kBadIndex;
        g.p_nComplexity = -kBadIndex;
        // Clearing the flags is not an out-of-range value. They are expected to come back as
        // stored, even with no scenario selected, and the check below looks at one of them.
        for (int n = 1; n <= MEqSystemWordsFields::kScenarioCount; ++n)
            g.scenarioFlag(n) = 0;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MEqSystemWordsGenerator&>(set);
        // Each at the nearer end of its control; the scenarios as stored.
        if (g.p_nNumberSize != 9 || g.p_nNumberFormat != 1 || g.p_nComplexity != 0 || g.p_bScenario3 != 0)
            return QStringLiteral("the stored values did not load within their controls");
        return g.sizeLimit() == 100 ? QString() : QStringLiteral("the slider's last position is not 100");
    };
    return topic;
}

// Builds a case in which a single scenario is allowed, so that a sweep reaches each wording by
// itself. The scenario counts from 1 to kScenarioCount; a number outside that would switch all of
// them off.
MTopicOptions wordsScenarioCase(int scenario, qint32 complexity, qint32 format)
{
    using G = MEqSystemWordsGenerator;
    return topicCase<G>(qPrintable(QStringLiteral("scenario %1, complexity %2, format %3")
                                         .arg(scenario)
                                         .arg(complexity)
                                         .arg(format)),
                          [=](G& g) {
                              // The loop writes the flags of the other scenarios too, so none left
                              // on by the starting options can slip in.
                              for (int n = 1; n <= G::kScenarioCount; ++n)
                                  g.scenarioFlag(n) = n == scenario;
                              g.p_nComplexity = complexity;
                              g.p_nNumberFormat = format;
                          });
}

QList<MTopicOptions> wordsCases()
{
    using G = MEqSystemWordsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // The added cases reach the ends of the controls: decimals with a single stated value, and
    // number size 9, the last position of its slider.
    cases << topicCase<G>("decimals, any complexity, one value", [](G& g) {
        g.p_nNumberFormat = 1;
        g.p_nComplexity = 3;
        g.p_bXOnly = 1;
    }) << topicCase<G>("largest numbers, multiply both", [](G& g) {
        g.p_nNumberSize = 9;
        g.p_nComplexity = 2;
    });
    return cases;
}
