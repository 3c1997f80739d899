/*
 * Draws the swatch and runs the colour choice: a mouse release asks the interaction layer for a
 * colour, and an accepted one is stored, repainted and then signalled.
 */
#include "mcolorpickerwidget.h"

#include "ui/minteraction.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

MColorPickerWidget::MColorPickerWidget(QWidget* parent) : QWidget(parent), m_color(255, 255, 255)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MColorPickerWidget"));
    resize(kSide, kSide);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(kSide, kSide);
    setMaximumSize(kSide, kSide);
}

void MColorPickerWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize MColorPickerWidget::sizeHint() const
{
    return QSize(kSide, kSide);
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent*)
{
    const QColor chosen = interaction().chooseColor(this, m_color);
    // An invalid colour means that nothing was chosen: the swatch stays and no signal goes out.
    if (!chosen.isValid())
        return;
    // Stored before the signal, so that a slot calling color() reads the new value.
    m_color = chosen;
    update();
    emit changedByUser(m_color);
}

void MColorPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The fill covers the whole widget, so the frame has to be drawn after it.
    painter.fillRect(rect(), m_color);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Box;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}
