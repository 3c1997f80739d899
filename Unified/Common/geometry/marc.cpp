// The arc figure: it keeps its arc as element 0 through copies and loads
// and adds the radii of its sector. Its record is the shape record, then
// version 1.

#include "marc.h"

#include "geometry/mlinesegment.h"
#include "geometry/msimplearc.h"

M_IMPLEMENT_SERIAL(MArc, MShape, 1)

namespace {

constexpr int kFigureVersion = 1;

} // namespace

// ---- arc ------------------------------------------------------------------------------

MArc::MArc(const CString& name) : MShape(name + kGroupSuffix)
{
    m_arc = new MSimpleArc(name);
    addElement(m_arc);
}

MArc::MArc(const MPoint& centre, double radius, double startAngle, double endAngle, bool minor, const CString& name)
    : MShape(name + kGroupSuffix)
{
    m_arc = new MSimpleArc(centre, radius, startAngle, endAngle, name, minor);
    addElement(m_arc);
}

MArc::MArc(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    m_arc = dynamic_cast<MSimpleArc*>(elementAt(0));
}

MArc::MArc(const MArc& other) : MArc(static_cast<const MShape&>(other)) {}

MLineSegment* MArc::addStartSide()
{
    if (!m_arc)
        return nullptr;
    MPoint start, end;
    m_arc->endPoints(start, end);
    auto* side = new MLineSegment(m_arc->center(), start, name() + " Start Side");
    addElement(side);
    return side;
}

MLineSegment* MArc::addEndSide()
{
    if (!m_arc)
        return nullptr;
    MPoint start, end;
    m_arc->endPoints(start, end);
    auto* side = new MLineSegment(m_arc->center(), end, name() + " End Side");
    addElement(side);
    return side;
}

void MArc::Serialize(CArchive& ar)
{
    serializeWithOwnElement(ar, m_arc, kFigureVersion);
}
