// The conic base: its coefficients and their record, the fingerprint, the
// two graph makers and the expression helpers the four conics share.

#include "mconicsection.h"

#include "geometry/mgeometrygraph.h"

#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/melementstyle.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Derives centres, axis quotients, fingerprints, records and graphs from six coefficients held as
// exact expressions. Graph requests go from makeSymmetricGraph to makeGraph, which leaves the
// figure to the subclass's drawOnGraph. Serialize and serializeWithOwnVersion both end in
// serializeBase, which fills the coefficients only after a whole record has been read. Derived
// values cached by subclasses depend on those coefficients, so a successful load is followed by
// clearCaches.
constexpr qint32 kConicVersion = 2;
// The first version that stores B.
constexpr qint32 kVersionWithXy = 2;
constexpr int kCurveColour = 0xFF0000;
constexpr int kOpaque = 255;
constexpr int kCurveWidth = 20;

} // namespace

MConicSection::MConicSection()
{
    reset();
}

MConicSection::~MConicSection() = default;

void MConicSection::reset()
{
    m_xSquared = MExpression(0);
    m_x = MExpression(0);
    m_ySquared = MExpression(0);
    m_y = MExpression(0);
    m_constant = MExpression(0);
    m_xy = MExpression(0);
}

// Completing the square in A x^2 + D x puts the centre at -D / 2A, and likewise for y. A = 1 and D
// = -6 give 6 / 2 = 3. The divisors are not tested here, so A and C must both be non-zero.
MOrderedPair MConicSection::centreFromCoefficients() const
{
    using namespace conichelpers;
    using namespace expressionshorthands;
    const MExpression two(2);
    return MOrderedPair(simplified(quotient(negation(m_x), product(two, m_xSquared))),
                        simplified(quotient(negation(m_y), product(two, m_ySquared))));
}

namespace {

// C D^2 + A E^2 - 4 A C F, built as (D D) C + A E E - 4 A C F.
MExpression nondegeneracy(const MExpression& A, const MExpression& D, const MExpression& C, const MExpression& E,
                          const MExpression& F)
{
    using expressionshorthands::difference;
    using expressionshorthands::product;
    using expressionshorthands::sum;
    const MExpression first = product(product(D, D), C);
    const MExpression second = product(product(A, E), E);
    const MExpression third = product(product(product(MExpression(4), A), C), F);
    return difference(sum(first, second), third);
}

} // namespace

// Completing both squares gives A (x - h)^2 + C (y - k)^2 = N / 4AC; dividing by A turns this
// quotient into the divisor of (x - h)^2. For x^2 + 4 y^2 - 4 = 0, N is 64 and the result 64 / 16
// = 4, while yQuotient gives 64 / 64 = 1.
MExpression MConicSection::xQuotient() const
{
    using conichelpers::quotient;
    using expressionshorthands::product;
    const MExpression denominator = product(product(product(MExpression(4), m_xSquared), m_xSquared), m_ySquared);
    return quotient(nondegeneracy(m_xSquared, m_x, m_ySquared, m_y, m_constant), denominator);
}

MExpression MConicSection::yQuotient() const
{
    using conichelpers::quotient;
    using expressionshorthands::product;
    const MExpression denominator = product(product(product(MExpression(4), m_xSquared), m_ySquared), m_ySquared);
    return quotient(nondegeneracy(m_xSquared, m_x, m_ySquared, m_y, m_constant), denominator);
}

MExpression MConicSection::nondegeneracyTerm() const
{
    return nondegeneracy(m_xSquared, m_x, m_ySquared, m_y, m_constant);
}

// A weighs 1000 times as much as D, so A = 1 and D = -6 give -600 + 100000 = 99400. Different
// conics can still collide: A = 0 and D = 994 give 99400 too, and B takes no part.
void MConicSection::fingerprint(int& first, int& second, int& third) const
{
    // A coefficient without a value counts 0 rather than spoiling its sum.
    auto orZero = [](double v) { return std::isfinite(v) ? v : 0.0; };
    first = roundToInt(orZero(d()) * 100 + orZero(a()) * 100000);
    second = roundToInt(orZero(e()) * 100 + orZero(c()) * 100000);
    third = roundToInt(orZero(f()) * 1000);
}

MGeometryGraph* MConicSection::makeSymmetricGraph(int limit, double size)
{
    return makeGraph(-limit, limit, -limit, limit, size, size, MAxesOptions());
}

MGeometryGraph* MConicSection::makeGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                                         const MAxesOptions& axes)
{
    auto graph = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, height, width, axes.axisNames, axes.grid,
                                                  axes.equalScale, axes.numberLabels, CString(), axes.xKind,
                                                  axes.yKind, axes.wholeSteps);
    // The graph owns the figure, so the returned pointer serves only as a sign of success. On null
    // the unique_ptr destroys the graph; otherwise release passes ownership to the caller.
    if (!drawOnGraph(graph.get()))
        return nullptr;
    return graph.release();
}

void MConicSection::Serialize(CArchive& ar)
{
    serializeBase(ar, 0, false);
}

void MConicSection::serializeWithOwnVersion(CArchive& ar, int ownVersion)
{
    if (serializeBase(ar, ownVersion, true))
        clearCaches();
}

bool MConicSection::serializeBase(CArchive& ar, int ownVersion, bool withOwnVersion)
{
    if (ar.isStoring()) {
        ar.writeInt32(kConicVersion);
        // Loading relies on this same order. With B last, the first five expressions are read
        // alike for versions 1 and 2.
        for (const MExpression* e : { &m_xSquared, &m_x, &m_ySquared, &m_y, &m_constant, &m_xy })
            e->writeToArchive(ar);
        if (withOwnVersion)
            ar.writeInt32(ownVersion);
        return false;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kConicVersion)
        throwLoadingFutureVersion();
    // Read whole before anything changes, so a damaged record loses nothing.
    MExpression loaded[6];
    for (int i = 0; i < 5; ++i)
        loaded[i].readFromArchive(ar);
    if (version >= kVersionWithXy)
        loaded[5].readFromArchive(ar);
    else
        loaded[5] = MExpression(0);
    // The subclass version has to be checked before the fields are overwritten, or a record from a
    // newer subclass would be refused with the conic already changed.
    if (withOwnVersion) {
        qint32 own = 0;
        ar.readInt32(own);
        if (own > ownVersion)
            throwLoadingFutureVersion();
    }
    MExpression* fields[6] = { &m_xSquared, &m_x, &m_ySquared, &m_y, &m_constant, &m_xy };
    for (int i = 0; i < 6; ++i)
        fields[i]->moveFrom(loaded[i]);
    // With an own version, serializeWithOwnVersion clears the caches when it sees the true
    // returned below; storing returns false and keeps them.
    if (!withOwnVersion)
        clearCaches();
    return true;
}

namespace conichelpers {

double valueOf(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v) || !std::isfinite(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

bool isZero(const MExpression& e)
{
    return e.isEquivalentTo(MExpression(0));
}

MExpression shiftedSquare(const char* variable, const MExpression& centre)
{
    const MExpression shift = simplified(expressionshorthands::negation(centre));
    const MExpression v(variable);
    if (isZero(shift))
        return expressionshorthands::power(v, 2);
    return expressionshorthands::power(expressionshorthands::sum(v, shift), 2);
}

void styleAsCurve(MGeometryElement& element)
{
    element.style().setColor(kCurveColour, kOpaque);
    element.style().setWidth(kCurveWidth);
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Evenly spaced control points make the cubic run along the chord at constant speed: from (0, 0)
// to (9, 3) they are (3, 1) and (6, 2). c1 is written before p0 and p3 are read again, so it must
// not alias either.
void straightCubic(const MPoint& p0, const MPoint& p3, MPoint& c1, MPoint& c2)
{
    c1 = combinePoints(2.0 / 3, 1.0 / 3, p0, p3);
    c2 = combinePoints(1.0 / 3, 2.0 / 3, p0, p3);
}

} // namespace conichelpers
