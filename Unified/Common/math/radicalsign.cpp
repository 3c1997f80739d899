// The outline of the radical sign. The long stroke runs from the bottom
// vertex K up to the overbar; its outer edge meets the overbar's lower edge at
// T1 and its upper edge at T4, one thickness apart measured across the
// stroke. The short stroke starts at the left edge of the sign (S0, S1) and
// reaches P0, tilted by beta so that it keeps a width m = 1.5 e down to K;
// S3 is the outer corner at the bottom, where the outer edges of the two
// strokes meet.

#include "radicalsign.h"

#include "math/mpoint.h"
#include "math/pointgeometry.h"

#include "util/mathmetrics.h"
#include "util/planegeometry.h"
#include "util/textrun.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The stroke thickness is the line height over this.
constexpr int kStrokeDivisor = 25;
// Far enough along a horizontal ray to measure an angle against it.
constexpr double kRayLength = 1000;

double tanDegrees(double a)
{
    return std::tan(degreesToRadians(a));
}

double sinDegrees(double a)
{
    return std::sin(degreesToRadians(a));
}

MVector unit(double angle)
{
    return MVector(angle);
}

} // namespace

void drawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int b,
                     const MTextExtent& extent)
{
    const double width = extent.width();
    const double height = extent.height();
    const int e = fontLineHeight(font) / kStrokeDivisor;
    const double m = 1.5 * e;
    const double halfE = e / 2.0;
    const int xd = letterXDepth(painter, font);

    const MPoint p0(0.22 * b, 0.4 * height + xd);
    const MPoint k(0.62 * b, 0.75 * xd);

    const double alpha = angleBetween(MPoint(b + halfE, height), k, MPoint(k.x + kRayLength, k.y));
    const MPoint t1(b + halfE - e / tanDegrees(alpha), height - e);
    const MPoint t2(b + width, height - e);
    const MPoint t3(b + width, height);
    const MPoint t4(b + halfE - e / sinDegrees(alpha), height);

    const double strokeLength = pointDistance(k, p0);
    const double beta = radiansToDegrees(std::asin(m / strokeLength));
    const double gamma = angleBetween(p0, k, MPoint(k.x - kRayLength, k.y));
    const double delta = gamma - beta;

    const MPoint s0(-halfE, p0.y - (p0.x + halfE) / tanDegrees(delta));
    const MPoint s1 = s0.offsetBy(unit(360 - delta).scaledBy(e));
    const MVector toP0(s0, p0);
    const double toP0Length = toP0.length();
    const MPoint s2 = s1.offsetBy(toP0.scaledBy((toP0Length - m) / toP0Length));
    const double sigma = sinDegrees(180 - alpha - delta);
    const MPoint s3 =
        k.offsetBy(unit(alpha).scaledBy(m / sigma)).offsetBy(unit(180 - delta).scaledBy(e / sigma));

    const MPoint outline[] = { p0, s0, s1, s2, k, t1, t2, t3, t4, s3 };
    QPainterPath path;
    for (const MPoint& p : outline) {
        // A sign too small for its strokes has no outline (asin or a
        // division has failed); drawing nothing beats drawing garbage.
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        const QPointF at(x + p.x, y + p.y);
        if (path.elementCount() == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    flushTextRuns(painter);
    painter->fillPath(path, QBrush(painter->pen().color(), Qt::SolidPattern));
}
