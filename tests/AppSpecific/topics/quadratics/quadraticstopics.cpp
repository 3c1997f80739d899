/*
 * Tests generated quadratic questions by working the answer out afresh from the question's own
 * body and comparing it with the choices. The readers sample the body's expressions at a few
 * points to recover a curve, coefficients or roots, so a reader has to succeed before its check
 * compares anything. A check returns an empty string when the question holds and otherwise a text
 * naming the problem. The topic functions hand a check to kitTopic with out-of-range settings and
 * the values expected after loading, and the case functions list the options to run. The last
 * function tallies looks that give the answer away.
 */
#include "quadraticstopics.h"

#include "choicelooks.h"
#include "choicerules.h"
#include "figurereadback.h"
#include "topicclasssets.h"
#include "topics/quadratics/mgraphquadraticgenerator.h"
#include "topics/quadratics/msolvequadwithrootsgenerator.h"
#include "questions/mexpquestion.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mshape.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "topics/quadratics/mcompletesquaregenerator.h"
#include "topics/quadratics/mdescriminantgenerator.h"
#include "topics/quadratics/msolvequadcompletesquaregenerator.h"
#include "topics/quadratics/msolvequadfactorgenerator.h"
#include "topics/quadratics/msolvequadformulagenerator.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Largest vertical gap, in plane units, allowed between a drawn curve point and the y worked out
// from the body.
constexpr double kCurveTolerance = 0.05;
// Sample points this close to the curve are left out of the shading test, where a small drawing
// error could put them on either side.
constexpr double kShadingMargin = 0.1;
constexpr int kStrictLineStyle = 7;

// The body's curve y = g(x) and the relation of y to it, solved from the
// body itself: its left side is y, f(x) or p(y + q), linear in y.
struct BodyCurve
{
    // Returns false when the body has no value at x, in which case y must not be used.
    std::function<bool(double, double&)> g;
    // Uses the codes that holds() reads: 40 is <, 50 is >, 60 is <= and 70 is >=. The starting 90
    // stands for an equation and stays unless readBody meets an inequality.
    int relation = 90;
};

bool valueAt(const MExpression& e, char letter, double at, double& out)
{
    return e.evaluateAt(&at, &out, letter);
}

// Reduces the body to y = g(x) without any algebra on its terms, from the left side's values at y
// = 0 and y = 1. Returns false unless the body is exactly one equation or inequality whose left
// side changes with y.
bool readBody(const MExpQuestion& q, BodyCurve& curve)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 1)
        return false;
    const MMathObject& object = *body.at(0);
    const MBinaryRelation* relation = nullptr;
    // The type tag has to be tested before getObject() is cast, because static_cast does not check
    // what it is given.
    if (object.type() == kMathObjectEquation) {
        relation = static_cast<const MEquation*>(object.getObject());
    } else if (object.type() == kMathObjectInequality) {
        const auto* inequality = static_cast<const MInequality*>(object.getObject());
        relation = inequality;
        curve.relation = inequality->relation();
    } else {
        return false;
    }
    const MExpression left = relation->left();
    const MExpression right = relation->right();
    // A left side such as f(x) already stands for y, so the right side is g itself and the
    // relation needs no turning.
    if (left.kind() == kExpressionEvaluation) {
        curve.g = [right](double x, double& y) { return valueAt(right, 'x', x, y); };
        return true;
    }
    double l0 = 0;
    double l1 = 0;
    // Equal values at 0 and 1 mean the left side does not depend on y, and the slope below would
    // be a zero divisor.
    if (!valueAt(left, 'y', 0, l0) || !valueAt(left, 'y', 1, l1) || l1 == l0)
        return false;
    // For a left side of -2y + 4, l0 is 4, l1 is 2 and the slope is -2, so a body relation of 60
    // (<=) becomes 70 (>=) for y alone.
    const double slope = l1 - l0;
    // Dividing by a negative slope turns the relation round.
    if (slope < 0 && curve.relation != 90)
        curve.relation = curve.relation == 40 ? 50 : curve.relation == 50 ? 40 : curve.relation == 60 ? 70 : 60;
    // Undoes the left side's line. With 2(y + 3) on the left, l0 is 6 and the slope 2, so a right
    // side worth 10 gives y = (10 - 6) / 2 = 2. The captures are by value because the lambda is
    // called after this function's locals are gone.
    curve.g = [right, l0, slope](double x, double& y) {
        double r = 0;
        if (!valueAt(right, 'x', x, r))
            return false;
        y = (r - l0) / slope;
        return true;
    };
    return true;
}

// Tests the point's y against the curve's g. Any code other than 40, 50 and 60 is read as >=, so
// an equation's 90 must be ruled out first, as checkGraphAnswer does before it compares shading.
bool holds(int relation, double y, double g)
{
    switch (relation) {
    case 40: return y < g;
    case 50: return y > g;
    case 60: return y <= g;
    default: return y >= g;
    }
}

// Searches depth first, the shape itself before its children, and returns the first match or null.
// Elements that are not shapes are passed over. The result points into the given tree and is not
// owned by the caller.
const MShape* findShapeNamed(const MShape& shape, const char* name)
{
    if (shape.name() == name)
        return &shape;
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (const auto* child = dynamic_cast<const MShape*>(shape.elementAt(i))) {
            if (const MShape* found = findShapeNamed(*child, name))
                return found;
        }
    }
    return nullptr;
}

// -1 without a boundary, else whether every piece of its curve is dashed.
int dashedBoundary(const MShape& plane)
{
    // The search is in two steps so that a "Curve Group" elsewhere in the plane is not taken for
    // the boundary's own.
    const MShape* outline = findShapeNamed(plane, "Boundary");
    const MShape* boundary = outline ? findShapeNamed(*outline, "Curve Group") : nullptr;
    if (!boundary)
        return -1;
    bool dashed = true;
    // A std::function is used because the visitor calls itself, which a plain lambda held in auto
    // cannot do by name. Nested shapes are entered and their leaf elements tested, and one leaf
    // with another line style is enough to make the result 0.
    std::function<void(const MShape&)> visit = [&](const MShape& shape) {
        for (int i = 0; i < shape.elementCount(); ++i) {
            const MGeometryElement* e = shape.elementAt(i);
            if (const auto* child = dynamic_cast<const MShape*>(e))
                visit(*child);
            else if (e)
                dashed = dashed && e->style().lineStyle() == kStrictLineStyle;
        }
    };
    visit(*boundary);
    return dashed ? 1 : 0;
}

// Returns null unless the choice is a single shape that is also an MGeometryGraph. The static_cast
// relies on the type tag, and the dynamic_cast then tells a graph from other shapes.
const MGeometryGraph* graphOf(const MMathList& choice)
{
    if (choice.count() != 1 || choice.at(0)->type() != kMathObjectShape)
        return nullptr;
    return dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(choice.at(0)->getObject()));
}

// Empty when the plane shows the body's curve (and, for an inequality, its
// side and its boundary's style); otherwise what differs.
QString compareWithBody(const MGeometryGraph& graph, const BodyCurve& body, bool inequality, bool shading = true)
{
    const MPlaneReadBack plane = readPlane(graph);
    if (plane.curves.isEmpty())
        return QStringLiteral("the plane has no curve");
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    // Each point read back from the drawing is put into the body's g, so an error in the curve
    // shows up as a vertical gap at that x.
    for (const QVector<QPointF>& chain : plane.curves) {
        for (const QPointF& p : chain) {
            double y = 0;
            if (!body.g(p.x(), y))
                return QStringLiteral("the body has no value at x = %1").arg(p.x());
            if (std::fabs(y - p.y()) > kCurveTolerance)
                return QStringLiteral("the curve passes (%1, %2), the body gives y = %3").arg(p.x()).arg(p.y()).arg(y);
        }
    }
    if (!inequality)
        return QString();
    // A strict relation calls for a dashed boundary (1) and an inclusive one for a solid boundary
    // (0). The -1 for a missing boundary equals neither, so such a plane fails in both cases.
    const bool strict = body.relation == 40 || body.relation == 50;
    if (dashedBoundary(graph) != (strict ? 1 : 0))
        return QStringLiteral("the boundary is %1").arg(strict ? "solid though strict" : "dashed though inclusive");
    if (!shading)
        return QString();
    // Samples a grid whose step is a seventeenth of the width. For x from -10 to 10 the step is
    // about 1.18 and the first column is at -9.77. The 17.0 keeps the division from being done in
    // integers.
    const double step = (xMax - xMin) / 17.0;
    for (double x = xMin + 0.23; x < xMax; x += step) {
        for (double y = yMin + 0.19; y < yMax; y += step) {
            double g = 0;
            // Both distances are needed: beside a steep part of the curve a point can be far from
            // it vertically and still almost touch it.
            if (!body.g(x, g) || plane.distanceToCurves({ x, y }) <= kShadingMargin || std::fabs(y - g) <= kShadingMargin)
                continue;
            if (plane.isShaded({ x, y }) != holds(body.relation, y, g))
                return QStringLiteral("at (%1, %2) the shading disagrees with the body").arg(x).arg(y);
        }
    }
    return QString();
}

} // namespace

// The body as printed (AsciiMath): no coefficient 1, no "+ -", no "-0".
QString checkPrintedBody(const MExpQuestion& q)
{
    // The body must hold at least one object. The checks here that call this first run a reader
    // that rejects an empty body.
    const QString text = q.bodyList().at(0)->getMarkup(1).toQString();
    // Catches a 1 written before a letter or bracket, as in 1x^2. A 1 that ends a longer number
    // (21x), a decimal or a denominator is let through, and so is a constant 1 followed by a
    // relation word such as lt or ge.
    static const QRegularExpression unit(QStringLiteral("(^|[^0-9./)])1(?!lt|le|gt|ge)[a-z(]"));
    // Matches a bare -0 but not the start of a value such as -0.5.
    static const QRegularExpression negativeZero(QStringLiteral("-0(?![.0-9])"));
    if (text.contains(unit) || text.contains(QLatin1String("+-")) || text.contains(negativeZero))
        return QStringLiteral("the body prints as %1").arg(text);
    return QString();
}

namespace {

// Reads the body first, since the later steps depend on its curve and relation. Then the correct
// choice must agree with the body in everything, and each of the other four must be a plane that
// differs from it somewhere.
QString checkGraphAnswer(const MExpQuestion& q, bool inequality)
{
    BodyCurve body;
    if (!readBody(q, body))
        return QStringLiteral("the body is not one relation with y");
    const QString printed = checkPrintedBody(q);
    if (!printed.isEmpty())
        return printed;
    // An equation keeps relation 90, so this fails an equation among inequality questions and an
    // inequality among equation questions. It also guarantees that holds() is never given 90.
    if (inequality != (body.relation != 90))
        return QStringLiteral("the body's relation does not suit the kind");
    const MGeometryGraph* answer = graphOf(q.choiceAt(q.getCorrectIndex()));
    if (!answer)
        return QStringLiteral("the answer is not a plane");
    const QString problem = compareWithBody(*answer, body, inequality);
    if (!problem.isEmpty())
        return QStringLiteral("answer: ") + problem;
    for (int i = 0; i < 5; ++i) {
        if (i == q.getCorrectIndex())
            continue;
        const MGeometryGraph* wrong = graphOf(q.choiceAt(i));
        if (!wrong)
            return QStringLiteral("choice %1 is not a plane").arg(i);
        // The same curve and boundary style with the other side shaded is
        // the only way left for a wrong plane to differ.
        if (compareWithBody(*wrong, body, inequality, false).isEmpty()
            && compareWithBody(*wrong, body, inequality).isEmpty())
            return QStringLiteral("wrong choice %1 shows the body too").arg(i);
    }
    if (q.getWorkShape() && !q.getAnswerShape())
        return QStringLiteral("a work plane without its answer overlay");
    return QString();
}

} // namespace

// Stated decimals within this of the true solutions (they are rounded to
// thousandths); exact values agree to rounding error.
constexpr double kDecimalTolerance = 0.0005 + 1e-9;
constexpr double kExactTolerance = 1e-9;

namespace {

// The real solutions of the body a·X² + c = r, worked out from its sides'
// values at 0 and 1.
bool trueSolutions(const MExpQuestion& q, QList<double>& roots)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectEquation)
        return false;
    const auto* equation = static_cast<const MEquation*>(body.at(0)->getObject());
    double l0 = 0, l1 = 0, r = 0;
    if (!valueAt(equation->left(), 0, 0, l0) || !valueAt(equation->left(), 0, 1, l1)
        || !equation->right().evaluate(&r))
        return false;
    const double a = l1 - l0;
    if (a == 0)
        return false;
    // A negative square leaves the list empty and still counts as success, so the matching answer
    // is an empty solution set. The roots go in ascending order because sameValues compares by
    // position.
    const double square = (r - l0) / a;
    roots.clear();
    if (square > 0)
        roots << -std::sqrt(square) << std::sqrt(square);
    else if (square == 0)
        roots << 0.0;
    return true;
}

} // namespace

// Tells whether a choice states exactly the given roots, which must be in ascending order. The
// reason is written to why only when the choice has the wrong form; a plain mismatch of values
// leaves it as it was. Pass null when no reason is wanted.
bool sameValues(const MMathList& choice, const QList<double>& roots, QString* why)
{
    if (choice.count() != 1 || choice.at(0)->type() != kMathObjectSolutionSet) {
        if (why)
            *why = QStringLiteral("not a solution set");
        return false;
    }
    const auto* set = static_cast<const MSolutionSet*>(choice.at(0)->getObject());
    QList<double> stated;
    double tolerance = kExactTolerance;
    for (int i = 0; i < set->count(); ++i) {
        MExpression value;
        double v = 0;
        if (!set->solutionAt(i, value) || !value.evaluate(&v)) {
            if (why)
                *why = QStringLiteral("a solution has no value");
            return false;
        }
        // One decimal value loosens the tolerance for the whole set. Thus 1.414 passes for the
        // square root of 2, being off by about 0.0002, while a set of exact values has to agree
        // within 1e-9.
        if (value.kind() == kExpressionTerm && value.term().coefficient().kind() == kNumberDecimal)
            tolerance = kDecimalTolerance;
        stated << v;
    }
    std::sort(stated.begin(), stated.end());
    // The count has to agree as well, so a double root listed twice fails against the single root
    // expected.
    if (stated.size() != roots.size())
        return false;
    for (int i = 0; i < stated.size(); ++i) {
        if (std::fabs(stated.at(i) - roots.at(i)) > tolerance)
            return false;
    }
    return true;
}

namespace {

QString checkRootsAnswer(const MExpQuestion& q)
{
    QList<double> roots;
    if (!trueSolutions(q, roots))
        return QStringLiteral("the body is not a quadratic equation a X^2 + c = r");
    QString why;
    if (!sameValues(q.choiceAt(q.getCorrectIndex()), roots, &why))
        return QStringLiteral("the answer is not the solution set %1").arg(why);
    // The loop counts on five choices. A wrong choice that cannot be read as a solution set is
    // accepted, since it cannot state the roots.
    for (int i = 0; i < 5; ++i) {
        if (i != q.getCorrectIndex() && sameValues(q.choiceAt(i), roots, nullptr))
            return QStringLiteral("wrong choice %1 holds the solutions too").arg(i);
    }
    return QString();
}

} // namespace

// The first lambda puts settings outside their controls and the second states what they must be
// after loading: 12 becomes 8, 4 becomes 2, -1 becomes 0, 9 becomes 2, and a fraction switch of 2
// becomes 1. If a control's range changes, both lambdas need to be looked at.
MTopicKitTopic squareRootsTopic()
{
    using G = MSolveQuadWithRootsGenerator;
    return kitTopic<G>(
        "MSolveQuadWithRootsGenerator", checkRootsAnswer,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nNumberSize = 12;
            g.p_nAnswerType = 4;
            g.p_nIrrationalAs = -1;
            g.p_nComplexity = 9;
            g.p_bNoSolution = g.p_bFractions = 2;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.p_nNumberSize == 8 && g.p_nAnswerType == 2 && g.p_nIrrationalAs == 0 && g.p_nComplexity == 2
                && g.p_bFractions == 1;
        });
}

// Each case sets what it needs and leaves the other options as it receives them. The last one is
// named for decimals but does not set p_nIrrationalAs, so it depends on that option's starting
// value.
QList<MTopicOptions> squareRootsCases()
{
    using G = MSolveQuadWithRootsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("one-step, exact irrational values", [](G& g) {
        g.p_nComplexity = 0;
        g.p_nAnswerType = 1;
        g.p_nIrrationalAs = 0;
    }) << topicCase<G>("two-step, exact, either, fractions", [](G& g) {
        g.p_nComplexity = 1;
        g.p_nIrrationalAs = 0;
        g.p_nNumberSize = 5;
    }) << topicCase<G>("three-step, exact, rational, no fractions, up to 100", [](G& g) {
        g.p_nComplexity = 2;
        g.p_nIrrationalAs = 0;
        g.p_nAnswerType = 0;
        g.p_bFractions = 0;
        g.p_nNumberSize = 8;
    }) << topicCase<G>("three-step, decimals, no real solution left out", [](G& g) {
        g.p_nComplexity = 2;
        g.p_bNoSolution = 0;
        g.p_nNumberSize = 0;
    });
    return cases;
}

// One generator class serves two topics, and the kind selects both the topic's name and whether
// the check expects an inequality. The lambdas capture by value because they are used after this
// function has returned.
MTopicKitTopic graphQuadraticTopic(int kind)
{
    using G = MGraphQuadraticGenerator;
    const bool inequality = kind == G::kKindInequality;
    return kitTopic<G>(
        inequality ? "MGraphQuadraticInequalityGenerator" : "MGraphQuadraticGenerator",
        [inequality](const MExpQuestion& q) { return checkGraphAnswer(q, inequality); },
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nForm = 7;
            g.p_nNotation = -2;
            g.p_nComplexity = 5;
            g.p_bLeadCoefOne = g.p_bFractions = g.p_bProvideGraph = 3;
        },
        [kind](const G& g) {
            // Each loads at the nearer end of its control; the kind stays the class's.
            return g.p_nForm == 2 && g.p_nNotation == 0 && g.p_nComplexity == 2 && g.p_bFractions == 1
                && g.p_nKind == kind;
        });
}

// The list serves both kinds, so no case sets p_nKind. Between them the cases set form 1 (vertex)
// and form 2 (transformational) with complexities 0, 1 and 2.
QList<MTopicOptions> graphQuadraticCases()
{
    using G = MGraphQuadraticGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("vertex form off the lattice, f(x), no work plane", [](G& g) {
        g.p_nForm = 1;
        g.p_nNotation = 1;
        g.p_nComplexity = 2;
        g.p_bProvideGraph = 0;
    }) << topicCase<G>("transformational form at lattice points with fractions", [](G& g) {
        g.p_nForm = 2;
        g.p_nComplexity = 1;
        g.p_bFractions = 1;
    }) << topicCase<G>("transformational form, quadratic term only", [](G& g) {
        g.p_nForm = 2;
        g.p_nComplexity = 0;
    }) << topicCase<G>("vertex form, leading coefficient one", [](G& g) {
        g.p_nForm = 1;
        g.p_nComplexity = 1;
        g.p_bLeadCoefOne = 1;
    });
    return cases;
}

namespace {

// Slack for values that should be equal but come from sums of sampled doubles.
constexpr double kSameValue = 1e-7;

// A side without a variable, such as the plain number right of the equals sign, is evaluated
// outright instead of at a value of the letter.
bool sideAt(const MExpression& side, char letter, double at, double& out)
{
    if (side.getSingleVariable() == 0)
        return side.evaluate(&out) != 0;
    return side.evaluateAt(&at, &out, letter);
}

// Left minus right is zero exactly where the equation holds, so callers can treat any arrangement
// of terms as f(x) = 0.
bool differenceAt(const MEquation& e, char letter, double at, double& out)
{
    double l = 0;
    double r = 0;
    if (!sideAt(e.left(), letter, at, l) || !sideAt(e.right(), letter, at, r))
        return false;
    out = l - r;
    return true;
}

// The real roots of the body's equation, sorted; a double root once.
bool bodyRoots(const MExpQuestion& q, QList<double>& roots, QString& why)
{
    MBodyQuadratic f;
    if (!readBodyQuadratic(q, f)) {
        why = QStringLiteral("the body is not one quadratic equation");
        return false;
    }
    // The bodies have whole coefficients, so D is exact.
    const double a = std::round(f.a);
    const double b = std::round(f.b);
    const double c = std::round(f.c);
    const double d = b * b - 4 * a * c;
    roots.clear();
    if (d == 0) {
        roots << -b / (2 * a);
    } else if (d > 0) {
        roots << (-b - std::sqrt(d)) / (2 * a) << (-b + std::sqrt(d)) / (2 * a);
        // With a negative a the division by 2a swaps the two roots, and sameValues needs them
        // ascending.
        std::sort(roots.begin(), roots.end());
    }
    return true;
}

// The listed roots are exactly the body's real roots, and no wrong choice lists them.
QString checkSolutionSetAnswer(const MExpQuestion& q)
{
    QList<double> roots;
    QString why;
    if (!bodyRoots(q, roots, why))
        return why;
    const QString printed = checkPrintedBody(q);
    if (!printed.isEmpty())
        return printed;
    if (!sameValues(q.choiceAt(q.getCorrectIndex()), roots, &why))
        return QStringLiteral("the answer is not the solution set %1").arg(why);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i != q.getCorrectIndex() && sameValues(q.choiceAt(i), roots, nullptr))
            return QStringLiteral("wrong choice %1 holds the solutions too").arg(i);
    }
    return QString();
}

// The texts that state D's solutions: its count, and its type with and
// without telling rational from irrational.
struct DiscriminantTexts
{
    // The number of real solutions in words, which a choice may give on its own without the value
    // of D.
    QString count;
    // Accepted wordings for the type, the more precise one first. A negative D has a single
    // wording because there is no rational or irrational to tell apart.
    QStringList types;
};

DiscriminantTexts discriminantTexts(qint64 d)
{
    if (d < 0)
        return { QStringLiteral("None"), { QStringLiteral("two imaginary solutions") } };
    if (d == 0)
        return { QStringLiteral("One"), { QStringLiteral("one rational solution"), QStringLiteral("one real solution") } };
    // Tests for a perfect square in integers, which floating point alone could misjudge. For d =
    // 49 the root is 7 and 7 * 7 matches, so the solutions are rational; for d = 48 the root also
    // rounds to 7, but 49 is not 48, so they are irrational.
    const qint64 r = qint64(std::llround(std::sqrt(double(d))));
    if (r * r == d)
        return { QStringLiteral("Two"), { QStringLiteral("two rational solutions"), QStringLiteral("two real solutions") } };
    return { QStringLiteral("Two"), { QStringLiteral("two irrational solutions"), QStringLiteral("two real solutions") } };
}

// Whether a choice states D of the body (and its count or type) rightly.
bool statesDiscriminant(const QString& choice, qint64 d)
{
    const DiscriminantTexts texts = discriminantTexts(d);
    if (choice == texts.count)
        return true;
    const QStringList parts = choice.split(QStringLiteral(" ; "));
    if (parts.first() != QString::number(d))
        return false;
    return parts.size() == 1 || (parts.size() == 2 && texts.types.contains(parts.at(1)));
}

QString checkDiscriminantAnswer(const MExpQuestion& q)
{
    MBodyQuadratic f;
    if (!readBodyQuadratic(q, f))
        return QStringLiteral("the body is not one quadratic equation");
    const QString printed = checkPrintedBody(q);
    if (!printed.isEmpty())
        return printed;
    // Whole coefficients let D be computed in integers, so its text can be compared character by
    // character with the number in the choice.
    const qint64 a = std::llround(f.a);
    const qint64 b = std::llround(f.b);
    const qint64 c = std::llround(f.c);
    const qint64 d = b * b - 4 * a * c;
    const QString answer = discriminantChoiceText(q.choiceAt(q.getCorrectIndex()));
    if (!statesDiscriminant(answer, d))
        return QStringLiteral("the answer %1 does not state D = %2").arg(answer).arg(d);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i != q.getCorrectIndex() && statesDiscriminant(discriminantChoiceText(q.choiceAt(i)), d))
            return QStringLiteral("wrong choice %1 states D = %2 too").arg(i).arg(d);
    }
    return QString();
}

// The result means something only when ok is true. The order of the conditions matters, because
// the object may be cast only once it is known to be an expression.
double choiceValue(const MMathList& choice, bool& ok)
{
    double v = 0;
    ok = choice.count() == 1 && choice.at(0)->type() == kMathObjectExpression
        && static_cast<const MExpression*>(choice.at(0)->getObject())->evaluate(&v);
    return v;
}

// The stated c makes X² + b·X + c a square (D = 0); no wrong choice does.
QString checkCompletedSquare(const MExpQuestion& q)
{
    double a = 0;
    double b = 0;
    if (!readCompletingTrinomial(q, a, b))
        return QStringLiteral("the body is not X^2 + b X + c");
    for (int i = 0; i < q.getNumChoices(); ++i) {
        bool ok = false;
        const double c = choiceValue(q.choiceAt(i), ok);
        if (!ok)
            return QStringLiteral("choice %1 is not a number").arg(i);
        // The tolerance grows with b^2 because the rounding error of the difference does too. For
        // b = 7 the choice 12.25 gives 49 - 49 = 0 and passes, while 12 leaves 1.
        const bool square = std::fabs(b * b - 4 * a * c) < 1e-9 * std::max(1.0, b * b);
        // One comparison covers both demands: the correct choice must make a square and no other
        // choice may.
        if (square != (i == q.getCorrectIndex()))
            return square ? QStringLiteral("wrong choice %1 completes the square too").arg(i)
                          : QStringLiteral("the answer %1 leaves D = %2").arg(c).arg(b * b - 4 * a * c);
    }
    return QString();
}

} // namespace

// Accepts a sum of two parts, the second in the letter c, the first in one other letter and zero
// at 0. Returns false unless the leading coefficient is 1, but a and b may have been written by
// then, so use them only after a true result.
bool readCompletingTrinomial(const MExpQuestion& q, double& a, double& b)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectExpression)
        return false;
    const auto* e = static_cast<const MExpression*>(body.at(0)->getObject());
    if (e->kind() != kExpressionSum || e->childCount() != 2 || e->child(1).getSingleVariable() != 'c')
        return false;
    const MExpression& p = e->child(0);
    const char letter = p.getSingleVariable();
    double f0 = 0, f1 = 0, fm = 0;
    double at0 = 0, at1 = 1, atm = -1;
    if (letter == 0 || letter == 'c' || !p.evaluateAt(&at0, &f0, letter) || !p.evaluateAt(&at1, &f1, letter)
        || !p.evaluateAt(&atm, &fm, letter) || std::fabs(f0) > kSameValue)
        return false;
    // With no constant term the first part is a + b at 1 and a - b at -1, so half the sum and half
    // the difference separate them. For x^2 + 6x the values are 7 and -5, giving a = 1 and b = 6.
    a = (f1 + fm) / 2;
    b = (f1 - fm) / 2;
    return std::fabs(a - 1) < kSameValue;
}

// Joins the choice's objects with single blanks, numbers rounded to whole ones and texts trimmed.
// A number 49 followed by the text "; one real solution" becomes "49 ; one real solution", the
// form that statesDiscriminant splits at " ; ".
QString discriminantChoiceText(const MMathList& choice)
{
    QStringList parts;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* object = choice.at(i);
        if (object->type() == kMathObjectExpression) {
            double v = 0;
            static_cast<const MExpression*>(object->getObject())->evaluate(&v);
            parts << QString::number(qint64(std::llround(v)));
        } else {
            parts << object->toText().toQString().trimmed();
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Recovers a, b and c of left minus right from its values at 0, 1 and -1, then uses the value at 2
// as a test. The fields are filled before that test, so they count only when the result is true.
bool readBodyQuadratic(const MExpQuestion& q, MBodyQuadratic& quadratic)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectEquation)
        return false;
    const auto* e = static_cast<const MEquation*>(body.at(0)->getObject());
    // The variable may stand on the right side alone, as in 0 = x^2 - 4, so that side is asked
    // when the left has none.
    char letter = e->left().getSingleVariable();
    if (letter == 0)
        letter = e->right().getSingleVariable();
    double f0 = 0, f1 = 0, fm = 0, f2 = 0;
    if (letter == 0 || !differenceAt(*e, letter, 0, f0) || !differenceAt(*e, letter, 1, f1)
        || !differenceAt(*e, letter, -1, fm) || !differenceAt(*e, letter, 2, f2))
        return false;
    quadratic.letter = letter;
    quadratic.c = f0;
    // For x^2 + 5x = 6 the differences at 0, 1 and -1 are -6, 0 and -10, so c = -6, b = (0 + 10) /
    // 2 = 5 and a = (0 - 10) / 2 + 6 = 1.
    quadratic.b = (f1 - fm) / 2;
    quadratic.a = (f1 + fm) / 2 - f0;
    // Three points fit some quadratic whatever the body is, so a fourth has to confirm it. For x^3
    // + x^2 the fit is x^2 + x, which gives 6 at 2 where the body gives 12, and the body is
    // refused.
    const double at2 = 4 * quadratic.a + 2 * quadratic.b + quadratic.c;
    return quadratic.a != 0 && std::fabs(at2 - f2) < kSameValue * std::max(1.0, std::fabs(f2));
}

MKitChecks quadraticEquationKitChecks()
{
    MKitChecks checks;
    checks.threadedQuestions = 40;
    return checks;
}

// The out-of-range values 13, 5 and 6 are expected back as 8, 2 and 3. Complexity 7 must load as 1
// and not as the nearest end, so it must not be brought into line with the others.
MTopicKitTopic factoringTopic()
{
    using G = MSolveQuadFactorGenerator;
    return kitTopic<G>(
        "MSolveQuadFactorGenerator", checkSolutionSetAnswer,
        [](G& g) {
            g.useMultipleChoice = 1;
            g.numberSize = 13;
            g.commonFactorMode = 5;
            g.complexity = 7;
            g.equationForm = 6;
        },
        [](const G& g) {
            // The complexity loads as its default; the others at the nearer
            // end of their controls.
            return g.numberSize == 8 && g.commonFactorMode == 2 && g.equationForm == 3 && g.complexity == 1;
        },
        "the out-of-range values did not load as the topic says");
}

// By the case names, complexity 0 is an equation already factored, 1 has leading coefficient 1 and
// 2 another one. The cases use all four equation forms, 0 to 3, and number sizes from the
// smallest, 0, to the largest, 8.
QList<MTopicOptions> factoringCases()
{
    using G = MSolveQuadFactorGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("already factored, always a common factor, smallest numbers", [](G& g) {
        g.complexity = 0;
        g.equationForm = 0;
        g.commonFactorMode = 2;
        g.numberSize = 0;
    }) << topicCase<G>("lead 1, right side a number, no linear term problems left out", [](G& g) {
        g.complexity = 1;
        g.equationForm = 1;
        g.includeNoLinearTerm = 0;
        g.numberSize = 4;
    }) << topicCase<G>("lead other than 1, like terms on both sides, quadratic anywhere", [](G& g) {
        g.complexity = 2;
        g.equationForm = 3;
        g.quadraticOnLeft = 0;
        g.commonFactorMode = 1;
        g.numberSize = 6;
    }) << topicCase<G>("lead other than 1, terms moved, up to 100", [](G& g) {
        g.complexity = 2;
        g.equationForm = 2;
        g.numberSize = 8;
    });
    return cases;
}

// Shares its check with the other topics whose answers are solution sets, since the roots do not
// depend on the method taught. The complexity of -4 tests the lower end of its control, while the
// other settings here go past the upper end.
MTopicKitTopic formulaTopic()
{
    using G = MSolveQuadFormulaGenerator;
    return kitTopic<G>(
        "MSolveQuadFormulaGenerator", checkSolutionSetAnswer,
        [](G& g) {
            g.useMultipleChoice = 1;
            g.numberSize = 11;
            g.irrationalAsDecimals = 3;
            g.complexity = -4;
            g.equationForm = 9;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.numberSize == 8 && g.irrationalAsDecimals == 1 && g.complexity == 0 && g.equationForm == 3;
        });
}

// The third case sets neither complexity nor irrationalAsDecimals although its name says "both,
// decimals". It relies on the starting values, so a change to those would change what it covers.
QList<MTopicOptions> formulaCases()
{
    using G = MSolveQuadFormulaGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("rational, exact, negative leads, right side zero", [](G& g) {
        g.complexity = 0;
        g.irrationalAsDecimals = 0;
        g.leadingCanBeNegative = 1;
        g.equationForm = 0;
    }) << topicCase<G>("irrational, exact, like terms anywhere, up to 20", [](G& g) {
        g.complexity = 1;
        g.irrationalAsDecimals = 0;
        g.equationForm = 3;
        g.quadraticOnLeft = 0;
        g.numberSize = 6;
    }) << topicCase<G>("both, decimals, a number on both sides, smallest numbers", [](G& g) {
        g.equationForm = 1;
        g.numberSize = 0;
        g.leadingCanBeNegative = 1;
    }) << topicCase<G>("rational, decimals, no real solutions left out, up to 100", [](G& g) {
        g.complexity = 0;
        g.includeNoRealSolution = 0;
        g.includeNoLinearTerm = 0;
        g.numberSize = 8;
    });
    return cases;
}

// Number sizes run one step further here than in the neighbouring topics: 14 must load as 9, not
// 8. An equation form of -1 comes back as 0, the lower end.
MTopicKitTopic discriminantTopic()
{
    using G = MDescriminantGenerator;
    return kitTopic<G>(
        "MDescriminantGenerator", checkDiscriminantAnswer,
        [](G& g) {
            g.useMultipleChoice = 1;
            g.numberSize = 14;
            g.questionKind = 3;
            g.equationForm = -1;
            g.discriminateKinds = 2;
        },
        [](const G& g) {
            // The kind loads as its default; the others at the nearer end of their controls.
            return g.numberSize == 9 && g.questionKind == 2 && g.equationForm == 0 && g.discriminateKinds == 1;
        },
        "the out-of-range values did not load as the topic says");
}

// The cases go through all three question kinds: 0 asks for D, 1 for the number of solutions and 2
// for both D and what it says. This exercises each form of choice that statesDiscriminant accepts.
QList<MTopicOptions> discriminantCases()
{
    using G = MDescriminantGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("state the number, terms moved, smallest numbers", [](G& g) {
        g.questionKind = 1;
        g.equationForm = 2;
        g.numberSize = 0;
    }) << topicCase<G>("find, like terms on both sides, up to 100", [](G& g) {
        g.questionKind = 0;
        g.equationForm = 3;
        g.numberSize = 9;
    }) << topicCase<G>("find and state, discriminating, right side zero", [](G& g) {
        g.questionKind = 2;
        g.discriminateKinds = 1;
        g.equationForm = 0;
        g.numberSize = 2;
    });
    return cases;
}

MTopicKitTopic completeSquareTopic()
{
    using G = MCompleteSquareGenerator;
    return kitTopic<G>(
        "MCompleteSquareGenerator", checkCompletedSquare,
        [](G& g) {
            g.useMultipleChoice = 1;
            g.complexity = 6;
        },
        // At the last of its buttons.
        [](const G& g) { return g.complexity == 2; }, "the out-of-range complexity did not load within its control");
}

QList<MTopicOptions> completeSquareCases()
{
    // The presets reach every complexity: Easy 0, Hard 1, Medium and Defaults 2.
    return topicPresets();
}

// Here fractionsRequired falls back to 0 when given 3, while 10, 5 and 4 move to the ends 8, 2 and
// 3.
MTopicKitTopic completingTheSquareTopic()
{
    using G = MSolveQuadCompleteSquareGenerator;
    return kitTopic<G>(
        "MSolveQuadCompleteSquareGenerator", checkSolutionSetAnswer,
        [](G& g) {
            g.useMultipleChoice = 1;
            g.numberSize = 10;
            g.leadingCoefficient = 5;
            g.fractionsRequired = 3;
            g.equationForm = 4;
        },
        [](const G& g) {
            // "Fractions required" loads as its default; the others at the
            // nearer end of their controls.
            return g.numberSize == 8 && g.leadingCoefficient == 2 && g.fractionsRequired == 0 && g.equationForm == 3;
        },
        "the out-of-range values did not load as the topic says");
}

// The third case is named for a leading coefficient of 1 but does not set it, so it depends on the
// starting value. Fractions and equations without real solutions are switched on by hand in the
// first and third cases.
QList<MTopicOptions> completingTheSquareCases()
{
    using G = MSolveQuadCompleteSquareGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("a not 1, fractions, exact, no real solutions, right side zero", [](G& g) {
        g.leadingCoefficient = 1;
        g.fractionsRequired = 1;
        g.irrationalAsDecimals = 0;
        g.includeNoRealSolution = 1;
        g.equationForm = 0;
    }) << topicCase<G>("either lead, exact, terms moved, smallest numbers", [](G& g) {
        g.leadingCoefficient = 2;
        g.irrationalAsDecimals = 0;
        g.equationForm = 2;
        g.numberSize = 0;
    }) << topicCase<G>("a is 1, fractions, like terms anywhere, up to 100", [](G& g) {
        g.fractionsRequired = 1;
        g.equationForm = 3;
        g.quadraticOnLeft = 0;
        g.includeNoRealSolution = 1;
        g.numberSize = 8;
    });
    return cases;
}

// Looks for ways to spot the answer without solving, over each preset in turn. Two tallies are
// held to the same limit: how often the answer alone has a look, and how often wrong choices alone
// have one. Looks in namedWrongLooks are excused from the second tally only.
void expectRootsInTheAnswersLooks(const MTopicKitTopic& topic, const QStringList& namedWrongLooks)
{
    for (const MTopicOptions& options : topicPresets()) {
        MGiveawayCount count;
        QHash<QString, int> answerAlone;
        QHash<QString, QString> examples;
        forEachTopicQuestion(topic, options, 1, 1000, [&](const MExpQuestion& q) {
            // Counted before the early return below, so the tally of wrong choices also takes in
            // questions whose answer is an empty set.
            count.count(q);
            const MMathList& answer = q.choiceAt(q.getCorrectIndex());
            if (q.getQuestionType() != kQuestionMultipleChoice || answer.count() != 1
                || answer.at(0)->type() != kMathObjectSolutionSet
                || static_cast<const MSolutionSet*>(answer.at(0)->getObject())->isEmpty())
                return;
            for (const QString& look : answerAloneInLooks(q)) {
                // A missing key starts at 0, and the example kept for the failure message is the
                // latest one seen.
                ++answerAlone[look];
                examples[look] = q.getChoiceText(q.getCorrectIndex()).toQString();
            }
        }, true);
        // Closes the tally before its totals are read for the limit and the loops below.
        count.finish();
        // The cast rounds down, so the limit is never above the share itself: a share of 0.05 over
        // 130 questions would allow 6. EXPECT_LE does not stop the test, so one run reports all
        // looks over the limit in all presets.
        const int most = int(kGiveawayShare * count.withChoices);
        for (auto it = answerAlone.cbegin(); it != answerAlone.cend(); ++it)
            EXPECT_LE(it.value(), most) << options.name.toStdString() << ", the answer alone in "
                                        << it.key().toStdString() << ": " << examples[it.key()].toStdString();
        for (auto it = count.wrongAlone.cbegin(); it != count.wrongAlone.cend(); ++it) {
            if (!namedWrongLooks.contains(it.key()))
                EXPECT_LE(it.value(), most) << options.name.toStdString() << ", wrong choices alone in "
                                            << it.key().toStdString() << ": "
                                            << count.examples.value(it.key()).join(QStringLiteral(" | ")).toStdString();
        }
    }
}
