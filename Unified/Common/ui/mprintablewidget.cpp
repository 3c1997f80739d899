/*
 * Measures, centres and paints one current printable: one of the widget's own value copies, the
 * drawing element it owns, or an object the caller keeps alive. A change of printable or zoom runs
 * updateContentSize(), which measures the picture on a scratch pixmap for sizeHint(), and then
 * schedules a repaint. paintEvent() goes through the same renderPrintable(), so measuring and
 * painting share one path. The mouse handlers alter only the zoom, the outline flag and the pan
 * offset, and dragging relies on the zoom and on the resolution noted by the last paint.
 */
#include "mprintablewidget.h"

#include "math/mprintable.h"
#include "geometry/mgeometryelement.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Stands until the first paintEvent() stores the real device's value; setOffsetFromDrag() divides
// by it, so it must not be zero.
constexpr int kInitialResolution = 96;
constexpr int kInitialContentSize = 50;
constexpr int kInitialMargin = 50;
constexpr int kDefaultZoom = 100;
// One wheel notch, and the zoom steps per notch without and with Control.
constexpr int kWheelNotch = 120;
constexpr int kZoomStep = 25;
constexpr int kControlZoomStep = 100;
constexpr int kMinimumWheelZoom = 25;
constexpr int kMaximumWheelZoom = 1000;
// Margin of the clipboard picture, in inches.
constexpr double kClipboardMarginInches = 0.05;
// Opaque red 150, green 150, blue 255.
constexpr quint32 kOutlineColour = 0xFF9696FFu;
// Sizes are measured on a scratch pixmap of this many pixels square.
constexpr int kScratchSize = 5;

} // namespace

MPrintableWidget::MPrintableWidget(QWidget* parent)
    : QWidget(parent)
    , m_current(&m_mathList)
    , m_resolution(kInitialResolution)
    , m_element(nullptr)
    , m_userDrag(false)
    , m_userZoom(false)
    , m_userBoundingBox(false)
    , m_contentWidth(kInitialContentSize)
    , m_contentHeight(kInitialContentSize)
    , m_margin(kInitialMargin)
    , m_zoom(kDefaultZoom)
    , m_drawBoundingBox(false)
    , m_drawGrid(false)
    , m_dragging(false)
{
    updateContentSize();
}

MPrintableWidget::~MPrintableWidget()
{
    if (m_dragging)
        releaseMouse();
    delete m_element;
}

QSize MPrintableWidget::sizeHint() const
{
    return QSize(m_contentWidth + 2 * m_margin, m_contentHeight + 2 * m_margin);
}

void MPrintableWidget::setMargin(int pixels)
{
    // The margin enters sizeHint() alone. Painting centres on the actual device size, so the
    // layout is told but no repaint is requested.
    m_margin = pixels;
    updateGeometry();
}

QSize MPrintableWidget::renderPrintable(QPainter* painter, bool applyOffset, QString* text)
{
    setUpTwipsPainter(painter, 0, m_zoom / 100.0);
    MIntPoint origin(0, 0);
    // The last argument 1 makes this the measuring pass: the extent must be known before the
    // position can be worked out. The closing call with 0 draws there.
    const MTextExtent extent = m_current->draw(painter, origin, 1);
    if (text)
        *text = extent.toString().toQString();

    int contentWidth = extent.width();
    int contentHeight = extent.height();
    logicalToDeviceSize(painter, contentWidth, contentHeight);

    // Centre the extent on the device; y grows upward, so the device's top is y = 0.
    int deviceWidth = painter->device()->width();
    int deviceHeight = painter->device()->height();
    deviceToLogicalSize(painter, deviceWidth, deviceHeight);
    // With a device 1000 units high and an extent 200 high with ascent 150, y is (200 - 1000) / 2
    // - 150 = -550. The extent then reaches from -400 down to -600, leaving 400 units free above
    // and below.
    MIntPoint position((deviceWidth - extent.width()) / 2, (extent.height() - deviceHeight) / 2 - extent.ascent());
    if (applyOffset) {
        position.x += m_offset.x;
        position.y += m_offset.y;
    }
    if (m_drawBoundingBox)
        drawExtentOutline(painter, position, extent, kOutlineColour);
    if (m_drawGrid)
        drawDebugGrid(painter);
    m_current->draw(painter, position, 0);
    return QSize(contentWidth, contentHeight);
}

void MPrintableWidget::setNumber(MNumber num)
{
    // Shown from the widget's own member, so m_current does not depend on the argument's lifetime.
    m_number.assign(num);
    showPrintable(&m_number);
}

void MPrintableWidget::setTerm(MTerm term)
{
    m_term.assign(term);
    showPrintable(&m_term);
}

void MPrintableWidget::setMathList(MMathList list)
{
    m_mathList.assign(list);
    showPrintable(&m_mathList);
}

void MPrintableWidget::setGeometryElement(MGeometryElement* pElement)
{
    if (!pElement || pElement == m_element)
        return;
    // m_current may still point at the deleted element after this, so nothing may draw until
    // showPrintable() has redirected it.
    delete m_element;
    m_element = pElement;
    // Every drawing element is a printable; one that is not shows nothing.
    auto* printable = dynamic_cast<MPrintable*>(pElement);
    showPrintable(printable ? printable : &m_mathList);
}

void MPrintableWidget::setObject(MPrintable* pPrintable)
{
    if (!pPrintable)
        return;
    showPrintable(pPrintable);
}

void MPrintableWidget::setZoom(int zoom)
{
    // A zoom below 1 percent has no picture and no scale to drag by.
    if (zoom == m_zoom || zoom < 1)
        return;
    m_zoom = zoom;
    updateContentSize();
    update();
    emit zoomChanged(m_zoom);
}

void MPrintableWidget::setDrawBoundingBox(bool bDraw)
{
    if (bDraw == m_drawBoundingBox)
        return;
    m_drawBoundingBox = bDraw;
    update();
    emit drawBoundingBoxChanged(m_drawBoundingBox);
}

void MPrintableWidget::setDrawGrid(bool bDraw)
{
    if (bDraw == m_drawGrid)
        return;
    m_drawGrid = bDraw;
    update();
    emit drawGridChanged(m_drawGrid);
}

void MPrintableWidget::copyToClipboard()
{
    m_current->copyToClipboard(m_zoom, kClipboardMarginInches);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_userBoundingBox && event->button() == Qt::RightButton) {
        m_drawBoundingBox = !m_drawBoundingBox;
        update();
        emit drawBoundingBoxChanged(m_drawBoundingBox);
    } else if (m_userDrag && event->button() == Qt::LeftButton) {
        grabMouse();
        m_dragging = true;
        m_pressPosition = event->pos();
        m_offsetAtPress = m_offset;
    } else {
        event->ignore();
    }
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    // Worked out from the press position each time, not added up move by move, so rounding losses
    // do not accumulate.
    setOffsetFromDrag(event->pos());
    update();
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = false;
    releaseMouse();
    setOffsetFromDrag(event->pos());
    update();
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_userZoom) {
        event->ignore();
        return;
    }
    const int notches = event->angleDelta().y() / kWheelNotch;
    const int step = (event->modifiers() & Qt::ControlModifier) ? kControlZoomStep : kZoomStep;
    // From 100 %, two notches up with Control give 300; four notches down without it give 0, which
    // the clamp lifts to 25. A zoom that setZoom() left outside the range is pulled into it here
    // too.
    m_zoom = std::clamp(m_zoom + notches * step, kMinimumWheelZoom, kMaximumWheelZoom);
    updateContentSize();
    update();
    // Also when nothing changed: a listener may show the value it was told.
    emit zoomChanged(m_zoom);
}

void MPrintableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_resolution = painter.device()->logicalDpiX();
    painter.fillRect(rect(), Qt::white);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    renderPrintable(&painter, true);
}

void MPrintableWidget::showPrintable(MPrintable* printable)
{
    m_current = printable;
    updateContentSize();
    update();
}

void MPrintableWidget::updateContentSize()
{
    // Only the returned size and text are used and the picture is thrown away; a device is needed
    // because the pixel size depends on its resolution.
    QPixmap scratch(kScratchSize, kScratchSize);
    QString text;
    QSize size;
    {
        QPainter painter(&scratch);
        size = renderPrintable(&painter, true, &text);
    }
    if (size == QSize(m_contentWidth, m_contentHeight))
        return;
    m_contentWidth = size.width();
    m_contentHeight = size.height();
    updateGeometry();
    emit sizeChanged(text);
}

void MPrintableWidget::setOffsetFromDrag(const QPoint& position)
{
    // Logical units per pixel; y is subtracted because logical y grows upward,
    // so the picture follows the mouse.
    const double unitsPerPixel = 1440.0 * 100.0 / (double(m_zoom) * m_resolution);
    // At 100 % and 96 dpi one pixel is 15 units. At 200 % it is 7.5, so a 3-pixel drag moves 22
    // units, cut toward zero in either direction.
    m_offset.x = m_offsetAtPress.x + int(std::trunc((position.x() - m_pressPosition.x()) * unitsPerPixel));
    m_offset.y = m_offsetAtPress.y - int(std::trunc((position.y() - m_pressPosition.y()) * unitsPerPixel));
}
