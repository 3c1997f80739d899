#pragma once

// Rows of a list that wrap at the list's width, so that a long name (a
// topic, a question set) shows whole in a narrow dock instead of running
// under a horizontal scroll bar. The view itself measures rows without a
// width; the delegate gives them the viewport's.

#include <QStyledItemDelegate>

class QListView;

class MWrappingRowDelegate : public QStyledItemDelegate
{
public:
    explicit MWrappingRowDelegate(QListView* view);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListView* m_view;
};

// Sets the list up so: wrapped rows, measured again whenever its width
// changes, and no horizontal scroll bar.
void wrapListRows(QListView* view);
