// The program's first window: the main window built with this edition's
// catalogue, shown, and its first paint delivered, as start-up does after
// the application object and its preferences exist. Loading the program and
// its libraries, and the Qt application, come before and are not timed
// here. Resident memory is the process's once the window has painted.

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "ui/mainwindow.h"
#include "ui/mapplication.h"

#include "../support/processmemory.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

// Notes the first paint that reaches the window.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void BM_FirstWindowPainted(benchmark::State& state)
{
    static bool registered = false;
    if (!registered) {
        registerAlgebra1Topics();
        registered = true;
    }
    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);
    MApplication::instance()->preferences().setDefaults();
    for (auto _ : state) {
        MainWindow window;
        PaintWatch watch;
        window.installEventFilter(&watch);
        window.show();
        // Capped, so that a window that never paints ends the bench.
        for (int i = 0; i < 1000 && !watch.painted; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!watch.painted) {
            state.SkipWithError("the window never painted");
            break;
        }
        state.PauseTiming();
        state.counters["rss_mib"] = processMemoryMiB("VmRSS:");
        window.close();
        state.ResumeTiming();
    }
    installTopicCatalogue(nullptr);
}
BENCHMARK(BM_FirstWindowPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
