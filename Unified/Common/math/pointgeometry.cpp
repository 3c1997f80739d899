/*
 * Works on points passed by const reference and returns new points or fills output parameters,
 * with no state kept between calls. Projection runs as a chain: projectCoordinates adds the height
 * offset, projectPoint turns the point, and perspectivePoint scales the result by its distance
 * from the viewer. Angles arrive in degrees and are converted just before the sines and cosines
 * are taken.
 */
#include "pointgeometry.h"

#include "math/mexpression.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kViewerDistance = 9000;

double snapCoordinate(double v, double step)
{
    if (isApproxZero(step))
        return v;
    const double k = std::trunc(v / step);
    // For a positive step, truncation goes towards zero, so a negative v needs the multiple below
    // k as its lower bound. With step 5, v = 7 lies between 5 and 10 and gives 5, while v = -7
    // lies between -10 and -5 and gives -5.
    const double lower = v > 0 ? k * step : (k - 1) * step;
    const double upper = v > 0 ? (k + 1) * step : k * step;
    return v - lower < upper - v ? lower : upper;
}

void widen(double v, double& lo, double& hi)
{
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

} // namespace

MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double angle)
{
    const double a = degreesToRadians(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return MPoint(centre.x + dx * c - dy * s, centre.y + dy * c + dx * s);
}

MPoint combinePoints(double u, double v, const MPoint& p, const MPoint& q)
{
    return MPoint(u * p.x + v * q.x, u * p.y + v * q.y);
}

MPoint perspectivePoint(double x, double y, double z)
{
    // z must stay below 9000, where d reaches zero. At z = 4500 the point appears at twice its
    // size.
    const double d = kViewerDistance - z;
    return MPoint(kViewerDistance * x / d, kViewerDistance * y / d);
}

MPoint projectPoint(const MPoint& p, double z, double angleX, double angleY)
{
    double x = p.x;
    double y = p.y;
    if (!isApproxZero(angleX)) {
        const double t = degreesToRadians(angleX);
        // Both new values need the old y, so neither is assigned until both are known. The turn
        // about y then starts from the z left here; swapping the two turns would give another
        // view.
        const double ny = y * std::cos(t) + z * std::sin(t);
        const double nz = z * std::cos(t) - y * std::sin(t);
        y = ny;
        z = nz;
    }
    if (!isApproxZero(angleY)) {
        const double f = degreesToRadians(angleY);
        const double nx = x * std::cos(f) + z * std::sin(f);
        const double nz = z * std::cos(f) - x * std::sin(f);
        x = nx;
        z = nz;
    }
    return perspectivePoint(x, y, z);
}

MPoint projectCoordinates(double x, double y, double z, double dz, double angleX, double angleY)
{
    return projectPoint(MPoint(x, y), z + dz, angleX, angleY);
}

MPoint snapPointToGrid(const MPoint& p, double stepX, double stepY)
{
    return MPoint(snapCoordinate(p.x, stepX), snapCoordinate(p.y, stepY));
}

MPoint midpoint(const MPoint& p, const MPoint& q)
{
    return MPoint((p.x + q.x) * 0.5, (p.y + q.y) * 0.5);
}

double angleBetween(const MPoint& a, const MPoint& b, const MPoint& c)
{
    return angleSpan(MVector(b, a).angleDegrees(), MVector(b, c).angleDegrees());
}

void bezierTangent(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t,
                   double& dx, double& dy)
{
    // The result is not normalised: at t = 0 it is 3 (P1 - P0), which is zero when those points
    // coincide.
    const double u = 1 - t;
    const double k0 = 3 * u * u;
    const double k1 = 6 * u * t;
    const double k2 = 3 * t * t;
    dx = k0 * (p1.x - p0.x) + k1 * (p2.x - p1.x) + k2 * (p3.x - p2.x);
    dy = k0 * (p1.y - p0.y) + k1 * (p2.y - p1.y) + k2 * (p3.y - p2.y);
}

void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                  double& minX, double& maxX, double& minY, double& maxY, int steps)
{
    minX = maxX = p0.x;
    minY = maxY = p0.y;
    // Without a positive step count only the end points bound the curve.
    if (steps > 0) {
        const double delta = 1.0 / steps;
        // Rounding in the running sum can carry the last t just past 1 and drop that sample;
        // widening by p3 afterwards covers it.
        for (double t = delta; t <= 1; t += delta) {
            const double u = 1 - t;
            const double b0 = u * u * u;
            const double b1 = 3 * u * u * t;
            const double b2 = 3 * u * t * t;
            const double b3 = t * t * t;
            widen(b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, minX, maxX);
            widen(b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y, minY, maxY);
        }
    }
    widen(p3.x, minX, maxX);
    widen(p3.y, minY, maxY);
}

bool expressionsHaveSameSign(const MExpression& a, const MExpression& b)
{
    double va = 0;
    double vb = 0;
    return a.evaluate(&va) && b.evaluate(&vb) && haveSameSign(va, vb);
}
