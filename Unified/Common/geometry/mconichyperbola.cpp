// The hyperbola: its derived quantities as cached exact expressions, the
// fit test and fitted window, and its drawing. Each branch runs from one
// window edge through its vertex to another; each half of it is split at
// the midpoint of its span four times over, and each of the 16 pieces
// becomes a cubic that leaves and arrives along the curve's tangent and
// passes through the curve halfway.
//
// The tangent (2 C y + E, -(2 A x + D)) keeps one direction along a
// branch, but which way it points depends on the signs of A and C. The
// branches are walked in a fixed order, so the tangents are turned to the
// walking direction first: otherwise every piece of a hyperbola written
// with its signs the other way round would have no fitting cubic.

#include "mconichyperbola.h"

#include "geometry/bezierconstruction.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mgeometrygraph.h"

#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/pointgeometry.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace conichelpers;
using namespace expressionshorthands;

// Turns the conic's coefficients into exact derived quantities and then into a drawable curve. The
// denominators come from the quotients of N, the semi-axes and focal distance from the
// denominators, and the vertices and standard equation from these and the centre; the stored
// results are guarded by flags that clearCaches resets. Drawing switches to doubles: drawOnGraph
// finds where the window edges cut the curve, picks the ends of the two branches and hands them to
// makeBranchAlongY or makeBranchAlongX. Those orient the tangents and recurse through the
// addSegments methods down to appendFittedSegment, which relies on receiving the pieces in walking
// order.
M_IMPLEMENT_SERIAL(MHyperbola, MConicSection, 1)

namespace {

constexpr int kHyperbolaVersion = 1;
constexpr double kFitMargin = 2;
constexpr double kWindowMargin = 3;
// The level doubles with every split, so it runs 2, 4, 8, 16 and stops at 32. At that point it
// equals the number of segments in the whole branch, both halves together.
constexpr int kFirstLevel = 2;
constexpr int kLevelLimit = 32;
constexpr double kArrowSize = 1.0;
constexpr double kHalfway = 0.5;

// Adds one cubic from p0 to p1 that passes through m at parameter one half. When no such cubic
// exists, a straight one joins the same ends, so the branch has no gap.
void appendFittedSegment(MBezierFigure& figure, const MPoint& p0, const MVector& t0, const MPoint& m,
                         const MVector& t1, const MPoint& p1)
{
    MPoint s0, s1, s2, s3;
    if (!bezierThroughPoint(p0, t0, m, t1, p1, kHalfway, s0, s1, s2, s3)) {
        s0 = p0;
        s3 = p1;
        straightCubic(s0, s3, s1, s2);
    }
    // Only the first piece supplies its own start point. Later pieces continue from the end of the
    // previous one and drop s0, so callers must append them in order along the branch.
    if (figure.segmentCount() == 0)
        figure.appendSegment(s0, s1, s2, s3);
    else
        figure.curveTo(s1, s2, s3);
}

double dot(const MVector& u, const MVector& v)
{
    return u.x * v.x + u.y * v.y;
}

} // namespace

MHyperbola::MHyperbola() = default;

MHyperbola::~MHyperbola() = default;

// Only the flags are reset; the old expressions stay in place but are not read while their flag is
// 0. A new cached field needs its flag cleared here too, or a load would go on showing the
// previous curve's value.
void MHyperbola::clearCaches()
{
    m_hasXSemiAxis = m_hasXDenominator = m_hasYSemiAxis = 0;
    m_hasYDenominator = m_hasFocalDistance = m_hasCenter = 0;
}

bool MHyperbola::isValid() const
{
    if (isZero(m_xSquared) || isZero(m_ySquared))
        return false;
    // With equal signs the equation describes an ellipse or no hyperbola at all, so the signs must
    // differ.
    if (expressionsHaveSameSign(m_xSquared, m_ySquared))
        return false;
    // A value of zero means the equation splits into two crossing lines: x^2 - y^2 = 0 has A = 1,
    // C = -1 and the rest 0, which gives N = 0. A cached x denominator serves equally well, as it
    // is N over a nonzero product.
    const double value = valueOf(m_hasXDenominator ? m_xDenominator : nondegeneracyTerm());
    return std::isfinite(value) && !isApproxEqual(value, 0, 4.0);
}

// Also false for an invalid conic, so false means a vertical opening only once isValid has been
// checked. For x^2 - y^2 - 1 = 0, N = -4 and N / (4 A^2 C) = -4 / -4 = 1, which opens
// horizontally.
bool MHyperbola::opensHorizontally() const
{
    return isValid() && valueOf(xQuotient()) > 0;
}

// The x and y quotients have opposite signs because A and C do. The one across the opening is
// negative and gets negated, here or in getYDenominator, so that both square roots are real. For
// x^2 - y^2 - 1 = 0 the quotients are 1 and -1, and both denominators become 1.
MExpression MHyperbola::getXDenominator() const
{
    return cached(m_hasXDenominator, m_xDenominator, [this] {
        const MExpression q = xQuotient();
        return opensHorizontally() ? q : negation(q);
    });
}

MExpression MHyperbola::getYDenominator() const
{
    return cached(m_hasYDenominator, m_yDenominator, [this] {
        const MExpression q = yQuotient();
        return opensHorizontally() ? negation(q) : q;
    });
}

MExpression MHyperbola::getXSemiAxis() const
{
    return cached(m_hasXSemiAxis, m_xSemiAxis, [this] { return squareRoot(getXDenominator()); });
}

MExpression MHyperbola::getYSemiAxis() const
{
    return cached(m_hasYSemiAxis, m_ySemiAxis, [this] { return squareRoot(getYDenominator()); });
}

// Unlike the ellipse, the denominators are added: 9 and 16 give the square root of 25, a focal
// distance of 5.
MExpression MHyperbola::getFocalDistance() const
{
    return cached(m_hasFocalDistance, m_focalDistance,
                  [this] { return squareRoot(sum(getXDenominator(), getYDenominator())); });
}

MOrderedPair MHyperbola::getCenter() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (!m_hasCenter) {
        m_center = centreFromCoefficients();
        m_hasCenter = 1;
    }
    return m_center;
}

// Moves from the centre by the semi-axis along the opening, in both directions. The other
// coordinate is copied from the centre unchanged.
void MHyperbola::getVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const MOrderedPair centre = getCenter();
    if (opensHorizontally()) {
        const MExpression a = getXSemiAxis();
        first = MOrderedPair(simplified(sum(centre.first(), a)), centre.second());
        second = MOrderedPair(simplified(difference(centre.first(), a)), centre.second());
    } else {
        const MExpression b = getYSemiAxis();
        first = MOrderedPair(centre.first(), simplified(sum(centre.second(), b)));
        second = MOrderedPair(centre.first(), simplified(difference(centre.second(), b)));
    }
}

// The positive term goes first, which the opening decides. For 4x^2 - y^2 - 4 = 0 the denominators
// are 1 and 4, so the result is x^2 - y^2 / 4 = 1, with the x term left undivided.
MEquation MHyperbola::getStandardEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression p = getXDenominator();
    const MExpression q = getYDenominator();
    const MOrderedPair centre = getCenter();
    const MExpression xSquare = shiftedSquare("x", centre.first());
    const MExpression ySquare = shiftedSquare("y", centre.second());
    const MExpression xTerm = isOne(p) ? xSquare : quotient(xSquare, p);
    const MExpression yTerm = isOne(q) ? ySquare : quotient(ySquare, q);
    const MExpression left = opensHorizontally() ? difference(xTerm, yTerm) : difference(yTerm, xTerm);
    return MEquation(left, MExpression(1));
}

// Divides by the semi-axis along the opening, not by the longer one. With denominators 9 under x
// and 16 under y and a horizontal opening this is 5 / 3.
MExpression MHyperbola::getEccentricity() const
{
    if (!isValid())
        return negation(MExpression(1));
    const MExpression semiAxis = opensHorizontally() ? getXSemiAxis() : getYSemiAxis();
    return simplified(quotient(getFocalDistance(), semiAxis));
}

void MHyperbola::fingerprint(int& first, int& second, int& third) const
{
    // Values that are not finite count as 0, so that the rounding to int below receives usable
    // numbers.
    auto orZero = [](double v) { return std::isfinite(v) ? v : 0.0; };
    const MOrderedPair centre = getCenter();
    // The weights pack two values into one int without keeping them apart: y denominator 16 and x
    // denominator 9 give 160 + 90000 = 90160, but 1000 more in y weighs the same as 1 more in x.
    // Equal fingerprints therefore do not prove equal curves.
    first = roundToInt(orZero(valueOf(getYDenominator())) * 10 + orZero(valueOf(getXDenominator())) * 10000);
    second = roundToInt(orZero(valueOf(centre.second())) * 10 + orZero(valueOf(centre.first())) * 1000);
    third = opensHorizontally() ? 1 : 0;
}

// Fixing x turns the conic into a quadratic in y whose constant part is A x^2 + D x + F. A missing
// output pointer gives a count of 0, the same as no real root.
int MHyperbola::yValuesAtX(double x, double* y1, double* y2) const
{
    if (!y1 || !y2)
        return 0;
    return solveQuadraticReal(*y1, *y2, c(), e(), a() * x * x + d() * x + f());
}

int MHyperbola::xValuesAtY(double y, double* x1, double* x2) const
{
    if (!x1 || !x2)
        return 0;
    return solveQuadraticReal(*x1, *x2, a(), d(), c() * y * y + e() * y + f());
}

// This is the gradient (2 A x + D, 2 C y + E) turned by a right angle, so its length varies along
// the curve and it vanishes at the centre, which is not on a valid hyperbola.
MVector MHyperbola::tangentAt(double x, double y) const
{
    return MVector(2 * c() * y + e(), -(2 * a() * x + d()));
}

bool MHyperbola::fitsInRange(int limit) const
{
    const MOrderedPair centre = getCenter();
    const double h = valueOf(centre.first());
    const double k = valueOf(centre.second());
    const double a = valueOf(getXSemiAxis());
    const double b = valueOf(getYSemiAxis());
    // All four comparisons are strict: with h = 0 and a = 3 the box reaches 5, which fails for a
    // limit of 5 and passes for 6 as far as x goes. A NaN in any of the values makes a comparison
    // false, so the curve does not fit.
    return h - (a + kFitMargin) > -limit && h + (a + kFitMargin) < limit && k - (b + kFitMargin) > -limit
        && k + (b + kFitMargin) < limit;
}

MGeometryGraph* MHyperbola::makeFittedGraph(double size)
{
    if (!isValid())
        return nullptr;
    const MOrderedPair centre = getCenter();
    const double h = valueOf(centre.first());
    const double k = valueOf(centre.second());
    const double a = valueOf(getXSemiAxis());
    const double b = valueOf(getYSemiAxis());
    if (!allFinite({ h, k, a, b }))
        return nullptr;
    // Rounding goes outwards, so the margin is never cut: h = 0.5 and a = 2 give -4.5 and 5.5,
    // which become -5 and 6.
    int xMin = floorToInt(h - (a + kWindowMargin));
    int xMax = ceilToInt(h + a + kWindowMargin);
    int yMin = floorToInt(k - (b + kWindowMargin));
    int yMax = ceilToInt(k + b + kWindowMargin);
    equalizeAxisRanges(xMin, xMax, yMin, yMax);
    return makeGraph(xMin, xMax, yMin, yMax, size, size, MAxesOptions());
}

double MHyperbola::branchX(double y, bool left) const
{
    double x1 = 0, x2 = 0;
    // At the vertex the two roots meet; rounding may leave no real root
    // there, and the axis is where they meet.
    if (xValuesAtY(y, &x1, &x2) == 0)
        return -d() / (2 * a());
    return left ? std::min(x1, x2) : std::max(x1, x2);
}

double MHyperbola::branchY(double x, bool upper) const
{
    double y1 = 0, y2 = 0;
    if (yValuesAtX(x, &y1, &y2) == 0)
        return -e() / (2 * c());
    return upper ? std::max(y1, y2) : std::min(y1, y2);
}

// The parameters a, b and c are y values and hide the coefficient accessors of the same names. The
// figure returned belongs to the caller.
MBezierFigure* MHyperbola::makeBranchAlongY(double a, double b, double c, bool left, int limit) const
{
    auto figure = std::make_unique<MBezierFigure>(CString());
    MPoint p(branchX(c, left), c);
    const MPoint m(branchX(b, left), b);
    MPoint q(branchX(a, left), a);
    // The left branch is walked from bottom to top and the right one from top to bottom. The order
    // of p and q fixes the direction for everything that follows.
    if (!left)
        std::swap(p, q);
    // One sign, tested at the vertex against the chord, serves the whole branch, since 2 A x + D
    // does not change sign on it. For x^2 - y^2 = 1 the tangent at (-1, 0) is (0, 2), which agrees
    // with the upward walk and gives 1; with all coefficients negated it is (0, -2) and gives -1.
    const double orientation = dot(tangentAt(m), MVector(p, q)) < 0 ? -1 : 1;
    const MVector tp = tangentAt(p).scaledBy(orientation);
    const MVector tm = tangentAt(m).scaledBy(orientation);
    const MVector tq = tangentAt(q).scaledBy(orientation);
    addSegmentsAlongY(p, tp, tm, m, *figure, kFirstLevel, limit, left, orientation);
    // The second half starts with the same point and the same tangent tm that ended the first, so
    // the branch stays smooth at the vertex.
    addSegmentsAlongY(m, tm, tq, q, *figure, kFirstLevel, limit, left, orientation);
    return figure.release();
}

// The counterpart of makeBranchAlongY with x as the free variable. The upper branch is walked from
// left to right and the lower one from right to left.
MBezierFigure* MHyperbola::makeBranchAlongX(double a, double b, double c, bool upper, int limit) const
{
    auto figure = std::make_unique<MBezierFigure>(CString());
    MPoint p(a, branchY(a, upper));
    const MPoint m(b, branchY(b, upper));
    MPoint q(c, branchY(c, upper));
    if (!upper)
        std::swap(p, q);
    const double orientation = dot(tangentAt(m), MVector(p, q)) < 0 ? -1 : 1;
    const MVector tp = tangentAt(p).scaledBy(orientation);
    const MVector tm = tangentAt(m).scaledBy(orientation);
    const MVector tq = tangentAt(q).scaledBy(orientation);
    addSegmentsAlongX(p, tp, tm, m, *figure, kFirstLevel, limit, upper, orientation);
    addSegmentsAlongX(m, tm, tq, q, *figure, kFirstLevel, limit, upper, orientation);
    return figure.release();
}

void MHyperbola::addSegmentsAlongY(const MPoint& p0, const MVector& t0, const MVector& t1, const MPoint& p1,
                                   MBezierFigure& figure, int level, int limit, bool left, double orientation) const
{
    const double mid = (p0.y + p1.y) * 0.5;
    const MPoint m(branchX(mid, left), mid);
    // The level must start above 0, because doubling 0 would never reach the limit. Below the
    // limit the midpoint becomes a shared joint; at the limit it is the point the cubic must pass
    // through.
    if (level < limit) {
        const MVector tm = tangentAt(m).scaledBy(orientation);
        // The half nearer p0 has to be finished before the other one, because the figure grows
        // only at its end.
        addSegmentsAlongY(p0, t0, tm, m, figure, 2 * level, limit, left, orientation);
        addSegmentsAlongY(m, tm, t1, p1, figure, 2 * level, limit, left, orientation);
        return;
    }
    appendFittedSegment(figure, p0, t0, m, t1, p1);
}

// Same recursion as addSegmentsAlongY, halving the span in x and looking up y on the chosen
// branch.
void MHyperbola::addSegmentsAlongX(const MPoint& p0, const MVector& t0, const MVector& t1, const MPoint& p1,
                                   MBezierFigure& figure, int level, int limit, bool upper, double orientation) const
{
    const double mid = (p0.x + p1.x) * 0.5;
    const MPoint m(mid, branchY(mid, upper));
    if (level < limit) {
        const MVector tm = tangentAt(m).scaledBy(orientation);
        addSegmentsAlongX(p0, t0, tm, m, figure, 2 * level, limit, upper, orientation);
        addSegmentsAlongX(m, tm, t1, p1, figure, 2 * level, limit, upper, orientation);
        return;
    }
    appendFittedSegment(figure, p0, t0, m, t1, p1);
}

MShape* MHyperbola::drawOnGraph(MGeometryGraph* graph)
{
    if (!isValid() || !graph)
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    MOrderedPair firstPair, secondPair;
    getVertices(firstPair, secondPair);
    MPoint v1(valueOf(firstPair.first()), valueOf(firstPair.second()));
    MPoint v2(valueOf(secondPair.first()), valueOf(secondPair.second()));
    auto strictlyInside = [&](const MPoint& p) { return p.x > xMin && p.x < xMax && p.y > yMin && p.y < yMax; };
    if (!strictlyInside(v1) || !strictlyInside(v2))
        return nullptr;

    // Where the four edge lines cross the curve: upper then lower root on
    // the side edges, left then right root on the bottom and top.
    double r1 = 0, r2 = 0;
    // With both vertices strictly inside the window, each edge line meets the curve at two points
    // in exact arithmetic. Any other count means the numbers cannot be relied on, and nothing is
    // drawn.
    if (yValuesAtX(xMin, &r1, &r2) != 2)
        return nullptr;
    const MPoint l1(xMin, std::max(r1, r2)), l2(xMin, std::min(r1, r2));
    if (yValuesAtX(xMax, &r1, &r2) != 2)
        return nullptr;
    const MPoint rr1(xMax, std::max(r1, r2)), rr2(xMax, std::min(r1, r2));
    if (xValuesAtY(yMin, &r1, &r2) != 2)
        return nullptr;
    const MPoint b1(std::min(r1, r2), yMin), b2(std::max(r1, r2), yMin);
    if (xValuesAtY(yMax, &r1, &r2) != 2)
        return nullptr;
    const MPoint t1(std::min(r1, r2), yMax), t2(std::max(r1, r2), yMax);

    std::unique_ptr<MBezierFigure> branches[2];
    if (opensHorizontally()) {
        // A branch leaves through the side edge if its crossing there lies within the window's
        // height, otherwise through the top or bottom. For x^2 - y^2 = 1 and x from -5, the upper
        // crossing is at y = 4.90: a window up to y = 5 ends the branch there, one up to y = 3
        // ends it at (-3.16, 3).
        const MPoint upperLeft = l1.y <= yMax ? l1 : t1;
        const MPoint upperRight = rr1.y <= yMax ? rr1 : t2;
        const MPoint lowerLeft = l2.y >= yMin ? l2 : b1;
        const MPoint lowerRight = b2.x <= xMax ? b2 : rr2;
        // getVertices returns the right vertex first, while the left branch is built first, so the
        // two are put in order from left to right.
        if (v2.x < v1.x)
            std::swap(v1, v2);
        branches[0].reset(makeBranchAlongY(upperLeft.y, v1.y, lowerLeft.y, true, kLevelLimit));
        branches[1].reset(makeBranchAlongY(upperRight.y, v2.y, lowerRight.y, false, kLevelLimit));
    } else {
        // Here the choice works the other way for the lower left corner and the upper right one,
        // but still ends at the crossing that lies within the window.
        const MPoint upperLeft = l1.y <= yMax ? l1 : t1;
        const MPoint lowerLeft = b1.x >= xMin ? b1 : l2;
        const MPoint upperRight = t2.x <= xMax ? t2 : rr1;
        const MPoint lowerRight = b2.x <= xMax ? b2 : rr2;
        if (v2.y > v1.y)
            std::swap(v1, v2);
        branches[0].reset(makeBranchAlongX(upperLeft.x, v1.x, upperRight.x, true, kLevelLimit));
        branches[1].reset(makeBranchAlongX(lowerLeft.x, v2.x, lowerRight.x, false, kLevelLimit));
    }

    auto group = std::make_unique<MShape>(CString());
    for (std::unique_ptr<MBezierFigure>& branch : branches) {
        // The arrows are added after the mapping, so their size is not scaled with the graph's
        // units. The style comes after them and is passed on to the elements last.
        graph->mapElementToPage(branch.get());
        branch->addArrows(kArrowSize);
        styleAsCurve(*branch);
        branch->applyStyleToElements();
        group->addElement(branch.release());
    }
    // Ownership leaves the smart pointer here; the caller receives the same shape that was given
    // to the graph.
    MShape* added = group.release();
    graph->addElement(added);
    return added;
}

void MHyperbola::Serialize(CArchive& ar)
{
    serializeWithOwnVersion(ar, kHyperbolaVersion);
}
