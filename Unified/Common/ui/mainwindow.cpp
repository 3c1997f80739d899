/*
 * Builds the program's main window around the one document held by the application object and
 * keeps its controls in step with it. Edits reach the document, whose changed signal comes back to
 * onDocumentChanged, which saves an undo state and refreshes labels, actions, the set list and the
 * columns box. Undo, redo and reset load the document by other ways and so redraw the view
 * themselves. Saved settings are loaded once the event loop runs, and applicationStartup then
 * shows the window and starts the background checks. Closing, whether by the user, an installer or
 * a signal, passes through closeEvent, which saves settings and empties the document.
 */
#include "mainwindow.h"

#include "mainwindowform.h"
#include "maboutbox.h"
#include "mapplication.h"
#include "mconfigureproxy.h"
#include "minteraction.h"
#include "mscreenassignment.h"
#include "msignalquit.h"
#include "mtopiclist.h"
#include "mwrappingrowdelegate.h"
#include "topicsets.h"

#include "net/mfeedbackdlg.h"
#include "service/morrelassignment.h"
#include "service/morrelinterface.h"
#include "net/mnotificationstask.h"
#include "net/minstallerlauncher.h"
#include "net/mwinupdateavailabledlg.h"
#include "net/mwinupdatechecktask.h"
#include "net/mwinupdatewizard.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mtopiccatalogue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcutEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// These names are the keys of the saved settings, so changing one loses what users have stored
// under it. The geometry key has a second use: loadSettings takes its absence as the sign of a
// first run.
const char kGeometryKey[] = "mwGeometry";
const char kStateKey[] = "mwState";
const char kSplitterGeometryKey[] = "dwSplitterGeometry";
const char kSplitterStateKey[] = "dwSplitterState";
const char kTopicOrderKey[] = "topicOrder";
const char kLastDirKey[] = "lastDir";
const char kRecentFilesKey[] = "recentFiles";
const char kZoomKey[] = "zoom";
constexpr int kStateVersion = 1;
constexpr int kDefaultZoom = 100;
constexpr int kUpdateCheckDays = 7;
// Dialogs closed, one a pass, before a window that quits on a signal
// closes whatever still stands open.
constexpr int kMaxDialogsClosedToQuit = 16;
constexpr int kDesiredLengthPages = 10;
// The default zoom has to be one of these steps. It is looked up by value, and a failed lookup
// gives index -1, whose item data reads as a zoom of 0.
const int kZoomSteps[] = { 25, 50, 80, 100, 120, 150, 200 };
// The page-length buttons are drawn small on double-density screens.
constexpr int kDenseLengthButtonIcon = 15;

void logInfo(const QString& text)
{
    programLog().add(kLogInfo, CString(text), true);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : MUndoRedoWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    m_ui->setupUi(this);
    m_ui->splitter->setChildrenCollapsible(false);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    updateStatusLabels();
    // The order of these calls matters. applyToolbarIconSize and updateActionStates further down
    // use the scramble button and the desired length button, which exist only after
    // buildToolbarControls and buildScrambleMenu have run.
    buildToolbarControls();
    buildScrambleMenu();
    buildRecentFileActions();
    applyStandardShortcuts();

    m_ui->actionLargeToolbarIcons->setChecked(MApplication::instance()->preferences().largeToolbarIcons != 0);
    // Setting the check mark from code emits toggled but not triggered, so the slot for this
    // action does not run and the size has to be applied here by hand.
    applyToolbarIconSize();
    const QString product = applicationProductName();
    m_ui->actionAbout->setText(tr("About %1...").arg(product));
    m_ui->actionAbout->setToolTip(tr("About %1").arg(product));

    resetUndoHistory();
    buildSetContextMenu();
    connect(m_ui->currentGenerators->model(), &QAbstractItemModel::rowsMoved, this, &MainWindow::onSetDragAndDrop);
    // Long set names show whole, as the topics do.
    wrapListRows(m_ui->currentGenerators);

    m_topicList = new MTopicList(m_ui->searchFilter, m_ui->listOrder, m_ui->listWidget, this);
    if (const MTopicCatalogue* catalogue = installedTopicCatalogue())
        m_topicList->fillTopicList(*catalogue);
    // The handler receives ownership of the created object. One that is not a generator is deleted
    // here; a generator is handed on to addTopicSets together with the document and not touched
    // again.
    m_topicList->setTopicHandler([](CObject* created) {
        auto* set = dynamic_cast<MGenerator*>(created);
        if (!set) {
            delete created;
            return;
        }
        addTopicSets(set, MApplication::instance()->document());
    });

    MDocument* document = &MApplication::instance()->document();
    // Passing true makes a change announced by the document an undo step. Code that loads a stored
    // state must keep this signal blocked and call onDocumentChanged(false) instead, or undoing
    // would itself add a step.
    connect(document, &MDocument::changed, this, [this] { onDocumentChanged(true); });
    connect(m_ui->actionExit, &QAction::triggered, this, &QWidget::close);

    screenAssignment()->setMainWindow(this);

    m_ui->searchFilter->installEventFilter(this);
    m_ui->scrollArea->installEventFilter(this);
    // The filter on the application object sees the events of all objects in this thread, so
    // eventFilter has to check the watched object before acting. It is needed for file open
    // events, which are sent to the application and not to a widget.
    qApp->installEventFilter(this);
    m_ui->currentGenerators->installEventFilter(this);
    // Drops arrive at the viewport; only the list's own rows may land there.
    m_ui->currentGenerators->viewport()->installEventFilter(this);
    m_ui->dockWidget->installEventFilter(this);

    MOrrelInterface* service = &MApplication::instance()->orrelInterface();
    connect(service, &MOrrelInterface::signedIn, this, &MainWindow::updateOrrelSignedInStatus);
    connect(service, &MOrrelInterface::signedOut, this, &MainWindow::updateOrrelSignedInStatus);
    updateOrrelSignedInStatus();

    updateWindowTitle(QString());
    // The zero timer puts the loading off until the event loop runs, by which time the constructor
    // has finished.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    updateActionStates();
}

MainWindow::~MainWindow()
{
    // The filter must go before the form is deleted, because eventFilter reads m_ui for the events
    // it gets. The base class would remove it too, but only after m_ui had become a dangling
    // pointer.
    qApp->removeEventFilter(this);
    delete m_ui;
}

MScreenAssignment* MainWindow::screenAssignment() const
{
    // The cast is unchecked: it holds only as long as the form declares the scroll area's contents
    // as an MScreenAssignment.
    return static_cast<MScreenAssignment*>(m_ui->scrollAreaWidgetContents);
}

// --- construction ------------------------------------------------------------------

void MainWindow::buildToolbarControls()
{
    QToolBar* toolbar = m_ui->mainToolBar;
    toolbar->addSeparator();
    toolbar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), toolbar));
    m_zoomCombo = new QComboBox(toolbar);
    for (int percent : kZoomSteps)
        m_zoomCombo->addItem(tr("%1%").arg(percent), percent);
    m_zoomCombo->setCurrentIndex(m_zoomCombo->findData(kDefaultZoom));
    toolbar->addWidget(m_zoomCombo);
    toolbar->addSeparator();

    m_desiredLengthButton = new QPushButton(tr("Desired Length"), toolbar);
    auto* lengths = new QMenu(m_desiredLengthButton);
    // The page count travels as the action's data, so the handler can read a number instead of
    // parsing the translated text.
    for (int pages = 1; pages <= kDesiredLengthPages; ++pages) {
        QAction* action = lengths->addAction(pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages));
        action->setData(pages);
    }
    m_desiredLengthButton->setMenu(lengths);
    connect(lengths, &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    toolbar->addWidget(m_desiredLengthButton);
    toolbar->addSeparator();

    toolbar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), toolbar));
    m_columnsCombo = new QComboBox(toolbar);
    m_columnsCombo->addItem(tr("1"), 1);
    m_columnsCombo->addItem(tr("2"), 2);
    syncColumnsCombo();
    toolbar->addWidget(m_columnsCombo);

    // Both boxes are connected only after they have been filled and set, so building them does not
    // call the handlers, which would reach into the view and the document.
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onZoomComboChanged);
    connect(m_columnsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onNumColumnsComboChanged);
}

void MainWindow::buildScrambleMenu()
{
    m_scrambleMenu = new QMenu(tr("Scramble Menu"), this);
    m_scrambleMenu->addAction(m_ui->actionScrambleQuestionsByDirections);
    m_scrambleMenu->addAction(m_ui->actionScrambleQuestionsBySet);
    m_scrambleMenu->addAction(m_ui->actionScrambleQuestionsAll);
    m_scrambleMenu->addAction(m_ui->actionConsolidateQuestionSets);
    m_scrambleMenu->addAction(m_ui->actionRegroupByDirections);
    m_scrambleMenu->setDefaultAction(m_ui->actionScrambleQuestionsBySet);
    m_ui->actionScrambleQuestions->setMenu(m_scrambleMenu);

    m_scrambleButton = new QToolButton(this);
    m_scrambleButton->setIcon(QIcon(QStringLiteral(":/res/Toolbar/office-scramble-questions.ico")));
    m_scrambleButton->setMenu(m_scrambleMenu);
    m_scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_scrambleButton->setToolTip(m_ui->actionScrambleQuestionsBySet->toolTip());
    // Clicking the button's face scrambles by set at once, while its arrow opens the menu with the
    // other ways.
    connect(m_scrambleButton, &QToolButton::clicked, m_ui->actionScrambleQuestionsBySet, &QAction::trigger);
    m_ui->mainToolBar->insertWidget(m_ui->actionScrambleChoices, m_scrambleButton);
}

void MainWindow::buildRecentFileActions()
{
    // The actions are made once, hidden and with placeholder texts, and reused for whatever files
    // are listed later. As each goes in directly before Exit, they stand in the order of their
    // index, and the separator added after the loop ends up between them and Exit.
    for (int i = 0; i < kRecentFileActions; ++i) {
        auto* action = new QAction(QStringLiteral("Sample %1").arg(i), this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile_triggered);
        m_ui->menu_File->insertAction(m_ui->actionExit, action);
        m_recentFileActions.append(action);
    }
    m_recentFilesSeparator = m_ui->menu_File->insertSeparator(m_ui->actionExit);
    m_recentFilesSeparator->setVisible(false);
}

void MainWindow::applyStandardShortcuts()
{
    // The plural call takes the platform's whole list of bindings for a standard key, not just the
    // first.
    m_ui->actionNew->setShortcuts(QKeySequence::New);
    m_ui->actionOpen->setShortcuts(QKeySequence::Open);
    m_ui->actionSave->setShortcuts(QKeySequence::Save);
    m_ui->actionSaveAs->setShortcuts(QKeySequence::SaveAs);
    m_ui->actionPrint->setShortcuts(QKeySequence::Print);
    m_ui->actionExit->setShortcuts(QKeySequence::Quit);
    m_ui->actionUndo->setShortcuts(QKeySequence::Undo);
    m_ui->actionRedo->setShortcuts(QKeySequence::Redo);
    m_ui->actionHelp->setShortcuts(QKeySequence::HelpContents);
}

void MainWindow::applyToolbarIconSize()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = MApplication::instance()->preferences().toolbarIconSize(ratio);
    m_ui->mainToolBar->setIconSize(size);
    m_scrambleButton->setIconSize(size);
    // Only a ratio of exactly 2.0 shrinks these buttons; at 1.0 or 1.5 they keep the size from the
    // form.
    if (ratio == 2.0) {
        const QSize small(kDenseLengthButtonIcon, kDenseLengthButtonIcon);
        m_ui->onePageLonger->setIconSize(small);
        m_ui->onePageShorter->setIconSize(small);
        m_ui->respaceWithinEachPage->setIconSize(small);
    }
}

// --- settings ------------------------------------------------------------------------

void MainWindow::loadSettings()
{
    QSettings settings;
    restoreGeometry(settings.value(kGeometryKey).toByteArray());
    // The version must equal the one given to saveState. With another number Qt refuses the stored
    // layout and leaves toolbars and docks as the form placed them, so raising kStateVersion
    // discards old layouts.
    restoreState(settings.value(kStateKey).toByteArray(), kStateVersion);
    m_ui->splitter->restoreGeometry(settings.value(kSplitterGeometryKey).toByteArray());
    m_ui->splitter->restoreState(settings.value(kSplitterStateKey).toByteArray());
    const int order = settings.value(kTopicOrderKey, 0).toInt();
    // A stored order may come from a list with more entries, so it is used only when it is in
    // range; otherwise the current choice stands.
    if (order >= 0 && order < m_ui->listOrder->count())
        m_ui->listOrder->setCurrentIndex(order);
    m_lastDir = settings.value(kLastDirKey).toString();
    m_firstRun = !settings.allKeys().contains(QLatin1String(kGeometryKey));
    // The restored state may have the dock hidden, and since eventFilter also refuses to close it,
    // it is shown again here whatever was saved.
    m_ui->dockWidget->setVisible(true);
    m_recentFiles = settings.value(kRecentFilesKey).toStringList();
    updateRecentFileActions();

    bool valid = false;
    int zoom = settings.value(kZoomKey).toInt(&valid);
    if (!valid)
        zoom = kDefaultZoom;
    // A stored zoom that is not among the steps falls back to the default: 90 is not found, so
    // index 3, which holds 100, is chosen.
    int index = m_zoomCombo->findData(zoom);
    if (index < 0)
        index = m_zoomCombo->findData(kDefaultZoom);
    {
        const QSignalBlocker blocker(m_zoomCombo);
        m_zoomCombo->setCurrentIndex(index);
    }
    // Called directly because the box emits nothing when its index stays the same, as it does when
    // the stored zoom is the default. With the signal blocked above, the view gets its zoom
    // exactly once in either case.
    onZoomComboChanged(index);
}

void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState(kStateVersion));
    settings.setValue(kSplitterGeometryKey, m_ui->splitter->saveGeometry());
    settings.setValue(kSplitterStateKey, m_ui->splitter->saveState());
    settings.setValue(kRecentFilesKey, m_recentFiles);
    settings.setValue(kZoomKey, m_zoomCombo->currentData());
    settings.setValue(kTopicOrderKey, m_ui->listOrder->currentIndex());
    settings.setValue(kLastDirKey, m_lastDir);
}

// Tries the remembered path itself, then its parent, then the documents folder. If "/a/b/c" has
// been removed, "/a/b" is returned if it is still a folder; the search goes up one level only. A
// remembered file name works too, giving the folder that holds it.
QString MainWindow::lastDirectory() const
{
    if (!m_lastDir.isEmpty()) {
        const QFileInfo info(m_lastDir);
        if (info.isDir())
            return m_lastDir;
        const QFileInfo parentFolder(info.absolutePath());
        if (parentFolder.isDir())
            return parentFolder.absoluteFilePath();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// --- start-up ------------------------------------------------------------------------

void MainWindow::applicationStartup()
{
    // A signal that came before the window was up has closed it already.
    if (m_quittingOnSignal)
        return;
    if (m_firstRun)
        showMaximized();
    else
        show();
    // Said once, in the proxy dialog's words; requests through the proxy
    // would otherwise fail at the proxy without a word of why.
    if (MApplication::instance()->takeLostProxyPasswordNotice())
        askUser(this, QMessageBox::Warning, MConfigureProxy::tr("Proxy Configuration"),
                MConfigureProxy::lostPasswordText(), QMessageBox::Ok);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && !arguments.at(1).isEmpty()) {
        logInfo(QStringLiteral("Opening assignment passed as command line parameter"));
        openFile(arguments.at(1));
    }
    // The update check has to come first: it sets m_updateCheckRunning, by which
    // startNotificationCheck knows to stand back for this run.
    startUpdateCheck();
    startNotificationCheck();
}

void MainWindow::startUpdateCheck()
{
    MPreferences& preferences = MApplication::instance()->preferences();
    if (!preferences.autoCheckForUpdates) {
        logInfo(QStringLiteral("Not checking for updates.  Option is off."));
        return;
    }
    if (!preferences.lastUpdateCheck.isValid()) {
        logInfo(QStringLiteral("Never checked for updates.  Checking now..."));
    } else {
        // Whole calendar days are counted, so a check 6 days ago is recent enough and one 7 days
        // ago is not. A last check dated in the future gives a negative count and also means no
        // check now.
        const qint64 days = preferences.lastUpdateCheck.daysTo(QDate::currentDate());
        if (days >= kUpdateCheckDays) {
            logInfo(QStringLiteral("Last checked for updates %1 days ago.  Checking...").arg(days));
        } else {
            logInfo(QStringLiteral("Last checked for updates %1 days ago.  Not checking.").arg(days));
            return;
        }
    }
    m_updateCheckRunning = true;
    m_updateCheckTask = new MWinUpdateCheckTask(this);
    connect(m_updateCheckTask, &MWinUpdateCheckTask::updateAvailable, this, &MainWindow::updateAvailable);
    m_updateCheckTask->start();
}

void MainWindow::startNotificationCheck()
{
    const MPreferences& preferences = MApplication::instance()->preferences();
    if (m_updateCheckRunning) {
        logInfo(QStringLiteral("Not checking for notifications because we're checking for updates."));
        return;
    }
    if (!preferences.showNotifications) {
        logInfo(QStringLiteral("Not checking for notifications.  The option is off."));
        return;
    }
    // The stored day itself already counts as due, since only a later date holds the check back.
    // An invalid date, as before any was stored, does not hold it back either.
    if (preferences.nextNotificationCheck.isValid() && preferences.nextNotificationCheck > QDate::currentDate()) {
        logInfo(QStringLiteral("Not checking for notifications.  It hasn't been long enough."));
        return;
    }
    logInfo(QStringLiteral("Checking for notifications"));
    m_notificationsTask = new MNotificationsTask(this);
    m_notificationsTask->start();
}

void MainWindow::updateAvailable()
{
    MWinUpdateAvailableDlg dialog(this);
    dialog.setAvailableVersion(m_updateCheckTask->latestVersion().print(2).toQString());
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // The finished task goes along to the wizard, whereas the menu command passes a null pointer
    // because no check has been made for it.
    runUpdateWizard(m_updateCheckTask);
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    runUpdateWizard(nullptr);
}

void MainWindow::runUpdateWizard(MWinUpdateCheckTask* task)
{
    MWinUpdateWizard wizard(this, task);
    // An accepted wizard without an installer path ends here and the program goes on running.
    if (runModal(wizard) == QDialog::Accepted && !wizard.installerPath().isEmpty())
        closeAndRunInstaller(wizard.installerPath(), wizard.installerSha256());
}

// Refusing the save prompt or failing the digest comparison returns before anything is changed, so
// the user keeps the open assignment. The comparison comes after the prompt so that it covers the
// time the prompt stood open. Past that point the document is emptied and the question on closing
// is switched off, so that close() does not ask a second time.
void MainWindow::closeAndRunInstaller(QString msiFileName, const QByteArray& sha256)
{
    if (!confirmDiscardChanges())
        return;
    // The file waited in the temporary folder while the user decided.
    if (!installerMatchesDigest(msiFileName, sha256)) {
        logInfo(QStringLiteral("The downloaded installer no longer matches its digest; not starting it"));
        return;
    }
    resetToNewAssignment();
    logInfo(QStringLiteral("Starting installer for new version and quitting"));
    m_askToSaveOnClose = false;
    installerLauncher().launch(msiFileName);
    close();
}

// --- closing -------------------------------------------------------------------------

void MainWindow::quitOnSignal(int signalNumber)
{
    // The flag is never taken back here: a second signal changes nothing, and applicationStartup
    // reads it to avoid showing a window that has already closed.
    if (m_quittingOnSignal)
        return;
    m_quittingOnSignal = true;
    logInfo(QStringLiteral("%1 received: quitting without asking about unsaved changes")
                .arg(MSignalQuit::signalName(signalNumber)));
    if (MApplication::instance()->document().isModified())
        logInfo(QStringLiteral("The changes to the modified assignment were discarded"));
    m_askToSaveOnClose = false;
    closeWhenDialogsAreGone();
}

void MainWindow::closeWhenDialogsAreGone()
{
    // A dialog returns from its own loop only once this call has returned,
    // so the window closes on a later pass; a dialog that will not go is
    // left after a bounded number of passes.
    QWidget* modal = QApplication::activeModalWidget();
    // With three dialogs nested, three passes reject one each and the fourth closes the window. A
    // dialog that refuses stays the active one and is counted again on each pass, so after 16
    // passes in total the window is closed over it.
    if (modal && modal != this && m_dialogsClosedToQuit < kMaxDialogsClosedToQuit) {
        ++m_dialogsClosedToQuit;
        logInfo(QStringLiteral("Closing the open dialog \"%1\" first").arg(modal->windowTitle()));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, this, &MainWindow::closeWhenDialogsAreGone);
        return;
    }
    // The signal goes out only if the window accepted the close, so a listener can take it as the
    // end of the session.
    if (close())
        emit closedToQuit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Refusing the prompt must leave everything untouched, so it comes before any saving. The
    // callers that have settled the matter already clear m_askToSaveOnClose first.
    if (m_askToSaveOnClose && !confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    saveSettings();
    MApplication* application = MApplication::instance();
    application->orrelInterface().saveLogin();
    application->preferences().save();
    resetToNewAssignment();
    event->accept();
    logInfo(QStringLiteral("Program ending normally."));
}

void MainWindow::resetToNewAssignment()
{
    MDocument& document = MApplication::instance()->document();
    {
        // The document's signals are blocked only while it is reset, so the change does not arrive
        // as an edit and become an undo step. The announcement below must stay outside this block
        // to be heard. The same reference is used before and after, which relies on resetDocument
        // keeping the document object in place.
        const QSignalBlocker blocker(&document);
        MApplication::instance()->resetDocument();
    }
    document.announcePaperChange();
    screenAssignment()->pruneSelection();
    screenAssignment()->clearSelectedQuestions();
    screenAssignment()->syncPageWidgets();
    screenAssignment()->redrawAllPages();
}

// --- refresh -------------------------------------------------------------------------

void MainWindow::onDocumentChanged(bool doSaveUndoState)
{
    // The undo state is saved before the refresh because updateActionStates reads the undo and
    // redo counts; the other way round, Undo would stay grey after the first edit.
    if (doSaveUndoState)
        saveUndoState();
    setWindowModified(MApplication::instance()->document().isModified());
    updateActionStates();
    updateStatusLabels();
    updateSetList();
    syncColumnsCombo();
}

void MainWindow::syncColumnsCombo()
{
    // Without the blocker, showing the document's column count would run onNumColumnsComboChanged
    // and write it back as if the user had chosen it. The index is the count less one: 2 columns
    // select index 1.
    const QSignalBlocker blocker(m_columnsCombo);
    m_columnsCombo->setCurrentIndex(MApplication::instance()->document().numColumns() - 1);
}

void MainWindow::updateStatusLabels()
{
    MDocument& document = MApplication::instance()->document();
    // The page count is fractional and shown with two decimals, so two and a half pages read "2.50
    // pages".
    const double pages = document.countPages(MAnswerSheet::None);
    m_ui->statusNumPagesLabel->setText(tr("%1 pages").arg(pages, 0, 'f', 2));
    m_ui->statusNumQuestionsLabel->setText(
        QCoreApplication::translate("MainWindow", "%n question(s)", nullptr, document.countQuestions()));
    m_ui->statusNumSetsLabel->setText(tr("Current question sets (%1):").arg(document.countNonEmptySets()));
}

void MainWindow::updateActionStates()
{
    const MDocument& document = MApplication::instance()->document();
    const int questions = document.countQuestions();
    const int sets = document.countNonEmptySets();
    const bool any = questions > 0;
    for (QAction* action : { m_ui->actionToggleAnswers, m_ui->actionScrambleChoices, m_ui->actionRespace,
                             m_ui->actionPresentation_View })
        action->setEnabled(any);
    m_ui->actionOrrelPostAssignment->setEnabled(any && !m_posting);
    m_desiredLengthButton->setEnabled(any);
    m_ui->onePageLonger->setEnabled(any);
    m_ui->respaceWithinEachPage->setEnabled(any);

    // A conversion is offered only while it would change something. If all of five questions are
    // multiple choice, that command is grey and the free response one stays available.
    m_ui->actionAllFreeResponse->setEnabled(any && !document.allQuestionsOfType(kQuestionFreeResponse));
    m_ui->actionAllMultipleChoice->setEnabled(any && !document.allQuestionsOfType(kQuestionMultipleChoice));
    const bool regenerable = any && !document.allSetsCustomOrReadOnly();
    m_ui->actionRegenerateAll->setEnabled(regenerable);
    m_ui->actionScale->setEnabled(regenerable);
    m_ui->onePageShorter->setEnabled(any && document.commonTrailingSpace() != 0);

    // Scrambling needs at least two questions, and consolidating or regrouping at least two sets
    // that are not empty. One set of five questions can therefore be scrambled but not
    // consolidated.
    const bool several = questions > 1;
    m_scrambleButton->setEnabled(several);
    for (QAction* action : { m_ui->actionScrambleQuestions, m_ui->actionScrambleQuestionsBySet,
                             m_ui->actionScrambleQuestionsAll, m_ui->actionScrambleQuestionsByDirections })
        action->setEnabled(several);
    m_ui->actionConsolidateQuestionSets->setEnabled(sets > 1);
    m_ui->actionRegroupByDirections->setEnabled(sets > 1);
    m_ui->actionUndo->setEnabled(undoCount() > 0);
    m_ui->actionRedo->setEnabled(redoCount() > 0);
    const int paper = document.paperSizeCode();
    m_ui->actionPunchHoles->setEnabled(paper == 0 || paper == 2 || paper == 8 || paper == 9);
}

// --- events --------------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the topic list's selection while the focus stays in the search field, so
    // typing and choosing can alternate. The keys are consumed even when the list is empty.
    if (event->type() == QEvent::KeyPress && watched == m_ui->searchFilter) {
        auto* key = static_cast<QKeyEvent*>(event);
        QListWidget* list = m_ui->listWidget;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            // The bounds stop the selection at both ends: in a list of 10, Down from row 9 asks
            // for 10 and stays at 9. With no current row, -1, either arrow selects row 0.
            if (list->count() > 0)
                list->setCurrentRow(qBound(0, list->currentRow() + step, list->count() - 1));
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int row = list->currentRow();
            if (row >= 0 && row < list->count())
                m_topicList->activateItem(list->item(row));
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_ui->scrollArea) {
        auto* key = static_cast<QKeyEvent*>(event);
        QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
        if (key->key() == Qt::Key_Home) {
            bar->setValue(bar->minimum());
            return true;
        }
        if (key->key() == Qt::Key_End) {
            bar->setValue(bar->maximum());
            return true;
        }
    }
    // The event is consumed even if the name is empty or the user keeps the current assignment; in
    // both cases nothing is opened.
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        if (open->file().isEmpty()) {
            logInfo(QStringLiteral("File open event, file name is empty"));
            logInfo(QStringLiteral("File open event, url = ") + open->url().toString());
        } else if (confirmDiscardChanges()) {
            logInfo(QStringLiteral("File open event, file name = ") + open->file());
            openFile(open->file());
        }
        return true;
    }
    if (rerouteSetShortcut(watched, event))
        return true;
    if (watched == m_ui->currentGenerators->viewport()
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
            || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The source is null for a drag from another program, so that is turned away along with
        // drags from other widgets here. A drag that started in the list passes on and ends in the
        // model's rowsMoved signal, which calls onSetDragAndDrop.
        if (drop->source() != m_ui->currentGenerators) {
            drop->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::Close && watched == m_ui->dockWidget) {
        event->ignore();
        return true;
    }
    return MUndoRedoWindow::eventFilter(watched, event);
}

// --- view and edit commands ------------------------------------------------------------

void MainWindow::onZoomComboChanged(int index)
{
    const int zoom = m_zoomCombo->itemData(index).toInt();
    screenAssignment()->setZoom(zoom);
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    MDocument& document = MApplication::instance()->document();
    // The document is marked as modified only if setNumColumns returns true.
    if (document.setNumColumns(m_columnsCombo->itemData(index).toInt()))
        document.setModified(true);
}

void MainWindow::refreshAfterSnapshot()
{
    // The snapshot came in with the document's signals blocked.
    MApplication::instance()->document().announcePaperChange();
    // Selections and page widgets still belong to the state before the snapshot, so they are
    // cleared and matched to the new pages before anything is redrawn. The last call passes false,
    // because a state just taken from the history must not be saved into it again.
    MScreenAssignment* view = screenAssignment();
    view->pruneSelection();
    view->clearSelectedQuestions();
    view->syncPageWidgets();
    view->redrawAllPages();
    view->update();
    onDocumentChanged(false);
}

void MainWindow::on_actionUndo_triggered()
{
    onUndo();
    refreshAfterSnapshot();
}

void MainWindow::on_actionRedo_triggered()
{
    onRedo();
    refreshAfterSnapshot();
}

void MainWindow::on_actionToggleAnswers_triggered()
{
    MApplication::instance()->document().toggleAnswers();
    screenAssignment()->redrawAllPages();
    screenAssignment()->update();
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences& preferences = MApplication::instance()->preferences();
    preferences.showPunchHoles = preferences.showPunchHoles ? 0 : 1;
    // Saved at once, unlike the toolbar icon size below, which stays in memory until the
    // preferences are next saved, at the latest in closeEvent.
    preferences.save();
    screenAssignment()->redrawAllPages();
    screenAssignment()->update();
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    MApplication::instance()->preferences().largeToolbarIcons = checked ? 1 : 0;
    applyToolbarIconSize();
}

void MainWindow::on_actionFeedback_triggered()
{
    MFeedbackDlg dialog(this);
    runModal(dialog);
}

void MainWindow::on_actionAbout_triggered()
{
    MAboutBox about(this);
    runModal(about);
}
