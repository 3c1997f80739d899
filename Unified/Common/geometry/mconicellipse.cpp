// The ellipse and the circle: derived quantities as cached exact
// expressions, the standard equations, the fit tests with a margin of 1 and
// the drawing as one ellipse element inside a shape.

#include "mconicellipse.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/msimpleellipse.h"

#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/pointgeometry.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <cmath>
#include <memory>

using namespace conichelpers;
using namespace expressionshorthands;

M_IMPLEMENT_SERIAL(MEllipse, MConicSection, 1)
M_IMPLEMENT_SERIAL(MConicCircle, MConicSection, 1)

namespace {

// Each class has a record version of its own, so the format of one can change without touching the
// other.
constexpr int kEllipseVersion = 1;
constexpr int kCircleVersion = 1;
constexpr double kMargin = 1;

// Centre (h, k) and semi-axes a, b with the margin inside -limit..limit.
bool boxFits(double h, double k, double a, double b, int limit)
{
    // With h = 2 and a = 3 the right edge needs 2 + 3 + 1 = 6, so a limit of 6 fits and 5 does
    // not. A value that is not a number fails the comparisons and so does not fit.
    return h - (a + kMargin) >= -limit && h + a + kMargin <= limit && k - (b + kMargin) >= -limit
        && k + b + kMargin <= limit;
}

MGeometryGraph* fittedGraph(MConicSection& conic, double h, double k, double a, double b, double size)
{
    if (!allFinite({ h, k, a, b }))
        return nullptr;
    // Rounding goes outwards on all four sides so that the margin never shrinks: h = 0.5 and a = 2
    // give -3 to 4.
    int xMin = floorToInt(h - (a + kMargin));
    int xMax = ceilToInt(h + a + kMargin);
    int yMin = floorToInt(k - (b + kMargin));
    int yMax = ceilToInt(k + b + kMargin);
    // The graph is as wide as it is high, so ranges of different length would scale the axes
    // differently and make a circle look oval.
    equalizeAxisRanges(xMin, xMax, yMin, yMax);
    return conic.makeGraph(xMin, xMax, yMin, yMax, size, size, MAxesOptions());
}

// The ellipse element of the figure, added to the graph inside a shape;
// null when the figure leaves the window or has no size.
MShape* drawEllipse(MGeometryGraph& graph, double h, double k, double a, double b)
{
    if (!allFinite({ h, k, a, b }))
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    // Touching the edge of the window is allowed and no margin is asked for here: a radius of 5
    // about the origin can be drawn in -5 to 5.
    if (xMax < h + a || xMin > h - a || yMax < k + b || yMin > k - b)
        return nullptr;
    // The element takes full sizes, the vertical one first: semi-axes a = 3 and b = 2 are passed
    // as 4, then 6.
    auto* ellipse = new MSimpleEllipse(MPoint(h, k), 2 * b, 2 * a, CString());
    styleAsCurve(*ellipse);
    auto* shape = new MShape(ellipse, CString());
    graph.addElementInGraphUnits(shape);
    return shape;
}

} // namespace

// ---- MEllipse ----------------------------------------------------------------

MEllipse::MEllipse() = default;

MEllipse::~MEllipse() = default;

// Only the flags are reset; the old expressions stay in place until they are computed again. The
// quantities build on one another, so all flags must fall together, and a newly cached quantity
// needs its flag cleared here too.
void MEllipse::clearCaches()
{
    m_hasXSemiAxis = m_hasXDenominator = m_hasYSemiAxis = 0;
    m_hasYDenominator = m_hasFocalDistance = m_hasCenter = 0;
}

// Testing one denominator is enough: both share the same numerator, so squared coefficients of
// equal sign give denominators of equal sign. For x² + 4y² - 4 = 0 they are 4 and 1; with + 4
// instead they are -4 and -1, and no ellipse exists.
bool MEllipse::isValid() const
{
    if (isZero(m_xSquared) || isZero(m_ySquared))
        return false;
    if (!expressionsHaveSameSign(m_xSquared, m_ySquared))
        return false;
    return valueOf(getXDenominator()) > 0;
}

// Computed on first use and kept until clearCaches(). isValid() calls this, so a validity test in
// here would recurse without end.
MExpression MEllipse::getXDenominator() const
{
    return cached(m_hasXDenominator, m_xDenominator, [this] { return xQuotient(); });
}

MExpression MEllipse::getYDenominator() const
{
    return cached(m_hasYDenominator, m_yDenominator, [this] { return yQuotient(); });
}

// The length along x from the centre to the curve, whether or not it is the longer one. It is real
// only when the denominator is positive, which isValid() establishes.
MExpression MEllipse::getXSemiAxis() const
{
    return cached(m_hasXSemiAxis, m_xSemiAxis, [this] { return squareRoot(getXDenominator()); });
}

MExpression MEllipse::getYSemiAxis() const
{
    return cached(m_hasYSemiAxis, m_ySemiAxis, [this] { return squareRoot(getYDenominator()); });
}

MOrderedPair MEllipse::getCenter() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (!m_hasCenter) {
        m_center = centreFromCoefficients();
        m_hasCenter = 1;
    }
    return m_center;
}

// Equal denominators count as not horizontal; the focal distance is 0 in that case whichever way
// the subtraction goes.
bool MEllipse::isMajorAxisHorizontal() const
{
    return valueOf(getYDenominator()) < valueOf(getXDenominator());
}

// The smaller denominator is taken from the larger so that the root stays real: 25 and 9 give 4,
// the square root of 16.
MExpression MEllipse::getFocalDistance() const
{
    return cached(m_hasFocalDistance, m_focalDistance, [this] {
        const MExpression p = getXDenominator();
        const MExpression q = getYDenominator();
        return squareRoot(isMajorAxisHorizontal() ? difference(p, q) : difference(q, p));
    });
}

// A denominator of 1 is left out instead of being written as a fraction: centre (1, -2) with
// denominators 9 and 1 gives (x - 1)²/9 + (y + 2)² = 1. An invalid ellipse gives 0 = 0.
MEquation MEllipse::getStandardEquation() const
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
    return MEquation(sum(xTerm, yTerm), MExpression(1));
}

// The answer -1 marks an invalid ellipse, as a real eccentricity is at least 0 and below 1.
// Denominators 25 and 9 give 4/5.
MExpression MEllipse::getEccentricity() const
{
    if (!isValid())
        return negation(MExpression(1));
    const MExpression semiAxis = isMajorAxisHorizontal() ? getXSemiAxis() : getYSemiAxis();
    return simplified(quotient(getFocalDistance(), semiAxis));
}

bool MEllipse::fitsInRange(int limit) const
{
    const MOrderedPair centre = getCenter();
    return boxFits(valueOf(centre.first()), valueOf(centre.second()), valueOf(getXSemiAxis()),
                   valueOf(getYSemiAxis()), limit);
}

MGeometryGraph* MEllipse::makeFittedGraph(double size)
{
    if (!isValid())
        return nullptr;
    const MOrderedPair centre = getCenter();
    return fittedGraph(*this, valueOf(centre.first()), valueOf(centre.second()), valueOf(getXSemiAxis()),
                       valueOf(getYSemiAxis()), size);
}

// The graph's range is taken as it stands, so the result is null when the ellipse reaches past it,
// as well as for an invalid ellipse or no graph.
MShape* MEllipse::drawOnGraph(MGeometryGraph* graph)
{
    if (!isValid() || !graph)
        return nullptr;
    const MOrderedPair centre = getCenter();
    return drawEllipse(*graph, valueOf(centre.first()), valueOf(centre.second()), valueOf(getXSemiAxis()),
                       valueOf(getYSemiAxis()));
}

void MEllipse::Serialize(CArchive& ar)
{
    serializeWithOwnVersion(ar, kEllipseVersion);
}

// ---- MConicCircle ------------------------------------------------------------

MConicCircle::MConicCircle() = default;

MConicCircle::~MConicCircle() = default;

void MConicCircle::clearCaches()
{
    m_hasRadius = m_hasRadiusSquared = m_hasCenter = 0;
}

// The coefficients are compared for equivalence, not for identical form. The zero test must come
// before the radius, which is divided by the square of that coefficient. A radius of 0, a single
// point, is not valid.
bool MConicCircle::isValid() const
{
    if (!m_xSquared.isEquivalentTo(m_ySquared) || isZero(m_xSquared))
        return false;
    return valueOf(getRadiusSquared()) > 0;
}

MOrderedPair MConicCircle::getCenter() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (!m_hasCenter) {
        // Completing the square puts the centre at minus the linear coefficient over twice the
        // squared one: x² + y² - 6x + 4y - 12 = 0 has its centre at (3, -2).
        const MExpression twiceA = product(MExpression(2), m_xSquared);
        m_center = MOrderedPair(simplified(quotient(negation(m_x), twiceA)),
                                simplified(quotient(negation(m_y), twiceA)));
        m_hasCenter = 1;
    }
    return m_center;
}

// isValid() relies on this value, so it must not call isValid() itself. For x² + y² - 6x + 4y - 12
// = 0 the result is (36 + 16 + 48) / 4 = 25.
MExpression MConicCircle::getRadiusSquared() const
{
    return cached(m_hasRadiusSquared, m_radiusSquared, [this] {
        const MExpression squares = sum(product(m_x, m_x), product(m_y, m_y));
        const MExpression fourAF = product(product(MExpression(4), m_xSquared), m_constant);
        const MExpression fourAA = product(product(MExpression(4), m_xSquared), m_xSquared);
        return quotient(difference(squares, fourAF), fourAA);
    });
}

MExpression MConicCircle::getRadius() const
{
    return cached(m_hasRadius, m_radius, [this] { return squareRoot(getRadiusSquared()); });
}

// A common factor on the squares is already divided out of the centre and the radius: 2x² + 2y² -
// 8 = 0 becomes x² + y² = 4.
MEquation MConicCircle::getStandardEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair centre = getCenter();
    return MEquation(sum(shiftedSquare("x", centre.first()), shiftedSquare("y", centre.second())),
                     getRadiusSquared());
}

MExpression MConicCircle::getEccentricity() const
{
    return MExpression(0);
}

bool MConicCircle::fitsInRange(int limit) const
{
    const MOrderedPair centre = getCenter();
    const double r = valueOf(getRadius());
    // The radius serves as both semi-axes. Centre (3, -2) with radius 5 needs a limit of at least
    // 3 + 5 + 1 = 9.
    return boxFits(valueOf(centre.first()), valueOf(centre.second()), r, r, limit);
}

MGeometryGraph* MConicCircle::makeFittedGraph(double size)
{
    if (!isValid())
        return nullptr;
    const MOrderedPair centre = getCenter();
    const double r = valueOf(getRadius());
    // Centre (3, -2) with radius 5 asks for x from -3 to 9 and y from -8 to 4.
    return fittedGraph(*this, valueOf(centre.first()), valueOf(centre.second()), r, r, size);
}

MShape* MConicCircle::drawOnGraph(MGeometryGraph* graph)
{
    if (!isValid() || !graph)
        return nullptr;
    const MOrderedPair centre = getCenter();
    const double r = valueOf(getRadius());
    return drawEllipse(*graph, valueOf(centre.first()), valueOf(centre.second()), r, r);
}

void MConicCircle::Serialize(CArchive& ar)
{
    serializeWithOwnVersion(ar, kCircleVersion);
}
