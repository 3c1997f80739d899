#pragma once

// MPointElement: a filled dot at one point (plotted points, dots of dot plots
// and scatter plots, vertices). Its diameter is the style width in page
// units, used as it is (the line-thickness factor does not apply); 72 by
// default, a twentieth of an inch.

#include "geometry/mgeometryelement.h"

#include "math/mpoint.h"

class MPointElement : public MGeometryElement
{
    M_DECLARE_SERIAL(MPointElement)
public:
    static constexpr int kDefaultDiameter = 72;

    explicit MPointElement(const CString& name = CString());
    MPointElement(double x, double y, const CString& name);
    MPointElement(const MPoint& point, const CString& name);
    MPointElement(const MPointElement& other);

    MPoint point() const { return m_point; }
    void setPoint(const MPoint& point) { m_point = point; }
    bool isEqual(const MPointElement& other) const;

    // Moves the point; the dot keeps its size.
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
    MPoint m_point;
};
