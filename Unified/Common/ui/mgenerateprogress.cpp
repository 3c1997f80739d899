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
    m_ui->setupUi(this);
    // A title bar without close, minimise or help buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The controller emits from worker threads: these connections are queued.
    connect(controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::onControllerProgress);
    m_pendingTimer.setSingleShot(true);
    connect(&m_pendingTimer, &QTimer::timeout, this, &MGenerateProgress::showPendingProgress);
    connect(controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished);
    connect(m_ui->stopButton, &QPushButton::clicked, this, &MGenerateProgress::stopGenerating);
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
    const int requested = m_controller->start();
    onProgress(0, requested);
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
    m_pendingCompleted = nCompleted;
    m_pendingTotal = nTotal;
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
    m_controller->stopGenerating();
}

int runGenerateProgress(MGeneratorThreadController& controller, bool showFailures)
{
    MGenerateProgress dialog(&controller, generatorDialogParent(), showFailures);
    return runModal(dialog);
}
