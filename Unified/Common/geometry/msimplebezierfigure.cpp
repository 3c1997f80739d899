// The Bezier chain: usable counts, building by segments, painting as a
// stroked path, bounds sampled per segment, fingerprint and record
// (version 1).

#include "msimplebezierfigure.h"

#include "geometry/geometrynumbers.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"

#include <QPainter>
#include <QPainterPath>

// Holds a chain of cubic curves in the point list inherited from MPointListElement, where
// neighbouring segments share an anchor. Comparison, painting, bounds and fingerprint go through
// pointCount, so points that do not complete a segment have no effect on them. Appending and
// storing work on the raw list instead.
M_IMPLEMENT_SERIAL(MSimpleBezierFigure, CObject, 1)

namespace {

constexpr int kBezierVersion = 1;
constexpr int kBoundsSteps = 100;

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name) : MPointListElement(name) {}

MSimpleBezierFigure::MSimpleBezierFigure(const MSimpleBezierFigure& other) : MPointListElement(CString())
{
    copyPointsFrom(other);
}

int MSimpleBezierFigure::pointCount() const
{
    const int n = m_points.size();
    // Nine points give 9 - 8 % 3 = 7, and three give 1. Zero needs its own case: -1 % 3 is -1 in
    // C++, which would make the count 1.
    return n == 0 ? 0 : n - (n - 1) % 3;
}

void MSimpleBezierFigure::appendSegment(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p1)
{
    // On a chain with points p0 is ignored, so it does not have to match the last anchor. From
    // empty, the count grows 4, 7, 10.
    if (m_points.isEmpty())
        addPoint(p0);
    addPoint(c1);
    addPoint(c2);
    addPoint(p1);
}

void MSimpleBezierFigure::curveTo(const MPoint& c1, const MPoint& c2, const MPoint& p)
{
    // Without a start point the three would be taken for a start and two controls.
    if (m_points.isEmpty())
        return;
    addPoint(c1);
    addPoint(c2);
    addPoint(p);
}

MPoint MSimpleBezierFigure::pointAt(int index) const
{
    const int usable = pointCount();
    // The index may equal the usable count, which reaches the first surplus point. With six
    // points, four usable, index 4 gives the fifth point and index 5 gives (0, 0).
    if (usable == 0 || index < 0 || index > usable || index >= m_points.size())
        return MPoint();
    return *m_points.at(index);
}

bool MSimpleBezierFigure::isEqual(const MSimpleBezierFigure& other) const
{
    const int n = pointCount();
    // A cubic with its points reversed traces the same curve, which is why either order counts as
    // equal.
    return n == other.pointCount() && pointsEqualEitherWay(m_points, other.m_points, n);
}

MIntPoint MSimpleBezierFigure::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    const int n = pointCount();
    if (n == 0)
        return MIntPoint();
    if (!measure) {
        QPainterPath path(placedPoint(0, origin));
        // cubicTo starts from the path's current end, so only three points are passed per segment;
        // seven points give i = 1 and 4.
        for (int i = 1; i + 2 < n; i += 3)
            path.cubicTo(placedPoint(i, origin), placedPoint(i + 1, origin), placedPoint(i + 2, origin));
        painter->strokePath(path, style().buildPen());
    }
    return size();
}

bool MSimpleBezierFigure::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int) const
{
    const int n = pointCount();
    bool started = false;
    // Steps of three reuse each end point as the next start. A lone point never enters the loop,
    // so the extents are not written and the answer is false.
    for (int i = 0; i + 3 < n; i += 3) {
        double minX, maxX, minY, maxY;
        bezierBounds(*m_points.at(i), *m_points.at(i + 1), *m_points.at(i + 2), *m_points.at(i + 3), minX, maxX,
                     minY, maxY, kBoundsSteps);
        using geometrynumbers::addSaturated;
        geometrynumbers::includeBox(started, xMin, xMax, yMin, yMax, addSaturated(roundToInt(minX), ox),
                                    addSaturated(roundToInt(maxX), ox), addSaturated(roundToInt(minY), oy),
                                    addSaturated(roundToInt(maxY), oy));
    }
    return started;
}

int MSimpleBezierFigure::fingerprint() const
{
    using geometrynumbers::wrap;
    // Surplus points are not counted: seven usable points and a base value of 10 give 27.
    return geometrynumbers::unwrap(wrap(pointCount()) + 2 * wrap(MGeometryElement::fingerprint()));
}

void MSimpleBezierFigure::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kBezierVersion);
    } else {
        qint32 version = 0;
        ar.readInt32(version);
        if (version > kBezierVersion)
            throwLoadingFutureVersion();
    }
    serializePoints(ar);
}
