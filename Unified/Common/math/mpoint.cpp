/*
 * Carries out the arithmetic, comparison, conversion and storage of plane points and vectors held
 * as two doubles. Points and vectors convert into each other, so helpers such as pointDistance and
 * sweepAngle build a vector and let it do the work. Comparisons that must allow for rounding share
 * one tolerance, and both classes are stored through one shared record routine.
 */
#include "mpoint.h"

#include <utility>

#include "math/pointgeometry.h"
#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MPoint, CObject, 1)
M_IMPLEMENT_SERIAL(MVector, CObject, 1)

namespace {

constexpr int kPlaneVersion = 1;
constexpr double kFuzz = 4;

bool fuzzyEqual(double a, double b)
{
    return isApproxEqual(a, b, kFuzz);
}

// The record both classes share: version, x, y.
void serializePair(CArchive& ar, double& x, double& y)
{
    // Both branches must keep the order version, x, y, because the record holds nothing that
    // labels its fields.
    if (ar.isStoring()) {
        ar.writeInt32(kPlaneVersion);
        ar.writeDouble(x);
        ar.writeDouble(y);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Tested before the coordinates are read, so a record of version 2 is refused instead of being
    // read in the layout of version 1.
    if (version > kPlaneVersion)
        throwLoadingFutureVersion();
    double px = 0;
    double py = 0;
    ar.readDouble(px);
    ar.readDouble(py);
    x = px;
    y = py;
}

} // namespace

MPoint::MPoint(const MVector& v) : x(v.x), y(v.y) {}

MPoint::MPoint(const MPoint& p, const MVector& v) : x(p.x + v.x), y(p.y + v.y) {}

void MPoint::Serialize(CArchive& ar)
{
    serializePair(ar, x, y);
}

bool MPoint::isEqual(const MPoint& other) const
{
    return fuzzyEqual(x, other.x) && fuzzyEqual(y, other.y);
}

void MPoint::translate(const MVector& v)
{
    x += v.x;
    y += v.y;
}

MPoint MPoint::offsetBy(const MVector& v) const
{
    return MPoint(x + v.x, y + v.y);
}

MPoint MPoint::subtractVector(const MVector& v) const
{
    return MPoint(x - v.x, y - v.y);
}

MIntPoint MPoint::toIntPoint() const
{
    return MIntPoint(int(x), int(y));
}

void MPoint::coordinates(double* out) const
{
    out[0] = x;
    out[1] = y;
}

MVector::MVector(double angle)
{
    double a = normalizeDegrees(angle);
    // Measures the angle from zero in either direction: a normalized 270 becomes -90, which the
    // vertical test below expects.
    if (a > 180)
        a -= 360;
    // The tangent has no finite value at a vertical direction, so both verticals are set directly.
    if (fuzzyEqual(a, 90)) {
        x = 0;
        y = 1;
        return;
    }
    if (fuzzyEqual(a, -90)) {
        x = 0;
        y = -1;
        return;
    }
    x = 1;
    y = std::tan(degreesToRadians(a));
    // The tangent repeats every 180 degrees, so (1, tan) points right even for an angle on the
    // left. For 135 the pair (1, -1) is flipped to (-1, 1), and normalizing makes it about
    // (-0.707, 0.707).
    if (a > 90 || a < -90) {
        x = -x;
        y = -y;
    }
    *this = normalized();
}

void MVector::Serialize(CArchive& ar)
{
    serializePair(ar, x, y);
}

void MVector::assign(const MVector& other)
{
    x = other.x;
    y = other.y;
}

int MVector::differs(const MVector& other) const
{
    return fuzzyEqual(x, other.x) && fuzzyEqual(y, other.y) ? 0 : 1;
}

void MVector::scale(double k)
{
    x *= k;
    y *= k;
}

void MVector::swapComponents()
{
    std::swap(x, y);
}

MVector MVector::plus(const MVector& other) const
{
    return MVector(x + other.x, y + other.y);
}

MVector MVector::scaledBy(double k) const
{
    return MVector(k * x, k * y);
}

MVector MVector::negated() const
{
    return MVector(-x, -y);
}

double MVector::length() const
{
    return std::sqrt(x * x + y * y);
}

MVector MVector::normalized() const
{
    const double len = length();
    // Keeps a zero length out of the divisions below.
    if (fuzzyEqual(len, 0))
        return MVector();
    return MVector(x / len, y / len);
}

double MVector::angleDegrees() const
{
    return radiansToDegrees(std::atan2(y, x));
}

MVector MVector::rotatedBy(double angle) const
{
    return MVector(rotatePointAbout(MPoint(x, y), MPoint(), angle));
}

double pointDistance(const MPoint& a, const MPoint& b)
{
    return MVector(a, b).length();
}

void swapPoints(MPoint& a, MPoint& b)
{
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}

double sweepAngle(const MPoint& p, const MVector& v)
{
    return angleSpan(MVector(p).angleDegrees(), v.angleDegrees());
}

bool isInInterval(double x, double low, bool lowClosed, double high, bool highClosed)
{
    // The tolerance applies to closed ends alone; with an open low end of 1, x = 1 is outside.
    const bool aboveLow = x > low || (lowClosed && fuzzyEqual(x, low));
    const bool belowHigh = x < high || (highClosed && fuzzyEqual(x, high));
    return aboveLow && belowHigh;
}

void swapVectors(MVector& a, MVector& b)
{
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}
