// The simple polygon: the regular polygon, painting outlined or filled,
// fingerprint and record (version 1: points, then the fill flag).

#include "msimplepolygon.h"

#include "geometry/geometrynumbers.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

// Adds a fill flag to an inherited list of points and paints the list as a closed shape. Equality
// and the fingerprint both ignore where the outline starts and which way it runs, so a change to
// one needs a matching look at the other.
M_IMPLEMENT_SERIAL(MSimplePolygon, CObject, 1)

namespace {

constexpr int kPolygonVersion = 1;
constexpr quint32 kCountWeight = 110117;
constexpr double kXWeight = 214700;

} // namespace

MSimplePolygon::MSimplePolygon(int filled, const CString& name) : MPointListElement(name), m_filled(filled) {}

MSimplePolygon::MSimplePolygon(int sides, double sideLength, int filled, const CString& name)
    : MPointListElement(name), m_filled(filled)
{
    MPoint current(0, 0);
    MVector step(-sideLength, 0);
    for (int i = 0; i < sides; ++i) {
        // Each corner is stored before the move to the next, so the return to (0, 0) is not stored
        // twice. Four sides of 10 give (0, 0), (0, 10), (10, 10) and (10, 0); drawPolygon adds the
        // closing side.
        addPoint(current);
        step = step.rotatedBy(-360.0 / sides);
        current.translate(step);
    }
}

MSimplePolygon::MSimplePolygon(const MSimplePolygon& other) : MPointListElement(CString())
{
    copyFrom(other);
}

void MSimplePolygon::copyFrom(const MSimplePolygon& other)
{
    copyPointsFrom(other);
    m_filled = other.m_filled;
}

bool MSimplePolygon::isEqual(const MSimplePolygon& other) const
{
    if (m_points.size() != other.m_points.size())
        return false;
    return std::all_of(m_points.begin(), m_points.end(), [&other](const MPoint* p) {
        return std::any_of(other.m_points.begin(), other.m_points.end(),
                           [p](const MPoint* q) { return p->isEqual(*q); });
    });
}

MIntPoint MSimplePolygon::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    // Fewer than three points enclose no area, so nothing is drawn, yet the size is still
    // returned.
    if (!measure && m_points.size() > 2) {
        QPolygonF polygon;
        for (int i = 0; i < m_points.size(); ++i)
            polygon << placedPoint(i, origin);
        MScopedPainterState state(painter);
        painter->setPen(style().buildPen());
        if (m_filled)
            painter->setBrush(style().buildBrush());
        else
            painter->setBrush(Qt::NoBrush);
        // With the odd-even rule, areas that a self-crossing outline covers twice stay unfilled.
        painter->drawPolygon(polygon, Qt::OddEvenFill);
    }
    return size();
}

bool MSimplePolygon::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int) const
{
    return pointBounds(ox, oy, xMin, xMax, yMin, yMax);
}

int MSimplePolygon::fingerprint() const
{
    quint32 h = quint32(m_points.size()) * kCountWeight;
    for (const MPoint* p : m_points) {
        const MPoint s = geometrynumbers::snappedToWholeUnits(*p);
        // Exclusive or gives the same result in any order of the points, and equal terms cancel in
        // pairs. The point (1, 2) contributes 214702.
        h ^= geometrynumbers::wrap(roundToInt(s.x * kXWeight + s.y));
    }
    // Inverting all bits separates a filled polygon from an outlined one with the same points.
    return geometrynumbers::unwrap(m_filled ? ~h : h);
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kPolygonVersion);
        serializePoints(ar);
        ar.writeInt32(m_filled);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kPolygonVersion)
        throwLoadingFutureVersion();
    serializePoints(ar);
    // The flag follows the points in the record, so it can only be read after serializePoints has
    // consumed them.
    qint32 filled = 0;
    ar.readInt32(filled);
    m_filled = filled;
}
