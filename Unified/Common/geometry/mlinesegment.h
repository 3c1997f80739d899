#pragma once

// MLineSegment: the figure of one line segment, holding its
// MSimpleLineSegment as element 0 and adding arrowheads at either end,
// labels beside it, a length label and perpendiculars with a right-angle
// bracket. Polygons are made of these sides; axes, number lines and vector
// drawings use it for arrows, and the geometry notation for the bar over
// point names.
//
// A figure made with the name n is named n + " Group" and its segment n;
// what the operations add is named from the figure's own name (" Point 1
// Arrow", " Point 2 Arrow", " Label"). Every operation that needs the
// segment does nothing (null, 0, false) on a figure that has none.

#include "geometry/mshape.h"

#include "math/mpoint.h"

class MLabel;
class MSimpleLineSegment;
class MSimplePolygon;

class MLineSegment : public MShape
{
    M_DECLARE_SERIAL(MLineSegment)
public:
    // No segment until one is loaded.
    explicit MLineSegment(const CString& name = CString());
    MLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MLineSegment(const MPoint& start, const MPoint& end, const CString& name);
    explicit MLineSegment(const MShape& other);
    MLineSegment(const MLineSegment& other);

    MSimpleLineSegment* segment() const { return m_segment; }
    MPoint startPoint() const;
    MPoint endPoint() const;
    void setStartPoint(const MPoint& p);
    void setEndPoint(const MPoint& p);
    void reverse();
    MPoint pointAt(double t) const;
    double length() const;
    MVector direction() const;
    void extendEnd(double d);
    double distanceToLine(const MPoint& p) const;
    bool isLeftOfLine(const MPoint& p) const;

    // The arrowhead's tip stands 1.75 pen widths beyond the end; with
    // shorten the end first moves in by 1.75 widths + 18.
    MSimplePolygon* addStartArrow(double size, bool shorten);
    MSimplePolygon* addEndArrow(double size, bool shorten);
    // Both; returns the end arrowhead.
    MSimplePolygon* addArrows(double size, bool shorten);

    // A copy of the template beside the point at t, on the left of the
    // directed segment (right when left is false); an empty name gives the
    // figure's name + " Label"; dot adds a dot at the point.
    MLabel* addLabelAt(const MLabel& label, bool left, double t, double distance, int mode, const CString& name,
                       bool dot);
    // The length (or the segment's own divided by the scale when 0 or
    // less), rounded to the step, at the middle.
    MLabel* addLengthLabel(bool left, double length, double step, double scale);
    // A segment through the point at t reaching left and right of this one;
    // with bracket, a right-angle bracket on an arm longer than 210.
    MLineSegment* addPerpendicular(double leftLength, double rightLength, double t, bool bracket,
                                   const CString& name);

    void Serialize(CArchive& ar) override;

private:
    MSimplePolygon* addArrowAt(bool atStart, double size, bool shorten);

    MSimpleLineSegment* m_segment = nullptr;
};
