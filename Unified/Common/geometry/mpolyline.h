#pragma once

// MPolyLine: a shape holding one MSimplePolyLine as element 0. The curve
// plotting builds every plotted curve piece as one: it adds the points,
// thins them and puts arrowheads on the open ends. A figure made with the
// name N is named N + " Group" and its polyline N; its arrowheads have no
// name.

#include "geometry/mshape.h"

#include "math/mpoint.h"

class MSimplePolygon;
class MSimplePolyLine;

class MPolyLine : public MShape
{
    M_DECLARE_SERIAL(MPolyLine)
public:
    // Holds one empty polyline.
    explicit MPolyLine(const CString& name = CString());
    explicit MPolyLine(const MShape& other);
    MPolyLine(const MPolyLine& other);

    MSimplePolyLine* polyLine() const { return m_polyLine; }
    // Takes ownership of the point.
    void adoptPoint(MPoint* point);
    void addPoint(const MPoint& point);
    int pointCount() const;
    bool firstPoint(MPoint& out) const;
    bool lastPoint(MPoint& out) const;
    void removeStraightPoints(double limit);

    // An arrowhead beyond the first (last) point, along the last piece;
    // null without a polyline of two points at least.
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);

    void Serialize(CArchive& ar) override;

private:
    MSimplePolygon* addArrowAt(bool atStart, double size);

    MSimplePolyLine* m_polyLine = nullptr;
};
