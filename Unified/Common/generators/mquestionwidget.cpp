#include "mquestionwidget.h"

#include "questions/mquestion.h"
#include "questions/mscratchpainter.h"
#include "util/numerichelpers.h"
#include "util/twipspainter.h"

#include <QPainter>

namespace {

constexpr int kDefaultZoom = 100;
// The question finds its ink on scratch images, whose resolution (in dots
// per inch) an image reports like this.
const int kInkDotsPerInch = qRound(kScratchDotsPerMetre * 0.0254);
const MIntRect kNoInk(0, 0, -1, -1);
// Ink is not quite proportional to the zoom (text keeps whole pixels), so a
// fitted zoom may come out a pixel too wide; this many smaller zooms are tried.
constexpr int kFitSteps = 4;
// Fitted samples keep at least this share of their zoom, so that they stay
// readable; a sample wider than that scrolls instead.
constexpr int kReadablePercent = 75;

int inkWidth(const MIntRect& ink)
{
    return ink.right - ink.left + 1;
}

} // namespace

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
    , m_zoom(kDefaultZoom)
    , m_inkRect(kNoInk)
    , m_question(nullptr)
    , m_shownZoom(kDefaultZoom)
    , m_zoomInkRect(kNoInk)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MQuestionWidget::sizeHint() const
{
    if (!m_question)
        return QSize(0, 0);
    return QSize(inkWidth(m_inkRect), m_inkRect.bottom - m_inkRect.top + 1);
}

void MQuestionWidget::setQuestion(MQuestion* pQuestion)
{
    if (pQuestion == m_question)
        return;
    m_question = pQuestion;
    updateInk();
    updateGeometry();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom || zoom < 1)
        return;
    m_zoom = zoom;
    updateInk();
    updateGeometry();
}

void MQuestionWidget::setFitWidth(int width)
{
    width = qMax(width, 0);
    if (width == m_fitWidth)
        return;
    m_fitWidth = width;
    if (!m_question)
        return;
    fitInk();
    updateGeometry();
    update();
}

void MQuestionWidget::setZoomLimit(int zoom)
{
    zoom = qMax(zoom, 0);
    if (zoom == m_zoomLimit)
        return;
    m_zoomLimit = zoom;
    if (!m_question)
        return;
    fitInk();
    updateGeometry();
    update();
}

int MQuestionWidget::readableZoom() const
{
    return qMax(1, m_zoom * kReadablePercent / 100);
}

QSize MQuestionWidget::naturalSize() const
{
    if (!m_question)
        return QSize(0, 0);
    return QSize(inkWidth(m_zoomInkRect), m_zoomInkRect.bottom - m_zoomInkRect.top + 1);
}

int MQuestionWidget::fittingZoom() const
{
    const int natural = inkWidth(m_zoomInkRect);
    if (!m_question || m_fitWidth <= 0 || natural <= m_fitWidth)
        return m_zoom;
    return qMax(readableZoom(), int(qint64(m_zoom) * m_fitWidth / natural));
}

// The question is measured and painted in this file only: the ink here, the
// drawing in paintEvent, both through the question's own entry points.
void MQuestionWidget::updateInk()
{
    m_zoomInkRect = m_question ? m_question->renderToImage(m_zoom, false) : kNoInk;
    m_inkRect = m_zoomInkRect;
    m_shownZoom = m_zoom;
    if (m_question)
        fitInk();
    update();
}

void MQuestionWidget::fitInk()
{
    int zoom = fittingZoom();
    if (m_zoomLimit > 0)
        zoom = qMin(zoom, m_zoomLimit);
    if (zoom == m_shownZoom)
        return;
    m_shownZoom = zoom;
    m_inkRect = zoom == m_zoom ? m_zoomInkRect : m_question->renderToImage(zoom, false);
    const int least = qMin(readableZoom(), zoom);
    for (int step = 0; m_fitWidth > 0 && step < kFitSteps && inkWidth(m_inkRect) > m_fitWidth && m_shownZoom > least;
         ++step) {
        --m_shownZoom;
        m_inkRect = m_question->renderToImage(m_shownZoom, false);
    }
}

void MQuestionWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_question)
        return;
    QPainter painter(this);
    setUpTwipsPainter(&painter, 0, m_shownZoom / 100.0);
    // Painted at the resolution the ink was found at, so that the crop holds
    // on screens of any resolution.
    const int viewport = roundToInt(kInkDotsPerInch * 100.0 * m_shownZoom / 100.0);
    painter.setViewport(0, 0, viewport, viewport);
    MIntPoint position(-m_inkRect.left, -m_inkRect.top);
    deviceToLogicalPoint(&painter, position);
    m_question->paint(&painter, position, m_question->measure(&painter, MQuestionLayoutOptions()));
}
