#pragma once

// Plane geometry on points and curves, for the drawn figures, the graphs and
// the drawings of solids: rotation about a centre, weighted sums and
// midpoints, the perspective projection of a point lifted off the page and
// turned about the x and y axes, grid snapping, the angle at a vertex, and
// the tangent and bounding box of a cubic Bezier curve. The angle and
// equation helpers on plain numbers are in util/planegeometry.h.

#include "math/mpoint.h"

class MExpression;

// P rotated about C by the angle (degrees, counter-clockwise).
MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double angle);
// u P + v Q.
MPoint combinePoints(double u, double v, const MPoint& p, const MPoint& q);
// The view of (x, y, z) from a viewer 9000 units in front of the page.
MPoint perspectivePoint(double x, double y, double z);
// P at height z, turned about the x axis and then the y axis (degrees), seen
// in perspective.
MPoint projectPoint(const MPoint& p, double z, double angleX, double angleY);
MPoint projectCoordinates(double x, double y, double z, double dz, double angleX, double angleY);
// Each coordinate moved to a nearest multiple of its step (a tie goes up); a
// zero step leaves its coordinate alone.
MPoint snapPointToGrid(const MPoint& p, double stepX, double stepY);
MPoint midpoint(const MPoint& p, const MPoint& q);
// The angle at B between the rays B->A and B->C, in [0, 180].
double angleBetween(const MPoint& a, const MPoint& b, const MPoint& c);

// The derivative of the cubic Bezier curve P0 ... P3 at t.
void bezierTangent(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t,
                   double& dx, double& dy);
// The box of the curve sampled at n steps, widened by both end points.
void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                  double& minX, double& maxX, double& minY, double& maxY, int steps);

// Both evaluate (with no variable given) to values of the same sign; false
// when either has no value.
bool expressionsHaveSameSign(const MExpression& a, const MExpression& b);
