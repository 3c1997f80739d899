/*
 * Paints a pixmap scaled to the widget, with its pixel density taken into account. The sizes given
 * to the layout are device-independent, while paintEvent scales in device pixels. Both setters
 * call updateGeometry, so that the layout asks for the sizes again.
 */
#include "mscalingpixmapwidget.h"

#include <QPainter>

#include <cmath>

namespace {

QSize scaledSize(const QSize& size, double factor)
{
    return QSize(int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor)));
}

} // namespace

MScalingPixmapWidget::MScalingPixmapWidget(QWidget* parent)
    : QWidget(parent)
    , m_aspectRatioMode(Qt::KeepAspectRatio)
{
}

void MScalingPixmapWidget::setPixmap(const QPixmap& pixmap)
{
    m_Pixmap = pixmap;
    updateGeometry();
}

void MScalingPixmapWidget::setAspectRatioMode(int mode)
{
    if (mode == int(m_aspectRatioMode))
        return;
    m_aspectRatioMode = Qt::AspectRatioMode(mode);
    updateGeometry();
}

QSize MScalingPixmapWidget::logicalPixmapSize() const
{
    return scaledSize(m_Pixmap.size(), 1.0 / m_Pixmap.devicePixelRatio());
}

QSize MScalingPixmapWidget::sizeHint() const
{
    return logicalPixmapSize();
}

bool MScalingPixmapWidget::hasHeightForWidth() const
{
    return !m_Pixmap.isNull() && m_aspectRatioMode != Qt::IgnoreAspectRatio;
}

// The height of 1 is only a filler that the expanding mode outgrows, so the width decides: a
// picture of 400 by 100 at width 200 gives 50.
int MScalingPixmapWidget::heightForWidth(int width) const
{
    // Always as tall as the picture needs to cover the full width.
    return logicalPixmapSize().scaled(width, 1, Qt::KeepAspectRatioByExpanding).height();
}

void MScalingPixmapWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (m_Pixmap.isNull())
        return;
    const double ratio = m_Pixmap.devicePixelRatio();
    // At a ratio of 2, a widget of 200 by 50 gives a target of 400 by 100. The picture is scaled
    // to that and drawn into 200 by 50, which keeps its detail on a dense screen. The shape is
    // settled here, so the later scaling can ignore it.
    const QSize target = scaledSize(size(), ratio);
    const QSize scaled = m_Pixmap.size().scaled(target, m_aspectRatioMode);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(QPoint(0, 0), scaledSize(scaled, 1.0 / ratio)),
                       m_Pixmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
