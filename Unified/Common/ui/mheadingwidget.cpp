#include "mheadingwidget.h"

#include "paperpainting.h"

#include "document/mdocument.h"
#include "questions/mheading.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The strip shows this much of the sheet's height: 2.5 inches.
constexpr int kStripHeightTwips = 3600;
// Background shown left and right of the sheet together, and above it.
constexpr int kSideBackground = 48;
constexpr int kTopBackground = 24;
constexpr int kShadowWidth = 12;
// Measuring needs a device, not a screen: a tiny pixmap will do.
constexpr int kScratchSize = 5;
// Letter paper, for a heading shown before any document exists.
constexpr int kFallbackPaperWidthTwips = 12240;

int paperWidthTwips()
{
    const MDocument* document = MDocument::current();
    const int width = document ? document->getPaperSize().width() : 0;
    return width > 0 ? width : kFallbackPaperWidthTwips;
}

} // namespace

MHeadingWidget::MHeadingWidget(QWidget* parent)
    : QFrame(parent)
    , m_heading(nullptr)
{
}

QSize MHeadingWidget::sizeHint() const
{
    QPixmap scratch(kScratchSize, kScratchSize);
    QPainter painter(&scratch);
    setUpTwipsPainter(&painter, 0, 1.0);
    int width = paperWidthTwips();
    int height = kStripHeightTwips;
    logicalToDeviceSize(&painter, width, height);
    return QSize(width + kSideBackground, height);
}

void MHeadingWidget::setHeading(MHeading* pHeading)
{
    if (pHeading == m_heading)
        return;
    m_heading = pHeading;
    update();
}

void MHeadingWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintPaperBackground(painter, rect());

    const QSize hint = sizeHint();
    const int left = (width() - hint.width()) / 2 + kSideBackground / 2;
    const QRect sheet(QPoint(left, kTopBackground),
                      QPoint(left + hint.width() - kSideBackground - 1, hint.height() + kTopBackground - 1));
    paintPaperSheet(painter, sheet, kShadowWidth);

    if (m_heading) {
        MScopedPainterState state(&painter);
        setUpTwipsPainter(&painter, 0, 1.0);
        int dx = left;
        int dy = kTopBackground;
        deviceToLogicalSize(&painter, dx, dy);
        painter.translate(dx, -dy);
        MIntPoint origin(0, 0);
        m_heading->draw(&painter, origin, 0);
    }
    // The frame goes over the picture, as a plain frame would draw it.
    drawFrame(&painter);
}
