/*
 * Recovers graph values from drawn figures by undoing the page scale or by sampling functions
 * again. For a plane, either readPlane fills one MPlaneReadBack, and the query methods then
 * measure distances against its curves, shading and points. For a number line, both readers first
 * work out a page-to-value mapping and hand it to readIntervalPieces, which sorts each interval's
 * marks into low and high ends. Elements are told apart by class and by name, so renaming a drawn
 * element changes what is read.
 */
#include "figurereadback.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mgraph.h"
#include "geometry/mlinegraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "math/minequality.h"
#include "math/mpoint.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The compact graph's curves are sampled this many times across the range.
constexpr int kGraphSamples = 800;
// A point this close to a shading polygon's edge counts as shaded: the
// columns of the shading meet edge to edge.
constexpr double kEdgeTolerance = 1e-9;

// Projects p on the line through a and b, then clamps t so that the nearest point stays on the
// segment. From (0,0) to (4,0), the point (6,0) gives t = 24/16 = 1.5, clamped to 1, and so a
// distance of 2. When a equals b, t is 0 and the result is the distance to that one point.
double segmentDistance(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    double t = length2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / length2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    const QPointF q = a + t * d - p;
    return std::sqrt(q.x() * q.x() + q.y() * q.y());
}

// The plane's scaffolding: axes, grid lines and labels.
bool isScaffolding(const MGeometryElement& element)
{
    // The match may fall anywhere in the name, except that "x = " or "y = " must start it or
    // follow white space. A plotted element with such a name is left out as well.
    static const QRegularExpression names(QStringLiteral("-Axis|Label|(^|\\s)[xy] = "));
    return names.match(QString::fromUtf8(element.name().constData())).hasMatch();
}

// Holds references to the graph and the result, so both must outlive the walk.
struct PlaneWalk
{
    MGeometryGraph& graph;
    MPlaneReadBack& out;

    QPointF toGraph(const MPoint& page)
    {
        // The mapping takes a pointer to a point it may write, so it gets a copy and the element's
        // own point stays as drawn.
        MPoint p = page;
        const MPoint g = graph.pointToGraph(&p);
        return { g.x, g.y };
    }

    QVector<QPointF> chain(const MPointListElement& list)
    {
        QVector<QPointF> points;
        MPoint p;
        // The element gives no count here: pointAt returning false ends the chain.
        for (int i = 0; list.pointAt(i, p); ++i)
            points << toGraph(p);
        return points;
    }

    // Goes down the element tree depth first. Scaffolding is dropped with all it contains, and
    // once a "Shading" element is entered the flag holds for everything below it. A polygon
    // outside shading is caught by its own branch and adds nothing, so it never counts as a curve.
    void walk(const MGeometryElement& element, bool inShading)
    {
        if (isScaffolding(element))
            return;
        inShading = inShading || QString::fromUtf8(element.name().constData()) == QLatin1String("Shading");
        if (const auto* shape = dynamic_cast<const MShape*>(&element)) {
            for (int i = 0; i < shape->elementCount(); ++i)
                walk(*shape->elementAt(i), inShading);
        } else if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(&element)) {
            // Arrowheads are polygons too, but never shading.
            if (inShading)
                out.shading << QPolygonF(chain(*polygon));
        } else if (const auto* polyline = dynamic_cast<const MSimplePolyLine*>(&element)) {
            out.curves << chain(*polyline);
        } else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(&element)) {
            out.curves << QVector<QPointF>{ toGraph(segment->startPoint()), toGraph(segment->endPoint()) };
        } else if (const auto* point = dynamic_cast<const MPointElement*>(&element)) {
            out.points << toGraph(point->point());
        }
    }
};

// Leaves out untouched unless both coordinates evaluate.
bool evaluatePair(const MOrderedPair& pair, QPointF& out)
{
    double x = 0;
    double y = 0;
    if (!pair.first().evaluate(&x) || !pair.second().evaluate(&y))
        return false;
    out = { x, y };
    return true;
}

} // namespace

double MPlaneReadBack::distanceToCurves(const QPointF& p) const
{
    // Starting from infinity makes passesThrough false for every finite tolerance when there are
    // no curves.
    double best = std::numeric_limits<double>::infinity();
    for (const QVector<QPointF>& curve : curves) {
        // A chain of one point has no segment for the loop below, so it is measured as a segment
        // of no length.
        if (curve.size() == 1)
            best = std::min(best, segmentDistance(p, curve.at(0), curve.at(0)));
        for (int i = 1; i < curve.size(); ++i)
            best = std::min(best, segmentDistance(p, curve.at(i - 1), curve.at(i)));
    }
    return best;
}

bool MPlaneReadBack::passesThrough(const QPointF& p, double tolerance) const
{
    return distanceToCurves(p) <= tolerance;
}

// The fill test alone may miss a point lying on the outline, so each edge is measured too. The
// modulo adds the edge from the last corner back to the first.
bool MPlaneReadBack::isShaded(const QPointF& p) const
{
    for (const QPolygonF& polygon : shading) {
        if (polygon.containsPoint(p, Qt::OddEvenFill))
            return true;
        for (int i = 0; i < polygon.size(); ++i) {
            if (segmentDistance(p, polygon.at(i), polygon.at((i + 1) % polygon.size())) <= kEdgeTolerance)
                return true;
        }
    }
    return false;
}

bool MPlaneReadBack::hasPoint(const QPointF& p, double tolerance) const
{
    for (const QPointF& q : points) {
        if (std::hypot(q.x() - p.x(), q.y() - p.y()) <= tolerance)
            return true;
    }
    return false;
}

MPlaneReadBack readPlane(const MGeometryGraph& graph)
{
    MPlaneReadBack out;
    // The mapping reads the plane's range and size only.
    PlaneWalk walk{ const_cast<MGeometryGraph&>(graph), out };
    for (int i = 0; i < graph.elementCount(); ++i)
        walk.walk(*graph.elementAt(i), false);
    return out;
}

MPlaneReadBack readPlane(const MGraph& graph)
{
    MPlaneReadBack out;
    // 800 steps give 801 samples, both ends of the range included: from -10 to 10 the step is
    // 0.025.
    const double step = double(graph.xMax() - graph.xMin()) / kGraphSamples;
    for (const MGraphFunction* function : graph.functions()) {
        QVector<QPointF> piece;
        QPolygonF side;
        // Strict and non-strict relations shade alike; the read-back does not record whether the
        // boundary itself belongs.
        const int relation = function->relation();
        const bool below = relation == kRelationLess || relation == kRelationLessOrEqual;
        const bool above = relation == kRelationGreater || relation == kRelationGreaterOrEqual;
        for (int k = 0; k <= kGraphSamples; ++k) {
            const double x = graph.xMin() + k * step;
            double y = 0;
            // A sample without a finite value ends the current piece, so no chain is drawn across
            // a gap in the domain.
            if (function->evaluate(x, y) && std::isfinite(y)) {
                piece << QPointF(x, y);
                continue;
            }
            if (!piece.isEmpty())
                out.curves << piece;
            piece.clear();
        }
        // The last piece has no gap after it to store it.
        if (!piece.isEmpty())
            out.curves << piece;
        // The shaded side of an inequality curve, from the curve to the
        // range's edge.
        if (below || above) {
            for (const QVector<QPointF>& curve : out.curves.mid(out.curves.size() - 1)) {
                side = QPolygonF(curve);
                const double edge = below ? graph.yMin() : graph.yMax();
                // The edge corners are added right one first, then left, so the outline runs on
                // round the region without crossing itself.
                side << QPointF(curve.last().x(), edge) << QPointF(curve.first().x(), edge);
                out.shading << side;
            }
        }
    }
    // A vertical line spans the full height, and its shading is a rectangle from the line to the
    // left edge for "less" or to the right edge for "greater".
    for (const MVerticalLine* line : graph.verticalLines()) {
        out.curves << QVector<QPointF>{ QPointF(line->x(), graph.yMin()), QPointF(line->x(), graph.yMax()) };
        const int relation = line->relation();
        if (relation == kRelationLess || relation == kRelationLessOrEqual)
            out.shading << QPolygonF(QRectF(QPointF(graph.xMin(), graph.yMin()), QPointF(line->x(), graph.yMax())));
        else if (relation == kRelationGreater || relation == kRelationGreaterOrEqual)
            out.shading << QPolygonF(QRectF(QPointF(line->x(), graph.yMin()), QPointF(graph.xMax(), graph.yMax())));
    }
    for (const MGraphPoint* point : graph.points()) {
        // A point whose coordinates do not evaluate is left out.
        QPointF p;
        if (evaluatePair(point->point(), p))
            out.points << p;
    }
    return out;
}

namespace {

// Each "Interval n" segment among the shape's elements (or those of an
// "Intervals" shape inside it), its ends mapped to values.
void readIntervalPieces(const MShape& shape, const std::function<double(double)>& value,
                        QList<MNumberLineInterval>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        const auto* piece = dynamic_cast<const MLineSegment*>(element);
        // The segment test comes before the shape test, so an interval is read as a piece and not
        // searched as a container. Shapes not named "Intervals" are skipped with their contents.
        if (!piece) {
            const auto* inner = dynamic_cast<const MShape*>(element);
            if (inner && QString::fromUtf8(inner->name().constData()) == QLatin1String("Intervals"))
                readIntervalPieces(*inner, value, out);
            continue;
        }
        if (!QString::fromUtf8(piece->name().constData()).startsWith(QLatin1String("Interval ")))
            continue;
        MNumberLineInterval read;
        // Both ends start unbounded and a circle mark replaces one with its value. An arrow sets
        // its flag and leaves the infinity in place.
        read.low = -std::numeric_limits<double>::infinity();
        read.high = std::numeric_limits<double>::infinity();
        // The middle decides which end a mark belongs to: on a segment from 100 to 300, a mark at
        // 100 is low and one at 300 is high.
        const double middle = (piece->startPoint().x + piece->endPoint().x) / 2;
        // Counts the marks exactly at the middle: the first is taken as the low end and the next
        // as the high end, so a lone value 3 reads as low 3, high 3.
        int lowMarks = 0;
        for (int k = 0; k < piece->elementCount(); ++k) {
            const MGeometryElement* mark = piece->elementAt(k);
            if (const auto* circle = dynamic_cast<const MSimpleCircle*>(mark)) {
                const bool closed = QString::fromUtf8(circle->name().constData()) == QLatin1String("Closed Circle");
                // A single value has both its marks at the middle.
                const bool atLow = circle->center().x < middle || (circle->center().x == middle && lowMarks++ == 0);
                (atLow ? read.low : read.high) = value(circle->center().x);
                (atLow ? read.lowClosed : read.highClosed) = closed;
            } else if (const auto* arrow = dynamic_cast<const MSimplePolygon*>(mark)) {
                // The polygon's first point stands for the whole arrow when choosing its side.
                MPoint tip;
                if (arrow->firstPoint(tip))
                    (tip.x < middle ? read.lowArrow : read.highArrow) = true;
            }
        }
        out << read;
    }
}

} // namespace

QList<MNumberLineInterval> readNumberLine(const MLineGraph& line)
{
    QList<MNumberLineInterval> out;
    const std::unique_ptr<MShape> intervals(line.buildIntervals(0, 255));
    if (!intervals)
        return out;
    // The line's own scale, backwards.
    const double left = line.toPageX(line.min());
    // With min -5 at page 250 and max 5 at page 1250, page 750 maps to -5 + 500 * 10 / 1000 = 0.
    const double right = line.toPageX(line.max());
    readIntervalPieces(*intervals, [&](double pageX) { return line.min() + (pageX - left) * (line.max() - line.min()) / (right - left); },
                       out);
    return out;
}

bool readNumberLinePicture(const MShape& picture, const MShape& axis, QList<MNumberLineInterval>& intervals)
{
    // Cleared before anything can fail, so a false return leaves an empty list and not an earlier
    // reading.
    intervals.clear();
    // The axis runs the line's page length plus a margin at each end
    // (mlinegraph.h), from page x 0; the ticks "x = t Tick" stand at t, rounded to whole
    // page units. The range's ends are whole numbers, so two ticks and the
    // length give the exact scale.
    static const QRegularExpression tickName(QStringLiteral("^x = (-?\\d+) Tick$"));
    constexpr double kMargin = 250;
    double pageLength = 0;
    bool any = false;
    double firstValue = 0, firstX = 0, lastValue = 0, lastX = 0;
    for (int i = 0; i < axis.elementCount(); ++i) {
        const MGeometryElement* element = axis.elementAt(i);
        if (const auto* line = dynamic_cast<const MLineSegment*>(element)) {
            // Adding the two ends cancels the shortening: for a length of 4000, ends at 60 and
            // 4440 add up to 4500, less the two margins 4000.
            if (QString::fromUtf8(line->name().constData()).startsWith(QLatin1String("Axis")))
                // Its arrowheads shorten both ends alike: its middle is the line's.
                pageLength = line->endPoint().x + line->startPoint().x - 2 * kMargin;
            continue;
        }
        const auto* tick = dynamic_cast<const MSimpleLineSegment*>(element);
        if (!tick)
            continue;
        const QRegularExpressionMatch match = tickName.match(QString::fromUtf8(tick->name().constData()));
        if (!match.hasMatch())
            continue;
        const double t = match.captured(1).toDouble();
        const double x = tick->startPoint().x;
        // Keeps the lowest and highest ticks, whatever order they come in. The wider they stand
        // apart, the less the rounding of their positions disturbs the scale.
        if (!any || t < firstValue) {
            firstValue = t;
            firstX = x;
        }
        if (!any || t > lastValue) {
            lastValue = t;
            lastX = x;
        }
        any = true;
    }
    // Each of these cases would leave a zero divisor or no usable length below.
    if (!any || lastValue == firstValue || lastX == firstX || pageLength <= 0)
        return false;
    // Rounding to whole numbers removes the error of the tick positions. With length 4000 and
    // ticks -4 at 650 and 4 at 3850, span is 8 * 4000 / 3200 = 10 and min is -4 - 400 * 10 / 4000
    // = -5.
    const double span = std::round((lastValue - firstValue) * pageLength / (lastX - firstX));
    const double min = firstValue - std::round((firstX - kMargin) * span / pageLength);
    // The same numbers map page 2250 to -5 + 2000 * 10 / 4000 = 0. A picture without intervals
    // still returns true, with an empty list.
    readIntervalPieces(picture, [&](double pageX) { return min + (pageX - kMargin) * span / pageLength; }, intervals);
    return true;
}
