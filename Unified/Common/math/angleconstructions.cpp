// The box in the corner of an angle: the corner K of the box that must touch
// ray BA and the corner L that must touch ray BC are chosen by the quadrants
// of the two rays; the segment from L to K is the fixed vector v = K - L, so
// the triangle B, L', L' + v (L' on ray BC, L' + v on ray BA) is known by
// its angle at B and the direction of v, and the law of sines gives the
// distance of L' from B.

#include "angleconstructions.h"

#include "math/pointgeometry.h"

#include "util/planegeometry.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kBezierStep = 0.002;
// Slopes and offsets below this count as zero or as agreeing.
constexpr double kTangentTolerance = 0.01;
constexpr double kNoSlopeCompared = 100000;

double directionOf(const MPoint& from, const MPoint& to)
{
    return MVector(from, to).angleDegrees();
}

MPoint boxCornerOnRayBA(int quadrant, int w, int h)
{
    switch (quadrant) {
    case 1:
        return MPoint(w, 0);
    case 2:
        return MPoint(w, h);
    case 3:
        return MPoint(0, h);
    default:
        return MPoint(0, 0);
    }
}

MPoint boxCornerOnRayBC(int quadrant, int w, int h)
{
    switch (quadrant) {
    case 1:
        return MPoint(0, h);
    case 2:
        return MPoint(0, 0);
    case 3:
        return MPoint(w, 0);
    default:
        return MPoint(w, h);
    }
}

MPoint bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return MPoint(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y);
}

} // namespace

MVector angleBisectorDirection(MPoint a, MPoint b, MPoint c, bool reflex)
{
    double start = directionOf(b, a);
    double end = directionOf(b, c);
    normalizeAngleSpan(start, end);
    const double span = end - start;
    if ((span > 180 && !reflex) || (span < 180 && reflex)) {
        std::swap(start, end);
        normalizeAngleSpan(start, end);
    }
    return MVector((start + end) / 2);
}

MPoint angleLabelCentre(MPoint a, MPoint b, MPoint c, int width, int height, bool reflex)
{
    if (reflex) {
        const MVector d = angleBisectorDirection(a, b, c, true).scaledBy(100);
        a = b.offsetBy(d.rotatedBy(-89));
        c = b.offsetBy(d.rotatedBy(89));
    }
    double q = directionOf(b, a);
    double r = directionOf(b, c);
    normalizeAngleSpan(q, r);
    if (r - q > 180) {
        swapPoints(a, c);
        std::swap(q, r);
    }

    const MPoint k = boxCornerOnRayBA(angleQuadrant(q), width, height);
    const MPoint l = boxCornerOnRayBC(angleQuadrant(r), width, height);
    const MVector v(l, k);
    const double theta = angleBetween(a, b, c);
    const double t = angleBetween(b, c, c.offsetBy(v));
    const double phi = 180 - theta - t;
    const double sinTheta = std::sin(degreesToRadians(theta));
    // Rays on one line leave no triangle to solve.
    const double s = std::fabs(sinTheta) < 1e-12
                         ? 0
                         : v.length() * std::sin(degreesToRadians(phi)) / sinTheta;
    const MPoint onRay = b.offsetBy(MVector(r).scaledBy(s));
    return MPoint(onRay.x - l.x + width / 2, onRay.y - l.y + height / 2);
}

bool findBezierTangentPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MVector& point,
                            double& error)
{
    error = kNoSlopeCompared;
    // Intended: t is accumulated, so the last sample may fall just short of 1.
    for (double t = 0; t <= 1; t += kBezierStep) {
        const MPoint p = bezierPoint(p0, p1, p2, p3, t);
        double dx = 0, dy = 0;
        bezierTangent(p0, p1, p2, p3, t, dx, dy);
        const double e = q.x - p.x;
        if (std::fabs(e) < kTangentTolerance) {
            // Q straight above or below: only a vertical tangent passes through it.
            if (std::fabs(dx) < kTangentTolerance) {
                point = MVector(p);
                error = 0;
                return true;
            }
            continue;
        }
        if (std::fabs(dx) < kTangentTolerance)
            continue;
        const double k = std::fabs(dy / dx - (q.y - p.y) / e);
        if (k < kTangentTolerance) {
            point = MVector(p);
            error = 0;
            return true;
        }
        if (k < error) {
            point = MVector(p);
            error = k;
        }
    }
    return false;
}
