#include "mgenerateprogress.h"

#include "minteraction.h"
#include "mregeneratefaileddlg.h"

#include "ui_mgenerateprogress.h"

#include "generators/mgeneratorshell.h"
#include "generators/mgeneratorthreadcontroller.h"

#include <QShowEvent>

#include <algorithm>

MGenerateProgress::MGenerateProgress(MGeneratorThreadController* controller, QWidget* parent, bool showFailures)
    : QDialog(parent, Qt::WindowFlags())
    , m_ui(new Ui::MGenerateProgress)
    , m_controller(controller)
    , m_showFailures(showFailures)
{
    setUpForm();
    follow(controller);
}

MGenerateProgress::MGenerateProgress(MGenerationSequence* sequence, QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_ui(new Ui::MGenerateProgress)
    , m_controller(nullptr)
    , m_showFailures(false)
    , m_sequence(sequence)
    , m_jobTotal(sequence->requestedQuestions())
{
    setUpForm();
    // Stopping a job of runs leaves nothing of it.
    m_ui->stopButton->setText(tr("Cancel"));
}

void MGenerateProgress::setUpForm()
{
    m_ui->setupUi(this);
    // A title bar without close, minimise or help buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_pendingTimer.setSingleShot(true);
    connect(&m_pendingTimer, &QTimer::timeout, this, &MGenerateProgress::showPendingProgress);
    connect(m_ui->stopButton, &QPushButton::clicked, this, &MGenerateProgress::stopGenerating);
}

void MGenerateProgress::follow(MGeneratorThreadController* controller)
{
    // The controller emits from worker threads: these connections are queued.
    connect(controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::onControllerProgress);
    connect(controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished);
}

MGenerateProgress::~MGenerateProgress()
{
    delete m_ui;
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows (the program minimised and restored) start nothing more.
    if (m_started)
        return;
    m_started = true;
    if (m_sequence) {
        onProgress(0, m_jobTotal);
        // The job's first work waits until the dialog is up and its loop runs.
        QMetaObject::invokeMethod(this, &MGenerateProgress::startNextRun, Qt::QueuedConnection);
        return;
    }
    const int requested = m_controller->start();
    onProgress(0, requested);
}

void MGenerateProgress::startNextRun()
{
    if (m_ended)
        return;
    if (m_stopRequested) {
        endJob(false);
        return;
    }
    m_controller = m_sequence->nextRun();
    if (!m_controller) {
        endJob(true);
        return;
    }
    follow(m_controller);
    m_controller->start();
    onProgress(m_doneBefore, m_jobTotal);
}

void MGenerateProgress::endJob(bool completed)
{
    m_ended = true;
    m_controller = nullptr;
    QDialog::done(completed ? QDialog::Accepted : QDialog::Rejected);
}

void MGenerateProgress::reject()
{
}

void MGenerateProgress::onProgress(int nCompleted, int nTotal)
{
    int shown = std::min(nCompleted + 1, nTotal);
    if (shown < 1)
        shown = 0;
    m_ui->label->setText(tr("Generating question #%1 of %2...").arg(shown).arg(nTotal));
    m_ui->progressBar->setMaximum(nTotal);
    m_ui->progressBar->setValue(nCompleted);
    // What is shown now stands until a later report.
    m_progressPending = false;
    m_pendingTimer.stop();
    m_sinceShown.start();
}

void MGenerateProgress::onControllerProgress(int nCompleted, int nTotal)
{
    if (m_sequence && sender() != m_controller)
        return;
    m_pendingCompleted = m_sequence ? m_doneBefore + nCompleted : nCompleted;
    m_pendingTotal = m_sequence ? m_jobTotal : nTotal;
    m_progressPending = true;
    const qint64 since = m_sinceShown.isValid() ? m_sinceShown.elapsed() : kProgressIntervalMs;
    if (since >= kProgressIntervalMs)
        showPendingProgress();
    else if (!m_pendingTimer.isActive())
        m_pendingTimer.start(int(kProgressIntervalMs - since));
}

void MGenerateProgress::showPendingProgress()
{
    if (m_progressPending)
        onProgress(m_pendingCompleted, m_pendingTotal);
}

void MGenerateProgress::onFinished(int nCompleted, int nTotal)
{
    if (m_ended)
        return;
    // The last report before the end is shown, however soon it came.
    showPendingProgress();
    if (m_sequence) {
        if (sender() != m_controller)
            return;
        disconnect(m_controller, nullptr, this, nullptr);
        if (m_stopRequested) {
            endJob(false);
            return;
        }
        m_controller->commit();
        m_controller = nullptr;
        m_doneBefore += nTotal;
        // The next run is asked for once this signal's delivery is over:
        // the sequence may let the finished controller go then.
        QMetaObject::invokeMethod(this, &MGenerateProgress::startNextRun, Qt::QueuedConnection);
        return;
    }
    if (m_showFailures && !m_stopRequested && nCompleted < nTotal) {
        onProgress(nCompleted, nTotal);
        MRegenerateFailedDlg failed(this);
        failed.setNumGenerated(nCompleted);
        if (runModal(failed) == MRegenerateFailedDlg::kKeepTrying) {
            // The workers go on; the next finished comes back here.
            m_controller->retry();
            return;
        }
    }
    m_ended = true;
    m_controller->commit();
    QDialog::accept();
}

void MGenerateProgress::stopGenerating()
{
    if (m_stopRequested || !m_started)
        return;
    m_stopRequested = true;
    m_ui->stopButton->setEnabled(false);
    // In a job of runs between two runs, the next one is not started.
    if (m_controller)
        m_controller->stopGenerating();
}

int runGenerateProgress(MGeneratorThreadController& controller, bool showFailures)
{
    MGenerateProgress dialog(&controller, generatorDialogParent(), showFailures);
    return runModal(dialog);
}

int runGenerationSequence(MGenerationSequence& sequence)
{
    MGenerateProgress dialog(&sequence, generatorDialogParent());
    return runModal(dialog);
}
