/*
 * Measures a math list in the painter's logical units and places it by alignment bits, while
 * padding and widget size are kept in device pixels. sizeHint and paintEvent set up the same
 * mapping at the same zoom, so the size asked for fits what is drawn. The setters ask for a
 * repaint, and for a new layout where sizeHint depends on the value.
 */
#include "mmathlistwidget.h"

#include "util/twipspainter.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr QRgb kDefaultBackground = 0xFFFFFFFF;
constexpr int kDefaultPadding = 4;
constexpr int kDefaultZoom = 100;
constexpr int kScratchSize = 5;

} // namespace

MMathListWidget::MMathListWidget(QWidget* parent)
    : QWidget(parent)
    , m_backgroundColor(kDefaultBackground)
    , m_padding(kDefaultPadding)
    , m_alignment(kAlignLeft | kAlignTop)
    , m_zoom(kDefaultZoom)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

QSize MMathListWidget::sizeHint() const
{
    // Measuring needs a painter, and outside a paint event the widget has none; this pixmap is
    // never shown.
    QPixmap scratch(kScratchSize, kScratchSize);
    QPainter painter(&scratch);
    setUpTwipsPainter(&painter, 0, m_zoom / 100.0);
    MMathList copy(m_list);
    const MTextExtent extent = copy.measure(&painter);
    int width = extent.width();
    int height = extent.height();
    logicalToDeviceSize(&painter, width, height);
    // Padding is already in pixels, so it joins after the conversion: a list of 100 by 20 pixels
    // with padding 4 asks for 108 by 28.
    return QSize(width + 2 * m_padding, height + 2 * m_padding);
}

void MMathListWidget::setList(const MMathList& list)
{
    m_list = list;
    update();
    updateGeometry();
}

void MMathListWidget::setAlignment(int laAlignment)
{
    if (laAlignment == m_alignment)
        return;
    m_alignment = laAlignment;
    update();
}

void MMathListWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    update();
    updateGeometry();
}

void MMathListWidget::setBackgroundColor(QRgb color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    update();
}

void MMathListWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Filled before the mapping is set, while the painter still works in pixels.
    painter.fillRect(painter.viewport(), QColor::fromRgba(m_backgroundColor));
    setUpTwipsPainter(&painter, 0, m_zoom / 100.0);

    const MTextExtent extent = m_list.measure(&painter);
    MIntPoint pad(m_padding, m_padding);
    deviceToLogicalPoint(&painter, pad);
    MIntRect area(0, 0, width(), height());
    deviceToLogicalRect(&painter, area);

    int x = 0;
    int y = 0;
    if (m_alignment & kAlignLeft)
        x = pad.x;
    if (m_alignment & kAlignRight)
        x = area.right - pad.x - extent.width();
    if (m_alignment & kAlignHCenter)
        x = (area.right - area.left - extent.width()) / 2;
    if (m_alignment & kAlignTop)
        y = pad.y;
    // Logical y grows upwards, so area.bottom and pad.y are negative: with bottom -1000, pad.y -60
    // and height 200 the top lands at -740 and the list ends at -940, 60 above the edge.
    if (m_alignment & kAlignBottom)
        y = extent.height() + area.bottom - pad.y;
    if (m_alignment & kAlignVCenter)
        y = (area.bottom - area.top + extent.height()) / 2;

    // y is the top of the list; drawing takes the baseline.
    MIntPoint origin(x, y - (extent.height() - extent.depth()));
    m_list.draw(&painter, origin, 0);
}
