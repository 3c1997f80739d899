#pragma once

// A combo box that shows pictures instead of texts (the line thickness of a
// graph command), and the item delegate that draws its popup's rows. Each
// item carries its picture as item data in the user role.

#include <QComboBox>
#include <QItemDelegate>

class MPixmapComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // Room left for the frame around the picture, in pixels.
    static constexpr int kClipLeft = 4;
    static constexpr int kClipTopBottom = 2;
    static constexpr int kClipRight = 18;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class MPixmapItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MPixmapItemDelegate(QObject* parent = nullptr);

    void setMargins(int horizontal, int vertical);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_horizontalMargin = 0;
    int m_verticalMargin = 0;
};
