#pragma once

// MParabola: a parabola with its axis parallel to a coordinate axis.
// Vertical (y a function of x) when C is 0 and A is not; horizontal (x a
// function of y) in every other valid case, both A and C non-zero included.
// It keeps no cache: every quantity is computed from the coefficients.

#include "geometry/mbezierfigure.h"
#include "geometry/mconicsection.h"

#include "math/morderedpair.h"
#include "math/mpoint.h"

class MParabola : public MConicSection
{
    M_DECLARE_SERIAL(MParabola)
public:
    MParabola();

    bool isValid() const override;
    bool isVertical() const;
    bool opensUp() const;
    bool opensRight() const;

    // y = a x^2 + b x + c through the three points: A = a, D = b, C = 0,
    // E = -1, F = c. False, changing nothing, when no such parabola exists
    // (two points share an x, or the determinant is approximately 0).
    bool setThroughThreePoints(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // The vertical parabola with that vertex through the point (and its
    // mirror image in the axis); false for a point straight above or below.
    bool setFromVertexAndPoint(const MPoint& vertex, const MPoint& point);

    // -(A x^2 + D x + F) / E and -(C y^2 + E y + F) / D with the coefficients'
    // values (NaN when one has none).
    double yAt(double x) const;
    double xAt(double y) const;
    // The real x with A x^2 + D x + (E y + F) = 0 (0, 1 or 2 of them; both
    // outputs written for 1 or 2); 0, writing nothing, when invalid.
    int xValuesAtY(double y, double* x1, double* x2) const;
    // The real y with C y^2 + E y + (D x + F) = 0.
    int yValuesAtX(double x, double* y1, double* y2) const;

    // (0, 0) when invalid.
    MOrderedPair getVertex() const;
    // y = ... (vertical) or x = ... (horizontal); 0 = 0 when invalid.
    MEquation getFunctionEquation() const;
    // y = lead (x - h)^2 + k, or x = lead (y - k)^2 + h.
    MEquation getVertexFormEquation() const;

    CString getTypeName() const override { return CString("Parabola"); }
    MEquation getEquation() const override { return getVertexFormEquation(); }
    // 1 for every parabola.
    MExpression getEccentricity() const override;
    // The vertex and the arc 2 units either side of it, out to 4 times the
    // lead, lie within -limit..limit (inclusive).
    bool fitsInRange(int limit) const override;
    MGeometryGraph* makeFittedGraph(double size) override;
    // One cubic Bezier segment from window edge to window edge, named
    // "Parabola", blue, width 20, with arrowheads at both ends. Null when
    // the vertex lies outside the window or the edge line misses the curve.
    MBezierFigure* drawOnGraph(MGeometryGraph* graph) override;

    // The conic record, then version 1.
    void Serialize(CArchive& ar) override;

private:
    // -A/E (vertical) or -C/D (horizontal), evaluated.
    double leadValue() const;
};
