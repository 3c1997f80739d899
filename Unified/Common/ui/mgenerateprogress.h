#pragma once

// The modal progress dialog of a thread controller's run: its first show
// starts the controller, the controller's progress moves the bar and the
// text, and its finished ends the dialog. When fewer questions came out than
// were asked for and failures are shown, "Possibilities Exhausted" first
// offers to keep trying, which retries the controller and keeps the dialog
// open. Escape and close requests do nothing; the Stop button ends the run
// early and keeps what was made. Either way the run ends with the
// controller's commit.
//
// The dialog can also show a job of several runs (MGenerationSequence), as
// printing versions regenerates the sets once a version: one dialog and one
// modal loop for the whole job, the bar over all its questions. It asks the
// job for each run when the one before is committed. Its button then reads
// Cancel and ends the whole job: a run under way is stopped and not
// committed, and no further run is asked for.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class MGeneratorThreadController;
class QShowEvent;

// A job of several generation runs, one after another, behind one progress
// dialog. The work between runs (painting a printed version) happens in
// nextRun, on the GUI thread, inside the dialog's modal loop.
class MGenerationSequence
{
public:
    virtual ~MGenerationSequence() = default;
    // The next run, not started yet (the dialog starts it, then commits it
    // once it has finished); the sequence keeps it at least until the next
    // call. Null: the job is done.
    virtual MGeneratorThreadController* nextRun() = 0;
    // The questions all the runs together ask for.
    virtual int requestedQuestions() const = 0;
};

namespace Ui {
class MGenerateProgress;
} // namespace Ui

class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // Not owned; outlives the dialog.
    MGenerateProgress(MGeneratorThreadController* controller, QWidget* parent, bool showFailures);
    // A job of runs (not owned, outlives the dialog); shortfalls are not
    // reported. The result is Accepted when the job ran to its end and
    // Rejected when it was cancelled.
    MGenerateProgress(MGenerationSequence* sequence, QWidget* parent);
    ~MGenerateProgress() override;

    Ui::MGenerateProgress* form() const { return m_ui; }

public slots:
    void reject() override;
    void onProgress(int nCompleted, int nTotal);
    void onFinished(int nCompleted, int nTotal);
    // Asks the controller to end the run; what was made stays. In a job of
    // runs: ends the whole job, and the run under way is not committed.
    void stopGenerating();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controller's progress, shown at most every kProgressIntervalMs:
    // each new text lays the dialog out again, and a fast run reports
    // thousands a second. The latest report is always shown, at the latest
    // when the interval is over or the run finishes.
    static constexpr int kProgressIntervalMs = 50;
    void onControllerProgress(int nCompleted, int nTotal);
    void showPendingProgress();
    void setUpForm();
    void follow(MGeneratorThreadController* controller);
    // In a job of runs: the next run started, or the job's end.
    void startNextRun();
    void endJob(bool completed);

    Ui::MGenerateProgress* m_ui;
    MGeneratorThreadController* m_controller;
    bool m_showFailures;
    MGenerationSequence* m_sequence = nullptr;
    // In a job of runs: the questions its runs before the current one
    // asked for, and those of the whole job.
    int m_doneBefore = 0;
    int m_jobTotal = 0;
    bool m_started = false;
    bool m_stopRequested = false;
    bool m_ended = false;
    QElapsedTimer m_sinceShown;
    QTimer m_pendingTimer;
    bool m_progressPending = false;
    int m_pendingCompleted = 0;
    int m_pendingTotal = 0;
};

// The shell's way of running a controller: the progress dialog over the
// main window, through the interaction layer; the dialog's result.
int runGenerateProgress(MGeneratorThreadController& controller, bool showFailures);
// The same for a job of runs: Accepted when it ran to its end.
int runGenerationSequence(MGenerationSequence& sequence);
