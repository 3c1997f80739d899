/*
 * Shows a bar fed by the controller's progress signal and closes itself when the export ends. Two
 * paths lead to accept(): the finished signal, and a repeating timer that asks the controller
 * directly. The controller must outlive the dialog, which keeps a plain pointer to it.
 */
#include "mexporttoorrelprogressdlg.h"

#include "mexporttoorrelthreadcontroller.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

MExportToOrrelProgressDlg::MExportToOrrelProgressDlg(MExportToOrrelThreadController* controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("MExportToOrrelProgressDlg"));
    resize(298, 58);
    setWindowTitle(tr("Tarvel Works"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label = new QLabel(tr("Preparing assignment..."), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumWidth(280);
    layout->addWidget(m_label);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);

    connect(controller, &MExportToOrrelThreadController::progress, this, &MExportToOrrelProgressDlg::progress);
    connect(controller, &MExportToOrrelThreadController::finished, this, &MExportToOrrelProgressDlg::finished);
    connect(&m_timer, &QTimer::timeout, this, &MExportToOrrelProgressDlg::checkFinished);
    m_timer.start(kPollMs);
}

void MExportToOrrelProgressDlg::progress(int nFinished, int nTotal)
{
    // The maximum goes first, since QProgressBar ignores a value outside its range: 120 of 150
    // would be dropped while the maximum is still the default 100.
    m_bar->setMaximum(nTotal);
    m_bar->setValue(nFinished);
}

void MExportToOrrelProgressDlg::finished(int nFinished, int nTotal)
{
    progress(nFinished, nTotal);
    accept();
}

// If the export ended before the constructor connected, no signal comes any more, and as reject
// does nothing the dialog would stay open without this check.
void MExportToOrrelProgressDlg::checkFinished()
{
    if (m_controller->isFinished())
        accept();
}

void MExportToOrrelProgressDlg::reject()
{
}
