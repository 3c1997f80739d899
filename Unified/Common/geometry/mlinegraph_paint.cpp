// The number line's two pictures: painted directly on a painter (as a math
// object prints it) and built from drawing elements (the "Line Graph" and
// "Intervals" shapes of figures and charts).

#include "mlinegraph.h"

#include "geometry/mlabel.h"
#include "geometry/graphticks.h"
#include "geometry/mlinesegment.h"
#include "geometry/mshape.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/textutilities.h"
#include "util/twipspainter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <memory>

namespace {

// ---- the painted form (page units, y up, from the pen position) ----
constexpr int kMargin = 250;
constexpr int kLineDrop = 72;           // the line lies this far below the pen
// Ticks are centred on the line, 48 above and below 72, which kElementTickHalf repeats for the
// element form.
constexpr int kTickTop = 24;            // ticks run from 24 to 120 below the pen
constexpr int kTickBottom = 120;
constexpr int kLabelGap = 64;           // labels hang this far below the line
constexpr int kExtentExtraHeight = 104;
constexpr int kAxisArrowBack = 60;      // the axis arrowheads' wings
constexpr int kAxisArrowTip = 20;
// With the shift taken off, the wings start 60 inside the line's end and the tip lies 20 outside,
// the same places as the axis arrowhead, so the wider stroke covers it.
constexpr int kIntervalArrowBack = 80;  // the interval arrowheads' wings
constexpr int kIntervalArrowShift = 20;
constexpr int kEndCircleRadius = 72;
constexpr int kAxisPenWidth = 24;
constexpr int kTickPenWidth = 16;
constexpr int kIntervalPenWidth = 56;
constexpr int kCirclePenWidth = 8;
// Labels need a third more room than their width.
constexpr int kLabelRoomNumerator = 4;
constexpr int kLabelRoomDenominator = 3;

// ---- the element form ----
constexpr int kElementAxisWidth = 24;
constexpr double kElementAxisArrowScale = 1.25;
constexpr int kElementTickHalf = 48;
constexpr int kElementTickWidth = 16;
constexpr int kElementLabelDrop = 64;
constexpr int kLabelAnchorTopCentre = kAnchorTop | kAnchorCentreX;
constexpr int kTwentiethsPerPoint = 20;
constexpr int kShapeLayoutMode = 3;
constexpr int kElementIntervalWidth = 50;
constexpr double kElementIntervalArrowScale = 1.85;
constexpr double kUnboundedOverrun = 31;
// A pen twice as wide as the radius, centred on the outline, fills the disc out to 72, the size of
// kEndCircleRadius. The open ring reaches the same size, 60 + 24 / 2 = 72, when its scale factor
// is 1.
constexpr double kClosedCircleRadius = 36;
constexpr int kClosedCirclePenWidth = 72;
constexpr double kOpenCircleRadius = 60;
constexpr int kOpenCirclePenWidth = 24;

QColor axisColour(int mode)
{
    return mode == kLineGraphAnswer ? QColor(210, 4, 4) : QColor(Qt::black);
}

QColor intervalColour(int mode)
{
    return mode == kLineGraphAnswer || mode == kLineGraphAnswerIntervals ? QColor(250, 10, 10)
                                                                          : QColor(10, 10, 240);
}

// The square cap carries a stroke half its width past each end point, 28 for the interval pen,
// which the end circles of radius 72 cover. The miter join keeps arrow tips pointed.
QPen squarePen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Takes the pen position's y, not the line's: the wings end at y and y - 144, so the tip at y - 72
// meets the line. The order of wingX and tipX sets the direction. strokePath does not fill, so the
// head stays open whatever the brush.
void strokeOpenArrow(QPainter* painter, int wingX, int tipX, int y)
{
    QPainterPath path;
    path.moveTo(wingX, y);
    path.lineTo(tipX, y - kLineDrop);
    path.lineTo(wingX, y - 2 * kLineDrop);
    painter->strokePath(path, painter->pen());
}

MLabel tickNumberLabel(qint64 value, const MPoint& at, double pointSize, const CString& name)
{
    MLabel label(MMathObject(MExpression(int(value))), at, kLabelAnchorTopCentre, name);
    label.content().setFontSize(roundToInt(pointSize * kTwentiethsPerPoint));
    return label;
}

} // namespace

// Measuring and painting share the same computation up to the extent, so the two agree. A null
// painter turns the call into a measurement on a scratch painter. The pen position moves only when
// the line is really painted; an undrawable line returns an empty extent before any division by
// the span.
MTextExtent MLineGraph::draw(QPainter* painter, MIntPoint& penPosition, int measureOnly)
{
    if (!isDrawable())
        return MTextExtent(0, 0, 0);
    std::unique_ptr<MScratchTwipsPainter> scratch;
    if (!painter) {
        scratch = std::make_unique<MScratchTwipsPainter>();
        painter = scratch->painter();
        measureOnly = 1;
    }
    const qint64 span = qint64(m_max) - m_min;
    // Rounded as toPageX places the intervals: 2.3 inches is 3311.99... twips.
    const qint64 pageLength = std::llround(m_length * kTwipsPerInch);
    const int x = penPosition.x;
    const int y = penPosition.y;
    const int right = int(x + pageLength + 2 * kMargin);
    const int step = labelStep();
    qint64 first = 0;
    qint64 last = 0;
    tickRange(step, first, last);
    const qint64 spacing = step * pageLength / span;
    const QFont font = newSymbolFont();

    MIntPoint scratchPen(0, 0);
    // The longest numbers stand at the ends of the tick range, so these two are enough to find the
    // widest label. The separate scratchPen keeps the measuring away from penPosition.
    const MTextExtent firstText = drawTextRun(painter, font, QString::number(first), scratchPen, 1);
    const MTextExtent lastText = drawTextRun(painter, font, QString::number(last), scratchPen, 1);
    const MTextExtent extent(int(pageLength + 2 * kMargin), lastText.height() + kExtentExtraHeight,
                             lastText.height() * 3 / 4);
    if (measureOnly)
        return extent;

    {
        const MScopedPainterState state(painter);
        const int widest = std::max(firstText.width(), lastText.width());
        // k is how many tick steps lie between two labels, chosen from a room of 4/3 of the widest
        // text: a width of 240 asks for 320. With step 2 and k = 2, the numbers stand at multiples
        // of 4, so a 0 inside the range is labelled.
        const qint64 k = labelTickMultiple(spacing, kLabelRoomNumerator * widest / kLabelRoomDenominator);
        const int lineY = y - kLineDrop;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(squarePen(axisColour(m_colorMode), kAxisPenWidth));
        painter->drawLine(x, lineY, right, lineY);
        strokeOpenArrow(painter, right - kAxisArrowBack, right + kAxisArrowTip, y);
        strokeOpenArrow(painter, x + kAxisArrowBack, x - kAxisArrowTip, y);

        painter->setPen(squarePen(axisColour(m_colorMode), kTickPenWidth));
        for (qint64 t = first; t <= last; t += step) {
            // Multiplying before the integer division keeps the precision: for 4 on the default
            // line, 14 * 2880 / 20 + 250 = 2266 right of x.
            const int px = int((t - m_min) * pageLength / span + x + kMargin);
            painter->drawLine(px, y - kTickTop, px, y - kTickBottom);
            if (t % (k * step) != 0)
                continue;
            const QString text = QString::number(t);
            MIntPoint measure(0, 0);
            const MTextExtent size = drawTextRun(painter, font, text, measure, 1);
            // With y up, taking the ascent and the gap off lineY gives a baseline whose text top
            // hangs 64 below the line.
            MIntPoint at(px - size.width() / 2, lineY - size.ascent() - kLabelGap);
            drawTextRun(painter, font, text, at, 0);
        }
    }
    if (!m_intervals.isEmpty())
        paintIntervals(painter, x, y, pageLength);
    penPosition.x += int(pageLength + 2 * kMargin);
    return extent;
}

// Uses x and right as marks for ends outside the range. Values inside it land at least 250 away
// from both, so an end equal to x or right gets an arrow and the others a circle. An interval end
// exactly on min or max therefore still shows its dot or ring.
void MLineGraph::paintIntervals(QPainter* painter, int x, int y, qint64 pageLength) const
{
    const MScopedPainterState state(painter);
    const qint64 span = qint64(m_max) - m_min;
    const int right = int(x + pageLength + 2 * kMargin);
    const int lineY = y - kLineDrop;
    const QColor colour = intervalColour(m_colorMode);
    const QPen intervalPen = squarePen(colour, kIntervalPenWidth);
    const QPen circlePen = squarePen(colour, kCirclePenWidth);
    auto pageX = [&](double v) -> int {
        if (v < m_min)
            return x;
        if (v > m_max)
            return right;
        // The product is cut to a whole number before the integer division: 2.5 on the default
        // line gives 36000 / 20 + 250 = 2050 right of x.
        return int(qint64((v - m_min) * pageLength) / span + x + kMargin);
    };
    auto endCircle = [&](int at, bool closed) {
        painter->setPen(circlePen);
        // The white fill hides the end of the thick segment, which is drawn first, so an open end
        // looks hollow.
        painter->setBrush(closed ? QBrush(colour) : QBrush(Qt::white));
        painter->drawEllipse(QPoint(at, lineY), kEndCircleRadius, kEndCircleRadius);
    };
    for (const MInterval* interval : m_intervals) {
        const int low = pageX(interval->low());
        const int high = pageX(interval->high());
        // Both ends lie beyond the same side, so nothing of the interval is in range. A single
        // point inside the range also has low equal to high, but passes and gets its circles.
        if (low == high && (low == x || low == right))
            continue;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(intervalPen);
        painter->drawLine(low, lineY, high, lineY);
        if (low == x)
            strokeOpenArrow(painter, x + kIntervalArrowBack - kIntervalArrowShift, x - kIntervalArrowShift, y);
        else
            endCircle(low, interval->lowClosed() != 0);
        // endCircle may have left its thin pen and its fill on the painter, and strokeOpenArrow
        // strokes with the current pen.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(intervalPen);
        if (high == right)
            strokeOpenArrow(painter, right - kIntervalArrowBack + kIntervalArrowShift, right + kIntervalArrowShift, y);
        else
            endCircle(high, interval->highClosed() != 0);
    }
}

// Here the line lies at y = 0 with min at x = 250, the same x scale as toPageX, so this shape and
// the one from buildIntervals line up when laid over each other.
MShape* MLineGraph::buildAxis(int colour, int alpha, double pointSize, int overhang) const
{
    if (!isDrawable())
        return nullptr;
    const qint64 span = qint64(m_max) - m_min;
    // Rounded as toPageX places the intervals: 2.3 inches is 3311.99... twips.
    const qint64 pageLength = std::llround(m_length * kTwipsPerInch);
    const int step = labelStep();
    qint64 first = 0;
    qint64 last = 0;
    tickRange(step, first, last);
    const qint64 spacing = qint64(std::llround(double(pageLength) * step / double(span)));

    // The label width depends on pointSize, so real labels are built and measured instead of the
    // symbol font used in draw.
    const int widest = std::max(tickNumberLabel(first, MPoint(), pointSize, CString()).size().x,
                                tickNumberLabel(last, MPoint(), pointSize, CString()).size().x);
    const qint64 k = labelTickMultiple(spacing, kLabelRoomNumerator * widest / kLabelRoomDenominator);

    auto* shape = new MShape(CString("Line Graph"));
    auto* axis = new MLineSegment(0, 0, double(pageLength + 2 * qint64(overhang) + 2 * kMargin), 0, CString("Axis"));
    axis->segment()->style().setPenStyle(kLineSolid).setWidth(kElementAxisWidth).setColor(colour, alpha);
    for (MSimplePolygon* arrow : { axis->addStartArrow(kElementAxisArrowScale, true),
                                   axis->addEndArrow(kElementAxisArrowScale, true) }) {
        if (arrow)
            arrow->style().setColor(colour, alpha);
    }
    // The axis was built from 0 and longer by two overhangs; moving it back leaves the ticks'
    // coordinates untouched. For 2 inches and an overhang of 100 it runs from -100 to 3480.
    axis->translate(-overhang, 0);
    shape->addElement(axis);

    for (qint64 t = first; t <= last; t += step) {
        // Ticks are rounded to whole page units, unlike toPageX. With a span of 7 over 2 inches,
        // the value one above min lies at 411 + 250 = 661.
        const double px = double(std::llround(double(t - m_min) * double(pageLength) / double(span))) + kMargin;
        auto* tick = new MSimpleLineSegment(px, kElementTickHalf, px, -kElementTickHalf,
                                            formatCString("x = %i Tick", int(t)));
        tick->style().setPenStyle(kLineSolid).setWidth(kElementTickWidth).setColor(colour, alpha);
        shape->addElement(tick);
        if (t % (k * step) != 0)
            continue;
        auto* label = new MLabel(tickNumberLabel(t, MPoint(px, -kElementLabelDrop), pointSize,
                                                 formatCString("x = %i Label", int(t))));
        // Only the colour reaches the number; alpha applies to the axis, its arrows and the ticks.
        label->setContentColor(colour);
        shape->addElement(label);
    }
    shape->setLayoutMode(kShapeLayoutMode);
    return shape;
}

// Gives an empty shape, not null, when there are no intervals. Max must differ from min, because
// toPageX divides by their difference.
MShape* MLineGraph::buildIntervals(int colour, int alpha) const
{
    auto* shape = new MShape(CString("Intervals"));
    const double f = lineThicknessFactor();
    int n = 0;
    for (const MInterval* interval : m_intervals) {
        ++n;
        const double low = toPageX(interval->low());
        const double high = toPageX(interval->high());
        auto* piece = new MLineSegment(low, 0, high, 0, formatCString("Interval %i", n));
        piece->segment()->style().setPenStyle(kLineSolid).setWidth(kElementIntervalWidth).setColor(colour, alpha);
        // Picks the mark from the interval's own flags, where paintIntervals goes by position. The
        // outward sign lets one body serve both ends.
        auto endMark = [&](bool atStart, double at, bool unbounded, bool closed) {
            const double outward = atStart ? -1 : 1;
            if (unbounded) {
                // The end moves before the arrow is added, so the arrow is made for the lengthened
                // segment; a start at 0 goes to -31.
                const MPoint end = atStart ? piece->startPoint() : piece->endPoint();
                const MPoint moved(end.x + outward * kUnboundedOverrun, end.y);
                if (atStart)
                    piece->setStartPoint(moved);
                else
                    piece->setEndPoint(moved);
                MSimplePolygon* arrow = atStart ? piece->addStartArrow(kElementIntervalArrowScale, true)
                                                : piece->addEndArrow(kElementIntervalArrowScale, true);
                if (arrow)
                    arrow->style().setColor(colour, alpha);
            } else if (closed) {
                auto* dot = new MSimpleCircle(at, 0, kClosedCircleRadius, CString("Closed Circle"));
                dot->style().setWidth(kClosedCirclePenWidth).setColor(colour, alpha);
                piece->addElement(dot);
            } else {
                auto* ring = new MSimpleCircle(at, 0, kOpenCircleRadius * f, CString("Open Circle"));
                ring->style().setWidth(kOpenCirclePenWidth).setColor(colour, alpha);
                piece->addElement(ring);
                const MPoint end = atStart ? piece->startPoint() : piece->endPoint();
                // The segment is pulled back by the ring's radius so that it stops at the outline
                // and leaves the inside free. With f = 1, a start at 2050 moves to 2110, while the
                // ring stays centred on 2050. A closed end needs no such step, as its dot covers
                // the segment's end.
                const MPoint moved(end.x - outward * kOpenCircleRadius * f, end.y);
                if (atStart)
                    piece->setStartPoint(moved);
                else
                    piece->setEndPoint(moved);
            }
        };
        endMark(true, low, interval->isLowUnbounded(), interval->lowClosed() != 0);
        endMark(false, high, interval->isHighUnbounded(), interval->highClosed() != 0);
        shape->addElement(piece);
    }
    return shape;
}
