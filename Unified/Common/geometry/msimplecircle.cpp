// The simple circle: transforms of its centre, painting, bounds,
// fingerprint and record (version 1: radius, then centre).

#include "msimplecircle.h"

#include "geometry/geometrynumbers.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QPainter>

// Keeps a circle as centre and radius. Apart from scale, the transforms move only the centre, so
// the figure stays a circle of the same size under any of them. Bounds come directly from centre
// and radius, without sampling, and the record is written and read in one fixed order.
M_IMPLEMENT_SERIAL(MSimpleCircle, CObject, 1)

namespace {

constexpr int kCircleVersion = 1;
constexpr quint32 kCentreYWeight = 913;
constexpr quint32 kCentreXWeight = 1710003;

} // namespace

MSimpleCircle::MSimpleCircle(const CString& name) : MGeometryElement(name) {}

MSimpleCircle::MSimpleCircle(double cx, double cy, double radius, const CString& name)
    : MGeometryElement(name), m_center(cx, cy), m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MPoint& centre, double radius, const CString& name)
    : MGeometryElement(name), m_center(centre), m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MSimpleCircle& other)
    : MGeometryElement(other), m_center(other.m_center), m_radius(other.m_radius)
{
}

bool MSimpleCircle::isEqual(const MSimpleCircle& other) const
{
    // Radii must agree exactly, while the centres are compared by the point's own rule.
    return m_radius == other.m_radius && m_center.isEqual(other.m_center);
}

void MSimpleCircle::scale(double factor)
{
    // Scaling is about the origin: centre (10, 20) and radius 5 by factor 2 become (20, 40) and
    // 10.
    m_center = MPoint(m_center.x * factor, m_center.y * factor);
    m_radius *= factor;
}

void MSimpleCircle::rotate(const MPoint& centre, double angle)
{
    // Turning a circle changes nothing but the place of its centre, so the radius is not touched.
    m_center = rotatePointAbout(m_center, centre, angle);
}

void MSimpleCircle::translate(double dx, double dy)
{
    m_center.translate(MVector(dx, dy));
}

void MSimpleCircle::applyTransform(const MSimpleLineSegment& mirror)
{
    m_center = mirror.reflectPoint(m_center);
}

void MSimpleCircle::rotate3D(double z, double angle1, double angle2)
{
    m_center = projectPoint(m_center, z, angle1, angle2);
}

void MSimpleCircle::mapLinear(const MVector& u, const MVector& v)
{
    // The image is not made into an ellipse: the centre is mapped and the radius kept.
    m_center = mapPointLinear(m_center, u, v);
}

MIntPoint MSimpleCircle::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    if (!measure) {
        MScopedPainterState state(painter);
        const QPen pen = style().buildPen();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        double r = m_radius;
        // A circle narrower than its pen is drawn with half the pen width as radius: radius 1 with
        // a pen of 4 is drawn with 2. Only the local r changes, so m_radius and the bounds keep
        // the real size.
        if (2 * r < pen.width())
            r = pen.width() / 2;
        painter->drawEllipse(QRectF(origin.x + m_center.x - r, origin.y + m_center.y - r, 2 * r, 2 * r));
    }
    return size();
}

bool MSimpleCircle::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const
{
    // The origin is added before truncation: centre 10.5 and radius 3 at origin 0 give 7 and 13.
    xMin = truncToInt(ox + m_center.x - m_radius);
    xMax = truncToInt(ox + m_center.x + m_radius);
    yMin = truncToInt(oy + m_center.y - m_radius);
    yMax = truncToInt(oy + m_center.y + m_radius);
    // The plain bounds follow the circle's line itself; precise ones also take in the half of the
    // pen width that lies outside it.
    if (precise)
        geometrynumbers::widenByHalf(style().width(), xMin, xMax, yMin, yMax);
    return true;
}

int MSimpleCircle::fingerprint() const
{
    // The centre is snapped to whole units, so tiny differences in position usually leave the
    // value alone. Centre (2, 3) and radius 5 give 5 + 2739 + 3420006 = 3422750.
    const MPoint c = geometrynumbers::snappedToWholeUnits(m_center);
    return roundToInt(roundToMultiple(m_radius, 1) + c.y * kCentreYWeight + c.x * kCentreXWeight);
}

void MSimpleCircle::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kCircleVersion);
        ar.writeDouble(m_radius);
        m_center.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // The version is tested before the fields are read, so a newer record leaves radius and centre
    // as they were.
    if (version > kCircleVersion)
        throwLoadingFutureVersion();
    ar.readDouble(m_radius);
    m_center.Serialize(ar);
}
