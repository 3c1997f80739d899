#pragma once

// MTriangle: the polygon of three vertices, built from three side lengths or
// from two sides and the included angle, with access by vertex and side
// number and the foot of an altitude. Trigonometry topics label these; the
// solids use them for their faces.

#include "geometry/mpolygon.h"

// Tag of the constructor from two sides and the angle between them.
enum MSideAngleSide { kSideAngleSide };

class MTriangle : public MPolygon
{
    M_DECLARE_SERIAL(MTriangle)
public:
    // No sides.
    explicit MTriangle(const CString& name = CString());
    // Vertices (0, 0), the apex, (s1, 0): side 1 (to the apex) is s2 long,
    // side 2 s3 and side 3 s1. Lengths that make no triangle (one at least
    // the sum of the others, or one not a number) give (0, 0), (0, 100),
    // (100, 0).
    MTriangle(double s1, double s2, double s3, const CString& name);
    // Vertices (0, 0), side at the angle (degrees) from there, (base, 0).
    MTriangle(MSideAngleSide, double base, double angle, double side, const CString& name);
    explicit MTriangle(const MPolygon& other);
    MTriangle(const MTriangle& other);

    MPoint apex() const { return vertex(2); }
    MLineSegment* side1() const { return sideAt(1); }
    MLineSegment* side2() const { return sideAt(2); }
    MLineSegment* side3() const { return sideAt(3); }
    double angle1() const { return angleAt(1); }
    double angle2() const { return angleAt(2); }
    double angle3() const { return angleAt(3); }
    void setVertex1(const MPoint& p) { setVertex(1, p); }
    void setVertex2(const MPoint& p) { setVertex(2, p); }
    void setVertex3(const MPoint& p) { setVertex(3, p); }

    // Where the altitude from vertex n meets the line of the opposite side
    // (side 2 for vertex 1, side 3 for vertex 2, side 1 for vertex 3), as
    // the parameter along that side from its start: 0 to 1 on the side,
    // negative before its start, above 1 beyond its end. 0 for an
    // out-of-range n or a side of length 0.
    double altitudeFootRatio(int n) const;

    // Side 3 times the distance of vertex 2 from it, halved; 0 unless there
    // are exactly 3 sides.
    double area() const override;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
};
