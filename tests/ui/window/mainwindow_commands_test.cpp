// The main window's commands on the whole assignment, each run through its
// control as the user would: the length controls, respacing, the question
// types, the scrambles and regrouping, the heading, the starting number,
// scaling, regeneration, the preferences, the window layout and the help
// pages; and merging assignment files into the open one.

#include "programwindowtest.h"

#include "fixturetopic.h"

#include "support/browserstandin.h"
#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "generators/mgenerator.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"
#include "ui/mheadingoptions.h"
#include "ui/mpromptdialogs.h"
#include "ui/mscreenassignment.h"
#include "ui_mheadingoptions.h"
#include "ui_mquerymergebehaviordlg.h"
#include "ui_mquerynumquestionsdlg.h"
#include "util/mrandom.h"
#include "util/textutilities.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace mainwindow_commands_test {

namespace {

// A test builds its assignment, calls settle(), runs a command and then calls expectChanged().
// That relies on settle() leaving the document unmodified and m_undoSteps equal to the current
// undo count. A test that runs a second command without settling again must move m_undoSteps
// itself, or the expected count is one short.
class CommandsTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the window, then the form: m_ui points at the form of
        // the window just opened and is read from m_window, so openWindow() has to run before it.
        ProgramWindowTest::SetUp();
        openWindow();
        m_ui = m_window->form();
    }

    // Whether the last command changed the assignment: marked modified with
    // one more undo state, or left alone without one.
    void expectChanged(bool changed)
    {
        // The document's flag and the window's are checked apart, as the window has to follow the
        // document. After an earlier change that was not settled both flags are already set, so
        // for a second command only the undo count tells whether it recorded a state.
        EXPECT_EQ(doc().isModified(), changed);
        EXPECT_EQ(m_window->isWindowModified(), changed);
        EXPECT_EQ(m_window->undoCount(), m_undoSteps + (changed ? 1 : 0));
    }
    // A set of sums that makes about one and a half pages at its shortest
    // (no space between questions).
    void makeStretchableAssignment()
    {
        // Expects an assignment without sets, since pages() measures all of them. The ASSERT lines
        // at the end leave only this helper when they fail; the calling test goes on, with the
        // failure recorded.
        MFixtureSumGenerator* set = newFixtureSet();
        doc().appendSet(set);
        // Questions are added one at a time until the length passes 1.4 pages. The space is set to
        // zero after each one, so that the length measured is always the shortest possible. The
        // limit of 400 ends the loop if the questions never fill that much.
        for (int i = 0; i < 400 && pages() < 1.4; ++i) {
            fillFixtureSet(*set, 1);
            doc().setTrailingSpaceAll(0);
        }
        // The bounds carry the tests that use this: above 1.4 pages the assignment cannot be
        // squeezed onto one page, and below 1.8 there is room to stretch it to two full pages.
        ASSERT_GE(pages(), 1.4);
        ASSERT_LT(pages(), 1.8);
    }
    // Length without an answer sheet, as a fraction: 1.4 is one full page and four tenths of the
    // next.
    static double pages() { return doc().countPages(MAnswerSheet::None); }
    static void runProgress(MScriptedInteraction& script)
    {
        // Queues a step that lets the progress dialog run until it closes by itself. Steps are
        // queued in the order the dialogs appear, so a command that asks something first needs its
        // prompt's step before this one.
        script.onDialog([](QDialog& progress) { progress.exec(); });
    }
    QString saveAssignment(const QString& name, std::initializer_list<int> setSizes)
    {
        // A document of its own, so that writing the file leaves the open assignment and its undo
        // states alone. A failed save is recorded, but the path is returned all the same. The list
        // { 4 } gives one set of four questions.
        MDocument other;
        other.reset();
        for (int count : setSizes)
            other.appendSet(makeFixtureSet(count));
        other.renumberQuestions();
        const QString path = tempPath(name);
        EXPECT_TRUE(other.saveToPath(path));
        return path;
    }
    // Every question's signature (its addends), in the assignment's order.
    static std::vector<MQuestionSignature> questionOrder()
    {
        // The sets are joined into one list, so a boundary that moves between sets while the
        // sequence stays the same does not show here; setSizes() shows that.
        std::vector<MQuestionSignature> order;
        for (int i = 0; i < doc().getSetCount(); ++i) {
            const MGenerator* set = doc().getSetAt(i);
            for (int q = 0; q < set->getQuestionCount(); ++q)
                order.push_back(set->getQuestionAt(q)->getSignature());
        }
        return order;
    }
    static QList<int> setSizes()
    {
        QList<int> sizes;
        for (int i = 0; i < doc().getSetCount(); ++i)
            sizes << doc().getSetAt(i)->getQuestionCount();
        return sizes;
    }

    Ui::MainWindow* m_ui = nullptr;
};

} // namespace

// --- length -------------------------------------------------------------------------

TEST(PageStepTargets, NearlyWholePagesCountAsWhole)
{
    struct Case
    {
        double pages;
        int shorter; // 0: no whole page to lose
        int longer;
    };
    // A length just below a whole page counts as that page: 1.98 is taken as 2, so shorter is 1
    // and longer is 3. Just above there is no such allowance: 3.02 has spilled over, so shorter is
    // 3 and longer is 4. In between, 2.30 goes down to 2 or up to 3. At one page or less there is
    // no page to lose, hence 0.
    const Case cases[] = {
        { 1.98, 1, 3 }, { 2.00, 1, 3 }, { 2.30, 2, 3 }, { 2.97, 2, 4 }, { 2.50, 2, 3 },
        { 3.02, 3, 4 }, { 1.00, 0, 2 }, { 0.80, 0, 1 }, { 1.50, 1, 2 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainWindow::onePageShorterTarget(c.pages), c.shorter) << c.pages;
        EXPECT_EQ(MainWindow::onePageLongerTarget(c.pages), c.longer) << c.pages;
    }
}

TEST_F(CommandsTest, LengthButtonsFitTheAssignmentToWholePages)
{
    makeStretchableAssignment();
    // Starts between whole pages, so the first click has to go down to 2 and the second up from
    // there to 3.
    doc().fitToLength(2.3, false);
    ASSERT_NEAR(pages(), 2.3, 0.05);
    settle();

    MScriptedInteraction script;
    ASSERT_TRUE(m_ui->onePageShorter->isEnabled());
    m_ui->onePageShorter->click();
    EXPECT_GT(pages(), 1.9);
    // The upper bound allows only for rounding: anything that really runs onto a third page fails,
    // while the lower bound accepts a last page that is not filled to the very end.
    EXPECT_LE(pages(), 2.0 + 1e-9);
    expectChanged(true);

    // The first click has recorded its state, so the baseline moves up by one; expectChanged()
    // then looks for exactly one more from the second click.
    m_undoSteps = m_window->undoCount();
    m_ui->onePageLonger->click();
    EXPECT_GT(pages(), 2.9);
    EXPECT_LE(pages(), 3.0 + 1e-9);
    expectChanged(true);
    EXPECT_TRUE(script.shown().isEmpty()) << "nothing to ask";
}

TEST_F(CommandsTest, OnePageShorterOnAPageOrLessRemovesTheSpaceBetweenQuestions)
{
    addSet(3, 2000);
    settle();
    // Below one page onePageShorterTarget() gives 0, so there is no page count to fit to and the
    // button takes the space out instead. The next check makes sure there is some space to take.
    ASSERT_LT(pages(), 1.0);
    ASSERT_GT(doc().commonTrailingSpace(), 0);

    m_ui->onePageShorter->click();
    EXPECT_EQ(doc().commonTrailingSpace(), 0);
    expectChanged(true);
}

// The desired length stretches freely; when the assignment cannot be made
// that short the length prompt decides, and its Cancel changes nothing.
TEST_F(CommandsTest, DesiredLengthFitsOrAsks)
{
    makeStretchableAssignment();
    settle();
    // The entries are picked by position: the first asks for one page, the third for three.
    // Reordering the menu would change what this test asks for.
    const QList<QAction*> lengths = m_window->desiredLengthButton()->menu()->actions();

    lengths.at(2)->trigger();
    EXPECT_GT(pages(), 2.9);
    EXPECT_LE(pages(), 3.0 + 1e-9);
    expectChanged(true);

    settle();
    const QList<int> spaces = doc().snapshotTrailingSpaces();
    {
        MScriptedInteraction script;
        script.onDialog([](QDialog& prompt) { prompt.reject(); });
        lengths.at(0)->trigger();
        EXPECT_EQ(script.shown(), QStringList({ "Assignment Length" }));
        EXPECT_EQ(doc().snapshotTrailingSpaces(), spaces);
        expectChanged(false);
    }
    {
        MScriptedInteraction script;
        // The same request again, now answered with the prompt's own result code for keeping the
        // shortest length. The assignment still needs more than one page, so what changes is the
        // space, which drops to zero. No settle() is needed in between, because the cancelled
        // attempt left nothing behind.
        script.onDialog([](QDialog& prompt) { prompt.done(kKeepShortestLength); });
        lengths.at(0)->trigger();
        EXPECT_EQ(doc().commonTrailingSpace(), 0);
        expectChanged(true);
    }

    // Data that is not a whole number is no length.
    settle();
    QAction odd(QStringLiteral("odd"), nullptr);
    // The text "2" could be converted to a number, so this case holds only if the slot looks at
    // the type of the data and not just at what it converts to. Zero has the right type but is no
    // length, and the empty value is an entry without data.
    for (const QVariant& data : { QVariant(QStringLiteral("2")), QVariant(0), QVariant() }) {
        odd.setData(data);
        m_window->onDesiredLengthChanged(&odd);
        expectChanged(false);
    }
}

TEST_F(CommandsTest, RespaceSpreadsTheFreeSpaceOfEveryPage)
{
    makeStretchableAssignment();
    settle();
    // The menu action and the button share no class with a common way to press them, so both are
    // held as QObject and told apart in the loop. Whatever is not a QAction is cast to a button
    // unchecked, so a control added here has to be one or the other.
    for (QObject* control : { static_cast<QObject*>(m_ui->actionRespace),
                              static_cast<QObject*>(m_ui->respaceWithinEachPage) }) {
        // Packed again for each control; otherwise the second would start from the spacing the
        // first one made and could have nothing left to change.
        doc().setTrailingSpaceAll(0);
        settle();
        if (auto* action = qobject_cast<QAction*>(control))
            action->trigger();
        else
            static_cast<QAbstractButton*>(control)->click();
        // With different spaces there is no common value, which is reported as -1. The packed
        // assignment was under 1.8 pages, so the length of more than 1.9 checked next can come
        // only from added space.
        EXPECT_EQ(doc().commonTrailingSpace(), -1) << "the pages' questions got space of their own";
        EXPECT_GT(pages(), 1.9) << "the first page is filled";
        expectChanged(true);
    }
}

// --- types and order ------------------------------------------------------------------

TEST_F(CommandsTest, TypeCommandsSetEverySet)
{
    doc().appendSet(makeFixtureSet(3));
    doc().appendSet(makeFixtureSet(2));
    settle();
    ASSERT_EQ(doc().getQuestionType(), kQuestionMultipleChoice);
    // The command for the type that all sets already have is disabled, as it could change nothing.
    // The check after the next command shows that this moves along with the type.
    EXPECT_FALSE(m_ui->actionAllMultipleChoice->isEnabled());

    m_ui->actionAllFreeResponse->trigger();
    EXPECT_EQ(doc().getQuestionType(), kQuestionFreeResponse);
    expectChanged(true);
    EXPECT_FALSE(m_ui->actionAllFreeResponse->isEnabled());

    m_undoSteps = m_window->undoCount();
    m_ui->actionAllMultipleChoice->trigger();
    EXPECT_EQ(doc().getQuestionType(), kQuestionMultipleChoice);
    expectChanged(true);
}

TEST_F(CommandsTest, ScrambleWithinSetsIsUndoneWithoutAnUndoStateOfItsOwn)
{
    // A shuffle can by chance return the order it was given. Seeding before the sets are made and
    // scrambled gives the same draw on each run, so the check for a different order does not
    // depend on luck.
    threadSrand(34);
    doc().appendSet(makeFixtureSet(8));
    doc().appendSet(makeFixtureSet(8));
    settle();
    const std::vector<MQuestionSignature> before = questionOrder();

    m_window->scrambleButton()->click();
    EXPECT_NE(questionOrder(), before);
    expectChanged(true);
    // The first set holds eight questions, so whichever question now leads the second set has to
    // carry number 9.
    EXPECT_EQ(doc().getSetAt(1)->getQuestionAt(0)->getNumber(), 9) << "renumbered in the new order";

    m_ui->actionUndo->trigger();
    EXPECT_EQ(questionOrder(), before);
    // Undo brings the count back to where it was before the scramble and leaves one state to redo;
    // a state recorded by the undo itself would show in the first number.
    EXPECT_EQ(m_window->undoCount(), m_undoSteps);
    EXPECT_EQ(m_window->redoCount(), 1);
}

// Regrouping and scrambling across sets, on assignments where they have
// something to do and where they have not: only a reported change marks the
// assignment. The slots run directly, since the window disables the
// commands that can do nothing.
TEST_F(CommandsTest, ReorderingCommandsMarkOnlyWhatChanged)
{
    struct Case
    {
        const char* name;
        void (MainWindow::*command)();
        std::vector<const char*> directions; // one set of fixed questions each
        int questionsPerSet;
        std::vector<const char*> expected; // the sets' directions afterwards
        bool changed;
    };
    // Regrouping A, B, A gives A, A, B: sets with equal directions move next to each other but
    // stay separate sets. A, A, B is in order already. A lone question, or one question in each
    // set, leaves a scramble nothing to exchange.
    const Case cases[] = {
        { "regroup", &MainWindow::on_actionRegroupByDirections_triggered, { "A", "B", "A" }, 2, { "A", "A", "B" },
          true },
        { "regroup, in order", &MainWindow::on_actionRegroupByDirections_triggered, { "A", "A", "B" }, 2,
          { "A", "A", "B" }, false },
        { "across, one question", &MainWindow::on_actionScrambleQuestionsAll_triggered, { "A" }, 1, { "A" }, false },
        { "by directions, one question", &MainWindow::on_actionScrambleQuestionsByDirections_triggered, { "A" }, 1,
          { "A" }, false },
        { "within sets, one question each", &MainWindow::on_actionScrambleQuestionsBySet_triggered, { "A", "B" }, 1,
          { "A", "B" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty assignment. settle() comes after the sets are built, so
        // that building them does not count as the command's change.
        doc().deleteAllSets();
        for (const char* directions : c.directions) {
            auto* set = new MFixedLayoutSet(directions);
            for (int i = 0; i < c.questionsPerSet; ++i)
                set->add(10080, 1000);
            doc().appendSet(set);
        }
        settle();
        (m_window.get()->*c.command)();
        std::vector<std::string> after;
        for (int i = 0; i < doc().getSetCount(); ++i)
            after.push_back(doc().getSetAt(i)->getDirections().toQString().toStdString());
        EXPECT_EQ(after, std::vector<std::string>(c.expected.begin(), c.expected.end()));
        expectChanged(c.changed);
    }
}

TEST_F(CommandsTest, ConsolidateAndScrambleAcrossTheAssignment)
{
    threadSrand(7);
    doc().appendSet(makeFixtureSet(3));
    doc().appendSet(makeFixtureSet(4));
    settle();
    m_ui->actionConsolidateQuestionSets->trigger();
    EXPECT_EQ(setSizes(), QList<int>({ 7 })) << "sets made with the same options become one";
    expectChanged(true);

    // Different options keep this set from joining the seven questions before it. With nothing
    // else to join, the second consolidation must leave the assignment unmarked.
    doc().appendSet(makeFixtureSet(3, MFixtureOptions{ true, 40 }));
    settle();
    m_ui->actionConsolidateQuestionSets->trigger();
    EXPECT_EQ(setSizes(), QList<int>({ 7, 3 })) << "other options, another set";
    expectChanged(false);

    m_ui->actionScrambleQuestionsAll->trigger();
    // Where each question lands is up to the shuffle, so only what any result must satisfy is
    // checked: the 7 + 3 questions are all there, and they still need at least two sets, as their
    // options differ.
    EXPECT_EQ(doc().countQuestions(), 10);
    EXPECT_GE(doc().getSetCount(), 2);
    expectChanged(true);
    m_undoSteps = m_window->undoCount();
    m_ui->actionScrambleQuestionsByDirections->trigger();
    EXPECT_EQ(doc().countQuestions(), 10);
    expectChanged(true);
    m_undoSteps = m_window->undoCount();
    m_ui->actionScrambleChoices->trigger();
    expectChanged(true);
}

// --- heading, numbering, count ---------------------------------------------------------

TEST_F(CommandsTest, HeadingDialogChangesTheHeadingOnlyWhenAcceptedWithAChange)
{
    addSet(2, 2000);
    settle();
    struct Case
    {
        const char* title;
        bool accept; // false: cancelled
        bool changed;
    };
    // The order matters. The heading starts without a title, so accepting an empty one is no
    // change, and the first two cases expect it still empty afterwards. The case that really sets
    // a title therefore comes last.
    const Case cases[] = { { "Quiz 4", false, false }, { "", true, false }, { "Quiz 4", true, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        settle();
        MScriptedInteraction script;
        script.onDialog([&c](QDialog& dialog) {
            // The cast is unchecked and holds only if the dialog that comes up is the heading
            // dialog; the title comparison after the command confirms which one it was.
            auto& heading = static_cast<MHeadingOptions&>(dialog);
            heading.form()->title1->setText(QString::fromUtf8(c.title));
            if (c.accept)
                dialog.accept();
        });
        m_ui->actionModifyHeading->trigger();
        EXPECT_EQ(script.shown(), QStringList({ "Modify Heading" }));
        EXPECT_EQ(doc().heading().title1.toQString(), c.changed ? QString::fromUtf8(c.title) : QString());
        expectChanged(c.changed);
    }
}

TEST_F(CommandsTest, StartingNumberRenumbersFromTheChosenNumber)
{
    doc().appendSet(makeFixtureSet(3));
    settle();
    {
        MScriptedInteraction script;
        script.onDialog([](QDialog& dialog) {
            auto& input = static_cast<QInputDialog&>(dialog);
            EXPECT_EQ(input.labelText(), "Enter number for first question");
            EXPECT_EQ(input.intMinimum(), 1);
            EXPECT_EQ(input.intMaximum(), 999);
            EXPECT_EQ(input.intValue(), 1) << "preset to the assignment's own";
            input.setIntValue(12);
            input.accept();
        });
        m_ui->actionStartingNumber->trigger();
        EXPECT_EQ(script.shown(), QStringList({ "Starting Number" }));
        EXPECT_EQ(doc().startNumber(), 12);
        // Numbers run on from the chosen one: the questions become 12, 13 and 14, so the third has
        // 14.
        EXPECT_EQ(doc().getSetAt(0)->getQuestionAt(2)->getNumber(), 14);
        expectChanged(true);
    }
    settle();
    {
        MScriptedInteraction script;
        // A number is entered before cancelling, so the test tells a cancelled entry from an
        // untouched one: 40 must be dropped and the 12 from the step before must stay.
        script.onDialog([](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setIntValue(40);
            dialog.reject();
        });
        m_ui->actionStartingNumber->trigger();
        EXPECT_EQ(doc().startNumber(), 12);
        expectChanged(false);
    }
}

TEST_F(CommandsTest, ScaleChangesTheNumberOfQuestions)
{
    doc().appendSet(makeFixtureSet(4));
    doc().appendSet(makeFixtureSet(2, MFixtureOptions{ true, 40 }));
    settle();
    ASSERT_TRUE(m_ui->actionScale->isEnabled());
    {
        MScriptedInteraction script;
        script.onDialog([](QDialog& dialog) {
            auto& prompt = static_cast<MQueryNumQuestionsDlg&>(dialog);
            EXPECT_EQ(prompt.form()->numQuestions->text(), "6") << "the current count";
            prompt.form()->numQuestions->setText(QStringLiteral("12"));
            dialog.accept();
        });
        // Queued after the prompt's step, because the progress dialog comes up once the new count
        // has been accepted.
        runProgress(script);
        m_ui->actionScale->trigger();
        // Scaling keeps the sets' proportions: going from 6 to 12 doubles both, 4 to 8 and 2 to 4,
        // and the last question of the second set is then number 12.
        EXPECT_EQ(setSizes(), QList<int>({ 8, 4 }));
        EXPECT_EQ(doc().getSetAt(1)->getQuestionAt(3)->getNumber(), 12);
        expectChanged(true);
        EXPECT_TRUE(script.allStepsUsed());
    }
    struct Refusal
    {
        const char* text;
        bool accept;
        const char* message;
    };
    // A valid count that is cancelled and an invalid one that is accepted must both leave the 8
    // and 4 questions in place; only the accepted zero is answered with a message.
    const Refusal refusals[] = { { "3", false, nullptr }, { "0", true, "Quantity Too Low" } };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        settle();
        MScriptedInteraction script;
        script.onDialog([&r](QDialog& dialog) {
            static_cast<MQueryNumQuestionsDlg&>(dialog).form()->numQuestions->setText(QString::fromUtf8(r.text));
            if (r.accept)
                dialog.accept();
        });
        if (r.message)
            script.answerMessage(QMessageBox::Ok);
        m_ui->actionScale->trigger();
        EXPECT_EQ(setSizes(), QList<int>({ 8, 4 }));
        EXPECT_EQ(script.shown().contains(QString::fromUtf8(r.message ? r.message : "-")), r.message != nullptr);
        expectChanged(false);
    }
}

TEST_F(CommandsTest, RegenerateAllRemakesEverySetWithItsCount)
{
    auto* set = makeFixtureSet(5);
    doc().appendSet(set);
    settle();
    // The exported bytes stand for the whole content. The count stays at 5, so only they can show
    // that the questions were really made anew.
    const QByteArray before = doc().toExportBytes();
    MScriptedInteraction script;
    runProgress(script);
    m_ui->actionRegenerateAll->trigger();
    EXPECT_EQ(setSizes(), QList<int>({ 5 }));
    EXPECT_NE(doc().toExportBytes(), before);
    expectChanged(true);
    EXPECT_TRUE(script.allStepsUsed());

    // Sets without questions have nothing to remake.
    doc().deleteAllSets();
    doc().appendSet(newFixtureSet());
    settle();
    MScriptedInteraction quiet;
    // The slot is called directly, because trigger() on a disabled action does nothing and the
    // check would then pass without the slot having run.
    m_window->on_actionRegenerateAll_triggered();
    EXPECT_TRUE(quiet.shown().isEmpty());
    expectChanged(false);
}

// --- preferences, layout, help ------------------------------------------------------------

TEST_F(CommandsTest, PreferencesRefreshTheWindowWithoutAnUndoState)
{
    addSet(2, 2000);
    settle();
    {
        MScriptedInteraction script;
        script.onDialog([](QDialog& dialog) { dialog.reject(); });
        m_ui->actionPreferences->trigger();
        EXPECT_EQ(script.shown().size(), 1);
        expectChanged(false);
    }
    {
        MScriptedInteraction script;
        script.onDialog([](QDialog& dialog) { dialog.accept(); });
        m_ui->actionPreferences->trigger();
        EXPECT_TRUE(script.allStepsUsed());
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        // Only what the dialog carried over to the assignment may have
        // recorded a state; the window's own refresh adds none.
        EXPECT_EQ(m_window->undoCount(), m_undoSteps + (doc().isModified() ? 1 : 0));
        EXPECT_EQ(m_window->isWindowModified(), doc().isModified());
        // A page that is only partly filled still takes a whole page on screen, so 1.2 pages need
        // two widgets. The count includes the answer sheet, unlike pages().
        EXPECT_EQ(m_window->screenAssignment()->pageWidgetCount(), std::ceil(doc().countPages(MAnswerSheet::All)));
    }
    {
        // Accepted again with nothing to carry over: no state at all.
        settle();
        MScriptedInteraction script;
        script.onDialog([](QDialog& dialog) { dialog.accept(); });
        m_ui->actionPreferences->trigger();
        expectChanged(false);
    }
}

TEST_F(CommandsTest, ResetLayoutBringsBackDockToolbarAndZoom)
{
    m_window->show();
    QDockWidget* dock = m_ui->dockWidget;
    dock->setFloating(true);
    // Floated again after being given to the right-hand area, so the reset has two things to undo:
    // the floating state and the area the dock belongs to.
    m_window->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(true);
    m_ui->mainToolBar->hide();
    m_window->zoomCombo()->setCurrentIndex(m_window->zoomCombo()->findData(150));
    ASSERT_EQ(m_window->screenAssignment()->zoom(), 150);

    m_ui->actionResetLayout->trigger();
    EXPECT_FALSE(dock->isFloating());
    EXPECT_FALSE(dock->isHidden());
    EXPECT_EQ(m_window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(m_ui->mainToolBar->isHidden());
    EXPECT_EQ(m_window->toolBarArea(m_ui->mainToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(m_window->zoomCombo()->currentData().toInt(), 100);
    EXPECT_EQ(m_window->screenAssignment()->zoom(), 100);
}

TEST_F(CommandsTest, LargeIconsSizeTheToolbarAndTheScrambleButton)
{
    const qreal ratio = m_window->devicePixelRatioF();
    // Goes through both changes and ends on large icons, which the checks after the loop expect to
    // find in the preference.
    for (bool large : { true, false, true }) {
        SCOPED_TRACE(large);
        // trigger() flips a checkable action, so it is first set to the opposite: for large icons
        // it is unchecked here and the trigger checks it.
        m_ui->actionLargeToolbarIcons->setChecked(!large);
        m_ui->actionLargeToolbarIcons->trigger();
        EXPECT_EQ(m_preferences->largeToolbarIcons, large ? 1 : 0);
        const QSize expected = MApplication::instance()->preferences().toolbarIconSize(ratio);
        EXPECT_EQ(m_ui->mainToolBar->iconSize(), expected);
        EXPECT_EQ(m_window->scrambleButton()->iconSize(), expected);
    }
    // Resizing alone leaves the preference as it is.
    m_ui->mainToolBar->setIconSize(QSize(1, 1));
    m_window->updateToolbarIconSize();
    EXPECT_EQ(m_preferences->largeToolbarIcons, 1);
    EXPECT_EQ(m_ui->mainToolBar->iconSize(), MApplication::instance()->preferences().toolbarIconSize(ratio));
    // Only the preference changes, not the toolbar. That the size worked out from it now differs
    // from the toolbar's shows that large and small icons really have different sizes, without
    // which the comparisons above would prove nothing.
    m_preferences->largeToolbarIcons = 0;
    EXPECT_NE(MApplication::instance()->preferences().toolbarIconSize(ratio), m_ui->mainToolBar->iconSize());
}

// Addresses come from the settings; without one, or without HTTPS, nothing
// opens and a message says that no site is set up.
TEST_F(CommandsTest, HelpAndServicePagesOpenOnlyConfiguredSecureAddresses)
{
    const char* const noHelp = "No help site is set up on this computer.";
    const char* const noSite = "No web site is set up on this computer.";
    struct Case
    {
        // A pointer to a member of the form, so the table can name an action without a window; it
        // is joined with m_ui when the case runs.
        QAction* Ui::MainWindow::*action;
        const char* key;
        const char* value; // null: not set
        const char* opened; // null: nothing
        const char* message; // null: none
    };
    // The help address is a base to which the page's path is added, while the home page is opened
    // as configured. An address with http or ftp gets the same message as a missing one.
    const Case cases[] = {
        { &Ui::MainWindow::actionHelp, kHelpBaseAddressKey, nullptr, nullptr, noHelp },
        { &Ui::MainWindow::actionHelp, kHelpBaseAddressKey, "https://help.example.org/",
          "https://help.example.org/help/v1/index.html#/home", nullptr },
        { &Ui::MainWindow::actionHelp, kHelpBaseAddressKey, "http://help.example.org/", nullptr, noHelp },
        { &Ui::MainWindow::actionAboutTarvelWorks, "Orrel/HomePage", nullptr, nullptr, noSite },
        { &Ui::MainWindow::actionAboutTarvelWorks, "Orrel/HomePage", "https://works.example.org/",
          "https://works.example.org/", nullptr },
        { &Ui::MainWindow::actionAboutTarvelWorks, "Orrel/HomePage", "ftp://works.example.org/", nullptr, noSite },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        // Emptied for each case, so that an address stored by the case before cannot make a case
        // without one open a page.
        QSettings().clear();
        if (c.value)
            QSettings().setValue(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        MBrowserStandIn browser;
        MScriptedInteraction script;
        if (c.message)
            script.answerMessage(QMessageBox::Ok);
        (m_ui->*c.action)->trigger();
        if (c.opened)
            EXPECT_EQ(browser.opened, QList<QUrl>({ QUrl(QString::fromLatin1(c.opened)) }));
        else
            EXPECT_TRUE(browser.opened.isEmpty());
        EXPECT_EQ(script.messageTexts(), c.message ? QStringList({ QString::fromLatin1(c.message) }) : QStringList());
        EXPECT_TRUE(script.unexpected().isEmpty());
    }
}

TEST_F(CommandsTest, SignInCommandsFollowTheServiceState)
{
    MScriptedInteraction script;
    // Enabled by hand to look like a signed-in window. After signing out the two commands must
    // have changed places, so that only signing in is offered.
    m_ui->actionOrrelSignOut->setEnabled(true);
    m_window->on_actionOrrelSignOut_triggered();
    EXPECT_TRUE(m_ui->actionOrrelSignIn->isEnabled());
    EXPECT_FALSE(m_ui->actionOrrelSignOut->isEnabled());
}

// --- merge ------------------------------------------------------------------------------

// The open assignment: two fixture questions, then three fixed ones under
// other directions; the merged file brings a fixture set of four.
TEST_F(CommandsTest, MergeGroupsOrAppendsAsChosen)
{
    struct Case
    {
        const char* name;
        int storedMethod;
        bool chooseAppend; // in the prompt, when the method is asked for
        QList<int> expected;
    };
    // The stored method is 0 for grouping, 1 for appending and 2 for asking. Appending puts the
    // four new questions last, giving 2, 3, 4; grouping puts them next to the two fixture
    // questions, ahead of the fixed ones, giving 2, 4, 3.
    const Case cases[] = {
        { "asked, append", 2, true, { 2, 3, 4 } },
        { "asked, group", 2, false, { 2, 4, 3 } },
        { "stored append", 1, false, { 2, 3, 4 } },
        { "stored group", 0, false, { 2, 4, 3 } },
    };
    const QString path = saveAssignment(QStringLiteral("four.tw-qa1"), { 4 });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().deleteAllSets();
        MHeading heading;
        heading.title1 = CString("Kept");
        doc().setHeading(heading);
        doc().appendSet(makeFixtureSet(2));
        auto* other = new MFixedLayoutSet("Other");
        for (int i = 0; i < 3; ++i)
            other->add(10080, 1000);
        doc().appendSet(other);
        // Set on the open assignment only, so the loop at the end checks that the merged set takes
        // over this state as well.
        doc().setAnswersRevealed(true);
        m_preferences->mergeMethod = c.storedMethod;
        settle();

        MScriptedInteraction script;
        script.answerFileNames({ path });
        // The prompt's step is queued only when the method is asked for. With a stored method it
        // would stay unused and allStepsUsed() would fail.
        if (c.storedMethod == 2) {
            script.onDialog([&c](QDialog& dialog) {
                auto& prompt = static_cast<MQueryMergeBehaviorDlg&>(dialog);
                (c.chooseAppend ? prompt.form()->append : prompt.form()->organize)->setChecked(true);
                dialog.accept();
            });
        }
        m_ui->actionMerge->trigger();
        EXPECT_TRUE(script.allStepsUsed());
        EXPECT_EQ(script.shown().first(), "Merge Assignments");
        EXPECT_EQ(setSizes(), c.expected);
        EXPECT_EQ(doc().heading().title1.toQString(), "Kept");
        EXPECT_EQ(doc().countQuestions(), 9);
        const MGenerator* last = doc().getSetAt(2);
        // Whichever set ends up last, its last question has number 9, since 2 + 3 + 4 questions
        // are numbered through after the merge.
        EXPECT_EQ(last->getQuestionAt(last->getQuestionCount() - 1)->getNumber(), 9);
        for (int i = 0; i < doc().getSetCount(); ++i)
            EXPECT_TRUE(doc().getSetAt(i)->getAnswersRevealed()) << "set " << i;
        expectChanged(true);
    }
}

TEST_F(CommandsTest, MergeCancelledOrDamagedChangesNothing)
{
    const QString good = saveAssignment(QStringLiteral("good.tw-qa1"), { 3 });
    const QString damaged = tempPath(QStringLiteral("damaged.tw-qa1"));
    {
        // The block closes the file before the merge reads it; until then the text might still sit
        // in the write buffer.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an assignment at all, just some text");
    }
    doc().appendSet(makeFixtureSet(2));
    settle();
    const QByteArray before = doc().toExportBytes();

    {
        SCOPED_TRACE("no file chosen");
        MScriptedInteraction script;
        script.answerFileNames(QStringList());
        m_ui->actionMerge->trigger();
        EXPECT_EQ(script.shown(), QStringList({ "Merge Assignments" }));
    }
    {
        SCOPED_TRACE("method prompt cancelled");
        m_preferences->mergeMethod = 2;
        MScriptedInteraction script;
        script.answerFileNames({ good });
        script.onDialog([](QDialog& dialog) { dialog.reject(); });
        m_ui->actionMerge->trigger();
        EXPECT_EQ(script.shown(), QStringList({ "Merge Assignments", "Merge Method" }));
        EXPECT_EQ(m_preferences->mergeMethod, 2) << "still asked next time";
    }
    {
        SCOPED_TRACE("damaged file");
        // With appending stored no method prompt comes up, so the only dialogs are the file choice
        // and the message about the file.
        m_preferences->mergeMethod = 1;
        MScriptedInteraction script;
        script.answerFileNames({ damaged });
        script.answerMessage(QMessageBox::Ok);
        m_ui->actionMerge->trigger();
        EXPECT_EQ(script.shown(), QStringList({ "Merge Assignments", "Corrupted File" }));
    }
    EXPECT_EQ(doc().toExportBytes(), before);
    expectChanged(false);

    // Among good files a damaged one only adds nothing of its own.
    MScriptedInteraction script;
    // The method is still the appending stored above, so each good file adds its three questions
    // at the end, the same file twice included: 2, 3, 3. The damaged one costs a single message,
    // and the whole merge is one undo state.
    script.answerFileNames({ good, damaged, good });
    script.answerMessage(QMessageBox::Ok);
    m_ui->actionMerge->trigger();
    EXPECT_EQ(setSizes(), QList<int>({ 2, 3, 3 }));
    expectChanged(true);
}

}  // namespace mainwindow_commands_test

