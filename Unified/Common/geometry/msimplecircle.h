#pragma once

// MSimpleCircle: a circle outline drawn with its style's pen; a circle
// smaller than the pen shows as a dot of the pen's size.

#include "geometry/mgeometryelement.h"

#include "math/mpoint.h"

class MSimpleCircle : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleCircle)
public:
    explicit MSimpleCircle(const CString& name = CString());
    MSimpleCircle(double cx, double cy, double radius, const CString& name);
    MSimpleCircle(const MPoint& centre, double radius, const CString& name);
    MSimpleCircle(const MSimpleCircle& other);

    MPoint center() const { return m_center; }
    double radius() const { return m_radius; }
    void setCenter(const MPoint& centre) { m_center = centre; }
    void setRadius(double radius) { m_radius = radius; }
    // Radii exactly equal and centres equal.
    bool isEqual(const MSimpleCircle& other) const;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double angle) override;
    void translate(double dx, double dy) override;
    void applyTransform(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angle1, double angle2) override;
    void mapLinear(const MVector& u, const MVector& v) override;
    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    // precise widens each side by half the style width.
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    int fingerprint() const override;

    void Serialize(CArchive& ar) override;

private:
    MPoint m_center;
    double m_radius = 0;
};
