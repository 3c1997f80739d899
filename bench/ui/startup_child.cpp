// The child process of the start-up bench: the program's own start-up
// (program/programstart), watched. It writes one line per step to standard
// output, "<step> <ns> <cpu ns> <faults>" with the monotonic clock's time,
// the process's CPU time so far (all its threads, from its start) and its
// page faults so far (fresh memory and mapped files), then "painted ..." at
// the main window's first paint, and quits. Nothing else is written
// there. The parent measures from before it starts this process.

#include "program/programstart.h"

#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long processCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1000000000LL + used.tv_nsec;
}

long processFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void writeStep(const char* step)
{
    const long long at = monotonicNs();
    std::printf("%s %lld %lld %ld\n", step, at, processCpuNs(), processFaults());
    std::fflush(stdout);
}

class FirstPaintWatch : public QObject, public MStartupObserver
{
public:
    void stepDone(const char* step) override { writeStep(step); }
    void windowBuilt(MainWindow& window) override { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            watched->removeEventFilter(this);
            writeStep("painted");
            // After this paint has been delivered.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    writeStep("main");
    FirstPaintWatch watch;
    return runProgram(argc, argv, &watch);
}
