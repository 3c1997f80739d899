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

} // namespace

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
    , m_zoom(kDefaultZoom)
    , m_inkRect(kNoInk)
    , m_question(nullptr)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MQuestionWidget::sizeHint() const
{
    if (!m_question)
        return QSize(0, 0);
    return QSize(m_inkRect.right - m_inkRect.left + 1, m_inkRect.bottom - m_inkRect.top + 1);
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

// The question is measured and painted in this file only: the ink here, the
// drawing in paintEvent, both through the question's own entry points.
void MQuestionWidget::updateInk()
{
    m_inkRect = m_question ? m_question->renderToImage(m_zoom, false) : kNoInk;
    update();
}

void MQuestionWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_question)
        return;
    QPainter painter(this);
    setUpTwipsPainter(&painter, 0, m_zoom / 100.0);
    // Painted at the resolution the ink was found at, so that the crop holds
    // on screens of any resolution.
    const int viewport = roundToInt(kInkDotsPerInch * 100.0 * m_zoom / 100.0);
    painter.setViewport(0, 0, viewport, viewport);
    MIntPoint position(-m_inkRect.left, -m_inkRect.top);
    deviceToLogicalPoint(&painter, position);
    m_question->measureAndPaint(&painter, position, false, true, false);
}
