#pragma once

// Control points of a cubic Bezier segment that passes through given
// points, for curved figures, spirals and conic sections that turn sampled
// geometry into Bezier chains. Both routines write their four out points
// (start, first control, second control, end) only on success.

#include "math/mpoint.h"

// From P0 to P3, leaving P0 along T0 and arriving at P3 along T3, through M
// at parameter t (t outside (0, 1): the chord ratio |P0 M| / (|P0 M| + |M P3|)).
// False when the determinant vanishes or a control length would be negative.
bool bezierThroughPoint(const MPoint& p0, const MVector& t0, const MPoint& m, const MVector& t3, const MPoint& p3,
                        double t, MPoint& out0, MPoint& out1, MPoint& out2, MPoint& out3);

// From P0 to P3 through P1 at t1 and P2 at t2 (parameters outside (0, 1)
// come from the chord lengths). False when either system is singular.
bool bezierThroughTwoPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t1,
                            double t2, MPoint& out0, MPoint& out1, MPoint& out2, MPoint& out3);
