/*
 * Runs a private CUPS scheduler with one print queue, so that printing can be tested without
 * touching the system's own printers. start() writes the configuration into the object's folder,
 * launches cupsd, waits for its socket, creates the queue with lpadmin and last points this
 * process at the socket. Each step needs the one before it, and a failing step leaves its reason
 * in m_error. The destructor stops the scheduler.
 */
#include "cupsqueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace {

constexpr int kStartLimitMs = 20000;
constexpr int kPollMs = 50;
constexpr int kStopLimitMs = 5000;

// The scheduler and its admin tool often live in folders that an ordinary user's PATH leaves out.
const QStringList kAdminFolders = { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                    QStringLiteral("/sbin") };

QString findTool(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, kAdminFolders);
    return path;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Compares bytes, not characters: "é" is one character but two bytes in UTF-8, so text.size()
    // would not do.
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

// Qt calls this in the child between fork and exec. The setting survives the exec, so the
// scheduler is told to stop even when this process dies without running the destructor.
void MSchedulerProcess::setupChildProcess()
{
    // In the child, before the scheduler starts: its parent's end is its own.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// The body runs before the members are destroyed, so the scheduler is stopped while its folder
// object still exists. It gets up to 5 seconds to end by itself before it is killed.
MTestCupsQueue::~MTestCupsQueue()
{
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(kStopLimitMs)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(kStopLimitMs);
    }
}

// The scheduler's Listen line and both uses of CUPS_SERVER take the path from here, so server and
// clients agree. CUPS treats a server name that starts with a slash as a local socket.
QString MTestCupsQueue::socketPath() const
{
    return m_folder.filePath(QStringLiteral("cups.sock"));
}

bool MTestCupsQueue::writeConfiguration()
{
    // The folders must exist before the scheduler starts, as the configuration below names most of
    // them.
    for (const char* sub : { "state", "cache", "spool", "tmp", "log", "ppd" }) {
        if (!QDir(m_folder.path()).mkpath(QString::fromLatin1(sub)))
            return false;
    }
    const QString root = m_folder.path();
    // Anyone on the socket may do anything: the socket is the test's alone.
    const QString scheduler = QStringLiteral("Listen %1\n"
                                             "LogLevel warn\n"
                                             "Browsing Off\n"
                                             "WebInterface No\n"
                                             "DefaultAuthType None\n"
                                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                             "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n"
                                             "</Limit>\n</Policy>\n")
                                  .arg(socketPath());
    // One arg() call fills every %1. FileDevice must be on, or the scheduler would refuse the
    // queue's file: address.
    const QString files = QStringLiteral("ServerRoot %1\n"
                                         "StateDir %1/state\n"
                                         "CacheDir %1/cache\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/tmp\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "FileDevice Yes\n")
                              .arg(root);
    return writeText(m_folder.filePath(QStringLiteral("cupsd.conf")), scheduler)
           && writeText(m_folder.filePath(QStringLiteral("cups-files.conf")), files);
}

// The socket file's appearance is the sign that the scheduler is up; it is looked for every 50 ms,
// for at most 20 seconds.
bool MTestCupsQueue::waitForSocket()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStartLimitMs) {
        if (QFileInfo::exists(socketPath()))
            return true;
        if (m_scheduler.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(kPollMs);
    }
    return false;
}

bool MTestCupsQueue::runAdmin(const QStringList& arguments)
{
    const QString admin = findTool(QStringLiteral("lpadmin"));
    if (admin.isEmpty()) {
        m_error = QStringLiteral("lpadmin is not installed (cups-client; tools/install-packages.sh installs it)");
        return false;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child only, so lpadmin talks to the private scheduler and not to the system's.
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.start(admin, arguments);
    // The order matters: the exit code means something only once the process has finished, and
    // finished normally. A tool that cannot be launched also ends up here, since the wait then
    // returns false.
    if (!process.waitForFinished(kStartLimitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = QStringLiteral("lpadmin %1 failed: %2")
                      .arg(arguments.join(QLatin1Char(' ')),
                           QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

bool MTestCupsQueue::start(const QString& queueName, const QString& ppdPath)
{
    const QString daemon = findTool(QStringLiteral("cupsd"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("cupsd is not installed (cups-daemon; tools/install-packages.sh installs it)");
        return false;
    }
    if (!m_folder.isValid() || !writeConfiguration()) {
        m_error = QStringLiteral("the scheduler's folder could not be written");
        return false;
    }
    // In the foreground, so that it stays this process's child and ends with it.
    m_scheduler.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd from detaching; -c and -s name the two files written above in place of the
    // system's.
    m_scheduler.start(daemon, { QStringLiteral("-f"), QStringLiteral("-c"),
                                m_folder.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                                m_folder.filePath(QStringLiteral("cups-files.conf")) });
    // waitForStarted() only says that the process was launched; the socket shows that it can be
    // reached.
    if (!m_scheduler.waitForStarted(kStartLimitMs) || !waitForSocket()) {
        m_error = QStringLiteral("the scheduler did not come up: %1")
                      .arg(QString::fromLocal8Bit(m_scheduler.readAll()));
        return false;
    }
    // -E must come after -p, where it enables the queue and lets it accept jobs; before -p it
    // would ask for encryption. Output goes to /dev/null, so nothing is printed. The queue has to
    // exist before -d can make it the default.
    if (!runAdmin({ QStringLiteral("-p"), queueName, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("file:///dev/null"), QStringLiteral("-P"), ppdPath })
        || !runAdmin({ QStringLiteral("-d"), queueName }))
        return false;
    // Done last, so a failed start leaves this process's environment as it was.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    return true;
}
