#pragma once

// TEMPORARY STAND-IN for the plane vector, which later work builds in full
// under this name (with its archive record and registration) next to the
// point. The plane-geometry helpers need a displacement now: the difference
// of two points and its direction. The point itself is the node payloads'
// stand-in (math/mexpressionpayloads.h). Replace the whole file when the
// classes land.

#include "math/mexpressionpayloads.h"

class MVector : public CObject
{
public:
    MVector() = default;
    MVector(double vx, double vy) : x(vx), y(vy) {}
    // to - from.
    MVector(const MPoint& from, const MPoint& to) : x(to.x() - from.x()), y(to.y() - from.y()) {}

    // atan2(y, x) in degrees, in (-180, 180].
    double angleDegrees() const;
    double length() const;

    double x = 0;
    double y = 0;
};

// The point moved by the vector.
MPoint offsetPoint(const MPoint& p, const MVector& v);
double pointDistance(const MPoint& a, const MPoint& b);
