#include "msignalquit.h"

#include <QSocketNotifier>

#include <csignal>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

const int kWatchedSignals[] = { SIGTERM, SIGINT };
constexpr int kWatchedCount = int(sizeof(kWatchedSignals) / sizeof(kWatchedSignals[0]));

// The pipe's ends, [0] read by the notifier, [1] written by the handler;
// -1 while no watch is in place.
int g_pipe[2] = { -1, -1 };
struct sigaction g_replaced[kWatchedCount];

// Runs in the signal's context: one write(2), which may be called there,
// and errno as it was for whatever the signal interrupted.
extern "C" void onWatchedSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (g_pipe[1] >= 0) {
        const ssize_t written = ::write(g_pipe[1], &byte, 1);
        (void)written;
    }
    errno = savedErrno;
}

bool openPipe()
{
    if (::pipe(g_pipe) != 0)
        return false;
    for (int fd : g_pipe) {
        // The handler must never block, and no child process inherits the pipe.
        if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0
            || ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
            ::close(g_pipe[0]);
            ::close(g_pipe[1]);
            g_pipe[0] = g_pipe[1] = -1;
            return false;
        }
    }
    return true;
}

} // namespace
#endif

MSignalQuit::MSignalQuit(QObject* parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (g_pipe[0] >= 0 || !openPipe())
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &MSignalQuit::readSignals);
    struct sigaction action = {};
    action.sa_handler = onWatchedSignal;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts carries on.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kWatchedCount; ++i)
        ::sigaction(kWatchedSignals[i], &action, &g_replaced[i]);
#endif
}

MSignalQuit::~MSignalQuit()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    for (int i = 0; i < kWatchedCount; ++i)
        ::sigaction(kWatchedSignals[i], &g_replaced[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
#endif
}

QString MSignalQuit::signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        return QString::number(signalNumber);
    }
}

void MSignalQuit::readSignals()
{
#ifdef Q_OS_UNIX
    unsigned char byte = 0;
    // Every signal that arrived since; each is reported.
    while (::read(g_pipe[0], &byte, 1) == 1)
        emit quitRequested(int(byte));
#endif
}
