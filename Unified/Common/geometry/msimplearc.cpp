// The simple arc: normalised angles, transforms of its centre and end
// points, painting through a flipped painter, bounds sampled by whole
// degrees, fingerprint and record (version 1).

#include "msimplearc.h"

#include "geometry/geometrynumbers.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"
#include "util/textrun.h"

#include <QPainter>

#include <cmath>

// Keeps a circular arc as centre, radius and two angles, with setAngles bringing new angles into
// normal form. Rotation and mirroring work through points: endPoints gives the two ends, these are
// moved along with the centre, and aimAt reads the new angles back from the moved centre.
// Painting, bounds and the stored record all rely on the end angle being at or above the start.
M_IMPLEMENT_SERIAL(MSimpleArc, CObject, 1)

namespace {

constexpr int kArcVersion = 1;
constexpr int kSixteenthsPerDegree = 16;
constexpr int kStartWeight = 17;
constexpr int kEndWeight = 3;
constexpr int kRadiusWeight = 19;
// A normalised span is below 360, so the bounds never take more samples.
constexpr int kMaxBoundsSamples = 361;

} // namespace

MSimpleArc::MSimpleArc(const CString& name) : MGeometryElement(name) {}

MSimpleArc::MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
                       const CString& name, bool minor)
    : MGeometryElement(name), m_center(centre), m_radius(radius)
{
    setAngles(startAngle, endAngle);
    // From 0 to 270 the span is 270, so the angles are exchanged and normalised to -90 and 0, a
    // span of 90. A span of exactly 180 is kept.
    if (minor && m_endAngle - m_startAngle > 180)
        setAngles(m_endAngle, m_startAngle);
}

MSimpleArc::MSimpleArc(const MSimpleArc& other)
    : MGeometryElement(other), m_center(other.m_center), m_radius(other.m_radius), m_startAngle(other.m_startAngle),
      m_endAngle(other.m_endAngle)
{
}

void MSimpleArc::setAngles(double startAngle, double endAngle)
{
    m_startAngle = startAngle;
    m_endAngle = endAngle;
    // Both members are adjusted in place: 350 and 370 become -10 and 10.
    normalizeAngleSpan(m_startAngle, m_endAngle);
}

void MSimpleArc::endPoints(MPoint& start, MPoint& end) const
{
    start = m_center.offsetBy(MVector(m_startAngle).scaledBy(m_radius));
    end = m_center.offsetBy(MVector(m_endAngle).scaledBy(m_radius));
}

void MSimpleArc::reverse()
{
    // An arc from 0 to 90 becomes one from 90 to 360. Equal angles give span 0 again, not a full
    // circle.
    setAngles(m_endAngle, m_startAngle);
}

bool MSimpleArc::isEqual(const MSimpleArc& other) const
{
    // Exact comparison of angles works because both arcs hold them in the same normal form.
    return m_startAngle == other.m_startAngle && m_endAngle == other.m_endAngle && m_center.isEqual(other.m_center);
}

void MSimpleArc::aimAt(const MPoint& startPoint, const MPoint& endPoint)
{
    // The directions are taken from m_center as it is now, so a caller that moves the centre must
    // do so before this call.
    setAngles(MVector(m_center, startPoint).angleDegrees(), MVector(m_center, endPoint).angleDegrees());
}

// ---- transforms ------------------------------------------------------------------

void MSimpleArc::scale(double factor)
{
    // The scaling is about the origin, so the centre moves as well; the angles are unaffected.
    m_center = MPoint(m_center.x * factor, m_center.y * factor);
    m_radius *= factor;
}

void MSimpleArc::rotate(const MPoint& centre, double angle)
{
    MPoint a, b;
    // The ends are taken before the centre moves, because endPoints computes them from m_center.
    endPoints(a, b);
    m_center = rotatePointAbout(m_center, centre, angle);
    aimAt(rotatePointAbout(a, centre, angle), rotatePointAbout(b, centre, angle));
}

void MSimpleArc::translate(double dx, double dy)
{
    m_center.translate(MVector(dx, dy));
}

void MSimpleArc::applyTransform(const MSimpleLineSegment& mirror)
{
    // As in rotate, the ends come first and the centre second. Mirrored in a vertical line, an arc
    // from 0 to 90 has its ends at 180 and 90, and the exchange makes it run from 90 to 180.
    MPoint a, b;
    endPoints(a, b);
    m_center = mirror.reflectPoint(m_center);
    // A mirror turns the direction of travel: the image of the end starts
    // the arc.
    aimAt(mirror.reflectPoint(b), mirror.reflectPoint(a));
}

void MSimpleArc::rotate3D(double z, double angle1, double angle2)
{
    MPoint a, b;
    endPoints(a, b);
    aimAt(projectPoint(b, z, angle1, angle2), projectPoint(a, z, angle1, angle2));
}

void MSimpleArc::mapLinear(const MVector&, const MVector&)
{
    // An arc under a linear map would no longer be circular; it is left as it is.
}

// ---- painting and bounds -------------------------------------------------------------------

MIntPoint MSimpleArc::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    if (!measure) {
        // The guard restores pen, brush and the flip below, so later drawing is not turned upside
        // down.
        MScopedPainterState state(painter);
        painter->setPen(style().buildPen());
        painter->setBrush(Qt::NoBrush);
        // Qt counts arc angles with y down; flipped, they agree with the page's.
        painter->scale(1, -1);
        const double r = m_radius;
        // The flip negates y, so the box starts at the negated upper edge. With origin 0, centre
        // (10, 20) and radius 5 it covers y from -25 to -15, which lands on 15 to 25. Qt takes a
        // start and a span in sixteenths of a degree, not an end angle: 30 to 90 gives 480 and
        // 960.
        painter->drawArc(QRectF(origin.x + m_center.x - r, -(origin.y + m_center.y + r), 2 * r, 2 * r),
                         roundToInt(kSixteenthsPerDegree * m_startAngle),
                         roundToInt(kSixteenthsPerDegree * (m_endAngle - m_startAngle)));
    }
    return size();
}

bool MSimpleArc::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int) const
{
    using geometrynumbers::addSaturated;
    MVector v = MVector(m_startAngle).scaledBy(m_radius);
    bool started = false;
    auto include = [&](const MVector& r) {
        const int x = addSaturated(roundToInt(m_center.x + r.x), ox);
        const int y = addSaturated(roundToInt(m_center.y + r.y), oy);
        geometrynumbers::includeBox(started, xMin, xMax, yMin, yMax, x, x, y, y);
    };
    // The start point is included before the loop, so an arc of span 0 still has bounds.
    include(v);
    int samples = 0;
    // The sample cap ends the loop even if the angles are not in normal form.
    for (double a = m_startAngle + 1; a <= m_endAngle && samples < kMaxBoundsSamples; a += 1, ++samples) {
        v = v.rotatedBy(1);
        include(v);
    }
    return true;
}

int MSimpleArc::fingerprint() const
{
    using geometrynumbers::wrap;
    // The centre takes no part, so arcs differing only in position share a value. Angles 0 and 90
    // with radius 10 give 0 + 270 - 190 = 80.
    return geometrynumbers::unwrap(wrap(roundToInt(m_startAngle)) * kStartWeight
                                   + wrap(roundToInt(m_endAngle)) * kEndWeight
                                   - wrap(roundToInt(m_radius)) * kRadiusWeight);
}

void MSimpleArc::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kArcVersion);
        ar.writeDouble(m_radius);
        ar.writeDouble(m_startAngle);
        ar.writeDouble(m_endAngle);
        m_center.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // A newer record is refused before any of its fields are read, since their layout is unknown
    // here.
    if (version > kArcVersion)
        throwLoadingFutureVersion();
    double start = 0;
    double end = 0;
    ar.readDouble(m_radius);
    ar.readDouble(start);
    ar.readDouble(end);
    m_center.Serialize(ar);
    // Stored angles are normalised already (and kept bit for bit); a damaged
    // record is made so.
    if (start > -180 && start <= 180 && end >= start && end - start < 360) {
        m_startAngle = start;
        m_endAngle = end;
    } else {
        setAngles(start, end);
    }
}
