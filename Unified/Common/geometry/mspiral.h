#pragma once

// MSpiral: a Bezier figure whose curve is built once, at construction, about
// the origin from a start and end angle (degrees) and a start and end radius
// (page units): quarter turns fitted one cubic segment each, then the rest.
// With equal radii it is a circular arc. The angles and radii are not kept.
// Negative radii, a zero sweep, or a sweep above ten full turns leave the
// curve empty.

#include "geometry/mbezierfigure.h"

class MSpiral : public MBezierFigure
{
    M_DECLARE_SERIAL(MSpiral)
public:
    // The longest sweep built, in degrees.
    static constexpr double kMaxSweep = 3600;

    explicit MSpiral(const CString& name = CString());
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, const CString& name);
    explicit MSpiral(const MShape& other);
    MSpiral(const MSpiral& other);

    void Serialize(CArchive& ar) override;

private:
    void build(double startAngle, double endAngle, double startRadius, double endRadius);
};
