// The parabola: setting it through points by Cramer's rule, its vertex and
// equations as exact expressions, the fit test and fitted window, and its
// drawing as one cubic Bezier segment between the two places where it
// leaves the window, fitted through two inner points of the arc.

#include "mconicparabola.h"

#include "geometry/bezierconstruction.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mgeometrygraph.h"

#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mterm.h"
#include "stats/mnumericmatrix.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace conichelpers;
using namespace expressionshorthands;

// Handles parabolas along either axis through the shared conic coefficients: a vertical one is
// solved for y, a horizontal one for x, and the code branches on isVertical throughout. A parabola
// can be set through points, which stores it in the form a x^2 + b x - y + c = 0. The exact vertex
// is worked out from the coefficients whenever it is asked for and feeds the vertex form, the fit
// test, the fitted window and the drawing. The numeric side uses yAt and xAt for points on the
// curve and the quadratic solvers for its crossings with a window edge.
M_IMPLEMENT_SERIAL(MParabola, MConicSection, 1)

namespace {

constexpr int kParabolaVersion = 1;
// The fit test and the fitted window look this far along the axis of
// symmetry's cross direction either side of the vertex...
constexpr double kHalfWidth = 2;
// ...and this many leads along the axis.
constexpr double kLeadsAlongAxis = 4;
// Where the two inner points sit on the chord between the edge crossings,
// and the curve parameters at which the segment passes through them.
constexpr double kInnerShare = 0.35;
// Together with kInnerShare this must add up to 1, because the pair serves as weights between the
// two edge crossings.
constexpr double kOuterShare = 0.65;
constexpr double kArrowSize = 1.0;

MExpression variable(char letter)
{
    return MExpression(MTerm(letter, 1));
}

} // namespace

MParabola::MParabola() = default;

bool MParabola::isValid() const
{
    return !isZero(m_xSquared) || !isZero(m_ySquared);
}

// False also when there is no squared term at all, so the methods that treat "not vertical" as
// horizontal test isValid first.
bool MParabola::isVertical() const
{
    return isZero(m_ySquared) && !isZero(m_xSquared);
}

// Solved for y, the factor of x^2 is -A / E, and its sign gives the direction: x^2 - y = 0 has A =
// 1 and E = -1, so 1 and upwards. The result is also false for a horizontal parabola, so false
// means downwards only for a vertical one.
bool MParabola::opensUp() const
{
    if (isZero(m_xSquared) || isZero(m_y))
        return false;
    return valueOf(quotient(negation(m_xSquared), m_y)) > 0;
}

// The same test with the axes exchanged: the factor of y^2 is -C / D.
bool MParabola::opensRight() const
{
    if (isZero(m_ySquared) || isZero(m_x))
        return false;
    return valueOf(quotient(negation(m_ySquared), m_x)) > 0;
}

// Solves y = a x^2 + b x + c for the three points, so the result has a vertical axis. The points
// (0, 1), (1, 2), (2, 5) give a determinant of -2 and numerators -2, 0 and -2, hence a = 1, b = 0,
// c = 1. Nothing is stored until every check has passed, so a refusal leaves the old coefficients
// as they were.
bool MParabola::setThroughThreePoints(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    const double x1 = p1.x, x2 = p2.x, x3 = p3.x;
    const double y1 = p1.y, y2 = p2.y, y3 = p3.y;
    // This determinant is zero when two of the points share an x, where no single function of x
    // can pass through both.
    const double det = determinant3x3(x1 * x1, x1, 1, x2 * x2, x2, 1, x3 * x3, x3, 1);
    if (!std::isfinite(det) || isApproxEqual(det, 0, 4))
        return false;
    const double a = determinant3x3(y1, x1, 1, y2, x2, 1, y3, x3, 1) / det;
    const double b = determinant3x3(x1 * x1, y1, 1, x2 * x2, y2, 1, x3 * x3, y3, 1) / det;
    const double c = determinant3x3(x1 * x1, x1, y1, x2 * x2, x2, y2, x3 * x3, x3, y3) / det;
    // Points far out can overflow the quotients; such a parabola is refused
    // rather than stored as coefficients without a value.
    if (!allFinite({ a, b, c }))
        return false;
    m_xSquared = MExpression(a);
    m_x = MExpression(b);
    m_ySquared = MExpression(0);
    // With E fixed at -1 the other coefficients are those of y = a x^2 + b x + c as they stand,
    // and opensUp sees the sign of a.
    m_y = MExpression(-1);
    m_constant = MExpression(c);
    return true;
}

// The third point is the mirror image across the vertical line through the vertex: vertex (1, 2)
// and point (3, 6) give (-1, 6). A point straight above or below the vertex mirrors onto itself,
// so the determinant is zero and the call returns false.
bool MParabola::setFromVertexAndPoint(const MPoint& vertex, const MPoint& point)
{
    const MPoint mirrored(vertex.x - (point.x - vertex.x), point.y);
    return setThroughThreePoints(vertex, point, mirrored);
}

// For a vertical parabola only: the C y^2 term is left out and E is the divisor.
double MParabola::yAt(double x) const
{
    return -(a() * x * x + d() * x + f()) / e();
}

double MParabola::xAt(double y) const
{
    return -(c() * y * y + e() * y + f()) / d();
}

int MParabola::xValuesAtY(double y, double* x1, double* x2) const
{
    if (!isValid() || !x1 || !x2)
        return 0;
    // C y^2 is left out of the constant part because C is zero for the vertical parabolas this
    // serves; yValuesAtX leaves out A x^2 in the same way.
    return solveQuadraticReal(*x1, *x2, a(), d(), e() * y + f());
}

int MParabola::yValuesAtX(double x, double* y1, double* y2) const
{
    if (!isValid() || !y1 || !y2)
        return 0;
    return solveQuadraticReal(*y1, *y2, c(), e(), d() * x + f());
}

// For x^2 - 2x - y + 3 = 0 the vertical case gives h = 2 / 2 = 1 and k = 4 / -4 - 3 / -1 = 2, the
// vertex (1, 2).
MOrderedPair MParabola::getVertex() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression two(2);
    const MExpression four(4);
    const MExpression& A = m_xSquared;
    const MExpression& C = m_ySquared;
    const MExpression& D = m_x;
    const MExpression& E = m_y;
    const MExpression& F = m_constant;
    if (isVertical()) {
        // (-D / 2A, D^2 / 4AE - F / E)
        MExpression h = quotient(negation(D), product(two, A));
        MExpression k = difference(quotient(product(D, D), product(product(four, A), E)), quotient(F, E));
        return MOrderedPair(simplified(h), simplified(k));
    }
    // (E^2 / 4CD - F / D, -E / 2C)
    MExpression h = difference(quotient(product(E, E), product(product(four, C), D)), quotient(F, D));
    MExpression k = quotient(negation(E), product(two, C));
    return MOrderedPair(simplified(h), simplified(k));
}

// Moves everything but the linear term of the other variable to the right and divides by that
// term's coefficient. x^2 - 2x - y + 3 = 0 becomes y = (-x^2 + 2x - 3) / -1, that is y = x^2 - 2x
// + 3.
MEquation MParabola::getFunctionEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = isVertical();
    const MExpression var = variable(vertical ? 'x' : 'y');
    const MExpression& square = vertical ? m_xSquared : m_ySquared;
    const MExpression& linear = vertical ? m_x : m_y;
    const MExpression& divisor = vertical ? m_y : m_x;
    // (-A x x - D x - F) / E, or (-C y y - E y - F) / D
    MExpression numerator = product(product(negation(square), var), var);
    numerator = difference(numerator, product(linear, var));
    numerator = difference(numerator, m_constant);
    MExpression right = simplified(quotient(numerator, divisor), kSimplifyWithDivision);
    right.extractFractionCoefficients(true);
    return MEquation(variable(vertical ? 'y' : 'x'), right);
}

// Builds the equation from the vertex and the lead factor, leaving out a factor of 1 and an offset
// of 0. With vertex (1, 2) and lead 1 it reads y = (x - 1)^2 + 2.
MEquation MParabola::getVertexFormEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = isVertical();
    const MOrderedPair vertex = getVertex();
    // Along the axis: the coordinate the square is taken of, and the other.
    const MExpression& across = vertical ? vertex.first() : vertex.second();
    const MExpression& along = vertical ? vertex.second() : vertex.first();
    const MExpression lead = simplified(vertical ? quotient(negation(m_xSquared), m_y)
                                                 : quotient(negation(m_ySquared), m_x));
    const MExpression shift = simplified(difference(MExpression(vertical ? "x" : "y"), across), kSimplifyWithDivision);
    const MExpression square = power(shift, 2);
    MExpression right = isOne(lead) ? square : product(lead, square);
    // Without a shift the square is a bare x^2 or y^2 and the product can be simplified. With one,
    // the product is left as built, so that the squared bracket is not simplified away.
    if (isZero(across)) {
        right.simplify(kSimplifyWithDivision);
        right.extractFractionCoefficients(true);
    }
    if (!isZero(along))
        right = sum(right, along);
    return MEquation(MExpression(vertical ? "y" : "x"), right);
}

// Eccentricity is 1 for every parabola, so no coefficient is read and validity is not tested.
MExpression MParabola::getEccentricity() const
{
    return MExpression(1);
}

double MParabola::leadValue() const
{
    return isVertical() ? -a() / e() : -c() / d();
}

bool MParabola::fitsInRange(int limit) const
{
    if (!isValid())
        return false;
    const MOrderedPair vertex = getVertex();
    const double vx = valueOf(vertex.first());
    const double vy = valueOf(vertex.second());
    const double low = -limit;
    const double high = limit;
    // The limits themselves count as inside, unlike in the hyperbola's test. A NaN fails both
    // comparisons, so a vertex without a value does not fit.
    auto within = [&](double v) { return v >= low && v <= high; };
    if (!within(vx) || !within(vy))
        return false;
    const double lead = leadValue();
    if (isVertical()) {
        const double test = opensUp() ? vy + kLeadsAlongAxis * lead : vy - kLeadsAlongAxis * lead;
        return vx + kHalfWidth <= high && vx - kHalfWidth >= low && within(test);
    }
    const double test = opensRight() ? vx + kLeadsAlongAxis * lead : vx - kLeadsAlongAxis * lead;
    return vy + kHalfWidth <= high && vy - kHalfWidth >= low && within(test);
}

MGeometryGraph* MParabola::makeFittedGraph(double size)
{
    if (!isValid())
        return nullptr;
    const MOrderedPair vertex = getVertex();
    const double vx = valueOf(vertex.first());
    const double vy = valueOf(vertex.second());
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (isVertical()) {
        xMin = floorToInt(vx - kHalfWidth);
        xMax = ceilToInt(vx + kHalfWidth);
        // The curve's height is taken at the rounded edge, not at the unrounded half width, so the
        // window is tall enough for the arc there. For y = x^2 the edge is x = -2, y0 is 4, and y
        // runs from -1 to 5 before the ranges are equalized.
        const double y0 = yAt(xMin);
        // Checked before y0 is rounded, because a value that is not finite has no int to round to.
        if (!allFinite({ vx, vy, y0 }))
            return nullptr;
        if (opensUp()) {
            yMax = ceilToInt(y0) + 1;
            yMin = floorToInt(vy - 1);
        } else {
            yMin = floorToInt(y0) - 1;
            yMax = ceilToInt(vy + 1);
        }
    } else {
        yMin = floorToInt(vy - kHalfWidth);
        yMax = ceilToInt(vy + kHalfWidth);
        // The horizontal case mirrors the one above, taking the curve's x at the upper edge of the
        // window.
        const double x0 = xAt(yMax);
        if (!allFinite({ vx, vy, x0 }))
            return nullptr;
        if (opensRight()) {
            xMax = ceilToInt(x0) + 1;
            xMin = floorToInt(vx - 1);
        } else {
            xMin = floorToInt(x0) - 1;
            xMax = ceilToInt(vx + 1);
        }
    }
    equalizeAxisRanges(xMin, xMax, yMin, yMax);
    return makeGraph(xMin, xMax, yMin, yMax, size, size, MAxesOptions());
}

MBezierFigure* MParabola::drawOnGraph(MGeometryGraph* graph)
{
    if (!isValid() || !graph)
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    const MOrderedPair vertex = getVertex();
    const double vx = valueOf(vertex.first());
    const double vy = valueOf(vertex.second());
    // Written as a negated test so that a NaN coordinate is refused too. A vertex on the edge of
    // the window is allowed.
    if (!(vx >= xMin && vx <= xMax && vy >= yMin && vy <= yMax))
        return nullptr;

    MPoint points[4];
    double u1 = 0, u2 = 0;
    if (isVertical()) {
        // Only the edge the parabola opens towards is solved for; the arc between its two
        // crossings contains the vertex.
        const double edge = opensUp() ? yMax : yMin;
        if (xValuesAtY(edge, &u1, &u2) == 0)
            return nullptr;
        if (u1 > u2)
            std::swap(u1, u2);
        // If the curve leaves through a side first, the end moves to that side. For y = x^2 with x
        // from -2 to 2 and a top edge at 5, the crossings at -2.24 and 2.24 become -2 and 2. The
        // order u1 <= u2 survives because the vertex lies between the crossings and inside the
        // window.
        u1 = std::max(u1, double(xMin));
        u2 = std::min(u2, double(xMax));
        // Divides the span at 35 and 65 percent: ends of -2 and 2 give -0.6 and 0.6. Both points
        // are then put on the curve by yAt.
        const double m1 = kOuterShare * u1 + kInnerShare * u2;
        const double m2 = kOuterShare * u2 + kInnerShare * u1;
        const double xs[4] = { u1, m1, m2, u2 };
        for (int i = 0; i < 4; ++i)
            points[i] = MPoint(xs[i], yAt(xs[i]));
    } else {
        // The same steps with the axes exchanged: crossings in y, clamped to the bottom and top,
        // and x taken from xAt.
        const double edge = opensRight() ? xMax : xMin;
        if (yValuesAtX(edge, &u1, &u2) == 0)
            return nullptr;
        if (u1 > u2)
            std::swap(u1, u2);
        u1 = std::max(u1, double(yMin));
        u2 = std::min(u2, double(yMax));
        const double m1 = kOuterShare * u1 + kInnerShare * u2;
        const double m2 = kOuterShare * u2 + kInnerShare * u1;
        const double ys[4] = { u1, m1, m2, u2 };
        for (int i = 0; i < 4; ++i)
            points[i] = MPoint(xAt(ys[i]), ys[i]);
    }
    for (const MPoint& p : points) {
        if (!allFinite({ p.x, p.y }))
            return nullptr;
    }
    MPoint s0, s1, s2, s3;
    // The shares of the chord are also the curve parameters, so the coordinate across the axis
    // runs evenly with the parameter. A parabola is then a quadratic in that parameter, and as
    // only one cubic takes four given points at four distinct parameters, the fitted segment
    // follows the arc exactly apart from rounding. Changing the shares in one place only would
    // lose this.
    if (!bezierThroughTwoPoints(points[0], points[1], points[2], points[3], kInnerShare, kOuterShare, s0, s1, s2,
                                s3)) {
        // All four points coincide (the vertex on the edge line) or lie so
        // that no cubic passes through them: a straight cubic end to end.
        s0 = points[0];
        s3 = points[3];
        straightCubic(s0, s3, s1, s2);
    }
    auto figure = std::make_unique<MBezierFigure>(CString("Parabola"));
    figure->appendSegment(s0, s1, s2, s3);
    // Mapping comes before the arrows, so the arrow size is not scaled with the graph's units.
    graph->mapElementToPage(figure.get());
    figure->addArrows(kArrowSize);
    styleAsCurve(*figure);
    figure->applyStyleToElements();
    // The graph is given the figure and the caller gets the same pointer back, not a second copy.
    MBezierFigure* added = figure.release();
    graph->addElement(added);
    return added;
}

void MParabola::Serialize(CArchive& ar)
{
    serializeWithOwnVersion(ar, kParabolaVersion);
}
