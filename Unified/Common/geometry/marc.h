#pragma once

// MArc: the figure of one arc, holding its MSimpleArc as element 0; it can
// add the two radii that bound its sector. Named n + " Group" with the arc
// named n; the radii are named with the figure's name + " Start Side" or
// " End Side".

#include "geometry/mshape.h"

#include "math/mpoint.h"

class MLineSegment;
class MSimpleArc;

class MArc : public MShape
{
    M_DECLARE_SERIAL(MArc)
public:
    // Holds a default arc (centre (0, 0), radius 0, angles 0).
    explicit MArc(const CString& name = CString());
    MArc(const MPoint& centre, double radius, double startAngle, double endAngle, bool minor, const CString& name);
    explicit MArc(const MShape& other);
    MArc(const MArc& other);

    MSimpleArc* arc() const { return m_arc; }
    // The radius to the arc's start (end) point; null without an arc.
    MLineSegment* addStartSide();
    MLineSegment* addEndSide();

    void Serialize(CArchive& ar) override;

private:
    MSimpleArc* m_arc = nullptr;
};
