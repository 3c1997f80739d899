#pragma once

// The colour swatch of a graph command row: a small square filled with the
// colour. A click opens the colour dialog (through the interaction layer);
// only a colour the user accepts changes the swatch and is announced.

#include <QColor>
#include <QWidget>

class MColorPickerWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 20;

    explicit MColorPickerWidget(QWidget* parent = nullptr);

    const QColor& color() const { return m_color; }
    // Stores and repaints; announces nothing.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void changedByUser(QColor color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
