/*
 * Paints the grey backdrop and the white sheet with its shadow, both in the painter's current
 * coordinates.
 */
#include "paperpainting.h"

#include "util/textrun.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRect>

namespace {

const QColor kGradientStart(200, 200, 200);
const QColor kGradientEnd(160, 160, 160);
// The gradient starts and ends this fraction of the width in from the sides.
constexpr int kGradientInsetDivisor = 10;

const QColor kShadowColour(100, 100, 100);
constexpr int kShadowAlphaAtPaper = 150;
// The shadow's corner radius grows by this many pixels per twelve rings.
constexpr double kShadowRadiusPerRing = 20.0 / 12.0;

} // namespace

void paintPaperBackground(QPainter& painter, const QRect& rect)
{
    // A width of 1000 from x 0 gives an inset of 100 and a gradient from 100 to 899; outside that
    // span the end colours continue.
    const int inset = rect.width() / kGradientInsetDivisor;
    QLinearGradient gradient(rect.left() + inset, rect.top(), rect.right() - inset, rect.top());
    gradient.setColorAt(0, kGradientStart);
    gradient.setColorAt(1, kGradientEnd);
    painter.fillRect(rect, gradient);
}

void paintPaperSheet(QPainter& painter, const QRect& sheet, int shadowWidth)
{
    MScopedPainterState state(&painter);
    painter.fillRect(sheet, Qt::white);
    painter.setBrush(Qt::NoBrush);
    QRect ring = sheet;
    const int m2 = shadowWidth * shadowWidth;
    // The ring grows before it is drawn, so the first one lies just outside the paper. With a
    // width of 10 the alpha runs from 150 through 37 at i = 5 to 1 at i = 9. A width of 0 skips
    // the loop and so the division by m2.
    for (int i = 0; i < shadowWidth; ++i) {
        ring.adjust(-1, -1, 1, 1);
        QColor colour = kShadowColour;
        colour.setAlpha((i - shadowWidth) * (i - shadowWidth) * kShadowAlphaAtPaper / m2);
        painter.setPen(QPen(colour, 1));
        const double radius = i * kShadowRadiusPerRing;
        painter.drawRoundedRect(ring, radius, radius, Qt::AbsoluteSize);
    }
}
