// Fitting one cubic segment: the cubic B(t) = s^3 P0 + 3 t s^2 C1 + 3 t^2 s C2
// + t^3 P3 (s = 1 - t) is linear in its control points, so each condition
// "passes through a point at a parameter" is one linear equation per
// coordinate. With the tangent directions fixed, the unknowns are the two
// control lengths; with two through-points, they are the control points'
// coordinates. Both are 2 x 2 systems solved by Cramer's rule.

#include "bezierconstruction.h"

#include "util/planegeometry.h"

namespace {

bool insideUnit(double t)
{
    return t > 0 && t < 1;
}

} // namespace

bool bezierThroughPoint(const MPoint& p0, const MVector& t0, const MPoint& m, const MVector& t3, const MPoint& p3,
                        double t, MPoint& out0, MPoint& out1, MPoint& out2, MPoint& out3)
{
    if (!insideUnit(t)) {
        const double a = pointDistance(p0, m);
        const double b = pointDistance(m, p3);
        t = a / (a + b);
    }
    const MVector u0 = t0.normalized();
    const MVector u3 = t3.normalized().negated();
    const double s = 1 - t;
    // a (3 t s^2 u0) + b (3 t^2 s u3) = M - s^3 P0 - t^3 P3 - 3 t s^2 P0 - 3 t^2 s P3
    const double ka = 3 * t * s * s;
    const double kb = 3 * t * t * s;
    const double rx = m.x - s * s * s * p0.x - t * t * t * p3.x - ka * p0.x - kb * p3.x;
    const double ry = m.y - s * s * s * p0.y - t * t * t * p3.y - ka * p0.y - kb * p3.y;
    double a = 0;
    double b = 0;
    if (!solveLinear2x2(ka * u0.x, ka * u0.y, kb * u3.x, kb * u3.y, rx, ry, a, b))
        return false;
    if (a < 0 || b < 0)
        return false;
    out0 = p0;
    out1 = p0.offsetBy(u0.scaledBy(a));
    out2 = p3.offsetBy(u3.scaledBy(b));
    out3 = p3;
    return true;
}

bool bezierThroughTwoPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t1,
                            double t2, MPoint& out0, MPoint& out1, MPoint& out2, MPoint& out3)
{
    if (!insideUnit(t1) || !insideUnit(t2)) {
        const double d1 = pointDistance(p0, p1);
        const double d2 = pointDistance(p1, p2);
        const double d3 = pointDistance(p2, p3);
        const double total = d1 + d2 + d3;
        if (!insideUnit(t1))
            t1 = d1 / total;
        if (!insideUnit(t2))
            t2 = (d1 + d2) / total;
    }
    const double s1 = 1 - t1;
    const double s2 = 1 - t2;
    const double a1 = 3 * t1 * s1 * s1;
    const double b1 = 3 * t1 * t1 * s1;
    const double a2 = 3 * t2 * s2 * s2;
    const double b2 = 3 * t2 * t2 * s2;
    double c1x = 0, c2x = 0, c1y = 0, c2y = 0;
    const double rx1 = p1.x - s1 * s1 * s1 * p0.x - t1 * t1 * t1 * p3.x;
    const double rx2 = p2.x - s2 * s2 * s2 * p0.x - t2 * t2 * t2 * p3.x;
    const double ry1 = p1.y - s1 * s1 * s1 * p0.y - t1 * t1 * t1 * p3.y;
    const double ry2 = p2.y - s2 * s2 * s2 * p0.y - t2 * t2 * t2 * p3.y;
    if (!solveLinear2x2(a1, a2, b1, b2, rx1, rx2, c1x, c2x) || !solveLinear2x2(a1, a2, b1, b2, ry1, ry2, c1y, c2y))
        return false;
    out0 = p0;
    out1 = MPoint(c1x, c1y);
    out2 = MPoint(c2x, c2y);
    out3 = p3;
    return true;
}
