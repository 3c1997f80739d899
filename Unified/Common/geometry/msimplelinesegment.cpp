// The simple segment: line computations, transforms, painting, bounds,
// fingerprint and record (version 1).

#include "msimplelinesegment.h"

#include "geometry/geometrynumbers.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/planegeometry.h"
#include "util/textrun.h"

#include <QPainter>

#include <cmath>

// Holds two end points and answers questions about the line through them. Most of the geometry
// rests on direction(), the unit vector from start to end: reflection, the side test and the
// extensions all use it. Transforms replace both ends by their images, and a reflection asks the
// mirror segment, not the moved one, to compute them. The order of the ends matters for direction
// and side, but not for equality or the fingerprint.
M_IMPLEMENT_SERIAL(MSimpleLineSegment, CObject, 1)

namespace {

constexpr int kSegmentVersion = 1;
constexpr quint32 kXWeight = 100000;

} // namespace

MPoint mapPointLinear(const MPoint& p, const MVector& u, const MVector& v)
{
    // u and v are the images of (1, 0) and (0, 1). For p = (2, 3), u = (1, 0) and v = (1, 1) the
    // result is (5, 3); the origin stays fixed.
    return MPoint(p.x * u.x + p.y * v.x, p.x * u.y + p.y * v.y);
}

MSimpleLineSegment::MSimpleLineSegment(const CString& name) : MGeometryElement(name) {}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MGeometryElement(name), m_start(x1, y1), m_end(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MGeometryElement(name), m_start(start), m_end(end)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MSimpleLineSegment& other)
    : MGeometryElement(other), m_start(other.m_start), m_end(other.m_end)
{
}

// ---- line computations --------------------------------------------------------

double MSimpleLineSegment::length() const
{
    return pointDistance(m_start, m_end);
}

MPoint MSimpleLineSegment::pointAt(double t) const
{
    // t is not clamped: values below 0 or above 1 give points on the line beyond the ends.
    return MPoint(m_start.x + (m_end.x - m_start.x) * t, m_start.y + (m_end.y - m_start.y) * t);
}

double MSimpleLineSegment::distanceToLine(const MPoint& p) const
{
    const double x1 = m_start.x, y1 = m_start.y, x2 = m_end.x, y2 = m_end.y;
    // The numerator is the size of a cross product, twice the area of the triangle of both ends
    // and p; dividing by the base length leaves its height. From (0, 0) to (4, 0) with p = (2, 3)
    // this is 12 / 4 = 3. The two ends must differ.
    return std::fabs((y1 - y2) * x1 - (x1 - x2) * y1 - (y1 - y2) * p.x + (x1 - x2) * p.y)
        / std::sqrt((y2 - y1) * (y2 - y1) + (x1 - x2) * (x1 - x2));
}

MVector MSimpleLineSegment::direction() const
{
    return MVector(m_start, m_end).normalized();
}

MPoint MSimpleLineSegment::reflectPoint(const MPoint& q) const
{
    const MVector toQ(m_start, q);
    // Reflection turns an angle q into 2 * line - q about the start and keeps the distance. For a
    // line from (0, 0) at 45 degrees, (3, 0) has angle 0 and goes to 90 degrees at length 3, which
    // is (0, 3). The mirror's length has no influence.
    const double angle = 2 * direction().angleDegrees() - toQ.angleDegrees();
    return m_start.offsetBy(MVector(angle).scaledBy(toQ.length()));
}

bool MSimpleLineSegment::isLeftOf(const MPoint& p) const
{
    double a = direction().angleDegrees();
    double b = MVector(m_start, p).angleDegrees();
    normalizeAngleSpan(a, b);
    // Both comparisons are strict, so points on the line itself, ahead of or behind the start, are
    // not left of it. With a = 0 a point at 90 degrees passes and one at -90 does not.
    return a < b && b < a + 180;
}

bool MSimpleLineSegment::isEqual(const MSimpleLineSegment& other) const
{
    return (m_start.isEqual(other.m_start) && m_end.isEqual(other.m_end))
        || (m_start.isEqual(other.m_end) && m_end.isEqual(other.m_start));
}

MPoint MSimpleLineSegment::extendStart(double d)
{
    // The direction has unit length, so d is a distance: from (0, 0) to (3, 4), d = 5 moves the
    // start to (-3, -4). A negative d shortens the segment, and one of length about zero does not
    // move.
    m_start = m_start.offsetBy(direction().scaledBy(-d));
    return m_start;
}

MPoint MSimpleLineSegment::extendEnd(double d)
{
    m_end = m_end.offsetBy(direction().scaledBy(d));
    return m_end;
}

void MSimpleLineSegment::swapEnds()
{
    swapPoints(m_start, m_end);
}

// ---- transforms -------------------------------------------------------------------

void MSimpleLineSegment::scale(double factor)
{
    m_start = MPoint(m_start.x * factor, m_start.y * factor);
    m_end = MPoint(m_end.x * factor, m_end.y * factor);
}

void MSimpleLineSegment::rotate(const MPoint& centre, double angle)
{
    m_start = rotatePointAbout(m_start, centre, angle);
    m_end = rotatePointAbout(m_end, centre, angle);
}

void MSimpleLineSegment::translate(double dx, double dy)
{
    m_start.translate(MVector(dx, dy));
    m_end.translate(MVector(dx, dy));
}

void MSimpleLineSegment::applyTransform(const MSimpleLineSegment& mirror)
{
    m_start = mirror.reflectPoint(m_start);
    m_end = mirror.reflectPoint(m_end);
}

void MSimpleLineSegment::rotate3D(double z, double angle1, double angle2)
{
    m_start = projectPoint(m_start, z, angle1, angle2);
    m_end = projectPoint(m_end, z, angle1, angle2);
}

void MSimpleLineSegment::mapLinear(const MVector& u, const MVector& v)
{
    m_start = mapPointLinear(m_start, u, v);
    m_end = mapPointLinear(m_end, u, v);
}

// ---- painting and bounds -------------------------------------------------------------

MIntPoint MSimpleLineSegment::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    using geometrynumbers::addSaturated;
    using geometrynumbers::placed;
    if (!measure) {
        MScopedPainterPen pen(painter, style().buildPen());
        painter->drawLine(placed(m_start.x, origin.x), placed(m_start.y, origin.y), placed(m_end.x, origin.x),
                          placed(m_end.y, origin.y));
    }
    // The 1 keeps a level or upright segment from having an empty size: (0, 0) to (10, 0) measures
    // 11 by 1. The size is returned whether or not anything was drawn.
    return MIntPoint(addSaturated(truncToInt(std::fabs(m_start.x - m_end.x)), 1),
                     addSaturated(truncToInt(std::fabs(m_start.y - m_end.y)), 1));
}

bool MSimpleLineSegment::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int) const
{
    const int x1 = truncToInt(ox + m_start.x);
    const int x2 = truncToInt(ox + m_end.x);
    const int y1 = truncToInt(oy + m_start.y);
    const int y2 = truncToInt(oy + m_end.y);
    // The ends may lie in any order, so each axis is sorted on its own. The unnamed last parameter
    // is ignored: pen width is not added.
    xMin = qMin(x1, x2);
    xMax = qMax(x1, x2);
    yMin = qMin(y1, y2);
    yMax = qMax(y1, y2);
    return true;
}

int MSimpleLineSegment::fingerprint() const
{
    // The result depends only on the sums of the coordinates, so different segments with the same
    // midpoint can share it: (1, 2) to (3, 4) and (0, 0) to (4, 6) both give 400006.
    const MPoint s = geometrynumbers::snappedToWholeUnits(m_start);
    const MPoint e = geometrynumbers::snappedToWholeUnits(m_end);
    // Summed in one order for both directions of the segment.
    return roundToInt(e.x * kXWeight + e.y + s.x * kXWeight + s.y);
}

// ---- archive ---------------------------------------------------------------------------

void MSimpleLineSegment::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kSegmentVersion);
        // Start and end must be read back in this order, or the loaded segment would point the
        // other way.
        m_start.Serialize(ar);
        m_end.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kSegmentVersion)
        throwLoadingFutureVersion();
    m_start.Serialize(ar);
    m_end.Serialize(ar);
}
