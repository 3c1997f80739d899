// The dock's list of question sets: its rows, the context menu and the
// commands on the set of the current row, reordering by dragging a row, and
// the shortcuts that other keys share sent on to the set commands.

#include "programwindowtest.h"

#include "fixturetopic.h"

#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"
#include "ui/mchangedirectionsdlg.h"
#include "ui/mscreenassignment.h"
#include "ui_mchangedirectionsdlg.h"

#include <QAction>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QShortcutEvent>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace mainwindow_sets_test {

namespace {

// Works the window's list of question sets as a user would and compares the list with the document
// behind it. Tests build sets with makeSets, pick a row and trigger a command with runOnRow, then
// read the outcome through setSizes (document order) and rowTexts (list order). expectChanged
// measures against m_undoSteps, so a test that checks a further change first renews that baseline,
// by settle or by hand. Menus and dialogs are answered by MScriptedInteraction, whose steps have
// to be queued before the command that opens them.
const QString kMultiply = QStringLiteral("\u00d7");

// Holds a window and shortcuts to its form. Sets are recognised by their number of questions, so
// tests that reorder or delete give each set another size; equal sizes are used where look-alikes
// matter.
class SetListTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first and the window second, because form() is read from the
        // window that openWindow() makes.
        ProgramWindowTest::SetUp();
        openWindow();
        m_ui = m_window->form();
        m_list = m_ui->currentGenerators;
    }

    // Sets of those sizes (which tell their rows apart), taken as the
    // user's starting point: saved, listed, one undo state.
    void makeSets(std::initializer_list<int> sizes)
    {
        // Sets are appended to those already there, so a test that loops over cases empties the
        // document before it calls this again.
        for (int count : sizes)
            doc().appendSet(makeFixtureSet(count));
        // Called once after the last append, so that several sets together form one starting point
        // and not one step each.
        settle();
    }
    // A change has to add exactly one undo step: with a baseline of 4 the count must be 5, so a
    // command that records two steps fails as surely as one that records none. Without a change,
    // the document must also be unmodified.
    void expectChanged(bool changed)
    {
        EXPECT_EQ(doc().isModified(), changed);
        EXPECT_EQ(m_window->undoCount(), m_undoSteps + (changed ? 1 : 0));
    }
    // Finds an action by its exact text, including the part after a tab, as in "Highlight these
    // questions\tShift-Click". Callers use the result without a check, so the text has to match
    // one of the window's set actions.
    QAction* setAction(const QString& text) const
    {
        for (QAction* action : m_window->setActions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no set action " << text.toStdString();
        return nullptr;
    }
    // Runs the action on the set of that row.
    void runOnRow(int row, const QString& text)
    {
        // The row becomes current before the trigger, since the commands take their set from the
        // current row.
        m_list->setCurrentRow(row);
        setAction(text)->trigger();
    }
    // Reads the document and not the list, so that comparing it with rowTexts shows whether the
    // two agree after a command.
    static QList<int> setSizes()
    {
        QList<int> sizes;
        for (int i = 0; i < doc().getSetCount(); ++i)
            sizes << doc().getSetAt(i)->getQuestionCount();
        return sizes;
    }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int r = 0; r < m_list->count(); ++r)
            texts << m_list->item(r)->text();
        return texts;
    }
    // The text expected for a set of that many questions: row(3) fills the first marker with 3 and
    // the second with the multiplication sign. It fits sets from makeFixtureSet, which share one
    // description.
    static QString row(int count) { return QStringLiteral("%1 %2 Sums of Integers").arg(count).arg(kMultiply); }
    // Calls the menu handler directly with the middle of the row. visualItemRect gives viewport
    // coordinates, so the row must exist and be laid out at that moment.
    void openMenuOnRow(int r) { m_window->questionSetContextMenu(m_list->visualItemRect(m_list->item(r)).center()); }

    // Both pointers are borrowed from the window and are null until SetUp has opened it.
    Ui::MainWindow* m_ui = nullptr;
    QListWidget* m_list = nullptr;
};

// Copies the signatures in question order. Equal vectors mean the same questions in the same
// order, and a permutation means the same questions in another order; the copies stay usable after
// a command has moved or remade the questions.
std::vector<MQuestionSignature> signaturesOf(const MGenerator& set)
{
    std::vector<MQuestionSignature> order;
    for (int q = 0; q < set.getQuestionCount(); ++q)
        order.push_back(set.getQuestionAt(q)->getSignature());
    return order;
}

} // namespace

TEST_F(SetListTest, RowsShowCountTimesDescriptionAndFollowTheDocument)
{
    // The two sets of 3 have the same text, so a list that told its rows apart by text alone would
    // mix them up.
    makeSets({ 12, 3, 3 });
    EXPECT_EQ(rowTexts(), QStringList({ row(12), row(3), row(3) }));
    // Checks the helper itself against a literal, so that the comparisons built on row() rest on a
    // known text.
    EXPECT_EQ(row(12), QStringLiteral("12 \u00d7 Sums of Integers"));
    for (int r = 0; r < m_list->count(); ++r)
        EXPECT_EQ(m_list->item(r)->toolTip(), m_list->item(r)->text()) << r;

    // A refresh keeps the rows (and the current one) of sets that did not
    // change; look-alike sets keep a row each.
    QListWidgetItem* first = m_list->item(0);
    // The item pointers are kept to tell a row that stayed from one that was built anew with the
    // same text.
    QListWidgetItem* third = m_list->item(2);
    m_list->setCurrentRow(2);
    // The set is edited directly and grows from 12 to 13 questions; setModified(true) then
    // announces the edit before the rows are read.
    fillFixtureSet(*doc().getSetAt(0), 1);
    doc().setModified(true);
    EXPECT_EQ(rowTexts(), QStringList({ row(13), row(3), row(3) }));
    // The item may be gone after the refresh, so its address is compared and nothing is read
    // through it.
    EXPECT_NE(m_list->item(0), first);
    EXPECT_EQ(m_list->item(2), third);
    EXPECT_EQ(m_list->currentRow(), 2);

    doc().deleteAllSets();
    doc().setModified(true);
    EXPECT_EQ(m_list->count(), 0);
}

// A set's name longer than the list is wide wraps, as the topics' names do:
// no horizontal scroll bar, the row as wide as the list and taller than one
// line, its tool tip the whole name.
TEST_F(SetListTest, LongSetNamesWrapInsteadOfScrolling)
{
    makeSets({ 12 });
    m_list->resize(90, 300);
    // Lays the rows out at once. The window is not shown here, and the rectangles read below have
    // to reflect the new width of 90.
    m_list->doItemsLayout();
    const QListWidgetItem* item = m_list->item(0);
    // Without a name wider than the list nothing would wrap and the checks below would prove
    // nothing, so the test stops here in that case.
    ASSERT_GT(m_list->fontMetrics().horizontalAdvance(item->text()), m_list->viewport()->width())
        << "the test needs a name wider than the list";
    EXPECT_EQ(m_list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m_list->horizontalScrollBar()->maximum(), 0) << "nothing to scroll to the side";
    const QRect rect = m_list->visualItemRect(item);
    EXPECT_LE(rect.width(), m_list->viewport()->width());
    // Two lines of text less two pixels of tolerance: with a font height of 16 the row must be at
    // least 30 high.
    EXPECT_GE(rect.height(), 2 * m_list->fontMetrics().height() - 2);
    EXPECT_EQ(item->toolTip(), item->text());
}

TEST_F(SetListTest, MenuHoldsTheSetActionsInOrderWithTheirShortcuts)
{
    // One expected menu entry. A null text stands for a separator, for which no shortcuts are
    // compared.
    struct Entry
    {
        const char* text;
        QList<QKeySequence> shortcuts;
    };
    const auto alt = [](int key) { return QKeySequence(Qt::ALT + key); };
    const Entry entries[] = {
        { "Change options for this set", {} },
        { "Regenerate this set", { alt(Qt::Key_8) } },
        { "Delete this set", { alt(Qt::Key_Delete) } },
        { "Change the directions", {} },
        { nullptr, {} },
        { "Change to free response", { alt(Qt::Key_F) } },
        { "Change to multiple choice", { alt(Qt::Key_M) } },
        { "Scramble questions", { alt(Qt::Key_Q) } },
        { "Scramble choices", { alt(Qt::Key_C) } },
        { nullptr, {} },
        { "Increase space", { alt(Qt::Key_Plus), alt(Qt::Key_Equal) } },
        { "Decrease space", { alt(Qt::Key_Minus) } },
        { nullptr, {} },
        { "Move up", { alt(Qt::Key_Up) } },
        { "Move down", { alt(Qt::Key_Down) } },
        { nullptr, {} },
        { "Highlight these questions\tShift-Click", {} },
    };
    // Compared entry by entry, so the order of the menu is part of the check. The shortcut lists
    // are compared in order too: Alt+Plus has to come before Alt+Equal.
    const QList<QAction*> shown = m_window->setContextMenu()->actions();
    // The loop indexes entries by the menu's position, so a different length has to end the test
    // before it.
    ASSERT_EQ(shown.size(), int(std::size(entries)));
    for (int i = 0; i < shown.size(); ++i) {
        const Entry& e = entries[i];
        if (!e.text) {
            EXPECT_TRUE(shown[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(shown[i]->text(), QString::fromUtf8(e.text)) << i;
        EXPECT_EQ(shown[i]->shortcuts(), e.shortcuts) << e.text;
        // Added to the window, so the shortcuts work wherever its focus is.
        EXPECT_TRUE(m_window->actions().contains(shown[i])) << e.text;
    }
    // The 17 entries less the 4 separators leave 13 actions, so the separators are not counted
    // among the set actions.
    EXPECT_EQ(m_window->setActions().size(), 13);
    // With this policy the list sends a signal with the position instead of showing a menu of its
    // own.
    EXPECT_EQ(m_list->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(SetListTest, ContextMenuEnablesWhatAppliesToItsRow)
{
    makeSets({ 1, 3 });
    // A read-only set first: its questions cannot be remade or re-optioned.
    MGenerator* source = doc().getSetAt(1);
    // The copy is made while its source still exists. The source is then taken out of the document
    // before it is deleted, so the document is not left pointing to a deleted set.
    MReadOnlyGenerator* readOnly = source->makeReadOnlyCopy();
    doc().takeSetAt(1);
    delete source;
    doc().appendSet(readOnly);
    // The read-only set was appended at index 1 and moves to 0. Row 0 then has 3 questions that
    // cannot be remade, and row 1 has a single ordinary one.
    doc().moveSet(1, 0);
    settle();
    ASSERT_EQ(rowTexts().size(), 2);

    // The states as they are while the menu is open. They have to be captured there, because some
    // actions are enabled again once it closes.
    struct Seen
    {
        bool modify, regenerate, scramble, up, down;
    };
    std::vector<Seen> seen;
    MScriptedInteraction script;
    // Records the states and returns null, which picks no entry, so opening the menu for a look
    // runs no command. A step serves one menu, which is why it is queued again for the second row.
    const auto look = [&](QMenu&) -> QAction* {
        seen.push_back({ setAction("Change options for this set")->isEnabled(),
                         setAction("Regenerate this set")->isEnabled(), setAction("Scramble questions")->isEnabled(),
                         setAction("Move up")->isEnabled(), setAction("Move down")->isEnabled() });
        return nullptr;
    };
    script.onMenu(look);
    openMenuOnRow(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].modify);
    EXPECT_FALSE(seen[0].regenerate);
    EXPECT_TRUE(seen[0].scramble);
    EXPECT_FALSE(seen[0].up);
    EXPECT_TRUE(seen[0].down);
    // Afterwards the moves and the scramble are back for their shortcuts;
    // regeneration stays off for the read-only set.
    EXPECT_TRUE(setAction("Move up")->isEnabled());
    EXPECT_TRUE(setAction("Scramble questions")->isEnabled());
    EXPECT_FALSE(setAction("Regenerate this set")->isEnabled());
    const QByteArray before = doc().toExportBytes();
    // Triggered directly, past the menu, the command still has to leave the read-only set alone;
    // the exported bytes would show even a small difference.
    setAction("Regenerate this set")->trigger();
    EXPECT_EQ(doc().toExportBytes(), before);
    expectChanged(false);

    script.onMenu(look);
    openMenuOnRow(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].modify);
    EXPECT_TRUE(seen[1].regenerate);
    EXPECT_FALSE(seen[1].scramble) << "one question only";
    EXPECT_TRUE(seen[1].up);
    EXPECT_FALSE(seen[1].down);
    EXPECT_TRUE(setAction("Regenerate this set")->isEnabled());

    // The entry picked in the menu runs on the row it opened on.
    script.onMenu([&](QMenu&) { return setAction("Delete this set"); });
    openMenuOnRow(1);
    EXPECT_EQ(doc().getSetCount(), 1);
    EXPECT_EQ(doc().getSetAt(0), readOnly);
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(SetListTest, DeleteKeepsANeighbouringRowCurrent)
{
    // The row that moves into the gap becomes current, or the new last row if there is none:
    // deleting row 1 of three leaves row 1 current, deleting row 2 leaves row 1.
    struct Case
    {
        int deleted;
        QList<int> left;
        int current;
    };
    const Case cases[] = { { 2, { 2, 3 }, 1 }, { 0, { 3, 4 }, 0 }, { 1, { 2, 4 }, 1 } };
    for (const Case& c : cases) {
        // Each case starts again from three fresh sets, and makeSets settles them, so
        // expectChanged counts the deletion alone.
        doc().deleteAllSets();
        makeSets({ 2, 3, 4 });
        runOnRow(c.deleted, "Delete this set");
        EXPECT_EQ(setSizes(), c.left) << c.deleted;
        EXPECT_EQ(m_list->currentRow(), c.current) << c.deleted;
        expectChanged(true);
    }
    // Deleting the last remaining set has no neighbour to turn to; list and document must both end
    // up empty.
    doc().deleteAllSets();
    makeSets({ 5 });
    runOnRow(0, "Delete this set");
    EXPECT_EQ(doc().getSetCount(), 0);
    EXPECT_EQ(m_list->count(), 0);
    EXPECT_EQ(doc().countQuestions(), 0);
}

TEST_F(SetListTest, MovesChangeTheOrderAndFollowTheRow)
{
    struct Case
    {
        int row;
        const char* action;
        QList<int> order;
        int current;
    };
    const Case cases[] = {
        { 0, "Move down", { 3, 2, 4 }, 1 },
        { 2, "Move up", { 2, 4, 3 }, 1 },
        { 0, "Move up", { 2, 3, 4 }, 0 }, // nothing before the first
        { 2, "Move down", { 2, 3, 4 }, 2 }, // nothing after the last
    };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        makeSets({ 2, 3, 4 });
        runOnRow(c.row, c.action);
        EXPECT_EQ(setSizes(), c.order) << c.action << " " << c.row;
        EXPECT_EQ(m_list->currentRow(), c.current) << c.action << " " << c.row;
        // The expected order itself tells whether the case moves anything. At either end the
        // command must leave no undo step and no modified flag.
        const bool moved = c.order != QList<int>({ 2, 3, 4 });
        expectChanged(moved);
        if (moved) {
            // Questions are numbered through in the new order.
            EXPECT_EQ(doc().getSetAt(0)->getQuestionAt(0)->getNumber(), 1);
            // Numbers run on across sets: after row 0 moves down the order is 3, 2, 4, so the
            // second set begins with question 1 + 3 = 4.
            EXPECT_EQ(doc().getSetAt(1)->getQuestionAt(0)->getNumber(), 1 + c.order[0]);
        }
    }
}

TEST_F(SetListTest, TypeSpaceAndScrambleCommandsChangeOnlyTheirSet)
{
    makeSets({ 6, 6 });
    MGenerator* set = doc().getSetAt(1);
    MGenerator* other = doc().getSetAt(0);
    // Taken before the first command and compared at the very end, so it covers all the commands
    // run on the other set.
    const auto otherBefore = signaturesOf(*other);
    const int otherSpace = other->getQuestionAt(0)->getTrailingSpace();

    runOnRow(1, "Change to free response");
    EXPECT_TRUE(set->allQuestionsOfType(kQuestionFreeResponse));
    EXPECT_FALSE(other->allQuestionsOfType(kQuestionFreeResponse));
    EXPECT_EQ(m_list->currentRow(), 1);
    expectChanged(true);

    // The document stays modified from the command before, so the flag says nothing about this
    // one. A renewed baseline lets the undo count show it.
    m_undoSteps = m_window->undoCount();
    runOnRow(1, "Change to multiple choice");
    EXPECT_TRUE(set->allQuestionsOfType(kQuestionMultipleChoice));
    expectChanged(true);

    // A tenth of an inch more or less, for the set and each question, never
    // below nothing.
    set->setTrailingSpace(100);
    for (int q = 0; q < set->getQuestionCount(); ++q)
        set->getQuestionAt(q)->setTrailingSpace(100);
    settle();
    runOnRow(1, "Increase space");
    EXPECT_EQ(set->getTrailingSpace(), 244);
    EXPECT_EQ(set->getQuestionAt(5)->getTrailingSpace(), 244);
    m_undoSteps = m_window->undoCount();
    runOnRow(1, "Decrease space");
    runOnRow(1, "Decrease space");
    EXPECT_EQ(set->getTrailingSpace(), 0);
    EXPECT_EQ(set->getQuestionAt(0)->getTrailingSpace(), 0);
    EXPECT_EQ(other->getQuestionAt(0)->getTrailingSpace(), otherSpace);

    // Repeated because a plain shuffle could return the old order now and then; several rounds
    // make such a result more likely to be seen.
    for (int round = 0; round < 5; ++round) {
        settle();
        const auto before = signaturesOf(*set);
        runOnRow(1, "Scramble questions");
        expectChanged(true);
        const auto after = signaturesOf(*set);
        EXPECT_NE(after, before) << "always a new order";
        // Checks that no question was lost or doubled. The first vector is measured against the
        // start of the second, and both hold the set's 6 questions.
        EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
        // The other set holds questions 1 to 6, so whichever question now comes first in this one
        // must carry 7.
        EXPECT_EQ(set->getQuestionAt(0)->getNumber(), 7) << "numbered in the new order";
    }

    settle();
    runOnRow(1, "Scramble choices");
    expectChanged(true);
    EXPECT_EQ(signaturesOf(*other), otherBefore);
    EXPECT_EQ(m_list->currentRow(), 1);
}

TEST_F(SetListTest, RegenerateRemakesTheSetWithItsCount)
{
    makeSets({ 2, 8 });
    MGenerator* set = doc().getSetAt(1);
    const auto before = signaturesOf(*set);
    const auto otherBefore = signaturesOf(*doc().getSetAt(0));
    MScriptedInteraction script;
    // The progress dialog is run in its own event loop until it ends by itself, so the remade
    // questions are in place when runOnRow returns.
    script.onDialog([](QDialog& progress) { progress.exec(); });
    runOnRow(1, "Regenerate this set");
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(setSizes(), QList<int>({ 2, 8 }));
    // The set is read through the pointer taken before the command: its questions are remade
    // inside the same set object, which keeps its place and count.
    EXPECT_NE(signaturesOf(*set), before);
    EXPECT_EQ(signaturesOf(*doc().getSetAt(0)), otherBefore);
    EXPECT_EQ(set->getQuestionAt(0)->getNumber(), 3);
    EXPECT_EQ(m_list->currentRow(), 1);
    expectChanged(true);
}

TEST_F(SetListTest, ModifyRunsTheOptionsDialogOfTheSet)
{
    makeSets({ 2, 3 });
    MScriptedInteraction script;
    // Two steps are queued in the order the dialogs come: the options first, then the progress of
    // remaking the questions. The cast relies on the fixture's sets bringing up this options
    // class.
    script.onDialog([&](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        EXPECT_EQ(options.m_pGenerator, doc().getSetAt(0));
        options.m_nNumQuestions = 5;
        options.updateData(false);
        dialog.done(QDialog::Accepted);
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    runOnRow(0, "Change options for this set");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(setSizes(), QList<int>({ 5, 3 }));
    // The first set grew from 2 to 5 questions, so the second, though untouched itself, is
    // renumbered to begin with 6.
    EXPECT_EQ(doc().getSetAt(1)->getQuestionAt(0)->getNumber(), 6);
    EXPECT_EQ(rowTexts(), QStringList({ row(5), row(3) }));
    expectChanged(true);

    // Activating a row opens the same dialog; cancelled, nothing changes.
    settle();
    // After a cancel no progress dialog may follow, so a single step is queued; allStepsUsed below
    // shows that the row really opened the dialog.
    script.onDialog([](QDialog& dialog) { dialog.done(QDialog::Rejected); });
    m_list->setCurrentRow(1);
    emit m_list->activated(m_list->currentIndex());
    EXPECT_EQ(setSizes(), QList<int>({ 5, 3 }));
    expectChanged(false);
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(SetListTest, ChangeDirectionsGivesTheSetTheNewText)
{
    makeSets({ 2 });
    MGenerator* set = doc().getSetAt(0);
    const QString old = set->getEffectiveDirections().toQString();
    MScriptedInteraction script;
    QString offered;
    script.onDialog([&](QDialog& dialog) {
        // The offered text is stored and compared after the command, while the new one goes into
        // the same edit field that the dialog shows.
        auto& directions = static_cast<MChangeDirectionsDlg&>(dialog);
        offered = directions.form()->plainTextEdit->toPlainText();
        directions.form()->plainTextEdit->setPlainText(QStringLiteral("Add the numbers."));
        dialog.accept();
    });
    runOnRow(0, "Change the directions");
    EXPECT_EQ(offered, old);
    EXPECT_EQ(set->getEffectiveDirections().toQString(), QStringLiteral("Add the numbers."));
    expectChanged(true);

    // Starts a new baseline, so that expectChanged(false) speaks about the rejected dialog and not
    // about the accepted one before it.
    settle();
    script.onDialog([](QDialog& dialog) { dialog.reject(); });
    runOnRow(0, "Change the directions");
    EXPECT_EQ(set->getEffectiveDirections().toQString(), QStringLiteral("Add the numbers."));
    expectChanged(false);
}

TEST_F(SetListTest, HighlightAndSelectGeneratorTieTheListToThePage)
{
    makeSets({ 2, 3 });
    MGenerator* set = doc().getSetAt(1);
    runOnRow(1, "Highlight these questions\tShift-Click");
    // Built in the set's order, since comparing the lists also compares the order of the selected
    // questions.
    QList<MQuestion*> expected;
    for (int q = 0; q < set->getQuestionCount(); ++q)
        expected << set->getQuestionAt(q);
    EXPECT_EQ(m_window->screenAssignment()->selectedQuestions(), expected);

    m_window->selectGenerator(doc().getSetAt(0));
    EXPECT_EQ(m_list->currentRow(), 0);
    // A null set has no row to go to, so the current row stays where it was.
    m_window->selectGenerator(nullptr);
    EXPECT_EQ(m_list->currentRow(), 0);
}

TEST_F(SetListTest, ShiftClickOnARowSelectsItsQuestionsOnThePage)
{
    makeSets({ 2, 3, 4 });
    m_window->show();
    // The clicks below are real mouse events aimed at row rectangles, so the window has to be on
    // screen and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    MScreenAssignment* view = m_window->screenAssignment();
    const auto click = [&](int r, Qt::KeyboardModifiers modifiers) {
        // Sent to the viewport, which is the part of the list that receives mouse events and whose
        // coordinates visualItemRect uses.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, modifiers,
                          m_list->visualItemRect(m_list->item(r)).center());
    };
    click(0, Qt::NoModifier);
    EXPECT_TRUE(view->selectedQuestions().isEmpty()) << "a plain click only picks the row";

    click(1, Qt::ShiftModifier);
    EXPECT_EQ(view->selectedQuestions().size(), 3);
    // value(0) gives null for an empty selection instead of reading past its end, so a failure
    // above does not become a crash here.
    EXPECT_TRUE(doc().getSetAt(1)->containsQuestion(view->selectedQuestions().value(0)));

    // With Control the row's 4 questions join the 3 already selected, giving 7; the next click,
    // with Shift alone, replaces them all by the 2 of row 0.
    click(2, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->selectedQuestions().size(), 7);
    click(0, Qt::ShiftModifier);
    EXPECT_EQ(view->selectedQuestions().size(), 2);
}

TEST_F(SetListTest, DraggingARowReordersTheSets)
{
    makeSets({ 2, 3, 4 });
    MGenerator* first = doc().getSetAt(0);
    // The list's own move of row 0 below row 2, as a drop inside it makes.
    m_list->setCurrentRow(0);
    // The target counts in the old numbering and names the row before which the moved one lands,
    // so 3 means after the last row. The order becomes 3, 4, 2.
    ASSERT_TRUE(m_list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    EXPECT_EQ(setSizes(), QList<int>({ 3, 4, 2 }));
    EXPECT_EQ(doc().getSetAt(2), first);
    EXPECT_EQ(rowTexts(), QStringList({ row(3), row(4), row(2) }));
    // The two sets now in front hold 3 + 4 = 7 questions, so the moved one begins with 8.
    EXPECT_EQ(first->getQuestionAt(0)->getNumber(), 8);
    expectChanged(true);

    // And back up to the top.
    m_undoSteps = m_window->undoCount();
    ASSERT_TRUE(m_list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    EXPECT_EQ(setSizes(), QList<int>({ 2, 3, 4 }));
    EXPECT_EQ(rowTexts(), QStringList({ row(2), row(3), row(4) }));
    // The rows carry the sets' new places: commands reach the right set.
    runOnRow(2, "Delete this set");
    EXPECT_EQ(setSizes(), QList<int>({ 2, 3 }));
}

TEST_F(SetListTest, DropsFromOutsideTheListAreRefused)
{
    makeSets({ 2, 3, 4 });
    const QByteArray before = doc().toExportBytes();
    // Rows as another list would carry them; no drag of this list runs.
    std::unique_ptr<QMimeData> mime(m_list->model()->mimeData({ m_list->model()->index(0, 0) }));
    // One pixel below the last row, in the empty part of the list where a drop would add rows at
    // the end.
    const QPoint at = m_list->visualItemRect(m_list->item(2)).bottomLeft() + QPoint(2, 1);
    // The three events come in the order of a real drag, and each must be refused by itself.
    for (QEvent::Type type : { QEvent::DragEnter, QEvent::DragMove, QEvent::Drop }) {
        QDropEvent* event = nullptr;
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // The enter and move events derive from the drop event, so one pointer can send whichever
        // belongs to this pass and read its accepted flag afterwards.
        event = type == QEvent::DragEnter ? &enter : type == QEvent::DragMove ? static_cast<QDropEvent*>(&move) : &drop;
        QCoreApplication::sendEvent(m_list->viewport(), event);
        EXPECT_FALSE(event->isAccepted()) << type;
    }
    EXPECT_EQ(rowTexts(), QStringList({ row(2), row(3), row(4) }));
    EXPECT_EQ(doc().toExportBytes(), before);
    expectChanged(false);
}

TEST_F(SetListTest, SharedShortcutsReachTheSetCommands)
{
    makeSets({ 2, 3 });
    MGenerator* set = doc().getSetAt(1);
    m_list->setCurrentRow(1);
    QWidget* menuBar = m_window->menuBar();

    // Another window's keys stay its own.
    QWidget dialog;
    // The widget has no parent and is thus a window of its own. The key is the same as below, so
    // only the receiver differs.
    QShortcutEvent foreign(QKeySequence(Qt::ALT + Qt::Key_F), 0, true);
    QCoreApplication::sendEvent(&dialog, &foreign);
    EXPECT_FALSE(set->allQuestionsOfType(kQuestionFreeResponse));

    // Alt+F is also the File menu's key (so the shortcut is ambiguous);
    // the set command takes it.
    QShortcutEvent altF(QKeySequence(Qt::ALT + Qt::Key_F), 0, true);
    QCoreApplication::sendEvent(menuBar, &altF);
    EXPECT_TRUE(set->allQuestionsOfType(kQuestionFreeResponse));

    // "+" widens the current set only while no question is selected.
    const int space = set->getTrailingSpace();
    QShortcutEvent plus(QKeySequence(Qt::Key_Plus), 0, false);
    QCoreApplication::sendEvent(m_window->screenAssignment(), &plus);
    // One step is the same 144 that the "Increase space" command adds.
    EXPECT_EQ(set->getTrailingSpace(), space + 144);
    // The selected question belongs to the other set, yet its selection alone must keep "+" from
    // widening the current set.
    m_window->screenAssignment()->selectQuestionExclusive(doc().getSetAt(0)->getQuestionAt(0));
    QShortcutEvent plusAgain(QKeySequence(Qt::Key_Plus), 0, false);
    QCoreApplication::sendEvent(m_window->screenAssignment(), &plusAgain);
    EXPECT_EQ(set->getTrailingSpace(), space + 144);
}

}  // namespace mainwindow_sets_test
