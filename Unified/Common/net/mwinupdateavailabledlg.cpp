/*
 * Builds the window that offers a newer version, with the running version read from the shell. The
 * caller supplies the new version through setAvailableVersion and learns the answer from the
 * dialog's result. The check box takes effect only when the dialog is destroyed.
 */
#include "mwinupdateavailabledlg.h"

#include "mnetworkshell.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kFormMargin = 12;
constexpr int kGapAboveBox = 20;
} // namespace

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MWinUpdateAvailableDlg"));
    resize(389, 146);
    setWindowTitle(tr("Update Available"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // The number is a placeholder until setAvailableVersion replaces the text.
    m_newVersion = new QLabel(tr("Version 2.50 is now available."), this);
    m_newVersion->setObjectName(QStringLiteral("newVersion"));
    // The target "1" is no address: the label only emits linkActivated, and the slot ignores the
    // text it receives.
    auto* details = new QLabel(QStringLiteral("<a href=\"1\">%1</a>").arg(tr("Details")), this);
    details->setObjectName(QStringLiteral("details"));
    row->addWidget(m_newVersion);
    row->addWidget(details);
    row->addStretch(1);
    layout->addLayout(row);
    m_currentVersion = new QLabel(this);
    m_currentVersion->setObjectName(QStringLiteral("currentVersion"));
    layout->addWidget(m_currentVersion);
    layout->addSpacing(kGapAboveBox);
    m_stopAutoChecks = new QCheckBox(tr("Stop automatically checking for updates"), this);
    m_stopAutoChecks->setObjectName(QStringLiteral("stopAutoChecks"));
    layout->addWidget(m_stopAutoChecks);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects on_details_linkActivated through the object name "details", so the label must exist
    // and be named by now, and renaming either one breaks the link.
    QMetaObject::connectSlotsByName(this);

    m_currentVersion->setText(
        tr("You are using version %1.").arg(networkShell().programVersion().print(2).toQString()));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Update Now"));
}

MWinUpdateAvailableDlg::~MWinUpdateAvailableDlg()
{
    // Runs however the dialog was closed, Cancel included, and an unticked box switches the
    // automatic checks on. The box still exists here, since child widgets are deleted after this
    // body.
    networkShell().setAutoCheckForUpdates(!m_stopAutoChecks->isChecked());
}

void MWinUpdateAvailableDlg::setAvailableVersion(const QString& version)
{
    m_newVersion->setText(tr("Version %1 is now available.").arg(version));
}

void MWinUpdateAvailableDlg::on_details_linkActivated(QString)
{
    networkShell().openUrl(networkShell().updatePage());
}
