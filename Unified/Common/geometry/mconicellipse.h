#pragma once

// MEllipse and MConicCircle: the conics A x^2 + D x + C y^2 + E y + F = 0
// with A and C of the same sign (the ellipse, a circle included) or equal
// (the circle). Their centre and size are exact expressions, computed once
// and cached until the next load; each draws as one ellipse element.

#include "geometry/mconicsection.h"
#include "geometry/mshape.h"

#include "math/morderedpair.h"


class MEllipse : public MConicSection
{
    M_DECLARE_SERIAL(MEllipse)
public:
    MEllipse();
    ~MEllipse() override;

    bool isValid() const override;
    // N / (4 A^2 C) and N / (4 A C^2): the squared semi-axes.
    MExpression getXDenominator() const;
    MExpression getYDenominator() const;
    MExpression getXSemiAxis() const;
    MExpression getYSemiAxis() const;
    // (0, 0), not cached, when invalid.
    MOrderedPair getCenter() const;
    // The y denominator's value is below the x denominator's.
    bool isMajorAxisHorizontal() const;
    // The square root of the larger denominator less the smaller.
    MExpression getFocalDistance() const;
    // (x - h)^2 / p + (y - k)^2 / q = 1 with no denominator of 1 and no shift
    // of 0; 0 = 0 when invalid.
    MEquation getStandardEquation() const;

    CString getTypeName() const override { return CString("Ellipse"); }
    MEquation getEquation() const override { return getStandardEquation(); }
    // Focal distance over the major semi-axis; -1 when invalid.
    MExpression getEccentricity() const override;
    // The box of the ellipse widened by 1 lies within -limit..limit.
    bool fitsInRange(int limit) const override;
    MGeometryGraph* makeFittedGraph(double size) override;
    // A shape holding one blue ellipse element of width 20; null when the
    // ellipse does not lie within the window (touching its edges is allowed).
    MShape* drawOnGraph(MGeometryGraph* graph) override;

    // The conic record, then version 1; a load drops the caches.
    void Serialize(CArchive& ar) override;

protected:
    void clearCaches() override;

private:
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

class MConicCircle : public MConicSection
{
    M_DECLARE_SERIAL(MConicCircle)
public:
    MConicCircle();
    ~MConicCircle() override;

    // A equal to C and not 0, and a positive radius squared.
    bool isValid() const override;
    // (-D / 2A, -E / 2A); (0, 0), not cached, when invalid.
    MOrderedPair getCenter() const;
    // (D^2 + E^2 - 4 A F) / (4 A^2), whether or not the circle is valid.
    MExpression getRadiusSquared() const;
    MExpression getRadius() const;
    // (x - h)^2 + (y - k)^2 = r^2 with no shift of 0; 0 = 0 when invalid.
    MEquation getStandardEquation() const;

    CString getTypeName() const override { return CString("Circle"); }
    MEquation getEquation() const override { return getStandardEquation(); }
    // 0 for every circle.
    MExpression getEccentricity() const override;
    bool fitsInRange(int limit) const override;
    MGeometryGraph* makeFittedGraph(double size) override;
    MShape* drawOnGraph(MGeometryGraph* graph) override;

    void Serialize(CArchive& ar) override;

protected:
    void clearCaches() override;

private:
    mutable MExpression m_radius;
    mutable MExpression m_radiusSquared;
    mutable MOrderedPair m_center;
    mutable int m_hasRadius = 0;
    mutable int m_hasRadiusSquared = 0;
    mutable int m_hasCenter = 0;
};
