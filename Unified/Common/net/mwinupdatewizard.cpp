#include "mwinupdatewizard.h"

#include "minstallerlauncher.h"
#include "mnetworkrequesthelper.h"
#include "mnetworkshell.h"
#include "networkreplies.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFormMargin = 24;
constexpr int kLabelSpacing = 24;

QString programVersionText()
{
    return networkShell().programVersion().print(2).toQString();
}

// The file name part of the web path, if it is one the program may write:
// letters, digits, ".", "_" and "-", not starting with ".".
QString installerFileName(const QString& webPath)
{
    const QString name = webPath.mid(webPath.lastIndexOf(QLatin1Char('/')) + 1);
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    return allowed.match(name).hasMatch() ? name : QString();
}

} // namespace

// --- the wizard ------------------------------------------------------------------------

MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task)
    : QWizard(parent, Qt::WindowFlags())
    , m_task(task)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("MWinUpdateWizard"));
    resize(410, 300);
    setWindowTitle(tr("Software Update"));
    setPage(Check, new MWinUpdateWizardPageCheck(this));
    setPage(UpdateAvailable, new MWinUpdateWizardPageUpdateAvailable(this));
    setPage(Download, new MWinUpdateWizardPageDownload(this));
    setPage(Success, new MWinUpdateWizardPageSuccess(this));
    setPage(UpToDate, new MWinUpdateWizardPageUpToDate(this));
    setPage(CannotConnect, new MWinUpdateWizardPageCannotConnect(this));
    setStartId(task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable ? Download : Check);
}

MWinUpdateWizard::~MWinUpdateWizard() = default;

void MWinUpdateWizard::setInstaller(const QString& path, const QByteArray& sha256)
{
    m_installerPath = path;
    m_installerSha256 = sha256;
}

void MWinUpdateWizard::openUpdatePage()
{
    networkShell().openUrl(networkShell().updatePage());
}

void MWinUpdateWizard::disableBackButton()
{
    if (QAbstractButton* back = button(QWizard::BackButton))
        back->setEnabled(false);
}

// --- the page base ---------------------------------------------------------------------

MWinUpdateWizardPage::MWinUpdateWizardPage(MWinUpdateWizard* wizard)
    : QWizardPage(wizard)
    , m_wizard(wizard)
{
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, 0);
}

QLabel* MWinUpdateWizardPage::addLabel(const char* objectName, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(objectName));
    layout()->addWidget(label);
    return label;
}

void MWinUpdateWizardPage::finishForm()
{
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    QMetaObject::connectSlotsByName(this);
}

void MWinUpdateWizardPage::disableBack()
{
    m_wizard->disableBackButton();
}

// --- checking ----------------------------------------------------------------------------

MWinUpdateWizardPageCheck::MWinUpdateWizardPageCheck(MWinUpdateWizard* wizard)
    : MWinUpdateWizardPage(wizard)
    , m_task(new MWinUpdateCheckTask(this))
{
    setTitle(tr("Checking for updates"));
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setRange(0, 0);
    bar->setValue(-1);
    bar->setTextVisible(false);
    layout()->addWidget(bar);
    finishForm();
}

void MWinUpdateWizardPageCheck::initializePage()
{
    connect(m_task, &MWinUpdateCheckTask::finished, this, &MWinUpdateWizardPageCheck::taskFinished,
            Qt::UniqueConnection);
    connect(updateWizard(), &QWizard::rejected, m_task, &MWinUpdateCheckTask::cancel, Qt::UniqueConnection);
    QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
}

void MWinUpdateWizardPageCheck::beginTask()
{
    if (m_task->outcome() == MWinUpdateCheckTask::NoOutcome)
        m_task->start();
}

void MWinUpdateWizardPageCheck::taskFinished()
{
    switch (m_task->outcome()) {
    case MWinUpdateCheckTask::UpdateAvailable: m_nextId = MWinUpdateWizard::UpdateAvailable; break;
    case MWinUpdateCheckTask::UpToDate: m_nextId = MWinUpdateWizard::UpToDate; break;
    default: m_nextId = MWinUpdateWizard::CannotConnect; break;
    }
    updateWizard()->setTask(m_task);
    // A check that failed at once ends before the wizard has shown this page.
    QTimer::singleShot(0, updateWizard(), &QWizard::next);
}

bool MWinUpdateWizardPageCheck::isComplete() const
{
    return m_task->outcome() != MWinUpdateCheckTask::NoOutcome;
}

// --- update available --------------------------------------------------------------------

MWinUpdateWizardPageUpdateAvailable::MWinUpdateWizardPageUpdateAvailable(MWinUpdateWizard* wizard)
    : MWinUpdateWizardPage(wizard)
{
    setTitle(tr("Update Available"));
    layout()->setSpacing(kLabelSpacing);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* newVersion = new QLabel(tr("Version 2.50 is now available."), this);
    newVersion->setObjectName(QStringLiteral("newVersion"));
    auto* details = new QLabel(QStringLiteral("<a href=\"1\">%1</a>").arg(tr("Details")), this);
    details->setObjectName(QStringLiteral("details"));
    row->addWidget(newVersion);
    row->addWidget(details);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    addLabel("currentVersion", tr("You are using version 1.56."));
    finishForm();
}

void MWinUpdateWizardPageUpdateAvailable::initializePage()
{
    const MWinUpdateCheckTask* task = updateWizard()->task();
    const QString latest = task ? task->latestVersion().print(2).toQString() : QString();
    findChild<QLabel*>(QStringLiteral("newVersion"))->setText(tr("Version %1 is now available.").arg(latest));
    findChild<QLabel*>(QStringLiteral("currentVersion"))
        ->setText(tr("You are using version %1.").arg(programVersionText()));
    setButtonText(QWizard::NextButton, tr("Download"));
    QTimer::singleShot(0, updateWizard(), &MWinUpdateWizard::disableBackButton);
}

void MWinUpdateWizardPageUpdateAvailable::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBack();
}

void MWinUpdateWizardPageUpdateAvailable::on_details_linkActivated(QString)
{
    updateWizard()->openUpdatePage();
}

// --- downloading -------------------------------------------------------------------------

MWinUpdateWizardPageDownload::MWinUpdateWizardPageDownload(MWinUpdateWizard* wizard)
    : MWinUpdateWizardPage(wizard)
{
    setTitle(tr("Downloading"));
    layout()->setSpacing(2);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    layout()->addWidget(m_progressBar);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_state = new QLabel(tr("Connecting..."), this);
    m_state->setObjectName(QStringLiteral("state"));
    m_speed = new QLabel(QStringLiteral("500 KB/s"), this);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_state);
    row->addWidget(m_speed);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    finishForm();
}

void MWinUpdateWizardPageDownload::initializePage()
{
    m_progressBar->setRange(0, 0);
    m_state->clear();
    m_speed->clear();
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

void MWinUpdateWizardPageDownload::beginDownload()
{
    updateWizard()->disableBackButton();
    MNetworkRequestHelper helper(networkShell().networkManager());
    const MWinUpdateCheckTask* task = updateWizard()->task();
    if (task)
        helper.url = task->downloadUrl();
    helper.useHttpsIfPossible();
    helper.userAgent = userAgentFor(QStringLiteral("Updater downloading for "));
    helper.maxReplyBytes = MWinUpdateWizard::kMaxInstallerBytes;
    helper.stallMs = MWinUpdateWizard::kInstallerStallMs;
    m_reply = task ? helper.get() : nullptr;
    if (!m_reply) {
        m_nextId = MWinUpdateWizard::CannotConnect;
        updateWizard()->next();
        return;
    }
    m_replyInfo = new MNetworkReplyInfo(m_reply, this);
    connect(updateWizard(), &QWizard::rejected, m_reply.data(), &QNetworkReply::abort);
    connect(m_reply.data(), &QNetworkReply::downloadProgress, this, &MWinUpdateWizardPageDownload::downloadProgress);
    connect(m_reply.data(), &QNetworkReply::finished, this, &MWinUpdateWizardPageDownload::downloadFinished);
    connect(m_replyInfo, &MNetworkReplyInfo::stateChanged, this, &MWinUpdateWizardPageDownload::stateChanged);
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State)
{
    m_state->setText(m_replyInfo->stateText());
}

void MWinUpdateWizardPageDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    m_progressBar->setRange(0, int(bytesTotal));
    m_progressBar->setValue(int(bytesReceived));
    m_speed->setText(m_replyInfo->speedText());
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    m_nextId = MWinUpdateWizard::CannotConnect;
    if (replySucceeded(m_reply)) {
        const QString path = saveInstaller();
        if (!path.isEmpty()) {
            m_nextId = MWinUpdateWizard::Success;
            updateWizard()->setInstaller(path, updateWizard()->task()->installerSha256());
        }
    }
    m_reply->deleteLater();
    // A wizard closed during the download does not move on.
    if (updateWizard()->isVisible())
        updateWizard()->next();
}

QString MWinUpdateWizardPageDownload::saveInstaller()
{
    const MWinUpdateCheckTask* task = updateWizard()->task();
    const QString name = installerFileName(task->webPath());
    if (name.isEmpty() || task->installerSha256().isEmpty())
        return QString();
    // A folder of its own, readable only by the user, so that no other
    // account can swap the file between the check and the start.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/omnaro-update-XXXXXX"));
    if (!folder.isValid())
        return QString();
    const QString path = folder.filePath(name);
    if (!m_replyInfo->writeToFile(path) || !installerMatchesDigest(path, task->installerSha256()))
        return QString(); // the folder goes with its contents
    folder.setAutoRemove(false);
    return path;
}

bool MWinUpdateWizardPageDownload::isComplete() const
{
    QTimer::singleShot(0, updateWizard(), &MWinUpdateWizard::disableBackButton);
    return false;
}

// --- final pages -------------------------------------------------------------------------

MWinUpdateWizardPageSuccess::MWinUpdateWizardPageSuccess(MWinUpdateWizard* wizard)
    : MWinUpdateWizardPage(wizard)
{
    setTitle(tr("Ready to Install"));
    layout()->setSpacing(kLabelSpacing);
    addLabel("label", tr("Success!"));
    addLabel("label_2", tr("Click below to install the update."));
    finishForm();
}

void MWinUpdateWizardPageSuccess::initializePage()
{
    setButtonText(QWizard::FinishButton, tr("Quit && Install Update"));
}

void MWinUpdateWizardPageSuccess::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBack();
}

MWinUpdateWizardPageUpToDate::MWinUpdateWizardPageUpToDate(MWinUpdateWizard* wizard)
    : MWinUpdateWizardPage(wizard)
{
    setTitle(tr("Latest and Greatest"));
    addLabel("label", tr("Your software is already up-to-date."));
    finishForm();
}

void MWinUpdateWizardPageUpToDate::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBack();
}

MWinUpdateWizardPageCannotConnect::MWinUpdateWizardPageCannotConnect(MWinUpdateWizard* wizard)
    : MWinUpdateWizardPage(wizard)
{
    setTitle(tr("Cannot Connect"));
    layout()->setSpacing(kLabelSpacing);
    m_knowNothing = addLabel("knowNothing", tr("You can also <a href=\"1\">check our website for updates</a>."));
    m_version = addLabel("version", tr("You currently have version 1.95."));
    m_updateAvailable =
        addLabel("updateAvailable", tr("You can also <a href=\"1\">download the update in a web browser</a>."));
    finishForm();
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    const MWinUpdateCheckTask* task = updateWizard()->task();
    const bool downloadFailed = task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable;
    m_knowNothing->setVisible(!downloadFailed);
    m_version->setVisible(!downloadFailed);
    m_updateAvailable->setVisible(downloadFailed);
    if (!downloadFailed)
        m_version->setText(tr("This is version %1.").arg(programVersionText()));
    updateWizard()->setButtonLayout({ QWizard::Stretch, QWizard::FinishButton });
    updateWizard()->setButtonText(QWizard::FinishButton, tr("Close"));
}

void MWinUpdateWizardPageCannotConnect::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBack();
}

void MWinUpdateWizardPageCannotConnect::on_updateAvailable_linkActivated(QString)
{
    updateWizard()->openUpdatePage();
}

void MWinUpdateWizardPageCannotConnect::on_knowNothing_linkActivated(QString)
{
    updateWizard()->openUpdatePage();
}
