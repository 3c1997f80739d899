#pragma once

// Constructions on the angles and curves of drawn figures: the direction
// that bisects an angle (or its reflex side), the centre at which a text box
// fits snugly into the corner of an angle (the labels of a triangle's
// angles), and the point of a cubic Bezier curve whose tangent passes
// through an outside point (the outline of a cone). Page units, y up,
// degrees counter-clockwise.

#include "math/mpoint.h"

// The unit vector that bisects the angle at B between the rays to A and to
// C; with reflex, the bisector of the outer side. A straight angle keeps the
// turn from BA to BC either way.
MVector angleBisectorDirection(MPoint a, MPoint b, MPoint c, bool reflex);

// The centre of a width x height box placed in the corner of the angle at B
// so that one corner touches ray BA and another ray BC. With reflex the box
// goes into a 178-degree wedge around the outer bisector. A degenerate angle
// (rays on one line) puts the touching corner at B.
MPoint angleLabelCentre(MPoint a, MPoint b, MPoint c, int width, int height, bool reflex);

// Samples the curve P0 ... P3 at t = 0, 0.002, ... 1 for a point whose tangent
// passes through Q (slopes agreeing within 0.01). True with that point and
// error 0 when one is found; otherwise false with the best point seen and its
// slope difference (100000 when no slope could be compared).
bool findBezierTangentPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MVector& point,
                            double& error);
