// The shared point list: the list operations, the transforms of every
// point, the box of a polygon or polyline and the stored list.

#include "mpointlistelement.h"

#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "math/ownedobjectlist.h"
#include "math/pointgeometry.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <algorithm>
#include <cmath>

MPointListElement::MPointListElement(const CString& name) : MGeometryElement(name) {}

MPointListElement::~MPointListElement()
{
    deleteAllPoints();
}

void MPointListElement::addPoint(const MPoint& point)
{
    m_points.append(new MPoint(point));
}

void MPointListElement::adoptPoint(MPoint* point)
{
    if (point)
        m_points.append(point);
}

bool MPointListElement::pointAt(int index, MPoint& out) const
{
    if (index < 0 || index >= m_points.size())
        return false;
    out = *m_points.at(index);
    return true;
}

bool MPointListElement::firstPoint(MPoint& out) const
{
    return pointAt(0, out);
}

bool MPointListElement::lastPoint(MPoint& out) const
{
    return pointAt(m_points.size() - 1, out);
}

namespace {

// How far the cosine of a bend must be from the limit's cosine before it
// decides alone: many orders above the rounding of either computation, so
// only bends within a hair of the limit take the arc tangents.
constexpr double kBendCosineMargin = 1e-9;
constexpr double kBendLengthFloor = 1e-150;
constexpr double kBendLengthCeiling = 1e150;

// The same answer as angleBetween(a, b, c) > limit, for a limit from 0 to
// 180 degrees. A shading edge has thousands of nearly straight bends, and the
// cosine from a dot product settles them without two arc tangents each.
bool bendIsStraighterThan(const MPoint& a, const MPoint& b, const MPoint& c, double limit, double cosLimit)
{
    const double ux = a.x - b.x;
    const double uy = a.y - b.y;
    const double wx = c.x - b.x;
    const double wy = c.y - b.y;
    const double uu = ux * ux + uy * uy;
    const double ww = wx * wx + wy * wy;
    if (uu > kBendLengthFloor && ww > kBendLengthFloor && uu < kBendLengthCeiling && ww < kBendLengthCeiling) {
        const double cosine = (ux * wx + uy * wy) / std::sqrt(uu * ww);
        if (cosine < cosLimit - kBendCosineMargin)
            return true;
        if (cosine > cosLimit + kBendCosineMargin)
            return false;
    }
    return angleBetween(a, b, c) > limit;
}

// One pass that keeps the points it does not drop: each point is tested
// against the last point kept and the next one, as removing them one at a
// time in order would, without shifting the list at every removal. at(i)
// gives point i of n; the result holds the indices kept, in order.
template <typename At>
QVector<int> keptPointIndices(int n, double limit, At&& at)
{
    QVector<int> kept;
    kept.reserve(n);
    if (n < 3) {
        for (int i = 0; i < n; ++i)
            kept.append(i);
        return kept;
    }
    const bool quickTest = limit >= 0 && limit <= 180;
    const double cosLimit = std::cos(degreesToRadians(limit));
    kept.append(0);
    for (int i = 1; i + 1 < n; ++i) {
        const MPoint& previous = at(kept.last());
        const MPoint& point = at(i);
        const MPoint& next = at(i + 1);
        const bool straight = quickTest ? bendIsStraighterThan(previous, point, next, limit, cosLimit)
                                        : angleBetween(previous, point, next) > limit;
        if (!straight)
            kept.append(i);
    }
    kept.append(n - 1);
    return kept;
}

} // namespace

void MPointListElement::removeStraightPoints(double limit)
{
    const int n = m_points.size();
    if (n < 3)
        return;
    const QVector<int> kept = keptPointIndices(n, limit, [this](int i) -> const MPoint& { return *m_points.at(i); });
    QList<MPoint*> points;
    points.reserve(kept.size());
    int next = 0;
    for (int i = 0; i < n; ++i) {
        if (next < kept.size() && kept.at(next) == i) {
            points.append(m_points.at(i));
            ++next;
        } else {
            delete m_points.at(i);
        }
    }
    m_points.swap(points);
}

QVector<MPoint> withoutStraightPoints(const QVector<MPoint>& points, double limit)
{
    const QVector<int> kept =
        keptPointIndices(points.size(), limit, [&points](int i) -> const MPoint& { return points.at(i); });
    QVector<MPoint> out;
    out.reserve(kept.size());
    for (int i : kept)
        out.append(points.at(i));
    return out;
}

void MPointListElement::movePointsTo(MPointListElement& other, bool reversed)
{
    if (&other == this)
        return;
    if (reversed)
        std::reverse(m_points.begin(), m_points.end());
    other.m_points.append(m_points);
    m_points.clear();
}

void MPointListElement::deleteAllPoints()
{
    qDeleteAll(m_points);
    m_points.clear();
}

void MPointListElement::copyPointsFrom(const MPointListElement& other)
{
    if (&other == this)
        return;
    copyStyleAndName(other);
    deleteAllPoints();
    for (const MPoint* p : other.m_points)
        addPoint(*p);
}

// ---- transforms ----------------------------------------------------------------

void MPointListElement::scale(double factor)
{
    for (MPoint* p : m_points)
        *p = MPoint(p->x * factor, p->y * factor);
}

void MPointListElement::rotate(const MPoint& centre, double angle)
{
    for (MPoint* p : m_points)
        *p = rotatePointAbout(*p, centre, angle);
}

void MPointListElement::translate(double dx, double dy)
{
    for (MPoint* p : m_points)
        p->translate(MVector(dx, dy));
}

void MPointListElement::applyTransform(const MSimpleLineSegment& mirror)
{
    for (MPoint* p : m_points)
        *p = mirror.reflectPoint(*p);
}

void MPointListElement::rotate3D(double z, double angle1, double angle2)
{
    for (MPoint* p : m_points)
        *p = projectPoint(*p, z, angle1, angle2);
}

void MPointListElement::mapLinear(const MVector& u, const MVector& v)
{
    for (MPoint* p : m_points)
        *p = mapPointLinear(*p, u, v);
}

// ---- bounds, painting helpers, archive -------------------------------------------------

bool MPointListElement::pointBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax) const
{
    if (m_points.isEmpty())
        return false;
    const MPoint& first = *m_points.first();
    xMin = xMax = truncToInt(first.x + ox);
    yMin = yMax = truncToInt(first.y + oy);
    for (const MPoint* p : m_points) {
        const double x = p->x + ox;
        const double y = p->y + oy;
        if (x < xMin)
            xMin = truncToInt(x);
        if (x > xMax)
            xMax = truncToInt(x);
        if (y < yMin)
            yMin = truncToInt(y);
        if (y > yMax)
            yMax = truncToInt(y);
    }
    return true;
}

QPointF MPointListElement::placedPoint(int index, const MIntPoint& origin) const
{
    const MPoint& p = *m_points.at(index);
    return QPointF(origin.x + p.x, origin.y + p.y);
}

void MPointListElement::serializePoints(CArchive& ar)
{
    if (ar.isStoring()) {
        storeOwnedObjects(ar, m_points);
        return;
    }
    QList<MPoint*> loaded;
    loadOwnedObjects(ar, loaded);
    m_points.append(loaded);
}

bool pointsEqualEitherWay(const QList<MPoint*>& a, const QList<MPoint*>& b, int count)
{
    bool forward = true;
    bool backward = true;
    for (int i = 0; i < count && (forward || backward); ++i) {
        forward = forward && a.at(i)->isEqual(*b.at(i));
        backward = backward && a.at(i)->isEqual(*b.at(count - 1 - i));
    }
    return forward || backward;
}
