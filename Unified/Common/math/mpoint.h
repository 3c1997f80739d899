#pragma once

// TEMPORARY STAND-IN for the plane point and vector, which later work builds
// in full under these names (with their archive records and registration).
// The plane-geometry helpers need the two value types now: a point and a
// displacement, each two doubles, the difference of two points and the
// direction of a vector. Replace the whole file when the classes land.

#include "foundation/cobject.h"

class MVector;

class MPoint : public CObject
{
public:
    MPoint() = default;
    MPoint(double px, double py) : x(px), y(py) {}

    // This point moved by the vector.
    MPoint offsetBy(const MVector& v) const;

    double x = 0;
    double y = 0;
};

class MVector : public CObject
{
public:
    MVector() = default;
    MVector(double vx, double vy) : x(vx), y(vy) {}
    // to - from.
    MVector(const MPoint& from, const MPoint& to) : x(to.x - from.x), y(to.y - from.y) {}

    // atan2(y, x) in degrees, in (-180, 180].
    double angleDegrees() const;
    double length() const;

    double x = 0;
    double y = 0;
};

double pointDistance(const MPoint& a, const MPoint& b);
