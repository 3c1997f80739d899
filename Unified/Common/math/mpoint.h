#pragma once

// MPoint and MVector: the plain values of plane geometry, a position and a
// displacement, each two doubles. Drawing elements, figures and graphs use
// them for every position, direction and offset; both are persistent.
// Angles are degrees, counter-clockwise from the positive x axis; "fuzzy
// equal" is isApproxEqual with factor 4.

#include "foundation/cobject.h"
#include "foundation/mintgeometry.h"

class MVector;

class MPoint : public CObject
{
    M_DECLARE_SERIAL(MPoint)
public:
    MPoint() = default;
    MPoint(double px, double py) : x(px), y(py) {}
    explicit MPoint(const double* xy) : x(xy[0]), y(xy[1]) {}
    explicit MPoint(const MVector& v);
    MPoint(const MPoint& p, const MVector& v);
    MPoint(const MPoint& other) = default;
    MPoint& operator=(const MPoint& other) = default;

    void Serialize(CArchive& ar) override;

    // Both coordinates fuzzy equal.
    bool isEqual(const MPoint& other) const;
    void translate(const MVector& v);
    MPoint offsetBy(const MVector& v) const;
    MPoint subtractVector(const MVector& v) const;
    // Each coordinate truncated toward zero.
    MIntPoint toIntPoint() const;
    void coordinates(double* out) const;

    double x = 0;
    double y = 0;
};

class MVector : public CObject
{
    M_DECLARE_SERIAL(MVector)
public:
    MVector() = default;
    MVector(double vx, double vy) : x(vx), y(vy) {}
    explicit MVector(const MPoint& p) : x(p.x), y(p.y) {}
    // to - from.
    MVector(const MPoint& from, const MPoint& to) : x(to.x - from.x), y(to.y - from.y) {}
    // The unit vector at the angle.
    explicit MVector(double angle);
    MVector(const MVector& other) = default;
    MVector& operator=(const MVector& other) = default;

    void Serialize(CArchive& ar) override;

    void assign(const MVector& other);
    void set(double vx, double vy)
    {
        x = vx;
        y = vy;
    }
    // 0 when both components are fuzzy equal, else 1.
    int differs(const MVector& other) const;
    void scale(double k);
    void swapComponents();
    MVector plus(const MVector& other) const;
    MVector scaledBy(double k) const;
    MVector negated() const;
    double length() const;
    // The zero vector when the length is fuzzy equal to 0.
    MVector normalized() const;
    // atan2(y, x) in degrees, in (-180, 180].
    double angleDegrees() const;
    // Rotated about the origin, counter-clockwise.
    MVector rotatedBy(double angle) const;

    double x = 0;
    double y = 0;
};

double pointDistance(const MPoint& a, const MPoint& b);
void swapPoints(MPoint& a, MPoint& b);
// The sweep from the direction of the point to the direction of the vector.
double sweepAngle(const MPoint& p, const MVector& v);
// x inside the interval whose ends are open or closed; a closed end accepts
// values fuzzy equal to it.
bool isInInterval(double x, double low, bool lowClosed, double high, bool highClosed);

// Exchanges the coordinates of two vectors.
void swapVectors(MVector& a, MVector& b);
