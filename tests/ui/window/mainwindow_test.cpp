// The main window: its construction and form, the settings it restores, the
// start-up sequence with its update and notification decisions, closing
// with and without unsaved changes, the status labels, and the file
// commands (open, save as, the window title and the recent files).

#include "windowtesting.h"

#include "catalogue/malgebra1catalogue.h"

#include "support/scriptedinteraction.h"

#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"
#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"
#include "net/mnotificationstask.h"

#include "net/mwinupdatechecktask.h"
#include "ui/translation.h"
#include "util/protectedsecret.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

#include <climits>
#include <csignal>
#include <cmath>
#include <memory>

namespace mainwindow_test {

namespace {

// Runs the main window from construction to closing and checks what it shows, stores and logs. The
// suite installs a catalogue and the English texts once, while the stored settings are emptied
// around each test and the update and notification checks are switched off. A test therefore
// writes the settings or preferences it needs first and calls makeWindow afterwards, which also
// lets the window's queued loading run. Results are read from the window, the document, QSettings
// and the log lines; messages are answered by MScriptedInteraction, with the answers queued before
// the call that asks.
class MainWindowTest : public ProgramDocumentTest
{
protected:
    static void SetUpTestSuite()
    {
        ProgramDocumentTest::SetUpTestSuite();
        // Static because only its address is handed over: the catalogue has to outlive this
        // function and serve the tests that follow.
        static const MAlgebra1Catalogue catalogue;
        installTopicCatalogue(&catalogue);
        loadTranslation(QStringLiteral("common_en"));
    }
    void SetUp() override
    {
        // The base class goes first, since m_preferences is used right after it.
        ProgramDocumentTest::SetUp();
        // Settings left by an earlier test would change the zoom, the topic order and whether the
        // window takes itself for a first run.
        QSettings().clear();
        // No test goes to the network; each sets what it checks.
        m_preferences->autoCheckForUpdates = 0;
        m_preferences->showNotifications = 0;
    }
    void TearDown() override
    {
        // Emptied again so that what a window wrote on closing does not reach the next test.
        QSettings().clear();
        ProgramDocumentTest::TearDown();
    }

    // The window with its queued settings loaded.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto window = std::make_unique<MainWindow>();
        // Runs what the constructor queued. Without it a test would see the zoom and topic order
        // before the stored values were applied.
        QCoreApplication::processEvents();
        return window;
    }
    // Lines logged since the window was made.
    QStringList linesFrom(const QString& first) const
    {
        const QStringList lines = logLines();
        const int at = lines.indexOf(first);
        return at < 0 ? QStringList() : lines.mid(at);
    }
    // Returns nothing because ASSERT_TRUE needs a void function; a failed open ends this helper
    // and not the calling test. The file is closed, and so written out, when it goes out of scope.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// Turns a menu into a list that compares in one step: "-" for a separator, otherwise the object
// name, which is an empty string for an action that was given none.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

TEST_F(MainWindowTest, StartsShowsItsPagesAndEndsNormally)
{
    auto window = makeWindow();
    // makeWindow only builds the window; the start-up sequence shows it and logs the decisions
    // about updates and notifications that are checked after closing.
    window->applicationStartup();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isFirstRun());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it stands,
    // whether or not a mark is displayed.
    EXPECT_EQ(window->windowTitle(), "Assignment[*] - Omnaro Algebra 1");
    // The heading's page and the answer sheet's.
    EXPECT_EQ(window->screenAssignment()->pageWidgetCount(), 2);

    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(tempPath(QStringLiteral("window.png"))));

    // Nothing was modified, so closing succeeds without a question. The log is read after this
    // call, because its last line is written on the way out.
    EXPECT_TRUE(window->close());
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.contains("(I) Not checking for updates.  Option is off."));
    EXPECT_TRUE(lines.contains("(I) Not checking for notifications.  The option is off."));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "(I) Program ending normally.");
    // The window's settings were written.
    EXPECT_TRUE(QSettings().contains(QStringLiteral("mwGeometry")));
    EXPECT_EQ(QSettings().value(QStringLiteral("zoom")).toInt(), 100);
}

TEST_F(MainWindowTest, UpdateAndNotificationDecisions)
{
    // One start of the program: how long ago the last update check was, whether notifications are
    // due, and the two log lines and tasks this must lead to.
    struct Case
    {
        int lastCheckDaysAgo; // INT_MIN: never
        bool notificationsDue;
        const char* updateLine;
        const char* notificationLine;
        bool updateStarted;
    };
    // The cases sit on the limit: 6 days is too recent and 7 is enough. A last check 3 days in the
    // future counts as -3 days and starts nothing. An update check takes precedence, so
    // notifications that are due wait while one is started.
    const Case cases[] = {
        { INT_MIN, true, "(I) Never checked for updates.  Checking now...",
          "(I) Not checking for notifications because we're checking for updates.", true },
        { 6, true, "(I) Last checked for updates 6 days ago.  Not checking.", "(I) Checking for notifications", false },
        { 7, true, "(I) Last checked for updates 7 days ago.  Checking...",
          "(I) Not checking for notifications because we're checking for updates.", true },
        { -3, false, "(I) Last checked for updates -3 days ago.  Not checking.",
          "(I) Not checking for notifications.  It hasn't been long enough.", false },
    };
    for (const Case& c : cases) {
        m_preferences->autoCheckForUpdates = 1;
        m_preferences->showNotifications = 1;
        // Positive values go back in time, so 6 gives the date six days ago and -3 a date three
        // days ahead. The null date stands for a check that never took place.
        m_preferences->lastUpdateCheck =
            c.lastCheckDaysAgo == INT_MIN ? QDate() : QDate::currentDate().addDays(-c.lastCheckDaysAgo);
        // Due today checks; tomorrow is not long enough.
        m_preferences->nextNotificationCheck = QDate::currentDate().addDays(c.notificationsDue ? 0 : 1);
        // Each case needs a log of its own, otherwise a line written by an earlier case could
        // satisfy the checks of this one.
        QFile::remove(logPath());
        auto window = makeWindow();
        window->applicationStartup();
        const QStringList lines = logLines();
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.updateLine))) << c.updateLine;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.notificationLine))) << c.notificationLine;
        EXPECT_EQ(window->updateCheckRunning(), c.updateStarted);
        // A started check must already have an outcome at this point. The null test comes first,
        // so the outcome is not asked of a task that does not exist.
        EXPECT_EQ(window->updateCheckTask() != nullptr && window->updateCheckTask()->outcome() != MWinUpdateCheckTask::NoOutcome, c.updateStarted);
        // Of the four cases only the second qualifies: notifications are due and no update check
        // was started.
        EXPECT_EQ(window->notificationsTask() != nullptr, c.notificationsDue && !c.updateStarted);
    }
}

TEST_F(MainWindowTest, AProxyPasswordThatCanNoLongerBeReadIsToldOnceAtStartUp)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Proxy/ProxyChoice"), 2);
    settings.setValue(QStringLiteral("Proxy/HostName"), QStringLiteral("proxy.school.example"));
    settings.setValue(QStringLiteral("Proxy/Port"), 3128);
    // The password is encoded before the key file is removed below. In the other order there would
    // be no stored value that depends on the lost key.
    settings.setValue(QStringLiteral("Proxy/Design"), encodeProxyPassword(QStringLiteral("hunter2-proxy")));
    settings.sync();
    ASSERT_TRUE(QFile::remove(proxyKeyPath()));
    // The check is called by hand, because the application object already exists when the test
    // changes the settings.
    MApplication::instance()->checkStoredProxyPassword();

    MScriptedInteraction script;
    // One answer for two starts: a second message would find no step waiting and show up in the
    // lists checked below.
    script.answerMessage(QMessageBox::Ok);
    for (int start = 0; start < 2; ++start) {
        auto window = makeWindow();
        window->applicationStartup();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(script.shown(), QStringList{ "Proxy Configuration" });
    EXPECT_EQ(script.messageTexts(),
              QStringList{ "The proxy password stored on this computer can no longer be read, so the proxy is used "
                           "without a password. Enter the password again under Preferences, General, Configure "
                           "proxy." });
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(MainWindowTest, FormMenusToolbarControlsAndShortcuts)
{
    auto window = makeWindow();
    Ui::MainWindow* ui = window->form();
    QStringList file = actionNames(ui->menu_File->actions());
    // The four recent entries (hidden) and their separator stand before Exit.
    EXPECT_EQ(file, QStringList({ "actionNew", "actionOpen", "actionMerge", "actionSave", "actionSaveAs", "-",
                                  "actionPrint", "actionPrint_to_PDF", "actionPageSetup", "-", "", "", "", "", "-",
                                  "actionExit" }));
    for (QAction* recent : window->recentFileActions())
        EXPECT_FALSE(recent->isVisible());
    EXPECT_FALSE(window->recentFilesSeparator()->isVisible());
    EXPECT_EQ(ui->actionPresentation_View->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(ui->actionNew->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(ui->actionAbout->text(), "About Omnaro Algebra 1...");
    EXPECT_EQ(ui->actionAbout->toolTip(), "About Omnaro Algebra 1");

    QComboBox* zoom = window->zoomCombo();
    // Ends the test on a wrong count, because the entry at index 6 is read below.
    ASSERT_EQ(zoom->count(), 7);
    EXPECT_EQ(zoom->itemText(0), "25%");
    EXPECT_EQ(zoom->itemData(6).toInt(), 200);
    EXPECT_EQ(window->columnsCombo()->count(), 2);
    EXPECT_EQ(window->desiredLengthButton()->text(), "Desired Length");
    const QList<QAction*> lengths = window->desiredLengthButton()->menu()->actions();
    ASSERT_EQ(lengths.size(), 10);
    EXPECT_EQ(lengths.first()->text(), "1 page");
    EXPECT_EQ(lengths.last()->text(), "10 pages");
    // The number of pages travels in the action's data, so the handler need not read it out of the
    // text "10 pages".
    EXPECT_EQ(lengths.last()->data().toInt(), 10);

    QMenu* scramble = ui->actionScrambleQuestions->menu();
    ASSERT_NE(scramble, nullptr);
    EXPECT_EQ(actionNames(scramble->actions()),
              QStringList({ "actionScrambleQuestionsByDirections", "actionScrambleQuestionsBySet",
                            "actionScrambleQuestionsAll", "actionConsolidateQuestionSets",
                            "actionRegroupByDirections" }));
    EXPECT_EQ(scramble->defaultAction(), ui->actionScrambleQuestionsBySet);
    // The scramble button stands just before "Scramble all choices".
    const QList<QAction*> bar = ui->mainToolBar->actions();
    const int choices = bar.indexOf(ui->actionScrambleChoices);
    // Greater than 0 and not merely found: the line below looks at the action just before this
    // one, which must exist.
    ASSERT_GT(choices, 0);
    // The scramble button sits in the toolbar as a widget, so it is found through the action that
    // the toolbar keeps for it.
    EXPECT_EQ(ui->mainToolBar->widgetForAction(bar.at(choices - 1)), window->scrambleButton());
}

TEST_F(MainWindowTest, SettingsRestoreZoomAndTopicOrder)
{
    {
        // With empty settings the defaults apply: 100 % and the first topic order. The block ends
        // this window before other values are stored.
        auto window = makeWindow();
        EXPECT_TRUE(window->isFirstRun());
        EXPECT_EQ(window->zoomCombo()->currentData().toInt(), 100);
        EXPECT_EQ(window->form()->listOrder->currentIndex(), 0);
        EXPECT_EQ(window->screenAssignment()->zoom(), 100);
    }
    QSettings settings;
    settings.setValue(QStringLiteral("zoom"), 150);
    settings.setValue(QStringLiteral("topicOrder"), 1);
    settings.setValue(QStringLiteral("mwGeometry"), QByteArray());
    // Writes the values out before the next window reads them through a QSettings object of its
    // own.
    settings.sync();
    {
        // Zoom has to arrive both in the combo box and in the page view, and stored settings mean
        // this is no longer a first run.
        auto window = makeWindow();
        EXPECT_FALSE(window->isFirstRun());
        EXPECT_EQ(window->zoomCombo()->currentData().toInt(), 150);
        EXPECT_EQ(window->screenAssignment()->zoom(), 150);
        EXPECT_EQ(window->form()->listOrder->currentIndex(), 1);
        QListWidget* topics = window->form()->listWidget;
        // More than 100 topics are needed because the item at index 100 is read next.
        ASSERT_GT(topics->count(), 100);
        EXPECT_EQ(topics->item(100)->text(), "   Using statistical models") << "the suggested order";
    }
    // One value is a number and the other no number at all. Both must fall back to 100 instead of
    // leaving the box without a choice.
    for (const char* stored : { "90", "much" }) {
        settings.setValue(QStringLiteral("zoom"), QString::fromLatin1(stored));
        settings.sync();
        auto window = makeWindow();
        EXPECT_EQ(window->zoomCombo()->currentData().toInt(), 100) << stored;
    }
}

// A restart with a zoom other than 100 %: the settings are applied before
// the window is first shown, and the pages still show afterwards.
TEST_F(MainWindowTest, PagesShowAfterARestartWithAnotherZoom)
{
    QSettings settings;
    settings.setValue(QStringLiteral("zoom"), 80);
    settings.setValue(QStringLiteral("mwGeometry"), QByteArray());
    settings.sync();
    auto window = makeWindow();
    MScreenAssignment* view = window->screenAssignment();
    // The zoom must already be in place before applicationStartup shows the window, as that order
    // is what this test is about.
    ASSERT_EQ(view->zoom(), 80);
    window->applicationStartup();
    QCoreApplication::processEvents();
    // The 40 questions have to fill at least two pages, which together with the answer sheet gives
    // the three widgets required below.
    addSet(40, 1440);
    doc().setModified(true);
    QCoreApplication::processEvents();

    EXPECT_TRUE(view->isVisible());
    ASSERT_GE(view->pageWidgetCount(), 3) << "the questions' pages and the answer sheet";
    const QImage shot = window->grab().toImage();
    // Pages are counted from 1, so the loop looks at the first two pages of questions.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        MScreenPage* page = view->pageWidget(n);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        // A point of the paper's top margin, just inside its corner.
        const QPoint paper = page->mapTo(window.get(), QPoint(20, 20));
        // A page that is scrolled out of view still counts as visible but has no pixel in the
        // picture, so its colour is skipped.
        if (window->rect().contains(paper)) {
            // The picture is in device pixels: on a screen with ratio 2 the point (120, 90) is
            // found at (240, 180).
            EXPECT_EQ(shot.pixelColor(paper * shot.devicePixelRatio()), QColor(Qt::white));
        }
    }
    const QPoint first = view->pageWidget(1)->mapTo(window.get(), QPoint(20, 20));
    // The loop skips points outside the window; this makes sure that at least the first page was
    // really looked at.
    ASSERT_TRUE(window->rect().contains(first)) << "the first page is in sight";
}

TEST_F(MainWindowTest, StatusLabelsAndActionStatesFollowTheDocument)
{
    auto window = makeWindow();
    Ui::MainWindow* ui = window->form();
    EXPECT_FALSE(ui->actionToggleAnswers->isEnabled());
    EXPECT_FALSE(ui->actionUndo->isEnabled());
    EXPECT_EQ(ui->statusNumQuestionsLabel->text(), "0 questions");
    EXPECT_EQ(ui->statusNumSetsLabel->text(), "Current question sets (0):");

    addSet(3, 2000);
    // addSet changes the document only; setModified(true) makes the labels and actions follow, so
    // it comes before they are read.
    doc().setModified(true);
    EXPECT_EQ(ui->statusNumQuestionsLabel->text(), "3 questions");
    EXPECT_EQ(ui->statusNumSetsLabel->text(), "Current question sets (1):");
    EXPECT_TRUE(ui->statusNumPagesLabel->text().endsWith(" pages"));
    // Two decimals are shown even for round values, so a page and a half reads "1.50 pages". The
    // count leaves out the answer sheet.
    EXPECT_EQ(ui->statusNumPagesLabel->text(), QStringLiteral("%1 pages").arg(doc().countPages(MAnswerSheet::None), 0, 'f', 2));
    EXPECT_TRUE(ui->actionToggleAnswers->isEnabled());
    EXPECT_TRUE(ui->actionScrambleQuestionsBySet->isEnabled());
    // There is only one set, and so nothing to consolidate it with, while its 3 questions can be
    // scrambled.
    EXPECT_FALSE(ui->actionConsolidateQuestionSets->isEnabled());
    EXPECT_TRUE(ui->actionUndo->isEnabled());
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_EQ(ui->currentGenerators->count(), 1);
    // The sets of this fixture have no description, so the row ends after the sign and its space.
    EXPECT_EQ(ui->currentGenerators->item(0)->text(), QStringLiteral("3 \u00d7 "));

    doc().deleteAllSets();
    addSet(1, 2000);
    doc().setModified(true);
    // A count of one takes the singular, and a single question has no other order, so scrambling
    // is switched off.
    EXPECT_EQ(ui->statusNumQuestionsLabel->text(), "1 question");
    EXPECT_FALSE(ui->actionScrambleQuestionsBySet->isEnabled());
    // Here the answer sheet counts too, and a page begun needs a whole widget: 1.25 pages give 2.
    EXPECT_EQ(window->screenAssignment()->pageWidgetCount(), std::ceil(doc().countPages(MAnswerSheet::All)));
}

TEST_F(MainWindowTest, ClosingAModifiedAssignmentAsksFirst)
{
    auto window = makeWindow();
    // The window has to be visible first, so that staying open after Cancel can be told from never
    // having been shown.
    window->show();
    addSet(2, 2000);
    doc().setModified(true);
    ASSERT_TRUE(window->isWindowModified());
    {
        // Each answer gets a script of its own, so the number of messages counts from zero in both
        // blocks.
        MScriptedInteraction script;
        script.answerMessage(QMessageBox::Cancel);
        // close() returns false when the window refuses. The questions must then still be there,
        // and the log must not speak of an end.
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(doc().countQuestions(), 2);
        ASSERT_EQ(script.messageTexts().size(), 1);
        EXPECT_EQ(script.messageTexts().first(),
                  "This assignment has been modified.  Do you want to save your changes?");
        EXPECT_FALSE(logLines().contains("(I) Program ending normally."));
    }
    {
        MScriptedInteraction script;
        script.answerMessage(QMessageBox::No);
        // Answering No discards the changes, so the document is empty afterwards and the run ends
        // as a normal one.
        EXPECT_TRUE(window->close());
        EXPECT_EQ(doc().countQuestions(), 0);
        EXPECT_EQ(logLines().last(), "(I) Program ending normally.");
    }
}

// TERM or INT quits as Exit does but without the question: a dialog the
// user has open closes first, as Cancel closes it, then the window saves
// its settings and the preferences, logs that the modified assignment's
// changes were discarded and ends as a normal run.
TEST_F(MainWindowTest, ATerminationSignalQuitsWithoutAskingAndLogsTheChangesDiscarded)
{
    auto window = makeWindow();
    window->show();
    addSet(2, 2000);
    doc().setModified(true);
    ASSERT_TRUE(window->isWindowModified());
    // Nothing is stored yet, so finding the key after the quit proves that quitting wrote the
    // settings.
    ASSERT_FALSE(QSettings().contains(QStringLiteral("mwGeometry")));

    MScriptedInteraction script;
    int closedToQuit = 0;
    QObject::connect(window.get(), &MainWindow::closedToQuit, [&closedToQuit] { ++closedToQuit; });
    QDialog open(window.get());
    open.setWindowTitle(QStringLiteral("Options"));
    // A timer of 0 fires once an event loop runs, and the next one is that of open.exec(). The
    // signal thus arrives while the dialog is open.
    QTimer::singleShot(0, window.get(), [&window] {
        // The handler is called directly with the signal number, so no real signal is raised in
        // the test process.
        window->quitOnSignal(SIGTERM);
        // A second signal while quitting changes nothing.
        window->quitOnSignal(SIGINT);
    });
    // exec() returns at all only because quitting closes the dialog; Rejected is the result that
    // Cancel would give.
    EXPECT_EQ(open.exec(), QDialog::Rejected);
    // The window closes after the dialog's loop has ended, so events are run until it reports. The
    // limit of 100 passes makes a missing report a failure and not an endless wait.
    for (int pass = 0; pass < 100 && closedToQuit == 0; ++pass)
        QCoreApplication::processEvents();

    EXPECT_EQ(closedToQuit, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(script.messageTexts().isEmpty()) << "no question about the changes";
    EXPECT_EQ(doc().countQuestions(), 0);
    EXPECT_TRUE(QSettings().contains(QStringLiteral("mwGeometry")));
    const QStringList lines = logLines();
    const QStringList expected = {
        "(I) SIGTERM received: quitting without asking about unsaved changes",
        "(I) The changes to the modified assignment were discarded",
        "(I) Closing the open dialog \"Options\" first",
        "(I) Program ending normally.",
    };
    // Keeps the start index below from becoming negative when the log is shorter than expected.
    ASSERT_GE(lines.size(), expected.size());
    // The last four lines are compared as a block, so a line about the second signal between or
    // after them would fail the test.
    EXPECT_EQ(lines.mid(lines.size() - expected.size()), expected);
}

TEST_F(MainWindowTest, ADamagedFileGivesItsMessageAndAnEmptyAssignment)
{
    auto window = makeWindow();
    const QString path = tempPath(QStringLiteral("damaged.tw-qa1"));
    writeFile(path, QByteArray("not an assignment at all, just some text"));
    MScriptedInteraction script;
    // A file that cannot be read must leave no trace: no sets, no modified flag, no current path
    // and no entry among the recent files.
    EXPECT_FALSE(window->openFile(path));
    EXPECT_TRUE(script.shown().contains("Corrupted File")) << script.shown().join(", ").toStdString();
    EXPECT_EQ(doc().getSetCount(), 0);
    EXPECT_FALSE(doc().isModified());
    EXPECT_TRUE(window->currentFilePath().isEmpty());
    EXPECT_TRUE(window->recentFiles().isEmpty());
    EXPECT_EQ(window->screenAssignment()->pageWidgetCount(), std::ceil(doc().countPages(MAnswerSheet::All)));
}

// The file dialog only asked about the name typed; the fixed name may be
// another file, which is replaced only when the user agrees.
TEST_F(MainWindowTest, SaveAsAsksBeforeReplacingTheFileOfTheFixedName)
{
    auto window = makeWindow();
    const QString existing = tempPath(QStringLiteral("quiz.tw-qa1"));
    writeFile(existing, "kept");

    MScriptedInteraction script;
    // Two answers in the order of the messages: Ok to the notice about the new name, then No to
    // replacing the file.
    script.answerMessage(QMessageBox::Ok);
    script.answerMessage(QMessageBox::No);
    // The name given is quiz.txt, which becomes quiz.tw-qa1, the very file written above.
    // Declining makes the save return false and leaves its content alone.
    EXPECT_FALSE(window->saveDocumentAs(tempPath(QStringLiteral("quiz.txt"))));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    // Closed before the second attempt, which writes to the same file.
    kept.close();
    EXPECT_EQ(script.shown(), QStringList({ "New File Name", "Confirm Save As" }));

    script.answerMessage(QMessageBox::Ok);
    script.answerMessage(QMessageBox::Yes);
    EXPECT_TRUE(window->saveDocumentAs(tempPath(QStringLiteral("quiz.txt"))));
    // The old content "kept" is 4 bytes long, so a larger file shows that the assignment took its
    // place.
    EXPECT_GT(QFileInfo(existing).size(), 4);
    EXPECT_TRUE(script.allStepsUsed());
}

// The file dialogs of Linux add no suffix: a name typed without one gets the
// edition's own, without a word about a new format.
TEST_F(MainWindowTest, ANameWithoutASuffixGetsTheEditionsSilently)
{
    auto window = makeWindow();
    MScriptedInteraction script;
    script.answerFileName(tempPath(QStringLiteral("quiz1")));
    // Goes through the action's own handler, so the file dialog is part of the path; the script
    // answers it with a name that has no suffix.
    ASSERT_TRUE(window->on_actionSaveAs_triggered());
    const QString stored = tempPath(QStringLiteral("quiz1.tw-qa1"));
    EXPECT_TRUE(QFileInfo::exists(stored));
    // The bare name must not be left behind as a second file.
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("quiz1"))));
    EXPECT_EQ(window->currentFilePath(), stored);
    EXPECT_TRUE(script.messageTexts().isEmpty()) << script.messageTexts().join('|').toStdString();
    EXPECT_FALSE(script.shown().contains(QStringLiteral("New File Name")));
    EXPECT_TRUE(script.unexpected().isEmpty());

    // The fixed name may still be another file, which is replaced only when the user agrees.
    script.answerMessage(QMessageBox::No);
    EXPECT_FALSE(window->saveDocumentAs(tempPath(QStringLiteral("quiz1"))));
    // Entry 0 is the file dialog from the first save, so the question comes second. value() gives
    // an empty string if it never came, and the comparison fails without reading past the list.
    EXPECT_EQ(script.shown().value(1), "Confirm Save As");
    EXPECT_TRUE(script.allStepsUsed());
}

// The notice about another suffix shows the quoted suffix on one line at any
// width of the message, laid out as the message box lays out its text.
TEST_F(MainWindowTest, TheNewSuffixNoticeKeepsTheSuffixWhole)
{
    auto window = makeWindow();
    MScriptedInteraction script;
    script.answerMessage(QMessageBox::Ok);
    ASSERT_TRUE(window->saveDocumentAs(tempPath(QStringLiteral("quiz.txt"))));
    ASSERT_EQ(script.messageTexts().size(), 1);
    const QString text = script.messageTexts().first();

    // What the reader sees: the text without the characters that have no ink.
    QString seen = text;
    // U+2060 is the word joiner: it has no width and forbids a line break at its place, so it may
    // be in the text without changing what is read.
    seen.remove(QChar(0x2060));
    EXPECT_EQ(seen, "This file is being saved in a new format with the extension 'tw-qa1'.");

    QTextDocument document;
    document.setDefaultFont(QApplication::font("QMessageBox"));
    QTextOption wrapping = document.defaultTextOption();
    // Lines may break between words only, so a break inside the suffix would come from the text
    // itself and not from a wrap at any character.
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setPlainText(text);
    // The range runs from the opening quote to the closing one. It is measured in the text with
    // the joiners, because that is the text being laid out.
    const int start = text.indexOf(QStringLiteral("'tw-"));
    ASSERT_GE(start, 0);
    const int end = text.indexOf(QLatin1Char('\''), start + 1);
    // The width of the whole text on one line. The loop goes from far too narrow to a little more
    // than this, so the break points pass over the suffix.
    const int full = QFontMetrics(document.defaultFont()).horizontalAdvance(text);
    for (int width = 20; width <= full + 40; width += 3) {
        document.setTextWidth(width);
        (void)document.size(); // lays the text out
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                // textStart() counts within its block, so the block's position is added to get an
                // index comparable with start and end.
                const int lineStart = block.position() + layout->lineAt(i).textStart();
                // A line may begin at the opening quote itself, which moves the suffix down whole;
                // a start beyond it means the suffix was torn apart.
                EXPECT_FALSE(lineStart > start && lineStart < end) << "a line starts inside the suffix at width "
                                                                  << width;
            }
        }
    }
}

TEST_F(MainWindowTest, SaveAsFixesTheExtensionAndTheRecentList)
{
    auto window = makeWindow();
    MHeading heading;
    heading.title1 = CString("Unit 3: Why? <Review>");
    doc().setHeading(heading);
    // Before the first save the name is proposed from the heading's title, without the characters
    // that file names may not hold: the colon, the question mark and the angle brackets go, the
    // spaces stay.
    EXPECT_EQ(window->sanitizeFileName(), "Unit 3 Why Review");

    MScriptedInteraction script;
    const QString asText = tempPath(QStringLiteral("quiz.txt"));
    ASSERT_TRUE(window->saveDocumentAs(asText));
    const QString stored = tempPath(QStringLiteral("quiz.tw-qa1"));
    EXPECT_TRUE(QFileInfo::exists(stored));
    EXPECT_FALSE(QFileInfo::exists(asText));
    EXPECT_EQ(script.shown(), QStringList({ "New File Name" }));
    EXPECT_TRUE(logLines().contains("(I) Changing file name from 'quiz.txt' to 'quiz.tw-qa1'"));
    EXPECT_EQ(window->currentFilePath(), stored);
    EXPECT_EQ(window->windowTitle(), "quiz.tw-qa1[*] - Omnaro Algebra 1");
    // Once the assignment has a file, the proposal comes from that file's name without its suffix,
    // and the heading no longer counts.
    EXPECT_EQ(window->sanitizeFileName(), "quiz");

    // The suffix in capitals is accepted as the edition's own: the file keeps its name as typed
    // and no further notice appears.
    const QString capitals = tempPath(QStringLiteral("QUIZ2.TW-QA1"));
    ASSERT_TRUE(window->saveDocumentAs(capitals));
    EXPECT_TRUE(QFileInfo::exists(capitals));
    EXPECT_EQ(script.shown().size(), 1) << "no second notice";

    // Opening the first file again puts it back on top, once.
    ASSERT_TRUE(window->openFile(stored));
    // Saving entered both files, the later one on top. Opening the first again moves its entry up
    // instead of adding a third.
    EXPECT_EQ(window->recentFiles(), QStringList({ stored, capitals }));
    EXPECT_TRUE(window->recentFileActions().at(0)->isVisible());
    // The ampersand makes the digit the entry's access key in the menu.
    EXPECT_EQ(window->recentFileActions().at(0)->text(), "&1 quiz.tw-qa1");
    EXPECT_TRUE(window->recentFilesSeparator()->isVisible());

    // The file disappears behind the window's back. The next update of the entries has to drop it
    // from the list and hide the action it used.
    ASSERT_TRUE(QFile::remove(capitals));
    window->updateRecentFileActions();
    EXPECT_EQ(window->recentFiles(), QStringList({ stored }));
    EXPECT_FALSE(window->recentFileActions().at(1)->isVisible());
}

}  // namespace mainwindow_test
