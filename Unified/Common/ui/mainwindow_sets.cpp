// The dock's list of the assignment's question sets: one row per set in
// document order, its context menu and shortcuts for the commands on the set
// of the current row, and reordering by dragging a row. A row carries its
// set's index in the document, never an address, so a row that outlives its
// set (or a drop from elsewhere) cannot reach freed memory.

#include "mainwindow.h"

#include "mainwindowform.h"
#include "mapplication.h"
#include "mchangedirectionsdlg.h"
#include "minteraction.h"
#include "mscreenassignment.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mgeneratorshell.h"
#include "generators/mreadonlygenerator.h"
#include "generators/mregeneratethreadcontroller.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QShortcutEvent>

namespace {

// A tenth of an inch.
constexpr int kSpaceStep = 144;
// A fresh order equal to the old one is ever rarer with more questions;
// this many tries are plenty and keep a faulty generator from hanging.
constexpr int kScrambleTries = 64;

MDocument& setsDocument()
{
    return MApplication::instance()->document();
}

QString rowText(const MGenerator& set)
{
    return QStringLiteral("%1 \u00d7 %2").arg(set.getQuestionCount()).arg(set.getDescription().toQString());
}

QList<MQuestion*> questionsOf(const MGenerator& set)
{
    QList<MQuestion*> questions;
    const CObList& list = set.getQuestionList();
    for (POSITION pos = list.getHeadPosition(); pos;)
        questions << static_cast<MQuestion*>(list.getNext(pos));
    return questions;
}

} // namespace

void MainWindow::buildSetContextMenu()
{
    if (m_setMenu)
        return;
    auto make = [this](const char* text, QKeySequence shortcut, void (MainWindow::*handler)()) {
        auto* action = new QAction(tr(text), this);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    m_setModify = make("Change options for this set", QKeySequence(), &MainWindow::onSetModify);
    m_setRegenerate = make("Regenerate this set", QKeySequence(Qt::ALT + Qt::Key_8), &MainWindow::onSetRegenerate);
    m_setDelete = make("Delete this set", QKeySequence(Qt::ALT + Qt::Key_Delete), &MainWindow::onSetDelete);
    m_setChangeDirections = make("Change the directions", QKeySequence(), &MainWindow::onSetChangeDirections);
    m_setToFreeResponse =
        make("Change to free response", QKeySequence(Qt::ALT + Qt::Key_F), &MainWindow::onSetToFreeResponse);
    m_setToMultipleChoice =
        make("Change to multiple choice", QKeySequence(Qt::ALT + Qt::Key_M), &MainWindow::onSetToMultipleChoice);
    m_setScrambleQuestions =
        make("Scramble questions", QKeySequence(Qt::ALT + Qt::Key_Q), &MainWindow::onSetScrambleQuestions);
    m_setScrambleChoices =
        make("Scramble choices", QKeySequence(Qt::ALT + Qt::Key_C), &MainWindow::onSetScrambleChoices);
    m_setIncreaseSpace = make("Increase space", QKeySequence(), &MainWindow::onSetIncreaseSpace);
    m_setIncreaseSpace->setShortcuts(
        { QKeySequence(Qt::ALT + Qt::Key_Plus), QKeySequence(Qt::ALT + Qt::Key_Equal) });
    m_setDecreaseSpace =
        make("Decrease space", QKeySequence(Qt::ALT + Qt::Key_Minus), &MainWindow::onSetDecreaseSpace);
    m_setMoveUp = make("Move up", QKeySequence(Qt::ALT + Qt::Key_Up), &MainWindow::onSetMoveUp);
    m_setMoveDown = make("Move down", QKeySequence(Qt::ALT + Qt::Key_Down), &MainWindow::onSetMoveDown);
    m_setHighlight = make("Highlight these questions\tShift-Click", QKeySequence(), &MainWindow::onSetHighlight);

    m_setMenu = new QMenu(this);
    m_setMenu->addActions({ m_setModify, m_setRegenerate, m_setDelete, m_setChangeDirections });
    m_setMenu->addSeparator();
    m_setMenu->addActions({ m_setToFreeResponse, m_setToMultipleChoice, m_setScrambleQuestions, m_setScrambleChoices });
    m_setMenu->addSeparator();
    m_setMenu->addActions({ m_setIncreaseSpace, m_setDecreaseSpace });
    m_setMenu->addSeparator();
    m_setMenu->addActions({ m_setMoveUp, m_setMoveDown });
    m_setMenu->addSeparator();
    m_setMenu->addAction(m_setHighlight);

    QListWidget* list = m_ui->currentGenerators;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &MainWindow::questionSetContextMenu);
    connect(list, &QListWidget::activated, this, [this] { onSetModify(); });
}

QList<QAction*> MainWindow::setActions() const
{
    return { m_setModify,        m_setRegenerate,      m_setDelete,           m_setChangeDirections, m_setToFreeResponse,
             m_setToMultipleChoice, m_setScrambleQuestions, m_setScrambleChoices, m_setIncreaseSpace,
             m_setDecreaseSpace, m_setMoveUp,          m_setMoveDown,         m_setHighlight };
}

void MainWindow::updateSetList()
{
    QListWidget* list = m_ui->currentGenerators;
    const MDocument& document = setsDocument();
    if (document.getSetCount() == 0) {
        list->clear();
        return;
    }
    // Row i shows set i. A row whose text holds stays as it is, so that a
    // change to one set lays out no row of the others again; a row whose
    // text changed is a new row, and no longer the current one.
    QListWidgetItem* current = list->currentItem();
    bool currentKept = current != nullptr;
    const CObList& sets = document.questionSets();
    int i = 0;
    for (POSITION pos = sets.getHeadPosition(); pos; ++i) {
        const QString text = rowText(*static_cast<const MGenerator*>(sets.getNext(pos)));
        QListWidgetItem* old = i < list->count() ? list->item(i) : nullptr;
        // A row dragged here still names the index it came from.
        if (old && old->text() == text && old->data(Qt::UserRole).toInt() == i)
            continue;
        auto* row = new QListWidgetItem(text);
        row->setToolTip(text);
        row->setData(Qt::UserRole, i);
        if (old) {
            if (old == current)
                currentKept = false;
            delete list->takeItem(i);
        }
        list->insertItem(i, row);
    }
    while (list->count() > i) {
        QListWidgetItem* row = list->takeItem(list->count() - 1);
        if (row == current)
            currentKept = false;
        delete row;
    }
    if (current && !currentKept)
        list->setCurrentRow(-1);
}

MGenerator* MainWindow::currentSet(int* row) const
{
    const QListWidget* list = m_ui->currentGenerators;
    const int r = list->currentRow();
    MGenerator* set = nullptr;
    if (r >= 0 && r < list->count()) {
        bool ok = false;
        const int index = list->item(r)->data(Qt::UserRole).toInt(&ok);
        if (ok)
            set = setsDocument().getSetAt(index);
    }
    if (row)
        *row = set ? r : -1;
    return set;
}

void MainWindow::makeRowCurrent(int row)
{
    QListWidget* list = m_ui->currentGenerators;
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

void MainWindow::questionSetContextMenu(const QPoint& pt)
{
    QListWidget* list = m_ui->currentGenerators;
    QListWidgetItem* item = list->itemAt(pt);
    if (!item)
        return;
    list->setCurrentItem(item);
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    const bool editable = !isReadOnlySet(set);
    m_setModify->setEnabled(editable);
    m_setRegenerate->setEnabled(editable);
    m_setScrambleQuestions->setEnabled(set->getQuestionCount() > 1);
    m_setMoveUp->setEnabled(row > 0);
    m_setMoveDown->setEnabled(row < list->count() - 1);

    interaction().execMenu(*m_setMenu, list->viewport()->mapToGlobal(pt));

    // The shortcuts check for themselves whether they apply.
    m_setMoveUp->setEnabled(true);
    m_setMoveDown->setEnabled(true);
    m_setScrambleQuestions->setEnabled(true);
}

void MainWindow::onSetModify()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    MDocument& document = setsDocument();
    if (document.editGenerator(set)) {
        document.renumberQuestions();
        document.setModified(true);
    }
}

void MainWindow::onSetRegenerate()
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    // A read-only set has no generator behind it to draw new questions from.
    if (!set || set->getQuestionCount() == 0 || isReadOnlySet(set))
        return;
    MRegenerateThreadController controller(true);
    if (controller.addJob(set, set->getQuestionCount()))
        runGeneration(controller, true);
    MDocument& document = setsDocument();
    document.renumberQuestions();
    document.setModified(true);
    makeRowCurrent(row);
}

void MainWindow::onSetDelete()
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    QListWidget* list = m_ui->currentGenerators;
    makeRowCurrent(row + 1 < list->count() ? row + 1 : row - 1);
    MDocument& document = setsDocument();
    MGenerator* taken = document.takeSetAt(list->item(row)->data(Qt::UserRole).toInt());
    // The page view must not keep questions of the set about to go.
    screenAssignment()->pruneSelection();
    delete taken;
    document.renumberQuestions();
    document.setModified(true);
    // The refresh gave the rows after the deleted one new indices; the set
    // that followed it is now at its row.
    makeRowCurrent(row < list->count() ? row : row - 1);
}

void MainWindow::onSetChangeDirections()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const CString oldDirections = set->getEffectiveDirections();
    MChangeDirectionsDlg dialog(this);
    dialog.setDirections(oldDirections);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    MDocument& document = setsDocument();
    if (document.confirmSharedDirections(set, oldDirections, dialog.getDirections(), false))
        document.setModified(true);
}

void MainWindow::onSetToFreeResponse()
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    set->setQuestionType(kQuestionFreeResponse);
    setsDocument().setModified(true);
    makeRowCurrent(row);
}

void MainWindow::onSetToMultipleChoice()
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    set->setQuestionType(kQuestionMultipleChoice);
    setsDocument().setModified(true);
    makeRowCurrent(row);
}

void MainWindow::onSetScrambleQuestions()
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set || set->getQuestionCount() < 2)
        return;
    bool changed = false;
    for (int i = 0; i < kScrambleTries && !changed; ++i)
        changed = set->scrambleQuestions();
    if (changed)
        setsDocument().setModified(true);
    makeRowCurrent(row);
}

void MainWindow::onSetScrambleChoices()
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    set->scrambleChoices();
    setsDocument().setModified(true);
    makeRowCurrent(row);
}

void MainWindow::changeSetSpace(int twips)
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    set->addTrailingSpace(twips);
    setsDocument().setModified(true);
    makeRowCurrent(row);
}

void MainWindow::onSetIncreaseSpace()
{
    changeSetSpace(kSpaceStep);
}

void MainWindow::onSetDecreaseSpace()
{
    changeSetSpace(-kSpaceStep);
}

void MainWindow::moveCurrentSet(int step)
{
    int row = -1;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    const int index = m_ui->currentGenerators->item(row)->data(Qt::UserRole).toInt();
    MDocument& document = setsDocument();
    if (!document.moveSet(index, index + step))
        return;
    document.renumberQuestions();
    document.setModified(true);
    makeRowCurrent(row + step);
}

void MainWindow::onSetMoveUp()
{
    moveCurrentSet(-1);
}

void MainWindow::onSetMoveDown()
{
    moveCurrentSet(1);
}

void MainWindow::onSetHighlight()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    screenAssignment()->selectQuestionsExclusive(questionsOf(*set));
    screenAssignment()->ensureVisible(set);
}

void MainWindow::onSetDragAndDrop(const QModelIndex& sourceParent, int srcStart, int srcEnd,
                                  const QModelIndex& destinationParent, int destStart)
{
    Q_UNUSED(sourceParent)
    Q_UNUSED(destinationParent)
    // The rows were in document order before the list moved one, so the
    // moved row's old place is the set's index.
    if (srcEnd != srcStart)
        return;
    const int to = srcStart < destStart ? destStart - 1 : destStart;
    MDocument& document = setsDocument();
    if (!document.moveSet(srcStart, to))
        return;
    // The rows are in the new order already; give them their new indices so
    // that the refresh keeps every row, the moved one current.
    QListWidget* list = m_ui->currentGenerators;
    for (int r = 0; r < list->count(); ++r)
        list->item(r)->setData(Qt::UserRole, r);
    document.renumberQuestions();
    document.setModified(true);
}

void MainWindow::on_currentGenerators_clicked(const QModelIndex& index)
{
    Q_UNUSED(index)
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (!(modifiers & Qt::ShiftModifier))
        return;
    MGenerator* set = currentSet();
    if (!set)
        return;
    if (modifiers & Qt::ControlModifier)
        screenAssignment()->selectSetAdditional(set);
    else
        screenAssignment()->selectSetExclusive(set);
    screenAssignment()->ensureVisible(set);
}

void MainWindow::selectGenerator(MGenerator* pGenerator)
{
    const MDocument& document = setsDocument();
    QListWidget* list = m_ui->currentGenerators;
    for (int r = 0; r < list->count(); ++r) {
        if (document.getSetAt(list->item(r)->data(Qt::UserRole).toInt()) == pGenerator) {
            list->setCurrentRow(r);
            return;
        }
    }
}

bool MainWindow::rerouteSetShortcut(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut || !m_setToFreeResponse)
        return false;
    // Only this window's keys: a dialog's own Alt+F or "+" stays its own.
    QWidget* owner = qobject_cast<QWidget*>(watched);
    if (auto* action = qobject_cast<QAction*>(watched))
        owner = action->parentWidget();
    if (!owner || owner->window() != this)
        return false;
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    // The File menu's mnemonic shares Alt+F; the set command wins.
    if (key == QKeySequence(Qt::ALT + Qt::Key_F)) {
        m_setToFreeResponse->trigger();
        return true;
    }
    // With no question selected on the page, "+" means the current set.
    if ((key == QKeySequence(Qt::Key_Plus) || key == QKeySequence(Qt::ALT + Qt::Key_Plus))
        && screenAssignment()->selectedQuestions().isEmpty()) {
        m_setIncreaseSpace->trigger();
        return true;
    }
    return false;
}
