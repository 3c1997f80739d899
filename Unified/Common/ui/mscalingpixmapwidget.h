#pragma once

// A widget that paints a picture scaled to its width, keeping the picture's
// shape as its aspect-ratio mode says; the about box shows its logo in one.

#include <QPixmap>
#include <QWidget>

class MScalingPixmapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_Pixmap READ pixmap WRITE setPixmap)

public:
    explicit MScalingPixmapWidget(QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return m_Pixmap; }
    void setPixmap(const QPixmap& pixmap);
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    void setAspectRatioMode(int mode);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture's size in device-independent pixels.
    QSize logicalPixmapSize() const;

    QPixmap m_Pixmap;
    Qt::AspectRatioMode m_aspectRatioMode;
};
