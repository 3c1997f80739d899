/*
 * Forks a child to run a piece of work, and carries the measurements back as the raw bytes of one
 * struct through a pipe. runAsFirstRun checks the thread count, forks, reads the pipe and then
 * reaps the child; runChild takes the readings around the work and never returns. An error text in
 * the figures marks failure on either side, and the first one recorded stands. The work may split
 * its time into phases with MPhaseClock.
 */
#include "firstrun.h"

#include "processmemory.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuMsOf(int who)
{
    rusage usage{};
    if (::getrusage(who, &usage) != 0)
        return 0;
    // Seconds and microseconds both become milliseconds: 2 s and 500000 us give 2000 + 500 = 2500.
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Linux resets the high-water mark to the resident size now when "5" is
// written here; without it the mark is the child's whole life's.
void resetMemoryPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A forked child shares its parent's file pages (libraries, fonts) but
// maps each only when it first touches it, which its resident size would
// count as the work's growth: they are all mapped before the work starts.
void mapFilePages()
{
#ifdef MADV_POPULATE_READ
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // "start-end perms offset device inode path"
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Anonymous mappings have no path and so fewer than six fields; names such as [heap] do
        // not start with a slash. Only readable mappings of files go on.
        if (fields.size() < 6 || !fields.at(5).startsWith('/') || !fields.at(1).startsWith('r'))
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        bool ok = false;
        const quintptr start = range.value(0).toULongLong(&ok, 16);
        // The end is parsed only if the start was, so ok then answers for both.
        const quintptr end = ok ? range.value(1).toULongLong(&ok, 16) : 0;
        // A mapping past its file's end refuses; the rest are mapped.
        if (ok && end > start)
            ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
    }
#endif
}

int threadCount()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // An unreadable status gives 0, which runAsFirstRun refuses just as it does several threads.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return 0;
}

bool writeAll(int fd, const char* bytes, size_t size)
{
    // A pipe may accept fewer bytes than offered, so the rest is sent in further rounds.
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

size_t readAll(int fd, char* bytes, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(fd, bytes + got, size - got);
        // Zero means that no writer is left, a negative value an error; either way the caller sees
        // a short count.
        if (read <= 0)
            break;
        got += size_t(read);
    }
    return got;
}

[[noreturn]] void runChild(int out, const std::function<void(MFirstRunFigures&)>& work,
                           const std::function<void(MFirstRunFigures&)>& afterwards)
{
    MFirstRunFigures figures;
    mapFilePages();
    resetMemoryPeak();
    // Read after the file pages are mapped and the peak is reset, so that neither counts as
    // growth.
    figures.startMiB = processMemoryMiB("VmRSS:");
    const long long start = nowNs();
    const double startCpu = processCpuMs();
    try {
        work(figures);
    } catch (...) {
        // An exception that left this function would unwind into the child's copy of the bench's
        // own stack, so it is turned into a reason here.
        figures.fail("the work threw an exception");
    }
    // The clocks are read before the memory peak, so that parsing the status file is not timed.
    figures.totalMs = double(nowNs() - start) / 1e6;
    figures.totalCpuMs = processCpuMs() - startCpu;
    figures.peakMiB = processMemoryMiB("VmHWM:");
    figures.completed = figures.error[0] == '\0';
    if (figures.completed && afterwards) {
        try {
            afterwards(figures);
        } catch (...) {
            figures.fail("what follows the work threw an exception");
        }
        // A failure in afterwards also withdraws the completed mark, though the timings taken
        // above stay.
        figures.completed = figures.error[0] == '\0';
    }
    // Raw bytes suffice because parent and child run the same program image and the struct holds
    // no pointers.
    writeAll(out, reinterpret_cast<const char*>(&figures), sizeof figures);
    ::close(out);
    // No destructors, no flushing of what the parent's buffers held at the fork.
    ::_exit(0);
}

} // namespace

void MFirstRunFigures::fail(const char* reason)
{
    if (error[0] != '\0')
        return;
    std::snprintf(error, sizeof error, "%s", reason);
}

double processCpuMs()
{
    return cpuMsOf(RUSAGE_SELF);
}

double childrenCpuMs()
{
    return cpuMsOf(RUSAGE_CHILDREN);
}

MPhaseClock::MPhaseClock(MFirstRunFigures& figures)
    : m_figures(figures), m_phaseStartNs(nowNs()), m_phaseStartCpuMs(processCpuMs())
{
}

void MPhaseClock::endPhase()
{
    const long long now = nowNs();
    const double cpu = processCpuMs();
    // Phases past the fourth are not recorded, but the clock restarts for them all the same.
    if (m_phase < kMaxRunPhases) {
        m_figures.phaseMs[m_phase] = double(now - m_phaseStartNs) / 1e6;
        m_figures.phaseCpuMs[m_phase] = cpu - m_phaseStartCpuMs;
        ++m_phase;
    }
    m_phaseStartNs = now;
    m_phaseStartCpuMs = cpu;
}

bool runAsFirstRun(const std::function<void(MFirstRunFigures&)>& work,
                   const std::function<void(MFirstRunFigures&)>& afterwards, MFirstRunFigures& figures)
{
    figures = MFirstRunFigures();
    const int threads = threadCount();
    if (threads != 1) {
        std::snprintf(figures.error, sizeof figures.error,
                      "the bench process runs %d threads: a child forked from it could deadlock", threads);
        return false;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        figures.fail("no pipe for the child's figures");
        return false;
    }
    const double ready = processMemoryMiB("VmRSS:");
    // Pending stdio output is written out before the fork; otherwise the child would inherit a
    // copy and could print it twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        figures.fail("the child could not be forked");
        return false;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(pipeEnds[1], work, afterwards);
    }
    ::close(pipeEnds[1]);
    MFirstRunFigures reported;
    const size_t got = readAll(pipeEnds[0], reinterpret_cast<char*>(&reported), sizeof reported);
    ::close(pipeEnds[0]);
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A partial struct is dropped whole, and the exit status tells whether a signal ended the
    // child.
    if (got != sizeof reported) {
        if (WIFSIGNALED(status))
            std::snprintf(figures.error, sizeof figures.error, "the child ended by signal %d", WTERMSIG(status));
        else
            figures.fail("the child ended without its figures");
        return false;
    }
    figures = reported;
    // Only the parent measured this, so it is set after the child's struct has overwritten
    // figures.
    figures.readyMiB = ready;
    return figures.completed;
}
