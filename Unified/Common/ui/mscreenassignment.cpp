/*
 * Shows a document as a centred column of page widgets and keeps the list of selected questions.
 * When the document changes, docChanged drops selected questions that are gone, matches the number
 * of pages and invalidates them all. The selection methods change m_selectedQuestions first and
 * then redraw the pages concerned; its last entry is the anchor from which a range is selected.
 * Page n sits at index n - 1 of m_pageLayout. The coordinate methods translate between a page and
 * this widget, and ensureVisible scrolls the enclosing QScrollArea.
 */
#include "mscreenassignment.h"

#include "mapplication.h"
#include "mscreenpage.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "util/numerichelpers.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPageSpacing = 10;
constexpr int kViewMargin = 10;
constexpr int kEnsureVisibleXMargin = 20;

const QColor kBackgroundInner(200, 200, 200);
const QColor kBackgroundOuter(160, 160, 160);

// Holds the view's painting back while its pages change. The view's own
// visibility stays as it is: the window's settings (the zoom) are applied
// before its first show, and a view hidden then would never show again.
class MPaintingHeldBack
{
public:
    explicit MPaintingHeldBack(QWidget* widget)
        : m_widget(widget)
        , m_wasEnabled(widget->updatesEnabled())
    {
        m_widget->setUpdatesEnabled(false);
    }
    // Puts back the state it found, not plain true, so a hold within another hold does not switch
    // painting on too early.
    ~MPaintingHeldBack() { m_widget->setUpdatesEnabled(m_wasEnabled); }
    MPaintingHeldBack(const MPaintingHeldBack&) = delete;
    MPaintingHeldBack& operator=(const MPaintingHeldBack&) = delete;

private:
    QWidget* m_widget;
    bool m_wasEnabled;
};

} // namespace

MScreenAssignment::MScreenAssignment(QWidget* parent)
    : QWidget(parent)
    , m_pageLayout(new QVBoxLayout)
{
    m_pageLayout->setSpacing(kPageSpacing);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kViewMargin, kViewMargin, kViewMargin, kViewMargin);
    // The stretches on both sides keep the column of pages in the middle of a wider view.
    row->addStretch();
    row->addLayout(m_pageLayout);
    row->addStretch();
    // Without tracking, mouse moves would arrive only while a button is down.
    setMouseTracking(true);
    // Comes after the layouts are built, because setDocument fills m_pageLayout and may activate
    // the widget's layout.
    setDocument(&MApplication::instance()->document());
    createQuestionActions();
}

MScreenAssignment::~MScreenAssignment()
{
    // A view that goes in the middle of a drag gives the cursor back.
    if (m_dragCursorSet)
        QGuiApplication::restoreOverrideCursor();
}

int MScreenAssignment::pageWidgetCount() const
{
    return m_pageLayout->count();
}

// Pages count from 1. A number outside the column gives null, which isNearVisibleArea relies on
// when it asks for the neighbours of the first and last page.
MScreenPage* MScreenAssignment::pageWidget(int pageNumber) const
{
    if (pageNumber < 1 || pageNumber > m_pageLayout->count())
        return nullptr;
    return qobject_cast<MScreenPage*>(m_pageLayout->itemAt(pageNumber - 1)->widget());
}

void MScreenAssignment::setDocument(MDocument* pDoc)
{
    if (pDoc == m_document)
        return;
    if (m_document)
        disconnect(m_document, &MDocument::changed, this, &MScreenAssignment::docChanged);
    // Pages painted another document's sheets.
    while (QLayoutItem* item = m_pageLayout->takeAt(0)) {
        // Deleting a layout item does not delete its widget, so both have to go.
        delete item->widget();
        delete item;
    }
    // The list holds plain pointers to the old document's questions. It is cleared directly, since
    // clearSelectedQuestions would also read their placement to redraw pages that are gone.
    m_selectedQuestions.clear();
    m_document = pDoc;
    if (m_document)
        connect(m_document, &MDocument::changed, this, &MScreenAssignment::docChanged);
    // Needs the new m_document, which gives the page count and is handed to each new page.
    syncPageWidgets();
    redrawAllPages();
    updateGeometry();
}

void MScreenAssignment::syncPageWidgets()
{
    const int wanted = m_document ? ceilToInt(m_document->countPages(MAnswerSheet::All)) : 0;
    if (wanted == m_pageLayout->count())
        return;
    const MPaintingHeldBack heldBack(this);
    // The count before the addition gives the next number: going from 2 to 4 pages makes pages 3
    // and 4.
    while (m_pageLayout->count() < wanted)
        m_pageLayout->addWidget(new MScreenPage(m_pageLayout->count() + 1, m_document, this));
    // Pages go from the end, so those that stay keep their numbers.
    while (m_pageLayout->count() > wanted) {
        QLayoutItem* item = m_pageLayout->takeAt(m_pageLayout->count() - 1);
        delete item->widget();
        delete item;
    }
    // The pages take their places now: until the layout runs, new pages lie
    // on top of each other in sight, and a paint before then would render
    // every one of them.
    layout()->activate();
}

// A zoom outside the limits is ignored, not clamped, and the same zoom again emits nothing.
void MScreenAssignment::setZoom(int zoom)
{
    if (zoom == m_zoom || zoom < kMinZoom || zoom > kMaxZoom)
        return;
    m_zoom = zoom;
    // Directly connected slots run inside the emit, so what they do to the view is painted once,
    // after the hold ends.
    const MPaintingHeldBack heldBack(this);
    emit changed();
}

void MScreenAssignment::docChanged()
{
    // Pruning comes first, so that the later steps do not meet a selected question the document
    // has dropped. The redraw follows the sync and so covers new pages too.
    pruneSelection();
    syncPageWidgets();
    redrawAllPages();
    update();
}

void MScreenAssignment::redrawAllPages()
{
    for (int n = 1; n <= m_pageLayout->count(); ++n)
        redrawPage(n);
}

void MScreenAssignment::redrawPage(int pageNumber)
{
    if (MScreenPage* page = pageWidget(pageNumber))
        page->invalidate();
}

// A page is near when it or a direct neighbour has a part in sight: page 5 is near while 4, 5 or 6
// shows.
bool MScreenAssignment::isNearVisibleArea(int pageNumber) const
{
    for (int n = pageNumber - 1; n <= pageNumber + 1; ++n) {
        const MScreenPage* page = pageWidget(n);
        if (page && page->isVisible() && !page->visibleRegion().isEmpty())
            return true;
    }
    return false;
}

// Limits the pictures kept to the pages in sight and one neighbour on each side. With pages 4 and
// 5 in sight, 3 to 6 keep theirs.
void MScreenAssignment::releaseFarPictures()
{
    for (int n = 1; n <= m_pageLayout->count(); ++n) {
        MScreenPage* page = pageWidget(n);
        if (page->hasPicture() && !isNearVisibleArea(n))
            page->releasePicture();
    }
}

void MScreenAssignment::clearAllOutlineRects()
{
    for (int n = 1; n <= m_pageLayout->count(); ++n)
        pageWidget(n)->clearOutlineRect(true);
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int n = 1; n <= m_pageLayout->count(); ++n)
        pageWidget(n)->clearDragDropIndicatorRect(true);
}

void MScreenAssignment::pruneSelection()
{
    // Runs backwards, so a removal does not shift entries still to be checked. The order of the
    // rest is kept, and the last one left becomes the anchor.
    for (int i = m_selectedQuestions.size() - 1; i >= 0; --i) {
        if (!m_document || !m_document->findGeneratorOf(m_selectedQuestions.at(i)))
            m_selectedQuestions.removeAt(i);
    }
}

// --- selection ---------------------------------------------------------------------

bool MScreenAssignment::appendToSelection(MQuestion* question)
{
    // A question already selected keeps its place in the list, so adding it again does not make it
    // the anchor.
    if (!question || m_selectedQuestions.contains(question))
        return false;
    m_selectedQuestions.append(question);
    return true;
}

// Collects page numbers in a set, so questions on pages 3, 1 and 3 redraw page 1 and page 3 once
// each. The list must hold no null, since each placement is read.
void MScreenAssignment::redrawPagesOf(const QList<MQuestion*>& questions)
{
    QSet<int> pages;
    for (const MQuestion* question : questions)
        pages.insert(question->getPlacement().page);
    QList<int> ordered = pages.values();
    std::sort(ordered.begin(), ordered.end());
    for (int page : ordered)
        redrawPage(page);
}

void MScreenAssignment::clearSelectedQuestions()
{
    QList<MQuestion*> removed;
    while (!m_selectedQuestions.isEmpty())
        removed.append(m_selectedQuestions.takeLast());
    redrawPagesOf(removed);
}

void MScreenAssignment::selectQuestionAdditional(MQuestion* question)
{
    if (appendToSelection(question))
        redrawPagesOf({ question });
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* question)
{
    // The old selection is remembered, because its pages must lose their highlight. A null
    // question just clears the selection.
    QList<MQuestion*> affected = m_selectedQuestions;
    m_selectedQuestions.clear();
    if (question) {
        m_selectedQuestions.append(question);
        affected.append(question);
    }
    redrawPagesOf(affected);
}

// Replaces the selection and redraws the pages of both the old and the new questions. pPutLast
// moves to the end and so becomes the anchor: a, b, c with b put last gives a, c, b. It is added
// even when newSelection lacks it.
void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast)
{
    QList<MQuestion*> affected = m_selectedQuestions + newSelection;
    newSelection.removeAll(nullptr);
    m_selectedQuestions = newSelection;
    if (pPutLast) {
        m_selectedQuestions.removeAll(pPutLast);
        m_selectedQuestions.append(pPutLast);
        affected.append(pPutLast);
    }
    // The new list may have brought nulls in, and redrawPagesOf would dereference them.
    affected.removeAll(nullptr);
    redrawPagesOf(affected);
}

void MScreenAssignment::selectSetAdditional(MGenerator* set)
{
    if (!set)
        return;
    QList<MQuestion*> appended;
    const CObList& list = set->getQuestionList();
    // getNext moves pos on as it returns the entry, which is why the loop has no step of its own.
    for (POSITION pos = list.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(list.getNext(pos));
        if (appendToSelection(question))
            appended.append(question);
    }
    redrawPagesOf(appended);
}

// A null or empty set clears the selection, whereas selectSetAdditional then leaves it as it is.
void MScreenAssignment::selectSetExclusive(MGenerator* set)
{
    QList<MQuestion*> questions;
    if (set) {
        const CObList& list = set->getQuestionList();
        for (POSITION pos = list.getHeadPosition(); pos;)
            questions.append(static_cast<MQuestion*>(list.getNext(pos)));
    }
    selectQuestionsExclusive(questions, nullptr);
}

// True means there is a range to select, with lo and hi in order: anchor 7 and question 3 give 3
// and 7. On false the caller has nothing left to do: the question was null, was the anchor
// already, or has just been selected as the first one.
bool MScreenAssignment::rangeFromAnchor(MQuestion* question, int& lo, int& hi)
{
    if (!question)
        return false;
    if (m_selectedQuestions.isEmpty()) {
        selectQuestionAdditional(question);
        return false;
    }
    const MQuestion* anchor = m_selectedQuestions.last();
    if (anchor == question)
        return false;
    lo = std::min(anchor->getNumber(), question->getNumber());
    hi = std::max(anchor->getNumber(), question->getNumber());
    return true;
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* question)
{
    int lo = 0;
    int hi = 0;
    if (!rangeFromAnchor(question, lo, hi))
        return;
    QList<MQuestion*> range;
    for (int n = lo; n <= hi; ++n) {
        if (MQuestion* found = m_document->findQuestionByNumber(n))
            range.append(found);
    }
    // The given question becomes the new anchor. After a range from 3 to 7, a further call with 5
    // selects 5 to 7, not 3 to 5.
    selectQuestionsExclusive(range, question);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* question)
{
    int lo = 0;
    int hi = 0;
    if (!rangeFromAnchor(question, lo, hi))
        return;
    QList<MQuestion*> added;
    for (int n = lo; n <= hi; ++n) {
        MQuestion* found = m_document->findQuestionByNumber(n);
        // The given question is left out here, because it is put at the end below.
        if (found && found != question && appendToSelection(found))
            added.append(found);
    }
    // Removed first in case it was selected already: it must stand in the list once, and last, to
    // be the anchor.
    m_selectedQuestions.removeAll(question);
    m_selectedQuestions.append(question);
    added.append(question);
    redrawPagesOf(added);
}

void MScreenAssignment::selectPageAdditional(int nPage)
{
    if (!m_document)
        return;
    QList<MQuestion*> onPage;
    m_document->questionsOnPage(nPage, onPage);
    for (MQuestion* question : onPage)
        appendToSelection(question);
    // One page is enough, since the earlier selection stays and the added questions are on this
    // page.
    redrawPage(nPage);
}

void MScreenAssignment::selectPageExclusive(int nPage)
{
    if (!m_document)
        return;
    QList<MQuestion*> onPage;
    m_document->questionsOnPage(nPage, onPage);
    selectQuestionsExclusive(onPage, nullptr);
}

void MScreenAssignment::deselectQuestion(MQuestion* question)
{
    if (m_selectedQuestions.removeAll(question) > 0)
        redrawPagesOf({ question });
}

void MScreenAssignment::toggleSelection(MQuestion* question)
{
    if (m_selectedQuestions.contains(question))
        deselectQuestion(question);
    else
        selectQuestionAdditional(question);
}

// --- coordinates and scrolling ---------------------------------------------------------

MPlacement MScreenAssignment::pageHitAt(int x, int y) const
{
    // A point on a page becomes that page's number and page coordinates, first by taking off the
    // widget's position and then by viewToPage.
    MPlacement hit;
    if (auto* page = qobject_cast<MScreenPage*>(childAt(x, y))) {
        const QPoint local = QPoint(x, y) - page->pos();
        hit.atPoint(page->pageNumber(), page->viewToPage(local.x(), local.y()));
    } else {
        // Where no page is found, as in the gap between two, the hit has page -1 and keeps the
        // view's coordinates.
        hit.atPoint(-1, MIntPoint(x, y));
    }
    return hit;
}

// Goes the opposite way to pageHitAt. A page number without a widget returns the point unchanged.
QPoint MScreenAssignment::pageToViewPoint(int pageNumber, const MIntPoint& point) const
{
    if (MScreenPage* page = pageWidget(pageNumber))
        return page->pageToView(point) + page->pos();
    return QPoint(point.x, point.y);
}

QRect MScreenAssignment::viewRectOf(const MQuestion* question) const
{
    const MPlacement& where = question->getPlacement();
    const QPoint topLeft = pageToViewPoint(where.page, MIntPoint(where.x, where.y));
    const QPoint bottomRight = pageToViewPoint(where.page, where.bottomRight());
    // A QRect built from two points includes both, hence the subtraction: corners at (10, 10) and
    // (110, 60) give a rectangle of 100 by 50.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void MScreenAssignment::ensureVisible(QRect rect)
{
    // A QScrollArea holds its widget inside a viewport, so the area is the grandparent. Without
    // one there is nothing to scroll.
    QWidget* viewport = parentWidget();
    auto* scrollArea = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!scrollArea)
        return;
    const int viewportHeight = viewport->height();
    // A rectangle taller than the viewport is cut to its top part. In a viewport of 400, one from
    // 1000 with height 600 ends at 1399; its middle, 1199, is centred by the margin of half a
    // viewport, so its top edge comes into view.
    const int bottom = rect.height() > viewportHeight ? rect.top() + viewportHeight - 1 : rect.bottom();
    scrollArea->ensureVisible((rect.left() + rect.right()) / 2, (rect.top() + bottom) / 2,
                              (rect.right() - rect.left() + 1) / 2 + kEnsureVisibleXMargin, viewportHeight / 2);
}

void MScreenAssignment::ensureVisible(MQuestion* question)
{
    if (question)
        ensureVisible(viewRectOf(question));
}

void MScreenAssignment::ensureVisible(MGenerator* set)
{
    if (!set || set->getQuestionCount() == 0)
        return;
    QRect bounds;
    const CObList& list = set->getQuestionList();
    for (POSITION pos = list.getHeadPosition(); pos;) {
        // Must be read before getNext moves pos on.
        const bool first = pos == list.getHeadPosition();
        const QRect rect = viewRectOf(static_cast<MQuestion*>(list.getNext(pos)));
        bounds = first ? rect : bounds.united(rect);
    }
    ensureVisible(bounds);
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    const int inset = area.width() / 10;
    // Equal y values make the gradient horizontal. Beyond its ends the end colours continue, so
    // about a tenth of the width on each side is flat.
    QLinearGradient gradient(area.left() + inset, area.top(), area.right() - inset, area.top());
    gradient.setColorAt(0, kBackgroundInner);
    gradient.setColorAt(1, kBackgroundOuter);
    painter.fillRect(area, gradient);
}
