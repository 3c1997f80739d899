// The spiral: r grows linearly with the angle, so a quarter turn is fitted
// with one cubic segment that leaves and arrives along the spiral's
// tangents and passes through its middle point at t = 0.5; the last
// partial turn is fitted the same way. Where the fit has no solution the
// segment falls back to the straight cubic along its chord.

#include "mspiral.h"

#include "geometry/bezierconstruction.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MSpiral, MBezierFigure, 1)

namespace {

constexpr int kSpiralVersion = 1;
constexpr double kQuarterTurn = 90;
constexpr double kFuzz = 4;

MPoint polarPoint(double r, double a)
{
    const double t = degreesToRadians(a);
    return MPoint(r * std::cos(t), r * std::sin(t));
}

// The spiral's tangent at radius r and angle a, for the radius change per
// radian; clockwise spirals run the other way round.
MVector spiralTangent(double r, double a, double rateRad, bool clockwise)
{
    const double t = degreesToRadians(a);
    const double c = std::cos(t);
    const double s = std::sin(t);
    return clockwise ? MVector(rateRad * c + r * s, rateRad * s - r * c) : MVector(rateRad * c - r * s, rateRad * s + r * c);
}

} // namespace

MSpiral::MSpiral(const CString& name) : MBezierFigure(name) {}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, const CString& name)
    : MBezierFigure(name)
{
    build(startAngle, endAngle, startRadius, endRadius);
}

MSpiral::MSpiral(const MShape& other) : MBezierFigure(CString())
{
    copyFrom(other);
    adoptCurve();
}

MSpiral::MSpiral(const MSpiral& other) : MSpiral(static_cast<const MShape&>(other)) {}

void MSpiral::build(double startAngle, double endAngle, double startRadius, double endRadius)
{
    if (startRadius < 0 || endRadius < 0)
        return;
    if (isApproxEqual(startAngle, endAngle, kFuzz))
        return;
    const double sweep = std::fabs(startAngle - endAngle);
    // Refused before anything is built (this also refuses what is not a number).
    if (!(sweep <= kMaxSweep) || std::isnan(startRadius) || std::isnan(endRadius))
        return;
    clearPoints();
    const bool clockwise = startAngle > endAngle;
    const double step = clockwise ? -kQuarterTurn : kQuarterTurn;
    const double rate = (endRadius - startRadius) / sweep;
    const double rateRad = rate * 180 / kPi;
    const double growth = kQuarterTurn * rate;
    const int quarters = truncToInt(sweep) / int(kQuarterTurn);
    const double rest = sweep - kQuarterTurn * quarters;

    auto fit = [&](double r0, double a0, double r1, double a1, double rm, double am) {
        const MPoint p0 = polarPoint(r0, a0);
        const MPoint p3 = polarPoint(r1, a1);
        MPoint out0 = p0;
        MPoint out3 = p3;
        MPoint out1 = combinePoints(2.0 / 3, 1.0 / 3, p0, p3);
        MPoint out2 = combinePoints(1.0 / 3, 2.0 / 3, p0, p3);
        MPoint f0, f1, f2, f3;
        if (bezierThroughPoint(p0, spiralTangent(r0, a0, rateRad, clockwise), polarPoint(rm, am),
                               spiralTangent(r1, a1, rateRad, clockwise), p3, 0.5, f0, f1, f2, f3)) {
            out1 = f1;
            out2 = f2;
        }
        appendSegment(out0, out1, out2, out3);
    };

    double r = startRadius;
    double a = startAngle;
    for (int q = 0; q < quarters; ++q) {
        fit(r, a, r + growth, a + step, r + growth / 2, a + step / 2);
        r += growth;
        a += step;
    }
    if (rest > 0)
        fit(r, a, endRadius, endAngle, (r + endRadius) / 2, (a + endAngle) / 2);
}

void MSpiral::Serialize(CArchive& ar)
{
    MBezierFigure::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kSpiralVersion);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kSpiralVersion)
        throwLoadingFutureVersion();
}
