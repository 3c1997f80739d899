#pragma once

// MSimpleEllipse: an ellipse outline kept as four cubic Bezier quarters (13
// points, P12 = P0), so that it stays exact under rotations, reflections,
// 3-D turns and linear maps. Built from a centre, a full height and a full
// width; P0, P3, P6 and P9 are then the left, top, right and bottom points.

#include "geometry/mgeometryelement.h"

#include "math/mpoint.h"

class MSimpleEllipse : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleEllipse)
public:
    static constexpr int kPointCount = 13;

    explicit MSimpleEllipse(const CString& name = CString());
    // Height first.
    MSimpleEllipse(const MPoint& centre, double height, double width, const CString& name);
    MSimpleEllipse(const MSimpleEllipse& other);

    MPoint pointAt(int index) const { return m_points[index]; }
    // P0 to P6, P3 to P9, and the mean of P0, P3, P6 and P9.
    double width() const;
    double height() const;
    MPoint center() const;
    bool isEqual(const MSimpleEllipse& other) const;
    // The point of one quarter (1 top-right, 2 top-left, 3 bottom-left, 4
    // bottom-right) whose tangent passes through F. False with the best
    // point found (and its slope mismatch) when none matches; false at once,
    // setting nothing, for any other quadrant.
    bool tangentPoint(int quadrant, const MPoint& f, MPoint& point, double& error) const;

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
    // Draws an ellipse primitive where the outline is an upright ellipse or
    // a circle; false when it is not.
    bool paintAsPrimitive(QPainter* painter, const MIntPoint& origin);

    MPoint m_points[kPointCount];
};
