/*
 * Paints the closed combo box and its popup rows by hand, both from the pixmap an item holds under
 * Qt::UserRole. Each painter lets the toolkit draw its own part first, then centres the picture on
 * top, or stops there if the item has none. Sizes are divided by the device pixel ratio, so layout
 * and centring work in logical pixels.
 */
#include "mpixmapcombobox.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// The item's picture; a null picture when it carries none.
QPixmap itemPixmap(const QVariant& data)
{
    return data.value<QPixmap>();
}

// The top left corner that centres a picture of that size in the rectangle.
QPoint centredCorner(const QRect& area, const QSize& size)
{
    // Halves are whole numbers: in an area 40 wide, a picture 21 wide starts 20 - 10 = 10 from the
    // left. A picture larger than the area starts outside it.
    const QPoint centre = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
    return centre - QPoint(size.width() / 2, size.height() / 2);
}

} // namespace

void MPixmapComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // A box of 100 x 24 leaves 78 x 20 for the picture; the wider right margin keeps it off the
    // arrow.
    const QRect clip = option.rect.adjusted(kClipLeft, kClipTopBottom, -kClipRight, -kClipTopBottom);
    painter.setClipRect(clip);
    // With no current item the index is -1, the data is invalid and the picture null, so only the
    // frame shows.
    const QPixmap picture = itemPixmap(itemData(currentIndex(), Qt::UserRole));
    if (picture.isNull())
        return;
    const QSize size = picture.size() / picture.devicePixelRatio();
    painter.drawPixmap(centredCorner(clip, size), picture);
}

MPixmapItemDelegate::MPixmapItemDelegate(QObject* parent) : QItemDelegate(parent)
{
}

void MPixmapItemDelegate::setMargins(int horizontal, int vertical)
{
    m_horizontalMargin = horizontal;
    m_verticalMargin = vertical;
}

void MPixmapItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QItemDelegate::paint(painter, option, index);
    const QPixmap picture = itemPixmap(index.data(Qt::UserRole));
    if (picture.isNull())
        return;
    const QSize size = picture.size() / picture.devicePixelRatio();
    painter->drawPixmap(centredCorner(option.rect, size), picture);
}

QSize MPixmapItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QPixmap picture = itemPixmap(index.data(Qt::UserRole));
    const QSize size = picture.isNull() ? QSize(0, 0) : picture.size() / picture.devicePixelRatio();
    // Margins count on both sides: a 60 x 10 picture with margins 3 and 2 needs 66 x 14.
    return QSize(size.width() + 2 * m_horizontalMargin, size.height() + 2 * m_verticalMargin);
}
