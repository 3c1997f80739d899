// The child process of the start-up bench: the program's own start-up
// (program/programstart), watched. It writes one line per step to standard
// output, "<step> <ns>" with the monotonic clock's time, then "painted <ns>"
// at the main window's first paint, and quits. Nothing else is written
// there. The parent measures from before it starts this process.

#include "program/programstart.h"

#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <cstdio>

namespace {

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void writeStep(const char* step)
{
    std::printf("%s %lld\n", step, monotonicNs());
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
