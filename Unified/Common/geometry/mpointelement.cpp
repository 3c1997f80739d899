// The dot: transforms of its point, painting as a filled circle of the style
// width, bounds, fingerprint and record (version 1).

#include "mpointelement.h"

#include "geometry/geometrynumbers.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QPainter>

M_IMPLEMENT_SERIAL(MPointElement, CObject, 1)

namespace {

constexpr int kPointVersion = 1;
constexpr double kYWeight = 3;
constexpr double kXWeight = 190000;

} // namespace

MPointElement::MPointElement(const CString& name) : MGeometryElement(name)
{
    style().setWidth(kDefaultDiameter);
    style().setPenStyle(MElementStyle::kDefaultPenWord);
}

MPointElement::MPointElement(double x, double y, const CString& name) : MPointElement(name)
{
    m_point = MPoint(x, y);
}

MPointElement::MPointElement(const MPoint& point, const CString& name) : MGeometryElement(name), m_point(point)
{
    style().setWidth(kDefaultDiameter);
}

MPointElement::MPointElement(const MPointElement& other) : MGeometryElement(other), m_point(other.m_point) {}

bool MPointElement::isEqual(const MPointElement& other) const
{
    // Position alone decides; dots of different width, style or name still count as equal.
    return m_point.isEqual(other.m_point);
}

void MPointElement::scale(double factor)
{
    m_point = MPoint(m_point.x * factor, m_point.y * factor);
}

void MPointElement::rotate(const MPoint& centre, double angle)
{
    m_point = rotatePointAbout(m_point, centre, angle);
}

void MPointElement::translate(double dx, double dy)
{
    m_point.translate(MVector(dx, dy));
}

void MPointElement::applyTransform(const MSimpleLineSegment& mirror)
{
    m_point = mirror.reflectPoint(m_point);
}

void MPointElement::rotate3D(double z, double angle1, double angle2)
{
    m_point = projectPoint(m_point, z, angle1, angle2);
}

void MPointElement::mapLinear(const MVector& u, const MVector& v)
{
    m_point = mapPointLinear(m_point, u, v);
}

MIntPoint MPointElement::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    const int w = style().width();
    // k is the whole-unit radius around the centre unit: width 72 gives 35 and a reported size of
    // 71. A nonzero measure returns that size without touching the painter.
    const int k = (w - 1) / 2;
    if (!measure) {
        const int c = geometrynumbers::placed(m_point.x, origin.x);
        const int r = geometrynumbers::placed(m_point.y, origin.y);
        MScopedPainterState state(painter);
        painter->setBrush(style().buildBrush());
        // Without a pen no outline is added, so the circle is exactly the style width across.
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(QRectF(c - w / 2.0, r - w / 2.0, w, w));
    }
    return MIntPoint(2 * k + 1, 2 * k + 1);
}

bool MPointElement::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int) const
{
    using geometrynumbers::addSaturated;
    using geometrynumbers::subSaturated;
    const int c = geometrynumbers::placed(m_point.x, ox);
    const int r = geometrynumbers::placed(m_point.y, oy);
    // The same half width as in paint, so both agree on the size: centre 100 with width 72 gives
    // 65 to 135, 71 units counted inclusively. The saturated sums keep a dot far off the page from
    // overflowing int.
    const int k = (style().width() - 1) / 2;
    xMin = subSaturated(c, k);
    xMax = addSaturated(c, k);
    yMin = subSaturated(r, k);
    yMax = addSaturated(r, k);
    return true;
}

int MPointElement::fingerprint() const
{
    // Snapping to whole units first keeps tiny coordinate differences within a unit from changing
    // the result. The unequal weights tell x from y: (2, 5) gives 380015, (5, 2) gives 950006.
    const MPoint p = geometrynumbers::snappedToWholeUnits(m_point);
    return roundToInt(p.y * kYWeight + p.x * kXWeight);
}

void MPointElement::Serialize(CArchive& ar)
{
    // The base record comes first, then the version, then the point; loading has to read them in
    // the order they were stored.
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kPointVersion);
        m_point.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Versions up to the current one are read alike; a newer one is refused before the point is
    // read, as its layout cannot be known here.
    if (version > kPointVersion)
        throwLoadingFutureVersion();
    m_point.Serialize(ar);
}
