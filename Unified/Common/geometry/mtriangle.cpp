// The triangle figure: its two constructors, the altitude foot, its area and
// its record (version 1 ahead of the polygon record).

#include "mtriangle.h"

#include "geometry/mlinesegment.h"

#include "util/planegeometry.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MTriangle, MPolygon, 1)

namespace {

constexpr int kTriangleVersion = 1;
// The stand-in of a triangle whose sides cannot meet.
constexpr double kFallbackLeg = 100;

bool makesTriangle(double s1, double s2, double s3)
{
    if (!std::isfinite(s1) || !std::isfinite(s2) || !std::isfinite(s3))
        return false;
    return !(s1 >= s2 + s3 || s2 >= s3 + s1 || s3 >= s2 + s1);
}

} // namespace

MTriangle::MTriangle(const CString& name) : MPolygon(name) {}

MTriangle::MTriangle(double s1, double s2, double s3, const CString& name) : MPolygon(name)
{
    if (!makesTriangle(s1, s2, s3)) {
        addTriangleVertices(MPoint(0, 0), MPoint(0, kFallbackLeg), MPoint(kFallbackLeg, 0));
        return;
    }
    const double x = (s2 * s2 + s1 * s1 - s3 * s3) / (2 * s1);
    // Rounding can leave a hair below zero for a nearly flat triangle.
    const double y = std::sqrt(std::max(0.0, s2 * s2 - x * x));
    addTriangleVertices(MPoint(0, 0), MPoint(x, y), MPoint(s1, 0));
}

MTriangle::MTriangle(MSideAngleSide, double base, double angle, double side, const CString& name) : MPolygon(name)
{
    const double t = degreesToRadians(angle);
    addTriangleVertices(MPoint(0, 0), MPoint(side * std::cos(t), side * std::sin(t)), MPoint(base, 0));
}

MTriangle::MTriangle(const MPolygon& other) : MPolygon(CString())
{
    assign(other);
}

MTriangle::MTriangle(const MTriangle& other) : MTriangle(static_cast<const MPolygon&>(other)) {}

double MTriangle::altitudeFootRatio(int n) const
{
    if (n < 1 || n > 3)
        return 0;
    const MLineSegment* opposite = sideAt(n % 3 + 1);
    if (!opposite || !sideAt(n))
        return 0;
    const double length = opposite->length();
    if (length <= 0)
        return 0;
    // The foot lies on the line of the side; its parameter along the side is
    // the projection of the vertex onto the side's direction. Inside the side
    // this is the distance from the start to the foot over the side's length.
    const MVector toVertex(opposite->startPoint(), vertex(n));
    const MVector u = opposite->direction();
    return (toVertex.x * u.x + toVertex.y * u.y) / length;
}

double MTriangle::area() const
{
    if (sideCount() != 3)
        return 0;
    const MLineSegment* base = side3();
    return base ? base->length() * base->distanceToLine(vertex(2)) / 2 : 0;
}

void MTriangle::Serialize(CArchive& ar)
{
    serializeVersion(ar, kTriangleVersion);
    MPolygon::Serialize(ar);
}
