/*
 * Measures each row at the viewport's current width, so that wrapped text gets the height it
 * needs.
 */
#include "mwrappingrowdelegate.h"

#include <QListView>

MWrappingRowDelegate::MWrappingRowDelegate(QListView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QSize MWrappingRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem wrapped(option);
    // At least 1, as a viewport not yet laid out may have no width.
    wrapped.rect = QRect(0, 0, qMax(1, m_view->viewport()->width()), 1);
    wrapped.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(wrapped, index);
}

void wrapListRows(QListView* view)
{
    view->setWordWrap(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setResizeMode(QListView::Adjust);
    // The view, as parent, deletes the delegate; setItemDelegate takes no ownership.
    view->setItemDelegate(new MWrappingRowDelegate(view));
}
