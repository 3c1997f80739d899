#pragma once

// Draws one math list on a plain background, kept a padding away from the
// edges it is aligned to, at a zoom. The widget owns a copy of the list.

#include "math/mmathlist.h"

#include <QRgb>
#include <QWidget>

class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    // The widget's own alignment bits; a later bit of one axis wins.
    enum AlignmentBit {
        kAlignLeft = 0x1,
        kAlignRight = 0x2,
        kAlignHCenter = 0x4,
        kAlignTop = 0x8,
        kAlignBottom = 0x20,
        kAlignVCenter = 0x40,
    };

    explicit MMathListWidget(QWidget* parent = nullptr);

    const MMathList& list() const { return m_list; }
    QRgb backgroundColor() const { return m_backgroundColor; }
    int padding() const { return m_padding; }
    int alignment() const { return m_alignment; }
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;

public slots:
    void setList(const MMathList& list);
    void setAlignment(int laAlignment);
    void setZoom(int zoom);
    void setPadding(int padding);
    void setBackgroundColor(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_backgroundColor;
    int m_padding;
    int m_alignment;
    int m_zoom;
    MMathList m_list;
};
