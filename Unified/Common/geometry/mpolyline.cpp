// The polyline figure: its points, arrowheads on the open ends and its
// record (the shape record, then version 1).

#include "mpolyline.h"

#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

// Wraps a single point list in a shape and forwards point operations to it, adding arrowheads as
// further elements. m_polyLine is a shortcut to element 0 and may be null after copying a shape
// that starts with something else, so the forwarding methods test it first.
M_IMPLEMENT_SERIAL(MPolyLine, MShape, 1)

namespace {

constexpr int kFigureVersion = 1;
// The tip stands this many pen widths beyond the end point.
constexpr double kTipWidths = 1.75;

} // namespace

MPolyLine::MPolyLine(const CString& name) : MShape(name + kGroupSuffix)
{
    m_polyLine = new MSimplePolyLine(name);
    addElement(m_polyLine);
}

MPolyLine::MPolyLine(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    // The pointer must refer to this shape's own element 0, so it is looked up after the copy and
    // not taken from the other figure.
    m_polyLine = dynamic_cast<MSimplePolyLine*>(elementAt(0));
}

MPolyLine::MPolyLine(const MPolyLine& other) : MPolyLine(static_cast<const MShape&>(other)) {}

void MPolyLine::adoptPoint(MPoint* point)
{
    if (m_polyLine)
        m_polyLine->adoptPoint(point);
    else
        delete point;
}

void MPolyLine::addPoint(const MPoint& point)
{
    if (m_polyLine)
        m_polyLine->addPoint(point);
}

int MPolyLine::pointCount() const
{
    return m_polyLine ? m_polyLine->rawPointCount() : 0;
}

bool MPolyLine::firstPoint(MPoint& out) const
{
    return m_polyLine && m_polyLine->firstPoint(out);
}

bool MPolyLine::lastPoint(MPoint& out) const
{
    return m_polyLine && m_polyLine->lastPoint(out);
}

void MPolyLine::removeStraightPoints(double limit)
{
    if (m_polyLine)
        m_polyLine->removeStraightPoints(limit);
}

MSimplePolygon* MPolyLine::addArrowAt(bool atStart, double size)
{
    const int n = pointCount();
    // Two points are needed for a direction, and a count of 2 also proves m_polyLine is not null
    // for the calls below.
    if (n < 2)
        return nullptr;
    MPoint p, q;
    m_polyLine->pointAt(atStart ? 0 : n - 1, p);
    m_polyLine->pointAt(atStart ? 1 : n - 2, q);
    // The vector runs from the inner neighbour to the end point, so it points outwards at either
    // end. For (0,0), (10,0) and pen width 2, the end tip is at (13.5,0) and the start tip at
    // (-3.5,0).
    const MVector d(q, p);
    const MPoint tip = p.offsetBy(d.normalized().scaledBy(kTipWidths * m_polyLine->style().width()));
    return addArrowhead(tip, d, size, CString());
}

MSimplePolygon* MPolyLine::addStartArrow(double size)
{
    return addArrowAt(true, size);
}

MSimplePolygon* MPolyLine::addEndArrow(double size)
{
    return addArrowAt(false, size);
}

void MPolyLine::Serialize(CArchive& ar)
{
    serializeWithOwnElement(ar, m_polyLine, kFigureVersion);
}
