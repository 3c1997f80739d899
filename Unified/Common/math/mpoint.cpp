#include "mpoint.h"

#include "util/planegeometry.h"

#include <cmath>

MPoint offsetPoint(const MPoint& p, const MVector& v)
{
    return MPoint(p.x() + v.x, p.y() + v.y);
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
