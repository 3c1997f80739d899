// The Bezier ellipse: construction of its 13 points, transforms, the path
// it is painted as (or the ellipse primitive while pictures are made for
// the online service), sampled bounds, the tangent search, fingerprint and
// record (version 1).

#include "msimpleellipse.h"

#include "geometry/geometrynumbers.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "math/angleconstructions.h"
#include "math/pointgeometry.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"
#include "util/textrun.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Keeps an ellipse as thirteen Bezier control points and derives all other results from them. The
// constructor places the points from centre, height and width; after that each transform maps
// every point in the same way, and size, centre, bounds, tangents and outline are worked out from
// the moved points on demand. P12 repeats P0, so code that changes one must change the other too,
// or the outline no longer closes.
M_IMPLEMENT_SERIAL(MSimpleEllipse, CObject, 1)

namespace {

constexpr int kEllipseVersion = 1;
// Half the usual quarter-circle control ratio 0.5522847498307935.
constexpr double kControl = 0.2761423749153967;
constexpr int kBoundsSteps = 100;
constexpr double kFuzz = 4;
constexpr quint32 kHeightWeight = 337;
constexpr quint32 kCentreYWeight = 91700;
constexpr quint32 kCentreXWeight = 177000310;

bool approxAngle(double a, double b)
{
    return isApproxEqual(a, b, kFuzz);
}

} // namespace

MSimpleEllipse::MSimpleEllipse(const CString& name) : MGeometryElement(name) {}

MSimpleEllipse::MSimpleEllipse(const MPoint& c, double h, double w, const CString& name) : MGeometryElement(name)
{
    // h and w are full sizes while the usual ratio applies to half axes, hence the halved
    // constant. For h = 100 and w = 200 about (0, 0), kh is about 27.6 and kw about 55.2, so the
    // first quarter runs from (-100, 0) by the controls (-100, 27.6) and (-55.2, 50) to (0, 50).
    const double kh = kControl * h;
    const double kw = kControl * w;
    m_points[0] = MPoint(c.x - w / 2, c.y);
    m_points[1] = MPoint(c.x - w / 2, c.y + kh);
    m_points[2] = MPoint(c.x - kw, c.y + h / 2);
    m_points[3] = MPoint(c.x, c.y + h / 2);
    m_points[4] = MPoint(c.x + kw, c.y + h / 2);
    m_points[5] = MPoint(c.x + w / 2, c.y + kh);
    m_points[6] = MPoint(c.x + w / 2, c.y);
    m_points[7] = MPoint(c.x + w / 2, c.y - kh);
    m_points[8] = MPoint(c.x + kw, c.y - h / 2);
    m_points[9] = MPoint(c.x, c.y - h / 2);
    m_points[10] = MPoint(c.x - kw, c.y - h / 2);
    m_points[11] = MPoint(c.x - w / 2, c.y - kh);
    m_points[12] = m_points[0];
}

MSimpleEllipse::MSimpleEllipse(const MSimpleEllipse& other) : MGeometryElement(other)
{
    for (int i = 0; i < kPointCount; ++i)
        m_points[i] = other.m_points[i];
}

double MSimpleEllipse::width() const
{
    return pointDistance(m_points[0], m_points[6]);
}

double MSimpleEllipse::height() const
{
    // Rotations and reflections keep this length, but a shear makes it a slanted diameter instead
    // of an axis. With u = (1, 0) and v = (1, 1) the points (0, 50) and (0, -50) go to (50, 50)
    // and (-50, -50), and the height grows from 100 to about 141.4.
    return pointDistance(m_points[3], m_points[9]);
}

MPoint MSimpleEllipse::center() const
{
    return MPoint((m_points[0].x + m_points[3].x + m_points[6].x + m_points[9].x) / 4,
                  (m_points[0].y + m_points[3].y + m_points[6].y + m_points[9].y) / 4);
}

bool MSimpleEllipse::isEqual(const MSimpleEllipse& other) const
{
    // Points are compared index by index, so the same outline begun at another point, such as a
    // circle turned by 90 degrees, is not equal.
    for (int i = 0; i < kPointCount; ++i) {
        if (!m_points[i].isEqual(other.m_points[i]))
            return false;
    }
    return true;
}

bool MSimpleEllipse::tangentPoint(int quadrant, const MPoint& f, MPoint& point, double& error) const
{
    // Quarters are bound to point indexes, not to page directions: after a half turn quarter 1 is
    // still P3 to P6, though it now lies at the bottom left.
    int first = 0;
    switch (quadrant) {
    case 1:
        first = 3;
        break;
    case 2:
        first = 0;
        break;
    case 3:
        first = 9;
        break;
    case 4:
        first = 6;
        break;
    default:
        return false;
    }
    MVector found;
    const bool ok = findBezierTangentPoint(m_points[first], m_points[first + 1], m_points[first + 2],
                                           m_points[first + 3], f, found, error);
    point = MPoint(found);
    return ok;
}

// ---- transforms ---------------------------------------------------------------------

void MSimpleEllipse::scale(double factor)
{
    for (MPoint& p : m_points)
        p = MPoint(p.x * factor, p.y * factor);
}

void MSimpleEllipse::rotate(const MPoint& centre, double angle)
{
    for (MPoint& p : m_points)
        p = rotatePointAbout(p, centre, angle);
}

void MSimpleEllipse::translate(double dx, double dy)
{
    for (MPoint& p : m_points)
        p.translate(MVector(dx, dy));
}

void MSimpleEllipse::applyTransform(const MSimpleLineSegment& mirror)
{
    for (MPoint& p : m_points)
        p = mirror.reflectPoint(p);
}

void MSimpleEllipse::rotate3D(double z, double angle1, double angle2)
{
    for (MPoint& p : m_points)
        p = projectPoint(p, z, angle1, angle2);
}

void MSimpleEllipse::mapLinear(const MVector& u, const MVector& v)
{
    for (MPoint& p : m_points)
        p = mapPointLinear(p, u, v);
}

// ---- painting and bounds ----------------------------------------------------------------

bool MSimpleEllipse::paintAsPrimitive(QPainter* painter, const MIntPoint& origin)
{
    // Every test comes before the painter is touched, so on false the caller can draw the Bezier
    // path with the painter unchanged.
    const double w = width();
    const double h = height();
    const MPoint mid = midpoint(m_points[0], m_points[6]);
    const QPointF centre(origin.x + mid.x, origin.y + mid.y);
    double rx = 0;
    double ry = 0;
    if (isApproxEqual(w, h, kFuzz)) {
        rx = ry = w / 2;
    } else {
        const MVector across(m_points[0], m_points[6]);
        const double turn = angleSpan(across.angleDegrees(), MVector(m_points[3], m_points[9]).angleDegrees());
        const double a = across.angleDegrees();
        if (!approxAngle(turn, 90))
            return false;
        if (approxAngle(a, 0) || approxAngle(a, 180)) {
            rx = w / 2;
            ry = h / 2;
        } else if (approxAngle(a, 90) || approxAngle(a, -90)) {
            // The width now runs along y, so the radii change places: w = 200 and h = 100 after a
            // quarter turn give rx = 50 and ry = 100.
            rx = h / 2;
            ry = w / 2;
        } else {
            return false;
        }
    }
    MScopedPainterState state(painter);
    painter->setPen(style().buildPen());
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, rx, ry);
    return true;
}

MIntPoint MSimpleEllipse::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    if (measure)
        return size();
    if (useUnicodeSymbols() && paintAsPrimitive(painter, origin))
        return size();
    auto at = [&origin](const MPoint& p) { return QPointF(origin.x + p.x, origin.y + p.y); };
    QPainterPath path(at(m_points[0]));
    // i takes 1, 4, 7 and 10, one cubic for each quarter; the last ends in P12 and so returns to
    // P0 without a closing call.
    for (int i = 1; i + 2 < kPointCount; i += 3)
        path.cubicTo(at(m_points[i]), at(m_points[i + 1]), at(m_points[i + 2]));
    painter->strokePath(path, style().buildPen());
    return size();
}

bool MSimpleEllipse::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const
{
    bool started = false;
    for (int i = 0; i + 3 < kPointCount; i += 3) {
        double minX, maxX, minY, maxY;
        bezierBounds(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], minX, maxX, minY, maxY,
                     kBoundsSteps);
        using geometrynumbers::addSaturated;
        // Rounding comes before the offset is added, so moving the origin shifts the box by whole
        // units and does not change its size. The quarters are merged into one box, with started
        // false until the first is in.
        geometrynumbers::includeBox(started, xMin, xMax, yMin, yMax, addSaturated(roundToInt(minX), ox),
                                    addSaturated(roundToInt(maxX), ox), addSaturated(roundToInt(minY), oy),
                                    addSaturated(roundToInt(maxY), oy));
    }
    if (precise)
        geometrynumbers::widenByHalf(style().width(), xMin, xMax, yMin, yMax);
    return true;
}

int MSimpleEllipse::fingerprint() const
{
    // Height, width and centre survive a turn about the centre, so ellipses that differ only in
    // their tilt share a fingerprint; isEqual has to tell them apart. Height 100, width 200 and
    // centre (1, 2) give 33700 + 183400 + 177000310 + 200 = 177217610.
    const MPoint c = geometrynumbers::snappedToWholeUnits(center());
    return roundToInt(roundToMultiple(height(), 1) * kHeightWeight + c.y * kCentreYWeight + c.x * kCentreXWeight
                      + roundToMultiple(width(), 1));
}

void MSimpleEllipse::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kEllipseVersion);
        for (MPoint& p : m_points)
            p.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // The version is checked before any point is read, because the points that follow can only be
    // read in a known layout.
    if (version > kEllipseVersion)
        throwLoadingFutureVersion();
    for (MPoint& p : m_points)
        p.Serialize(ar);
}
