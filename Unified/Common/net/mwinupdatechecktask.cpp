/*
 * Fetches the update list with one request, reads its lines into a version, two paths and a
 * digest, and turns them into an outcome. start() sends the request, requestFinished() judges the
 * reply, and both can end by emitting finished(). The members are filled before that signal, so a
 * slot can read outcome(), failureText() and downloadUrl() straight away. A start that gets no
 * reply fails inside start() itself, so receivers must be connected beforehand.
 */
#include "mwinupdatechecktask.h"

#include "mnetworkrequesthelper.h"
#include "mnetworkshell.h"
#include "networkreplies.h"

#include <QDate>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslSocket>

namespace {

// A path line of the list: usable when empty (absent) or safe to request.
bool acceptablePath(const QString& path)
{
    return path.isEmpty() || isSafeServerPath(path);
}

// Gives 32 bytes for exactly 64 hex digits and an empty array for anything else, such as 63
// digits. QByteArray::fromHex() skips characters it does not know, so the pattern has to refuse
// them first.
QByteArray digestFromLine(const QString& line)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QString text = line.trimmed();
    return hex.match(text).hasMatch() ? QByteArray::fromHex(text.toLatin1()) : QByteArray();
}

} // namespace

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent)
    : QObject(parent)
{
}

MWinUpdateCheckTask::~MWinUpdateCheckTask()
{
    delete m_reply;
}

void MWinUpdateCheckTask::start()
{
    logNetworkInfo("Checking for software updates");
    MNetworkShell& shell = networkShell();
    MNetworkRequestHelper helper(shell);
    helper.url = hostUrl(configuredWebHost(), shell.updateListPath());
    // Tells the two causes of a null reply apart below.
    const bool noServer = helper.url.isEmpty();
    helper.useHttpsIfPossible();
    helper.userAgent = userAgentFor(QStringLiteral("Updater for "));
    helper.maxReplyBytes = kMaxListBytes;
    m_reply = helper.get();
    if (!m_reply) {
        fail(noServer ? noUpdateServerText() : tr("This computer cannot make secure connections."));
        return;
    }
    connect(m_reply, &QNetworkReply::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::requestFinished()
{
    if (!replySucceeded(m_reply)) {
        if (m_cancelled) {
            finish(Cancelled);
            return;
        }
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply can end without a network error and still not be a 200, for instance a 204; then
        // the status is the reason.
        fail(replyError(m_reply) == QNetworkReply::NoError && status != 0
                 ? tr("The update server answered with status %1.").arg(status)
                 : replyFailureText(m_reply));
        return;
    }
    bool damaged = false;
    const QStringList lines = readReplyLines(m_reply, &damaged);
    // A version that overflows is no version: the list is not usable.
    if (lines.size() >= 1 && !m_latestVersion.parse(CString(lines.at(0))))
        m_latestVersion = MVersion();
    if (lines.size() >= 2)
        m_webPath = lines.at(1);
    if (lines.size() >= 3)
        m_downloadPath = lines.at(2);
    if (lines.size() >= 4)
        m_installerSha256 = digestFromLine(lines.at(3));

    const bool pathsSafe = acceptablePath(m_webPath) && acceptablePath(m_downloadPath);
    // One path of at least five characters is enough, and a missing digest does not fail the
    // check.
    if (damaged || m_latestVersion.isNull() || !pathsSafe
        || (m_webPath.size() < kMinPathLength && m_downloadPath.size() < kMinPathLength)) {
        // Refused paths must not stay readable through webPath() or downloadUrl().
        if (!pathsSafe || damaged) {
            m_webPath.clear();
            m_downloadPath.clear();
            m_installerSha256.clear();
        }
        fail(tr("The update list on the server could not be read."));
        return;
    }
    // Reached only with a usable list, so a failed check leaves the recorded day as it was.
    networkShell().setLastUpdateCheck(QDate::currentDate());
    if (m_latestVersion > networkShell().programVersion()) {
        m_outcome = UpdateAvailable;
        logNetworkInfo("New version available: %s", m_latestVersion.print(2).constData());
        emit updateAvailable();
    } else {
        m_outcome = UpToDate;
        logNetworkInfo("Software up to date");
    }
    emit finished(m_outcome);
}

void MWinUpdateCheckTask::cancel()
{
    if (m_reply && !m_reply->isFinished()) {
        m_reply->abort();
        m_cancelled = true;
    }
}

QUrl MWinUpdateCheckTask::downloadUrl() const
{
    const QString downloadHost = configuredDownloadHost();
    if (m_downloadPath.size() >= kMinPathLength && !downloadHost.isEmpty())
        return hostUrl(downloadHost, m_downloadPath);
    return hostUrl(configuredWebHost(), m_webPath);
}

QString MWinUpdateCheckTask::noUpdateServerText()
{
    return tr("No update server is set up on this computer.");
}

void MWinUpdateCheckTask::fail(const QString& reason)
{
    // The text is stored first because finish() emits and slots read it.
    m_failureText = reason;
    finish(Failed);
}

void MWinUpdateCheckTask::finish(Outcome outcome)
{
    m_outcome = outcome;
    emit finished(outcome);
}
