#pragma once

// MHyperbola: A x^2 + D x + C y^2 + E y + F = 0 with A and C of opposite
// signs. With N = C D^2 + A E^2 - 4 A C F it is
//   A (x - h)^2 + C (y - k)^2 = N / (4 A C),  h = -D / 2A,  k = -E / 2C,
// and opens horizontally when N / (4 A^2 C) is positive. Its derived
// quantities are exact expressions, each computed once and cached until the
// next load; it draws as two branches of cubic Bezier segments.

#include "geometry/mconicsection.h"
#include "geometry/mshape.h"

#include "math/morderedpair.h"
#include "math/mpoint.h"

class MBezierFigure;

class MHyperbola : public MConicSection
{
    M_DECLARE_SERIAL(MHyperbola)
public:
    MHyperbola();
    ~MHyperbola() override;

    bool isValid() const override;
    bool opensHorizontally() const;

    // The squared semi-axes under the x and the y term, both positive for a
    // valid hyperbola.
    MExpression getXDenominator() const;
    MExpression getYDenominator() const;
    MExpression getXSemiAxis() const;
    MExpression getYSemiAxis() const;
    // The square root of the sum of the denominators.
    MExpression getFocalDistance() const;
    // (0, 0), not cached, when invalid.
    MOrderedPair getCenter() const;
    // Right then left vertex (opening horizontally), or upper then lower;
    // both left unchanged when invalid.
    void getVertices(MOrderedPair& first, MOrderedPair& second) const;
    // (x - h)^2 / p - (y - k)^2 / q = 1 or the y term first, with no
    // denominator of 1 and no shift of 0; 0 = 0 when invalid.
    MEquation getStandardEquation() const;

    CString getTypeName() const override { return CString("Hyperbola"); }
    MEquation getEquation() const override { return getStandardEquation(); }
    // Focal distance over the semi-axis along the opening; -1 when invalid.
    MExpression getEccentricity() const override;
    // From the derived quantities: yDenominator*10 + xDenominator*10000,
    // k*10 + h*1000, and 1 when it opens horizontally.
    void fingerprint(int& first, int& second, int& third) const override;

    // The real roots of C y^2 + E y + (A x^2 + D x + F) = 0 (count 0, 1 or 2).
    int yValuesAtX(double x, double* y1, double* y2) const;
    // The real roots of A x^2 + D x + (C y^2 + E y + F) = 0.
    int xValuesAtY(double y, double* x1, double* x2) const;
    // (2 C y + E, -(2 A x + D)): along the curve at a point of it.
    MVector tangentAt(double x, double y) const;
    MVector tangentAt(const MPoint& p) const { return tangentAt(p.x, p.y); }

    // The box of the vertices widened by the semi-axes and a margin of 2
    // lies strictly inside -limit..limit.
    bool fitsInRange(int limit) const override;
    MGeometryGraph* makeFittedGraph(double size) override;
    // A group of the two branches, each a Bezier figure of 32 segments from
    // window edge to window edge through its vertex, blue, width 20, with
    // arrowheads at both ends. Null when a vertex is not strictly inside the
    // window.
    MShape* drawOnGraph(MGeometryGraph* graph) override;

    // The conic record, then version 1; a load drops the caches.
    void Serialize(CArchive& ar) override;

protected:
    void clearCaches() override;

private:
    // The branch on which x is a function of y, from y = c through the vertex
    // at y = b to y = a (the other way round on the right branch).
    MBezierFigure* makeBranchAlongY(double a, double b, double c, bool left, int limit) const;
    // The branch on which y is a function of x, from x = a through b to c.
    MBezierFigure* makeBranchAlongX(double a, double b, double c, bool upper, int limit) const;
    void addSegmentsAlongY(const MPoint& p0, const MVector& t0, const MVector& t1, const MPoint& p1,
                           MBezierFigure& figure, int level, int limit, bool left, double orientation) const;
    void addSegmentsAlongX(const MPoint& p0, const MVector& t0, const MVector& t1, const MPoint& p1,
                           MBezierFigure& figure, int level, int limit, bool upper, double orientation) const;
    // The branch point at y (the smaller root on the left) or at x.
    double branchX(double y, bool left) const;
    double branchY(double x, bool upper) const;

    mutable MExpression m_xSemiAxis;
    mutable MExpression m_xDenominator;
    mutable MExpression m_ySemiAxis;
    mutable MExpression m_yDenominator;
    mutable MExpression m_focalDistance;
    mutable MOrderedPair m_center;
    mutable int m_hasXSemiAxis = 0;
    mutable int m_hasXDenominator = 0;
    mutable int m_hasYSemiAxis = 0;
    mutable int m_hasYDenominator = 0;
    mutable int m_hasFocalDistance = 0;
    mutable int m_hasCenter = 0;
};
