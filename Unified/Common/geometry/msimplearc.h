#pragma once

// MSimpleArc: a circular arc between two angles, running counter-clockwise
// from start to end. The angles are kept normalised: the start in
// (-180, 180] and the end within 360 above it (equal angles: span 0).

#include "geometry/mgeometryelement.h"

#include "math/mpoint.h"

class MSimpleArc : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleArc)
public:
    explicit MSimpleArc(const CString& name = CString());
    // With minor set, an arc of more than 180 degrees is exchanged for the
    // one between the same two directions on the other side.
    MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
               const CString& name = CString(), bool minor = false);
    MSimpleArc(const MSimpleArc& other);

    MPoint center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    void setRadius(double radius) { m_radius = radius; }
    void setAngles(double startAngle, double endAngle);
    // The points of the circle at the start and the end angle.
    void endPoints(MPoint& start, MPoint& end) const;
    // Exchanges the angles: the arc becomes the complementary arc.
    void reverse();
    // Angles exactly equal and centres equal; the radius is not compared.
    bool isEqual(const MSimpleArc& other) const;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double angle) override;
    void translate(double dx, double dy) override;
    void applyTransform(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angle1, double angle2) override;
    void mapLinear(const MVector& u, const MVector& v) override;
    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    // Sampled at the start angle and every whole degree after it.
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    int fingerprint() const override;

    void Serialize(CArchive& ar) override;

private:
    // The angles from the centre to two points: start to the first, end to
    // the second.
    void aimAt(const MPoint& startPoint, const MPoint& endPoint);

    MPoint m_center;
    double m_radius = 0;
    double m_startAngle = 0;
    double m_endAngle = 0;
};
