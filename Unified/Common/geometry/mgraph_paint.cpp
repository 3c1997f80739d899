// Painting the function graph: shading of the inequality regions, grid,
// axes, numbers, then curves, vertical lines and points, all from the
// feature lists on every print.

#include "mgraph.h"

#include "geometry/graphticks.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"

#include "math/melementstyle.h"
#include "math/minequality.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMargin = 250;
constexpr int kSamplesPerInch = 96;
constexpr int kGridPenWidth = 8;
constexpr int kGridGrey = 130;
constexpr int kGridAnswerRed = 180;
constexpr int kGridAnswerGreenBlue = 4;
constexpr int kAxisWidth = 14;
constexpr double kAxisArrowScale = 1.4;
constexpr int kAxisAnswerColour = 0x0A0AF0;
constexpr int kPointRadius = 50;
// Point centres sit one unit inside the plot rectangle's corner.
constexpr int kPointInset = 251;
// Labels: x labels hang below the axis, "0" ends short of the y axis, y
// labels end left of it.
constexpr int kXLabelDrop = 20;
constexpr int kZeroLabelGap = 35;
constexpr int kYLabelGap = 50;
constexpr int kLabelRoomNumerator = 8;
constexpr int kLabelRoomDenominator = 6;

bool shadesAbove(int relation)
{
    return relation == kRelationGreater || relation == kRelationGreaterOrEqual;
}

bool isStrict(int relation)
{
    return relation == kRelationLess || relation == kRelationGreater;
}

QRect spanRect(int x1, int x2, int y1, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void intersectInto(QRegion* result, bool& made, const QRegion& part)
{
    if (made) {
        *result = result->intersected(part);
    } else {
        *result = part;
        made = true;
    }
}

} // namespace

struct MGraph::Layout
{
    int x = 0;
    int y = 0;
    qint64 wp = 0;
    qint64 hp = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int xStep = 1;
    int yStep = 1;
    qint64 xFirst = 0;
    qint64 xLast = 0;
    qint64 yFirst = 0;
    qint64 yLast = 0;
    qint64 xRange = 1;
    qint64 yRange = 1;
    // The x axis's page y and the y axis's page x.
    int axisY = 0;
    int axisX = 0;
};

MGraph::Layout MGraph::layoutTicks(const MIntPoint& pen) const
{
    Layout l;
    l.x = pen.x;
    l.y = pen.y;
    l.wp = qint64(m_width * kTwipsPerInch);
    l.hp = qint64(m_height * kTwipsPerInch);
    l.left = pen.x + kMargin;
    l.right = int(l.left + l.wp);
    l.top = pen.y - kMargin;
    l.bottom = int(l.top - l.hp);
    chooseLabelSteps(l.xStep, l.yStep);
    l.xFirst = qint64(l.xStep) * (m_xMin / l.xStep);
    l.xLast = qint64(l.xStep) * (m_xMax / l.xStep);
    l.yFirst = qint64(l.yStep) * (m_yMin / l.yStep);
    l.yLast = qint64(l.yStep) * (m_yMax / l.yStep);
    l.xRange = qint64(m_xMax) - m_xMin;
    l.yRange = qint64(m_yMax) - m_yMin;
    l.axisY = int(pen.y - l.hp * m_yMax / l.yRange - kMargin);
    l.axisX = int(pen.x + std::llabs(qint64(m_xMin)) * l.wp / l.xRange + kMargin);
    return l;
}

MTextExtent MGraph::draw(QPainter* painter, MIntPoint& penPosition, int measureOnly)
{
    if (!isDrawable())
        return MTextExtent(0, 0, 0);
    const int w = truncToInt(m_width * kTwipsPerInch + 2 * kMargin);
    const int h = truncToInt(m_height * kTwipsPerInch + 2 * kMargin);
    const MTextExtent extent(w, h, h);
    if (measureOnly || !painter)
        return extent;
    const Layout layout = layoutTicks(penPosition);

    QRegion functionRegion;
    QRegion lineRegion;
    const bool hasFunctionRegion = drawFunctions(painter, layout, &functionRegion, true);
    const bool hasLineRegion = drawVerticalLines(painter, layout, &lineRegion, true);
    if (hasFunctionRegion || hasLineRegion) {
        QRegion shaded = hasFunctionRegion && hasLineRegion ? functionRegion.intersected(lineRegion)
                         : hasFunctionRegion               ? functionRegion
                                                           : lineRegion;
        QPainterPath path;
        path.addRegion(shaded);
        const QColor colour((m_shadingColor >> 16) & 0xFF, (m_shadingColor >> 8) & 0xFF, m_shadingColor & 0xFF);
        painter->fillPath(path, QBrush(colour));
    }
    if (m_showGrid)
        drawGrid(painter, layout);
    drawAxes(painter, layout);
    if (m_showNumbers)
        drawNumbers(painter, layout);
    drawFunctions(painter, layout, nullptr, false);
    drawVerticalLines(painter, layout, nullptr, false);
    drawPoints(painter, layout);
    return extent;
}

bool MGraph::drawFunctions(QPainter* painter, const Layout& l, QRegion* region, bool shadingOnly) const
{
    const double step = double(m_xMax - double(m_xMin)) / (m_width * kSamplesPerInch);
    const qint64 stripBack = qint64(double(l.wp) * step);
    bool made = false;
    for (const MGraphFunction* function : m_functions) {
        const int relation = function->relation();
        if (shadingOnly && relation == kFeatureRelationNone)
            continue;
        QPainterPath path;
        QRegion columns;
        bool previousInside = false;
        bool havePrevious = false;
        int prevX = l.left;
        int prevY = l.bottom;
        double lastY = 0;
        // Counting samples, not adding steps to x, keeps the count exact.
        const qint64 samples = qint64(std::floor(m_width * kSamplesPerInch + 1e-9)) + 1;
        for (qint64 i = 0; i < samples; ++i) {
            const double x = m_xMin + double(i) * step;
            if (x > m_xMax + 1e-9 * step)
                break;
            double y = 0;
            const bool defined = function->evaluate(x, y) && std::isfinite(y);
            const bool inside = defined && y >= m_yMin && y <= m_yMax;
            if (defined)
                lastY = y;
            const double shown = std::clamp(defined ? y : lastY, double(m_yMin), double(m_yMax));
            lastY = shown;
            const int px = int(l.left + (x - m_xMin) * double(l.wp) / double(l.xRange));
            const int py = int(l.top - (m_yMax - shown) * double(l.hp) / double(l.yRange));
            if (!havePrevious) {
                prevX = px;
                prevY = py;
            }
            if (shadingOnly) {
                path.moveTo(px, py);
                if (inside) {
                    int from = prevX;
                    if (!previousInside && havePrevious && x > m_xMin)
                        from = int(from - stripBack);
                    columns += shadesAbove(relation) ? spanRect(from, px, prevY, l.top)
                                                     : spanRect(from, px, l.bottom, prevY);
                } else {
                    const bool atTop = shown == m_yMax;
                    const bool atBottom = shown == m_yMin;
                    if ((atTop && (relation == kRelationLess || relation == kRelationLessOrEqual))
                        || (atBottom && shadesAbove(relation)))
                        columns += spanRect(prevX, px, l.bottom, l.top);
                }
            } else if (previousInside) {
                path.lineTo(px, py);
            } else {
                path.moveTo(px, py);
            }
            previousInside = inside;
            havePrevious = true;
            prevX = px;
            prevY = py;
        }
        if (shadingOnly) {
            intersectInto(region, made, columns);
        } else {
            QPen pen = function->makePen();
            if (isStrict(relation))
                pen.setStyle(Qt::DashLine);
            const MScopedPainterState state(painter);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(pen);
            painter->drawPath(path);
        }
    }
    return made;
}

bool MGraph::drawVerticalLines(QPainter* painter, const Layout& l, QRegion* region, bool shadingOnly) const
{
    bool made = false;
    for (const MVerticalLine* line : m_verticalLines) {
        const double offset = (line->x() - m_xMin) * double(l.wp) / double(l.xRange);
        const int px = truncToInt(offset + l.left);
        if (shadingOnly) {
            if (line->relation() == kFeatureRelationNone)
                continue;
            const bool leftSide = line->relation() == kRelationLess || line->relation() == kRelationLessOrEqual;
            intersectInto(region, made,
                          QRegion(leftSide ? spanRect(l.left, px, l.bottom, l.top) : spanRect(px, l.right, l.bottom, l.top)));
        } else {
            const MScopedPainterState state(painter);
            painter->setPen(line->makePen());
            painter->drawLine(px, l.top, px, l.bottom);
        }
    }
    return made;
}

QPen MGraph::makeGridPen() const
{
    const double f = lineThicknessFactor();
    QPen pen;
    pen.setWidth(roundToInt(kGridPenWidth * f));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (m_answerColorMode) {
        pen.setColor(QColor(std::min(255, roundToInt(kGridAnswerRed / f)), kGridAnswerGreenBlue, kGridAnswerGreenBlue));
    } else {
        const int grey = std::min(255, roundToInt(kGridGrey / f));
        pen.setColor(QColor(grey, grey, grey));
    }
    return pen;
}

void MGraph::drawGrid(QPainter* painter, const Layout& l) const
{
    const MScopedPainterState state(painter);
    painter->setPen(makeGridPen());
    for (qint64 t = l.xFirst; t <= l.xLast; t += l.xStep) {
        if (t == 0)
            continue;
        const int px = int(l.left + (t - m_xMin) * l.wp / l.xRange);
        painter->drawLine(px, l.top, px, l.bottom);
    }
    for (qint64 t = l.yFirst; t <= l.yLast; t += l.yStep) {
        if (t == 0)
            continue;
        const int py = int(l.bottom + (t - m_yMin) * l.hp / l.yRange);
        painter->drawLine(l.left, py, l.right, py);
    }
}

void MGraph::drawAxes(QPainter* painter, const Layout& l) const
{
    const int fullWidth = int(l.wp + 2 * kMargin);
    const int fullHeight = int(l.hp + 2 * kMargin);
    MLineSegment xAxis(l.x, l.axisY, l.x + fullWidth, l.axisY, CString());
    MLineSegment yAxis(l.axisX, l.y, l.axisX, l.y - fullHeight, CString());
    for (MLineSegment* axis : { &xAxis, &yAxis }) {
        axis->segment()->style().setWidth(kAxisWidth);
        axis->addArrows(kAxisArrowScale, false);
        axis->style().setWidth(kAxisWidth);
        axis->applyStyleToElements();
        axis->setColor(m_answerColorMode ? kAxisAnswerColour : 0, nullptr, true);
        axis->paint(painter, MIntPoint(0, 0), 0);
    }
}

void MGraph::drawNumbers(QPainter* painter, const Layout& l) const
{
    const MScopedPainterState state(painter);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setPen(m_answerColorMode ? QColor(200, 10, 10) : QColor(60, 60, 60));
    const QFont font = newSymbolFont();
    auto measure = [&](qint64 value) {
        MIntPoint scratch(0, 0);
        return drawTextRun(painter, font, QString::number(value), scratch, 1);
    };
    auto drawAt = [&](qint64 value, int x, int baseline) {
        MIntPoint at(x, baseline);
        drawTextRun(painter, font, QString::number(value), at, 0);
    };
    const qint64 sx = l.wp * l.xStep / l.xRange;
    const qint64 sy = l.hp * l.yStep / l.yRange;

    const int widest = std::max(measure(m_xMax).width(), measure(m_xMin).width());
    const qint64 kx = labelTickMultiple(sx, kLabelRoomNumerator * widest / kLabelRoomDenominator);
    for (qint64 t = l.xFirst; t <= l.xLast; t += l.xStep) {
        if (t % (kx * l.xStep) != 0)
            continue;
        const MTextExtent text = measure(t);
        int left = int(l.left + (t - m_xMin) * l.wp / l.xRange - text.width() / 2);
        if (t == 0)
            left -= kZeroLabelGap + text.width() / 2;
        drawAt(t, left, l.axisY - kXLabelDrop - text.ascent());
    }

    MTextExtent lastY = measure(m_yMax);
    const qint64 ky = labelTickMultiple(sy, kLabelRoomNumerator * lastY.height() / kLabelRoomDenominator);
    for (qint64 t = l.yFirst; t <= l.yLast; t += l.yStep) {
        if (t == 0 || t % (ky * l.yStep) != 0)
            continue;
        // The label just below the origin would run into the x labels.
        if (t == -l.yStep && 3 * lastY.height() / 2 >= ky * sy)
            continue;
        lastY = measure(t);
        const int ty = int(l.bottom + (t - m_yMin) * l.hp / l.yRange);
        drawAt(t, l.axisX - lastY.width() - kYLabelGap, ty + lastY.height() / 2 - lastY.ascent());
    }
}

void MGraph::drawPoints(QPainter* painter, const Layout& l) const
{
    if (m_points.isEmpty())
        return;
    const MScopedPainterState state(painter);
    for (const MGraphPoint* point : m_points) {
        double x = 0;
        double y = 0;
        if (!point->point().first().evaluate(&x) || !point->point().second().evaluate(&y) || !std::isfinite(x)
            || !std::isfinite(y))
            continue;
        const qint64 px = l.x + kPointInset + qint64(truncToInt((x - m_xMin) * double(l.wp))) / l.xRange;
        const qint64 py = l.y - kPointInset - qint64(truncToInt((m_yMax - y) * double(l.hp))) / l.yRange;
        painter->setPen(point->makePen());
        painter->setBrush(point->makeBrush());
        painter->drawEllipse(QPointF(double(px), double(py)), kPointRadius, kPointRadius);
    }
}
