#pragma once

// Plane geometry on plain numbers, shared by the drawn figures, the graphs,
// the exact trigonometry and the expression evaluator: degree and radian
// conversion, angle normalisation, reference angles and quadrants, the span
// between two directions, the radius of an angle mark, 2 by 2 linear systems,
// real quadratic roots, sign tests and the default window of a conic graph.
// The operations on points and curves live with the point type
// (math/pointgeometry.h). Angles are degrees unless a name says radians;
// positive angles turn counter-clockwise (page units have the y axis up).

constexpr double kPi = 3.141592653589793;

double radiansToDegrees(double x);
double degreesToRadians(double x);

// The angle in [0, 360).
double normalizeDegrees(double a);
// The angle in (-180, 180].
double normalizeDegreesSigned(double a);
double referenceAngle(double a);
// 1 to 4; an angle on an axis belongs to the quadrant it ends (90 is in 1).
int angleQuadrant(double a);
// Makes both signed-normal, then lifts end by 360 when it is below start, so
// that 0 <= end - start < 360.
void normalizeAngleSpan(double& start, double& end);
// The non-reflex angle between the two directions, in [0, 180].
double angleSpan(double start, double end);
// The radius of an angle-mark arc that would be 200 units long for the span,
// clamped to [170, 600].
double arcSegmentCount(double span);

// Half the diagonal of an a by b box.
double halfHypotenuse(int a, int b);

// a1 x + b1 y = c1, a2 x + b2 y = c2 by Cramer's rule; false (x and y
// untouched) when the determinant is approximately zero.
bool solveLinear2x2(double a1, double a2, double b1, double b2, double c1, double c2, double& x,
                    double& y);
// The number of real roots of a x^2 + b x + c (0, 1 or 2). Both roots are
// stored whenever the discriminant is not negative; nothing is stored for 0.
int solveQuadraticReal(double& root1, double& root2, double a, double b, double c);
// Both below 0, both above 0, or both approximately zero.
bool haveSameSign(double a, double b);
// Makes each range contain the origin with room, then widens the narrower
// range at both ends until the spans are equal or differ by 1.
void equalizeAxisRanges(int& xMin, int& xMax, int& yMin, int& yMax);
