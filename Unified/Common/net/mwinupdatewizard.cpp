/*
 * Leads the user from the check to a hashed installer on disk, or to a page with the reason why
 * there is none. The check and download pages need no click: they choose their nextId() from the
 * result and call next() themselves. What pages hand to each other lies in the wizard: the task,
 * the failure text, the installer's path and digest. These must be set before next(), because the
 * following page reads them in initializePage(). Back is disabled on the pages after the check.
 */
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
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFormMargin = 24;
constexpr int kLabelSpacing = 24;

QString programVersionText()
{
    return networkShell().programVersion().print(2).toQString();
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
    // A task that has already found an update skips the check and starts at Download; a null task
    // or one with another outcome starts at Check. QWizard refuses a start page it does not know,
    // so this follows the setPage() calls.
    setStartId(task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable ? Download : Check);
}

MWinUpdateWizard::~MWinUpdateWizard() = default;

// The download page calls this only after the digest matched, so on its failure paths
// installerPath() is left as it was.
void MWinUpdateWizard::setInstaller(const QString& path, const QByteArray& sha256)
{
    m_installerPath = path;
    m_installerSha256 = sha256;
}

void MWinUpdateWizard::openUpdatePage()
{
    const QUrl page = networkShell().updatePage();
    if (!page.isValid() || page.isEmpty()) {
        networkShell().ask(this, QMessageBox::Information, windowTitle(), tr("No web site is set up on this computer."),
                           QMessageBox::Ok);
        return;
    }
    networkShell().openUrl(page);
}

// QWizard works out its button states anew when the page or its completeness changes, which can
// enable Back again. Callers therefore repeat this from showEvent() or through a zero timer, after
// the wizard's own update.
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

// The object name is more than a label for debugging: finishForm() connects slots by it.
QLabel* MWinUpdateWizardPage::addLabel(const char* objectName, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(objectName));
    layout()->addWidget(label);
    return label;
}

// Must come last in the derived page's constructor. connectSlotsByName() finds only children that
// exist already, and matches a slot such as on_details_linkActivated to the child named "details".
// Called from the base constructor it would not yet see the derived page's slots.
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
    // An equal minimum and maximum turn the bar into a busy indicator.
    bar->setRange(0, 0);
    bar->setValue(-1);
    bar->setTextVisible(false);
    layout()->addWidget(bar);
    finishForm();
}

void MWinUpdateWizardPageCheck::initializePage()
{
    // The page can be initialized more than once; a second plain connection would run
    // taskFinished() twice for one check.
    connect(m_task, &MWinUpdateCheckTask::finished, this, &MWinUpdateWizardPageCheck::taskFinished,
            Qt::UniqueConnection);
    connect(updateWizard(), &QWizard::rejected, m_task, &MWinUpdateCheckTask::cancel, Qt::UniqueConnection);
    // Lets the wizard finish switching to this page before the request starts.
    QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
}

void MWinUpdateWizardPageCheck::beginTask()
{
    // A task that has its outcome is not started again when the page is entered anew.
    if (m_task->outcome() == MWinUpdateCheckTask::NoOutcome)
        m_task->start();
}

// Picks the page for the outcome; Cancelled and Failed both fall to the default. The task stays
// owned by this page, and the wizard keeps a plain pointer to it, valid as long as the page lives.
void MWinUpdateWizardPageCheck::taskFinished()
{
    switch (m_task->outcome()) {
    case MWinUpdateCheckTask::UpdateAvailable: m_nextId = MWinUpdateWizard::UpdateAvailable; break;
    case MWinUpdateCheckTask::UpToDate: m_nextId = MWinUpdateWizard::UpToDate; break;
    default: m_nextId = MWinUpdateWizard::CannotConnect; break;
    }
    updateWizard()->setTask(m_task);
    updateWizard()->setFailureText(m_task->failureText());
    // A check that failed at once ends before the wizard has shown this page.
    QTimer::singleShot(0, updateWizard(), &QWizard::next);
}

// Keeps the Next button disabled until there is an outcome. The next() call in taskFinished() does
// not depend on it.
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
    // The version numbers in these labels are placeholders that initializePage() replaces.
    auto* newVersion = new QLabel(tr("Version 2.50 is now available."), this);
    newVersion->setObjectName(QStringLiteral("newVersion"));
    // The link target is only a token: QLabel does not open links by itself by default, it emits
    // linkActivated, and the slot ignores the argument.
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
    // The wizard sets its buttons after this method returns, so Back is disabled from the event
    // loop.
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
    // beginDownload() can fail at once and call next(), which must not happen while the wizard is
    // still switching to this page.
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

// Checks what needs no network first: a task, a digest of 32 bytes, a file to write to. Each
// failure goes through failDownload(), which also removes a folder made on the way, and ends the
// method.
void MWinUpdateWizardPageDownload::beginDownload()
{
    updateWizard()->disableBackButton();
    const MWinUpdateCheckTask* task = updateWizard()->task();
    if (!task) {
        failDownload(tr("No update was found to download."));
        return;
    }
    // Nothing is fetched that could not be checked afterwards.
    if (task->installerSha256().size() != 32) {
        failDownload(tr("The update list gave no check value for the installer, so it was not downloaded."));
        return;
    }
    // The reason is already set and the wizard already moved on when this is false.
    if (!openInstallerFile())
        return;
    MNetworkRequestHelper helper(networkShell());
    helper.url = task->downloadUrl();
    const bool noServer = helper.url.isEmpty();
    helper.useHttpsIfPossible();
    helper.userAgent = userAgentFor(QStringLiteral("Updater downloading for "));
    helper.maxReplyBytes = MWinUpdateWizard::kMaxInstallerBytes;
    helper.stallMs = MWinUpdateWizard::kInstallerStallMs;
    // Zero means no limit on the whole transfer; the average rate bounds it instead. At the least
    // rate of 16384 bytes a second, the largest allowed installer of 536870912 bytes takes 32768
    // seconds, about nine hours, which a fixed deadline would have to allow for.
    helper.deadlineMs = 0;
    helper.minBytesPerSecond = MWinUpdateWizard::kMinInstallerBytesPerSecond;
    helper.rateGraceMs = MWinUpdateWizard::kInstallerRateGraceMs;
    m_reply = helper.get();
    if (!m_reply) {
        failDownload(noServer ? MWinUpdateCheckTask::noUpdateServerText()
                              : tr("This computer cannot make secure connections."));
        return;
    }
    // Caps what the reply holds unread, so a slow disk slows the transfer instead of filling
    // memory. It relies on downloadReadyRead() emptying the buffer each time.
    m_reply->setReadBufferSize(MWinUpdateWizard::kDownloadBufferBytes);
    m_replyInfo = new MNetworkReplyInfo(m_reply, this);
    // Closing the wizard aborts the reply, whose finished signal then leads to downloadFinished()
    // and the removal of the partial file.
    connect(updateWizard(), &QWizard::rejected, m_reply.data(), &QNetworkReply::abort);
    connect(m_reply.data(), &QNetworkReply::downloadProgress, this, &MWinUpdateWizardPageDownload::downloadProgress);
    connect(m_reply.data(), &QNetworkReply::readyRead, this, &MWinUpdateWizardPageDownload::downloadReadyRead);
    connect(m_reply.data(), &QNetworkReply::finished, this, &MWinUpdateWizardPageDownload::downloadFinished);
    connect(m_replyInfo, &MNetworkReplyInfo::stateChanged, this, &MWinUpdateWizardPageDownload::stateChanged);
}

bool MWinUpdateWizardPageDownload::openInstallerFile()
{
    // The name comes from the web host's path even when the download host serves the file.
    // beginDownload() has made sure that the task is not null.
    const QString name = installerFileName(updateWizard()->task()->webPath());
    if (name.isEmpty()) {
        failDownload(tr("The update list names no installer file that can be saved."));
        return false;
    }
    // A folder of its own, readable only by the user, so that no other
    // account can swap the file between the check and the start.
    m_folder = makeInstallerFolder();
    m_file.setFileName(m_folder + QLatin1Char('/') + name);
    // The empty folder is tested before open(), since the name would otherwise point to the root
    // directory. NewOnly makes open() fail if the file exists, so nothing already there is written
    // over.
    if (m_folder.isEmpty() || !m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        failDownload(tr("The installer could not be saved in the temporary folder."));
        return false;
    }
    // The hash and the flag belong to one file and must start afresh with it.
    m_hash.reset();
    m_writeFailed = false;
    return true;
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State)
{
    m_state->setText(m_replyInfo->stateText());
}

void MWinUpdateWizardPageDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // An unknown total arrives as -1; QProgressBar then raises the maximum to 0, which shows the
    // busy bar. Known sizes fit an int: the cap of 536870912 bytes is about a quarter of its
    // largest value.
    m_progressBar->setRange(0, int(bytesTotal));
    m_progressBar->setValue(int(bytesReceived));
    m_speed->setText(m_replyInfo->speedText());
}

void MWinUpdateWizardPageDownload::downloadReadyRead()
{
    // The body goes to the file as it comes, hashed on the way, so that it
    // is never held whole in memory.
    if (!m_reply || m_writeFailed)
        return;
    const QByteArray piece = m_reply->readAll();
    m_hash.addData(piece);
    if (m_file.write(piece) != piece.size()) {
        // A short write, as on a full disk, ends the download. The flag must be set before
        // abort(), which emits finished at once: downloadFinished() runs inside this call and
        // reads the flag to name the right reason.
        m_writeFailed = true;
        m_reply->abort();
    }
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    // Bytes can still wait in the reply when it finishes. They must be hashed and written before
    // the flag and the digest are looked at.
    downloadReadyRead();
    const MWinUpdateCheckTask* task = updateWizard()->task();
    const bool received = replySucceeded(m_reply) && !m_writeFailed;
    // QFile buffers its writes, so a full disk may show only at flush(). An empty file does not
    // count as saved.
    const bool saved = received && m_file.flush() && m_file.size() > 0;
    m_file.close();
    if (saved && m_hash.result() == task->installerSha256()) {
        m_nextId = MWinUpdateWizard::Success;
        updateWizard()->setInstaller(m_file.fileName(), task->installerSha256());
    } else {
        m_nextId = MWinUpdateWizard::CannotConnect;
        // The order matters. A failed write aborts the reply, which would otherwise be reported as
        // a cancelled operation, so it is asked about first. A complete file with the wrong digest
        // comes next, then a reply without error but with a status other than 200, then network
        // errors.
        if (m_writeFailed || (received && !saved))
            updateWizard()->setFailureText(tr("The installer could not be saved in the temporary folder."));
        else if (received)
            updateWizard()->setFailureText(
                tr("The download was refused because it did not match the update list."));
        else if (replyError(m_reply) == QNetworkReply::NoError)
            updateWizard()->setFailureText(
                tr("The download server answered with status %1.")
                    .arg(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
        else
            updateWizard()->setFailureText(replyFailureText(m_reply));
        discardInstaller();
    }
    // The reply is still emitting its signal here, so it must not be deleted directly.
    m_reply->deleteLater();
    // A wizard closed during the download does not move on.
    if (updateWizard()->isVisible())
        updateWizard()->next();
}

// Text and next page are set before next(), which reads both on its way to "Cannot Connect".
void MWinUpdateWizardPageDownload::failDownload(const QString& reason)
{
    discardInstaller();
    updateWizard()->setFailureText(reason);
    m_nextId = MWinUpdateWizard::CannotConnect;
    updateWizard()->next();
}

// The file is closed first because Windows does not remove an open one. m_folder may be empty
// here, as when a download fails before its folder is made; after success this is not called, so
// the installer stays.
void MWinUpdateWizardPageDownload::discardInstaller()
{
    m_file.close();
    releaseInstallerFolder(m_folder);
    m_folder.clear();
}

// Next stays disabled throughout; the page is left by next() calls from the code, which do not ask
// isComplete(). The wizard calls this while it updates its buttons, so it is also the moment to
// disable Back again, once that update is over.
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
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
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
    m_reason = addLabel("reason", QString());
    m_reason->setWordWrap(true);
    // Failure texts are shown literally, so no part of them is taken for markup.
    m_reason->setTextFormat(Qt::PlainText);
    m_knowNothing = addLabel("knowNothing", tr("You can also <a href=\"1\">check our website for updates</a>."));
    m_version = addLabel("version", tr("You currently have version 1.95."));
    m_updateAvailable =
        addLabel("updateAvailable", tr("You can also <a href=\"1\">download the update in a web browser</a>."));
    finishForm();
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    const MWinUpdateCheckTask* task = updateWizard()->task();
    // This page serves both failures. An outcome of UpdateAvailable means that the check worked
    // and the download did not, so the browser download is offered; otherwise the user sees the
    // running version and the link to look for updates.
    const bool downloadFailed = task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable;
    m_knowNothing->setVisible(!downloadFailed);
    m_version->setVisible(!downloadFailed);
    m_updateAvailable->setVisible(downloadFailed);
    const QString reason = updateWizard()->failureText();
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
    if (!downloadFailed)
        m_version->setText(tr("This is version %1.").arg(programVersionText()));
    // Leaves Finish as the sole button, so there is no Back or Cancel. This changes the whole
    // wizard, not just the page, which fits a last page.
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
