/*
 * Stacks question views in a vertical layout and holds those with a question to one common zoom,
 * set by the view that needs the smallest. Changing the fit width or a question ends in
 * matchZooms, and adding a view does so too once a fit width is set. m_questionWidgets keeps the
 * layout's order, which the indexes and sizeForCount rely on.
 */
#include "mpreviewwidget.h"

#include "mquestionwidget.h"

#include <QPalette>
#include <QVBoxLayout>

MPreviewWidget::MPreviewWidget(QWidget* parent)
    : QWidget(parent)
    , m_previewLayout(new QVBoxLayout(this))
{
    m_previewLayout->setSpacing(kSpacing);
    m_previewLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
}

QSize MPreviewWidget::sizeForCount(int n) const
{
    n = qBound(0, n, m_questionWidgets.size());
    const QMargins margins = m_previewLayout->contentsMargins();
    const int spacing = m_previewLayout->spacing();
    int width = 0;
    int height = margins.top();
    for (int i = 0; i < n; ++i) {
        const QSize hint = m_questionWidgets.at(i)->sizeHint();
        width = qMax(width, hint.width());
        height += hint.height() + (i > 0 ? spacing : 0);
    }
    // The bottom margin counts only when every view is included. With margins of 10, spacing 5 and
    // hints 100 and 80 high, one view of two gives 110, and both give 10 + 100 + 5 + 80 + 10 =
    // 205.
    if (n == m_questionWidgets.size())
        height += margins.bottom();
    return QSize(width + margins.left() + margins.right(), height);
}

int MPreviewWidget::naturalWidth() const
{
    const QMargins margins = m_previewLayout->contentsMargins();
    int width = 0;
    for (const MQuestionWidget* view : m_questionWidgets)
        width = qMax(width, view->naturalSize().width());
    return width + margins.left() + margins.right();
}

void MPreviewWidget::setFitWidth(int width)
{
    m_fitWidth = qMax(width, 0);
    const QMargins margins = m_previewLayout->contentsMargins();
    // A width narrower than the margins is raised to 1, because 0 stands for no fit width.
    for (MQuestionWidget* view : qAsConst(m_questionWidgets))
        view->setFitWidth(m_fitWidth > 0 ? qMax(1, m_fitWidth - margins.left() - margins.right()) : 0);
    matchZooms();
}

void MPreviewWidget::matchZooms()
{
    // 0 means that no view with a question has been seen yet; fitting zooms of 120, 90 and 100
    // give 90.
    int common = 0;
    for (const MQuestionWidget* view : qAsConst(m_questionWidgets)) {
        if (view->question())
            common = common > 0 ? qMin(common, view->fittingZoom()) : view->fittingZoom();
    }
    limitZooms(common);
    // Ink is not quite proportional to the zoom: a view may have stepped
    // below the common zoom to fit, and the others follow it there.
    int shown = common;
    for (const MQuestionWidget* view : qAsConst(m_questionWidgets)) {
        if (view->question())
            shown = qMin(shown, view->shownZoom());
    }
    if (shown < common)
        limitZooms(shown);
}

void MPreviewWidget::limitZooms(int zoom)
{
    for (MQuestionWidget* view : qAsConst(m_questionWidgets))
        view->setZoomLimit(zoom);
}

void MPreviewWidget::addWidget(MQuestionWidget* pWidget)
{
    // A view listed twice would be counted twice in the height of sizeForCount.
    if (!pWidget || m_questionWidgets.contains(pWidget))
        return;
    m_questionWidgets.append(pWidget);
    m_previewLayout->addWidget(pWidget);
    // Passes the current fit width on to the new view, then matches the zooms again with it
    // included.
    if (m_fitWidth > 0)
        setFitWidth(m_fitWidth);
}

void MPreviewWidget::setQuestion(int index, MQuestion* pQuestion)
{
    if (index < 0 || index >= m_questionWidgets.size())
        return;
    MQuestionWidget* view = m_questionWidgets.at(index);
    if (pQuestion == view->question())
        return;
    // A new question is measured without the others' limit, which it may
    // not need or may lower; the old one is let go first, so that lifting
    // the limit does not render it again.
    view->setQuestion(nullptr);
    view->setZoomLimit(0);
    view->setQuestion(pQuestion);
    matchZooms();
}
