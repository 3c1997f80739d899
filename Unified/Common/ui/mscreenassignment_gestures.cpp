// What the mouse does on the pages (select, extend, toggle, drag a question
// within its set, double-click the heading, directions or a question, the
// context menu) and the eleven per-question commands of that menu and its
// keys. Every command works on the view's selection; those that change the
// document end with setModified, whose changed() re-renders the pages.
//
// Questions are deleted or replaced by some commands while the selection and
// the drag still point at them, so the selection is rebuilt without reading
// the old pointers, and the drag source is only ever compared, never read,
// until the document confirms it still holds it.

#include "mscreenassignment.h"

#include "mainwindow.h"
#include "mchangedirectionsdlg.h"
#include "mheadingoptions.h"
#include "minteraction.h"
#include "mpresentationview.h"
#include "mscreenpage.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "util/clipboardimage.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

// A tenth of an inch.
constexpr int kSpaceStep = 144;
// The picture of a question is drawn at 400 %.
constexpr int kExportPercent = 400;
// Must stay kExportPercent / 100: the ink is measured at the percentage and painted at this
// factor, so changing one alone would put the drawing outside the picture sized for it.
constexpr double kExportScale = 4.0;
constexpr int kExportBaseDotsPerInch = 96;
// Room around the ink while painting, and the transparent border kept.
constexpr int kExportPadding = 12;
// Smaller than kExportPadding, so ink that lands where it was measured has its whole border inside
// the picture.
constexpr int kExportBorder = 10;

const char kCustomQuestionClass[] = "MCustomQuestionGenerator";

// False when there is no set.
bool isCustomSetIfAny(const MGenerator* set)
{
    // The null test lets callers pass the result of setOf directly.
    return set && set->getClassName() == kCustomQuestionClass;
}

// The placement's rectangle as the page widgets keep it: right and bottom
// reduced by one, the top above the bottom.
QRect inclusiveRect(const MIntRect& rect)
{
    // QRect's two-point constructor counts the second point as part of the rectangle, so right()
    // and bottom() return these reduced values unchanged.
    const MIntRect inner = rect.inclusive();
    return QRect(QPoint(inner.left, inner.top), QPoint(inner.right, inner.bottom));
}

} // namespace

// One object shared by all views. The commands fetch it each time they run, so an entry replaced
// through this reference takes effect at the next command.
MScreenAssignmentServices& MScreenAssignment::services()
{
    static MScreenAssignmentServices installed = [] {
        MScreenAssignmentServices services;
        // Only this entry gets a default. The two custom-question entries stay empty, and calling
        // an empty std::function throws, so callers test an entry before using it.
        services.openPresentationView = [](QWidget* parent, const MQuestion* first) -> QWidget* {
            return MPresentationView::open(parent, first);
        };
        return services;
    }();
    return installed;
}

// --- the actions and the context menu ------------------------------------------------

void MScreenAssignment::createQuestionActions()
{
    // The texts are translated in this class's context.
    auto make = [this](const char* text, void (MScreenAssignment::*slot)()) {
        // QT_TR_NOOP at the calls below only marks the literals for extraction; the translation is
        // looked up here, at run time. The view is the action's parent and so owns it.
        auto* action = new QAction(tr(text), this);
        connect(action, &QAction::triggered, this, slot);
        // Adding the action to the view itself makes its shortcut work while the menu is closed or
        // has not been built yet.
        addAction(action);
        return action;
    };
    m_actionChangeOptions =
        make(QT_TR_NOOP("Change options for set"), &MScreenAssignment::onActionQuestionChangeOptions);
    m_actionEdit = make(QT_TR_NOOP("Edit"), &MScreenAssignment::onActionQuestionEdit);
    m_actionRegen = make(QT_TR_NOOP("Regenerate"), &MScreenAssignment::onActionQuestionRegen);
    m_actionRegen->setShortcut(QKeySequence(Qt::Key_Space));
    m_actionDelete = make(QT_TR_NOOP("Delete"), &MScreenAssignment::onActionQuestionDelete);
    m_actionDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    m_actionToFreeResponse =
        make(QT_TR_NOOP("Change to free response"), &MScreenAssignment::onActionQuestionToFreeResponse);
    m_actionToMultipleChoice =
        make(QT_TR_NOOP("Change to multiple-choice"), &MScreenAssignment::onActionQuestionToMultipleChoice);
    m_actionScrambleChoices =
        make(QT_TR_NOOP("Scramble choices"), &MScreenAssignment::onActionQuestionScrambleChoices);
    m_actionIncreaseSpace = make(QT_TR_NOOP("Increase space"), &MScreenAssignment::onActionQuestionIncreaseSpace);
    // On keyboards where plus is shifted equals, the second sequence lets the same key work
    // without Shift.
    m_actionIncreaseSpace->setShortcuts({ QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal) });
    m_actionDecreaseSpace = make(QT_TR_NOOP("Decrease space"), &MScreenAssignment::onActionQuestionDecreaseSpace);
    m_actionDecreaseSpace->setShortcut(QKeySequence(Qt::Key_Minus));
    m_actionPresentationMode =
        make(QT_TR_NOOP("Show in presentation mode"), &MScreenAssignment::onActionQuestionPresentationMode);
    m_actionExport =
        make(QT_TR_NOOP("Export to clipboard as bitmap"), &MScreenAssignment::onActionQuestionExport);
}

QList<QAction*> MScreenAssignment::questionActions() const
{
    // The entries are null until createQuestionActions has run.
    return { m_actionChangeOptions,   m_actionEdit,           m_actionRegen,
             m_actionDelete,          m_actionToFreeResponse, m_actionToMultipleChoice,
             m_actionScrambleChoices, m_actionIncreaseSpace,  m_actionDecreaseSpace,
             m_actionPresentationMode, m_actionExport };
}

void MScreenAssignment::buildContextMenu()
{
    // QMenu::clear deletes only actions the menu itself owns, here the separators. The question
    // actions belong to the view and survive, so they can be added again below.
    if (m_contextMenu)
        m_contextMenu->clear();
    else
        m_contextMenu = new QMenu(this);

    // The selection is summed up in one pass, and the flags are not exclusive: a selection with
    // one question from a read-only set and one from another set raises both anyReadOnly and
    // anyWritable.
    MQuestion* single = singleSelection();
    QSet<MGenerator*> sets;
    bool anyMultipleChoice = false;
    bool anyFreeResponse = false;
    bool anySpace = false;
    bool anyReadOnly = false;
    bool anyWritable = false;
    for (MQuestion* question : m_selectedQuestions) {
        MGenerator* set = setOf(question);
        if (set)
            sets.insert(set);
        anyMultipleChoice = anyMultipleChoice || question->getQuestionType() == kQuestionMultipleChoice;
        anyFreeResponse = anyFreeResponse || question->getQuestionType() == kQuestionFreeResponse;
        anySpace = anySpace || question->getTrailingSpace() > 0;
        if (isReadOnlySet(set))
            anyReadOnly = true;
        else
            anyWritable = true;
    }
    bool editable = false;
    if (single) {
        const MScreenAssignmentServices& hooks = services();
        // The service is asked only when the question is not in a custom set; with no service
        // installed, such a question is not editable.
        editable = isCustomSetIfAny(setOf(single))
            || (hooks.canEditAsCustomQuestion && hooks.canEditAsCustomQuestion(single));
    }

    m_contextMenu->addActions({ m_actionChangeOptions, m_actionEdit, m_actionRegen, m_actionDelete });
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({ m_actionToFreeResponse, m_actionToMultipleChoice, m_actionScrambleChoices });
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({ m_actionIncreaseSpace, m_actionDecreaseSpace });
    // These two commands are offered for exactly one question, so a larger selection gets a menu
    // without them.
    if (single) {
        m_contextMenu->addSeparator();
        m_contextMenu->addActions({ m_actionPresentationMode, m_actionExport });
    }

    m_actionChangeOptions->setEnabled(sets.size() == 1 && !anyReadOnly);
    m_actionEdit->setEnabled(single && editable);
    // One writable question is enough, because the command itself passes over questions of
    // read-only sets.
    m_actionRegen->setEnabled(anyWritable);
    // A mixed selection enables both type changes; with only free-response questions selected,
    // this one and scrambling are disabled.
    m_actionToFreeResponse->setEnabled(anyMultipleChoice);
    m_actionToMultipleChoice->setEnabled(anyFreeResponse);
    m_actionScrambleChoices->setEnabled(anyMultipleChoice);
    m_actionDecreaseSpace->setEnabled(anySpace);
}

// --- small helpers ------------------------------------------------------------------------

MQuestion* MScreenAssignment::questionAt(const MPlacement& hit, QRect* rect) const
{
    // A point off the pages arrives as page -1 and is turned away here, so callers need not check
    // the page first.
    if (!m_document || hit.page < 1)
        return nullptr;
    MIntRect found;
    MQuestion* question = m_document->findQuestionAt(hit.page, MIntPoint(hit.x, hit.y), found);
    // The rectangle is written only on a hit. After a null result the caller's QRect still holds
    // what it held before.
    if (question && rect)
        *rect = inclusiveRect(found);
    return question;
}

MGenerator* MScreenAssignment::setOf(const MQuestion* question) const
{
    // The question pointer is only handed on, not read here. The mouse handlers depend on this
    // when they ask about a drag source that may already have been deleted: a null answer means it
    // must not be touched.
    return m_document && question ? m_document->findGeneratorOf(question) : nullptr;
}

MQuestion* MScreenAssignment::singleSelection() const
{
    return m_selectedQuestions.size() == 1 ? m_selectedQuestions.first() : nullptr;
}

QWidget* MScreenAssignment::dialogParent()
{
    // Without a main window, the top-level window that contains this view serves as parent.
    return m_mainWindow ? static_cast<QWidget*>(m_mainWindow) : window();
}

void MScreenAssignment::forgetDragSourceIn(const QList<MQuestion*>& questions)
{
    // Has to run before the questions are deleted or replaced, otherwise the drag would keep
    // pointing at one that is gone.
    if (m_dragSource && questions.contains(m_dragSource))
        endDrag();
}

// --- mouse -------------------------------------------------------------------------------

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    const MPlacement hit = pageHitAt(event->pos().x(), event->pos().y());
    if (event->button() == Qt::LeftButton)
        leftPress(event, hit);
    else if (event->button() == Qt::RightButton)
        rightPress(event, hit);
}

void MScreenAssignment::leftPress(QMouseEvent* event, const MPlacement& hit)
{
    if (MQuestion* question = questionAt(hit)) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool control = modifiers & Qt::ControlModifier;
        // The combined case has to be tested first, or the plain Shift branch would take it and
        // replace the selection instead of extending it.
        if (shift && control) {
            selectFromLastToGivenAdditional(question);
        } else if (shift) {
            selectFromLastToGivenExclusive(question);
        } else if (control) {
            toggleSelection(question);
        } else {
            selectQuestionExclusive(question);
            // Only a click without Shift or Control arms a drag. A simple click arms one too, but
            // releasing over the same question moves nothing, because source and target are then
            // equal.
            m_dragArmed = true;
            m_dragSource = question;
        }
        // The main window follows the clicked question's set in all four cases, even when the
        // toggle has just taken the question out of the selection.
        if (MGenerator* set = setOf(question); set && m_mainWindow)
            m_mainWindow->selectGenerator(set);
        return;
    }

    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    MIntRect ignored;
    const MIntPoint point(hit.x, hit.y);
    const bool onPaper = m_document && !m_document->isPointInHeading(hit.page, point, nullptr)
        && !m_document->findDirectionsAt(hit.page, point, ignored);
    if ((modifiers & Qt::ShiftModifier) && onPaper) {
        if (modifiers & Qt::ControlModifier)
            selectPageAdditional(hit.page);
        else
            selectPageExclusive(hit.page);
        return;
    }
    // Reached by a click off the questions without Shift, and also by a Shift click on the heading
    // or on directions.
    clearSelectedQuestions();
}

void MScreenAssignment::rightPress(QMouseEvent* event, const MPlacement& hit)
{
    // While a drag is armed, a right press neither changes the selection nor opens the menu.
    if (m_dragArmed)
        return;
    MQuestion* question = questionAt(hit);
    if (!question) {
        clearSelectedQuestions();
        return;
    }
    // A right click on a question that is already selected keeps the whole selection, so the menu
    // can act on several questions at once.
    if (!m_selectedQuestions.contains(question)) {
        selectQuestionExclusive(question);
        if (MGenerator* set = setOf(question); set && m_mainWindow)
            m_mainWindow->selectGenerator(set);
    }
    // Built after the selection is settled, since the entries and their enabled states are
    // computed from it.
    buildContextMenu();
    interaction().execMenu(*m_contextMenu, mapToGlobal(event->pos()));
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    const MPlacement hit = pageHitAt(event->pos().x(), event->pos().y());
    if (m_dragArmed)
        showDragFeedback(hit);
    // Runs during a drag as well, so the outline follows the mouse alongside the drop indicator.
    showHoverOutline(hit);
}

void MScreenAssignment::showDragFeedback(const MPlacement& hit)
{
    QRect rect;
    MQuestion* target = questionAt(hit, &rect);
    // Looked up afresh on each move. A null set means the document no longer holds the source, and
    // the test below then keeps its number from being read.
    MGenerator* sourceSet = setOf(m_dragSource);
    MScreenPage* page = pageWidget(hit.page);
    // A question can be dropped only on another question of its own set. Testing sourceSet for
    // null matters, since two failed lookups would otherwise compare equal.
    if (page && target && sourceSet && target != m_dragSource && setOf(target) == sourceSet) {
        setDragCursor(Qt::DragMoveCursor);
        // Only the page under the mouse shows where the question would land.
        for (int n = 1; n <= pageWidgetCount(); ++n) {
            if (n != hit.page)
                pageWidget(n)->clearDragDropIndicatorRect(true);
        }
        page->setDragDropIndicator(rect, target->getNumber(), m_dragSource->getNumber());
        return;
    }
    // Anywhere else, including over the source itself or between pages, no indicator remains and
    // the cursor shows that a drop does nothing.
    setDragCursor(Qt::ForbiddenCursor);
    clearAllDragDropIndicatorRects();
}

void MScreenAssignment::showHoverOutline(const MPlacement& hit)
{
    MScreenPage* page = pageWidget(hit.page);
    QRect outline;
    bool found = false;
    if (page && m_document) {
        const MIntPoint point(hit.x, hit.y);
        MIntRect rect;
        // Heading, then directions, then question: the first match decides the outline. The
        // short-circuit leaves rect as filled by the test that succeeded.
        if (m_document->isPointInHeading(hit.page, point, &rect)
            || m_document->findDirectionsAt(hit.page, point, rect)) {
            outline = inclusiveRect(rect);
            found = true;
        } else {
            found = questionAt(hit, &outline) != nullptr;
        }
    }
    if (!found) {
        clearAllOutlineRects();
        return;
    }
    // The other pages are cleared first, so at most one page shows an outline when the mouse
    // crosses from one sheet to the next.
    for (int n = 1; n <= pageWidgetCount(); ++n) {
        if (n != hit.page)
            pageWidget(n)->clearOutlineRect(true);
    }
    page->setOutlineRect(outline);
}

void MScreenAssignment::setDragCursor(Qt::CursorShape shape)
{
    // Qt keeps override cursors on a stack. Pushing one on each mouse move would need as many
    // restores, while endDrag makes just one, so later shapes replace the top entry.
    if (!m_dragCursorSet) {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        m_dragCursorSet = true;
        return;
    }
    const QCursor* current = QGuiApplication::overrideCursor();
    if (!current || current->shape() != shape)
        QGuiApplication::changeOverrideCursor(QCursor(shape));
}

// Called on releases without a drag too; the flag then keeps it from popping an override cursor
// that other code has set.
void MScreenAssignment::endDrag()
{
    if (m_dragCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_dragCursorSet = false;
    }
    clearAllDragDropIndicatorRects();
    m_dragArmed = false;
    m_dragSource = nullptr;
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragArmed && event->button() == Qt::LeftButton) {
        const MPlacement hit = pageHitAt(event->pos().x(), event->pos().y());
        MQuestion* target = questionAt(hit);
        MGenerator* set = setOf(m_dragSource);
        // The same conditions as in showDragFeedback, so a drop succeeds just where the move
        // cursor was shown. Keep the two in step.
        if (target && set && target != m_dragSource && setOf(target) == set) {
            // Copied because endDrag sets m_dragSource to null. The drag is ended before the
            // document changes, so cursor and indicators are gone when the pages are rendered
            // again.
            MQuestion* source = m_dragSource;
            endDrag();
            set->moveQuestion(source, target);
            // Renumbering comes before setModified, whose re-rendering would otherwise print the
            // numbers of the old order.
            m_document->renumberQuestions();
            m_document->setModified(true);
            return;
        }
    }
    // Releasing another button, or releasing the left one off a valid target, abandons the drag
    // without moving anything.
    endDrag();
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    const MPlacement hit = pageHitAt(event->pos().x(), event->pos().y());
    if (!m_document)
        return;
    const MIntPoint point(hit.x, hit.y);
    if (hit.page >= 1 && m_document->isPointInHeading(hit.page, point, nullptr)) {
        MHeadingOptions dialog(m_document, dialogParent());
        if (runModal(dialog) == QDialog::Accepted) {
            m_document->setHeading(dialog.heading);
            m_document->setModified(true);
        }
        return;
    }
    MIntRect rect;
    if (MGenerator* set = hit.page >= 1 ? m_document->findDirectionsAt(hit.page, point, rect) : nullptr) {
        // Read before the dialog opens, because it serves both as the dialog's starting text and
        // as the old wording given to confirmSharedDirections.
        const CString oldDirections = set->getEffectiveDirections();
        MChangeDirectionsDlg dialog(dialogParent());
        dialog.setDirections(oldDirections);
        // The document counts as modified only if the dialog was not cancelled and
        // confirmSharedDirections returned true.
        if (runModal(dialog) != 0
            && m_document->confirmSharedDirections(set, oldDirections, dialog.getDirections(), true))
            m_document->setModified(true);
        return;
    }
    // The first press of the double click has already set the selection, so the edit applies to
    // the question under the mouse. With none or several selected, nothing opens.
    if (singleSelection())
        onActionQuestionEdit();
}

// --- the commands -------------------------------------------------------------------------

void MScreenAssignment::onActionQuestionChangeOptions()
{
    MQuestion* question = singleSelection();
    if (!question)
        return;
    // The outlines were taken from the current layout, which this command may change.
    clearAllOutlineRects();
    MGenerator* set = setOf(question);
    // Evaluated left to right: editGenerator runs only for an existing, writable set, and a false
    // result leaves the document unmodified.
    if (!set || isReadOnlySet(set) || !m_document->editGenerator(set))
        return;
    m_document->renumberQuestions();
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionEdit()
{
    MQuestion* question = singleSelection();
    if (!question)
        return;
    MGenerator* set = setOf(question);
    if (!set)
        return;
    // Questions of a custom set are edited through the set's options, and that command does its
    // own renumbering and setModified.
    if (isCustomSetIfAny(set)) {
        onActionQuestionChangeOptions();
        return;
    }
    const MScreenAssignmentServices& hooks = services();
    // Asked again here because a double click gets to this command without the menu having checked
    // anything.
    if (hooks.canEditAsCustomQuestion && hooks.editQuestionAsCustom && hooks.canEditAsCustomQuestion(question)
        && hooks.editQuestionAsCustom(question)) {
        question->setLastModified(QDateTime::currentDateTime());
        m_document->setModified(true);
    }
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selectedQuestions;
    forgetDragSourceIn(selection);
    QList<MQuestion*> regenerated;
    for (MQuestion* question : selection) {
        MGenerator* set = setOf(question);
        // Questions of read-only sets are not carried over: with three selected and one of them
        // read-only, the two new questions form the selection afterwards.
        if (set && !isReadOnlySet(set))
            regenerated.append(set->regenerateQuestion(question));
    }
    m_document->renumberQuestions();
    // The old questions may be gone: the pages are rendered afresh below.
    m_selectedQuestions = regenerated;
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selectedQuestions;
    forgetDragSourceIn(selection);
    // Emptied before anything is deleted, so the view holds no pointer to a removed question; the
    // loop works on the copy.
    m_selectedQuestions.clear();
    for (MQuestion* question : selection) {
        MGenerator* set = setOf(question);
        // Goes on to the set only when this removal emptied it. With both questions of a
        // two-question set selected, the first pass leaves one and continues, and the second
        // leaves none and removes the set.
        if (!set || !set->removeQuestion(question) || set->getQuestionCount() > 0)
            continue;
        for (int i = 0; i < m_document->getSetCount(); ++i) {
            if (m_document->getSetAt(i) == set) {
                // takeSetAt removes the set from the document and leaves its deletion to this
                // code. The indexes have shifted after that, so the search stops.
                delete m_document->takeSetAt(i);
                break;
            }
        }
    }
    m_document->renumberQuestions();
    m_document->setModified(true);
}

void MScreenAssignment::setSelectedType(int code)
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    QList<MGenerator*> sets;
    // All types are changed and the distinct sets collected first; the second loop then checks
    // each set once, however many of its questions are selected.
    for (MQuestion* question : m_selectedQuestions) {
        question->setQuestionType(code);
        MGenerator* set = setOf(question);
        if (set && !sets.contains(set))
            sets.append(set);
    }
    // A set whose every question is now of the type makes its future
    // questions so too; a set with others keeps its own type.
    for (MGenerator* set : sets) {
        bool allSelected = true;
        const CObList& list = set->getQuestionList();
        // The list stores base-class pointers, hence the cast. The walk ends at the first question
        // that is not selected.
        for (POSITION pos = list.getHeadPosition(); pos && allSelected;)
            allSelected = m_selectedQuestions.contains(static_cast<MQuestion*>(list.getNext(pos)));
        if (allSelected)
            set->setQuestionType(code);
    }
    // No renumbering is needed, as neither the number nor the order of questions has changed.
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    setSelectedType(kQuestionFreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    setSelectedType(kQuestionMultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    for (MQuestion* question : m_selectedQuestions)
        question->shuffleChoices(false);
    m_document->setModified(true);
}

// The change is in twips, 1440 to the inch, and applies to each selected question separately; a
// negative value takes space away.
void MScreenAssignment::setTrailingSpaceBy(int delta)
{
    if (m_selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    for (MQuestion* question : m_selectedQuestions)
        question->addTrailingSpace(delta);
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    setTrailingSpaceBy(kSpaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    setTrailingSpaceBy(-kSpaceStep);
}

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (m_selectedQuestions.isEmpty())
        return;
    const MScreenAssignmentServices& hooks = services();
    if (!hooks.openPresentationView)
        return;
    // With several questions selected, the presentation starts at the first in selection order,
    // which need not be the first on the page.
    hooks.openPresentationView(this, m_selectedQuestions.first());
}

void MScreenAssignment::onActionQuestionExport()
{
    MQuestion* question = singleSelection();
    if (!question)
        return;
    const MIntRect ink = question->renderToImage(kExportPercent, true);
    // The final 1 counts the ink's right and bottom edges as pixels of their own. Ink from 10 to
    // 810 gives 800 + 24 + 1 = 825 pixels across.
    QImage image = transparentScratchImage(ink.right - ink.left + 2 * kExportPadding + 1,
                                           ink.bottom - ink.top + 2 * kExportPadding + 1);
    // QImage is null when it could not be allocated; the clipboard then keeps its contents.
    if (image.isNull())
        return;
    // Shifts the origin so that the ink starts at the padding: ink beginning at 10 gives position
    // 2, and 2 + 10 = 12.
    MIntPoint position(kExportPadding - ink.left, kExportPadding - ink.top);
    {
        // The position is in pixels, but paint expects the painter's logical units. This painter
        // has the same scale as the real one and converts the point in place.
        MScratchTwipsPainter scratch(kExportScale);
        deviceToLogicalPoint(scratch.painter(), position);
    }
    {
        // The block ends the painter before the image is scanned and cropped below.
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, kExportScale);
        // Without its number, the choices in the grid as the ink was found.
        MQuestionLayoutOptions options;
        options.showNumber = false;
        options.forceChoiceGrid = true;
        question->paint(&painter, position, question->measure(&painter, options));
    }

    int blankTop = 0;
    int blankBottom = 0;
    int blankLeft = 0;
    int blankRight = 0;
    // Returns the number of blank rows or columns on each side, not coordinates.
    findContentBounds(image, blankTop, blankBottom, blankLeft, blankRight, 0);
    const int width = image.width();
    const int height = image.height();
    // A question that left no ink keeps the whole picture.
    if (blankLeft < width && blankTop < height) {
        // Crops to the ink plus its border, clamped to the picture. With width 825 and 12 and 13
        // blank columns, the left is 2 and the end 822, so 820 pixels remain: 800 of ink and 10 on
        // each side.
        const QPoint topLeft(std::max(blankLeft - kExportBorder, 0), std::max(blankTop - kExportBorder, 0));
        const QPoint end(std::min(width - blankRight + kExportBorder, width),
                         std::min(height - blankBottom + kExportBorder, height));
        image = image.copy(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())));
    }
    // Passes 4 * 96 = 384 dots per inch, so a program that honours the resolution shows the
    // enlarged picture at the question's normal size.
    copyImageToClipboard(image, roundToInt(kExportScale * kExportBaseDotsPerInch));
}
