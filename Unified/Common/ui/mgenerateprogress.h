#pragma once

// The modal progress dialog of a thread controller's run: its first show
// starts the controller, the controller's progress moves the bar and the
// text, and its finished ends the dialog. When fewer questions came out than
// were asked for and failures are shown, "Possibilities Exhausted" first
// offers to keep trying, which retries the controller and keeps the dialog
// open. Escape and close requests do nothing; the Stop button ends the run
// early and keeps what was made. Either way the run ends with the
// controller's commit.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class MGeneratorThreadController;
class QShowEvent;

namespace Ui {
class MGenerateProgress;
} // namespace Ui

class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // Not owned; outlives the dialog.
    MGenerateProgress(MGeneratorThreadController* controller, QWidget* parent, bool showFailures);
    ~MGenerateProgress() override;

    Ui::MGenerateProgress* form() const { return m_ui; }

public slots:
    void reject() override;
    void onProgress(int nCompleted, int nTotal);
    void onFinished(int nCompleted, int nTotal);
    // Asks the controller to end the run; what was made stays.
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

    Ui::MGenerateProgress* m_ui;
    MGeneratorThreadController* m_controller;
    bool m_showFailures;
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
