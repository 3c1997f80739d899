#pragma once

// MSimpleLineSegment: a straight segment drawn with its style's pen. It is
// also the mirror of every reflection (applyTransform) and offers the line
// computations that segments with arrows, polygons and axes use.

#include "geometry/mgeometryelement.h"

#include "math/mpoint.h"

class MSimpleLineSegment : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleLineSegment)
public:
    explicit MSimpleLineSegment(const CString& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name);
    MSimpleLineSegment(const MSimpleLineSegment& other);

    // Queries.
    MPoint startPoint() const { return m_start; }
    MPoint endPoint() const { return m_end; }
    double length() const;
    // start + (end - start) t.
    MPoint pointAt(double t) const;
    // The distance from P to the whole line through both ends.
    double distanceToLine(const MPoint& p) const;
    // The unit vector from start to end; zero for a segment of length ~0.
    MVector direction() const;
    // The mirror image of Q in the line.
    MPoint reflectPoint(const MPoint& q) const;
    // P strictly to the left of the directed line.
    bool isLeftOf(const MPoint& p) const;
    // The same end points, in either order.
    bool isEqual(const MSimpleLineSegment& other) const;

    // Edits.
    void setStartPoint(const MPoint& p) { m_start = p; }
    void setEndPoint(const MPoint& p) { m_end = p; }
    // Moves the start back by d along the direction; returns the new start.
    MPoint extendStart(double d);
    // Moves the end on by d along the direction; returns the new end.
    MPoint extendEnd(double d);
    void swapEnds();

    void scale(double factor) override;
    void rotate(const MPoint& centre, double angle) override;
    void translate(double dx, double dy) override;
    void applyTransform(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angle1, double angle2) override;
    void mapLinear(const MVector& u, const MVector& v) override;
    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    int fingerprint() const override;

    void Serialize(CArchive& ar) override;

private:
    MPoint m_start;
    MPoint m_end;
};

// The image of p under the linear map (x, y) -> x u + y v.
MPoint mapPointLinear(const MPoint& p, const MVector& u, const MVector& v);
