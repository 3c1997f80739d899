#pragma once

// The program's one top-level window: the toolbar with zoom, desired length
// and columns, the menus, the dock with the topic list and the assignment's
// question sets, and the page view in the scrolling centre. It comes up in
// two queued steps (settings, then start-up: window state, the command-line
// file, the update and notification decisions), refreshes itself after
// every change of the document, keeps its settings and closes without
// losing unsaved work.

#include "mprintoptionsdlg.h"
#include "mundoredowindow.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class MNotificationsTask;
class MScreenAssignment;
class MOrrelAssignment;
class MTopicList;
class MWinUpdateCheckTask;
class QAction;
class QComboBox;
class MGenerator;
class QListWidgetItem;
class QModelIndex;
class QPoint;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QToolButton;

namespace Ui {
class MainWindow;
}

class MainWindow;

// Windows of the menus that live in a higher layer, which installs their
// openers at start-up. An entry left empty makes its command do nothing.
struct MMainWindowServices
{
    // The graph paper utility: a new modeless window of the parent,
    // deleted when it closes.
    std::function<QWidget*(MainWindow* parent)> openGraphPaper;
};

class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    static constexpr int kRecentFileActions = 4;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    static MMainWindowServices& services();

    Ui::MainWindow* form() const { return m_ui; }
    MScreenAssignment* screenAssignment() const;
    MTopicList* topicList() const { return m_topicList; }
    QComboBox* zoomCombo() const { return m_zoomCombo; }
    QComboBox* columnsCombo() const { return m_columnsCombo; }
    QPushButton* desiredLengthButton() const { return m_desiredLengthButton; }
    QToolButton* scrambleButton() const { return m_scrambleButton; }
    QList<QAction*> recentFileActions() const { return m_recentFileActions; }
    QAction* recentFilesSeparator() const { return m_recentFilesSeparator; }
    QMenu* setContextMenu() const { return m_setMenu; }
    // The question-set actions in their menu's order.
    QList<QAction*> setActions() const;
    const QStringList& recentFiles() const { return m_recentFiles; }
    const QString& currentFilePath() const { return m_currentFilePath; }
    bool isFirstRun() const { return m_firstRun; }
    bool updateCheckRunning() const { return m_updateCheckRunning; }
    MWinUpdateCheckTask* updateCheckTask() const { return m_updateCheckTask; }
    MNotificationsTask* notificationsTask() const { return m_notificationsTask; }

    void loadSettings();
    void saveSettings();
    QString lastDirectory() const;

    // File commands: the question about unsaved changes guards every
    // command that replaces the open assignment.
    bool confirmDiscardChanges();
    bool openFile(const QString& path);
    bool saveDocumentAs(const QString& path);
    void updateWindowTitle(const QString& path);
    void updateRecentFileActions();
    QString sanitizeFileName() const;

    // Printing: a whole job onto a printer or PDF writer, in as many
    // versions as the options ask, the open assignment unchanged afterwards;
    // and one version's pages of the job. Pages count from 1 in the job; a
    // first page below 1 starts at the first, a last page below 1 or beyond
    // the job runs to its end. Whether every version was printed (false
    // when the job could not start or was cancelled).
    bool printDocument(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int fromPage, int toPage);
    void printVersion(QPainter* painter, int from, int to, PrintMode mode, bool assignmentIncluded,
                      bool firstVersion);

    // The whole-page steps of the dock's length buttons for an assignment
    // of that many pages; 0 when it is too short to lose a page.
    static int onePageShorterTarget(double pages);
    static int onePageLongerTarget(double pages);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void applicationStartup();
    void onDocumentChanged(bool doSaveUndoState = true);
    void updateActionStates();
    void updateStatusLabels();
    // Checks the installer's digest once more, hands it to the platform's
    // launcher and closes; nothing happens when the user keeps the assignment
    // open or the file no longer matches.
    void closeAndRunInstaller(QString msiFileName, const QByteArray& sha256);
    void updateAvailable();
    void on_actionCheckForUpdates_triggered();
    // A termination signal (MSignalQuit): quits as Exit does, without the
    // question about unsaved changes, whose changes it logs as discarded.
    // A dialog the user has open closes first, as Cancel closes it; then
    // the window closes and says so with closedToQuit.
    void quitOnSignal(int signalNumber);

    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void onRecentFile_triggered();
    void on_actionMerge_triggered();

    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();
    void on_actionPageSetup_triggered();

    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionToggleAnswers_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void on_actionAbout_triggered();
    void on_actionFeedback_triggered();
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);

    // The commands on the whole assignment and the program's state.
    void onDesiredLengthChanged(QAction* pAction);
    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_actionRespace_triggered();
    void on_respaceWithinEachPage_clicked();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionScale_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionPresentation_View_triggered();
    void on_actionGraphAndGraphPaper_triggered();
    void on_actionPreferences_triggered();
    void on_actionResetLayout_triggered();
    void updateToolbarIconSize();
    void on_actionHelp_triggered();
    void on_actionOrrelSignIn_triggered();
    void on_actionOrrelSignOut_triggered();
    void on_actionOrrelPostAssignment_triggered();
    void updateOrrelSignedInStatus();
    void on_actionAboutTarvelWorks_triggered();

    // The list of the assignment's question sets: its menu, the commands
    // on the set of its current row, and its drag and drop.
    void updateSetList();
    void questionSetContextMenu(const QPoint& pt);
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(const QModelIndex& sourceParent, int srcStart, int srcEnd,
                          const QModelIndex& destinationParent, int destStart);
    void on_currentGenerators_clicked(const QModelIndex& index);
    void selectGenerator(MGenerator* pGenerator);

signals:
    // The window closed on a termination signal; the program's loop ends.
    void closedToQuit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbarControls();
    void buildScrambleMenu();
    void buildRecentFileActions();
    void applyStandardShortcuts();
    void applyToolbarIconSize();
    void startUpdateCheck();
    // The wizard, on the start-up check's task or with a check of its own.
    void runUpdateWizard(MWinUpdateCheckTask* task);
    void startNotificationCheck();
    // The refresh after an undo or redo, which restore with the document's
    // signals blocked.
    void refreshAfterSnapshot();
    void buildSetContextMenu();
    // The set of the list's current row and that row; null and -1 when
    // there is none.
    MGenerator* currentSet(int* row = nullptr) const;
    void makeRowCurrent(int row);
    void changeSetSpace(int twips);
    void moveCurrentSet(int step);
    // The set actions' shortcuts that other keys share, sent on to them.
    bool rerouteSetShortcut(QObject* watched, QEvent* event);
    void syncColumnsCombo();
    void resetToNewAssignment();
    // Fits the assignment to whole pages, asking when it cannot be that
    // short; marks it modified when the spacing changed.
    void fitToPages(int pages);
    // Marks the assignment modified when an operation reported a change.
    void markModifiedIf(bool changed);

    // Closes the dialogs left open, one event-loop pass at a time, then the window.
    void closeWhenDialogsAreGone();

    bool m_askToSaveOnClose = true;
    bool m_quittingOnSignal = false;
    int m_dialogsClosedToQuit = 0;
    // The posting under way; the service's results carry no request
    // identity, so Post stays disabled until it has gone.
    QPointer<MOrrelAssignment> m_posting;
    Ui::MainWindow* m_ui;
    MTopicList* m_topicList = nullptr;
    QStringList m_recentFiles;
    QList<QAction*> m_recentFileActions;
    QAction* m_recentFilesSeparator = nullptr;
    QString m_currentFilePath;
    QString m_lastDir;
    bool m_firstRun = false;
    bool m_updateCheckRunning = false;
    QComboBox* m_zoomCombo = nullptr;
    QComboBox* m_columnsCombo = nullptr;
    QPushButton* m_desiredLengthButton = nullptr;
    QToolButton* m_scrambleButton = nullptr;
    QMenu* m_scrambleMenu = nullptr;
    QAction* m_setModify = nullptr;
    QAction* m_setRegenerate = nullptr;
    QAction* m_setDelete = nullptr;
    QAction* m_setChangeDirections = nullptr;
    QAction* m_setToFreeResponse = nullptr;
    QAction* m_setToMultipleChoice = nullptr;
    QAction* m_setScrambleQuestions = nullptr;
    QAction* m_setScrambleChoices = nullptr;
    QAction* m_setIncreaseSpace = nullptr;
    QAction* m_setDecreaseSpace = nullptr;
    QAction* m_setMoveUp = nullptr;
    QAction* m_setMoveDown = nullptr;
    QAction* m_setHighlight = nullptr;
    QMenu* m_setMenu = nullptr;
    MWinUpdateCheckTask* m_updateCheckTask = nullptr;
    MNotificationsTask* m_notificationsTask = nullptr;
};
