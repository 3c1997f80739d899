#pragma once

// MSimpleBezierFigure: a chain of cubic Bezier segments. The points run
// P0, C1, C2, P1, C1, C2, P2, ...: a start point, then per segment two
// control points and an end point, so k segments take 3k + 1 points. Points
// beyond the largest such count are kept and stored but neither drawn nor
// bounded.

#include "geometry/mpointlistelement.h"

class MSimpleBezierFigure : public MPointListElement
{
    M_DECLARE_SERIAL(MSimpleBezierFigure)
public:
    explicit MSimpleBezierFigure(const CString& name = CString());
    MSimpleBezierFigure(const MSimpleBezierFigure& other);
    void copyFrom(const MSimpleBezierFigure& other) { copyPointsFrom(other); }

    // The usable point count: the largest 3k + 1 not above the list's count.
    int pointCount() const;
    // The points on the curve, (pointCount + 2) / 3, and the whole segments.
    int anchorCount() const { return (pointCount() + 2) / 3; }
    int segmentCount() const { return pointCount() > 0 ? (pointCount() - 1) / 3 : 0; }
    // An empty chain takes all four points; otherwise C1, C2 and P1 follow
    // the last point already there.
    void appendSegment(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p1);
    // Continues a chain that has points; nothing on an empty one.
    void curveTo(const MPoint& c1, const MPoint& c2, const MPoint& p);
    using MPointListElement::firstPoint;
    using MPointListElement::pointAt;
    // The point at 0 <= index <= pointCount when there is one; else (0, 0).
    MPoint pointAt(int index) const;
    MPoint firstPoint() const { return pointAt(0); }
    // Usable counts equal and usable points pairwise equal, in the same or
    // reversed order.
    bool isEqual(const MSimpleBezierFigure& other) const;

    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    // False without a whole segment (nothing is drawn then).
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    int fingerprint() const override;

    void Serialize(CArchive& ar) override;
};
