#include "mpoint.h"

#include "util/planegeometry.h"

#include <cmath>

MPoint MPoint::offsetBy(const MVector& v) const
{
    return MPoint(x + v.x, y + v.y);
}

double MVector::angleDegrees() const
{
    return radiansToDegrees(std::atan2(y, x));
}

double MVector::length() const
{
    return std::sqrt(x * x + y * y);
}

double pointDistance(const MPoint& a, const MPoint& b)
{
    return MVector(a, b).length();
}
