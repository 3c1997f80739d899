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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// ---- from process start ----------------------------------------------------------

// The program's whole start, measured from outside: the child process
// startup_child runs the program's own start-up and writes a line at each
// step and at the main window's first paint (its header says how). The time
// runs from just before the process is spawned to the "painted" line, so it
// holds the loading of the program and its libraries, the static set-up,
// the Qt application, the catalogue, the application object's set-up, the
// window and its first paint; the counters split it by step (ms, from the
// previous step; "main" is the time before main runs), in wall time and in
// the child's CPU time (all its threads; cpu_ms is the whole to the paint,
// the steadier figure on a busy machine) and in page faults (each page of
// fresh memory or of a mapped file that the step touches first). Settings, data and cache live in a fresh folder, so each
// run is a first run. Under a virtual X server: xvfb-run -a with
// QT_QPA_PLATFORM=xcb; otherwise the offscreen platform.

namespace {

struct ChildRun
{
    bool painted = false;
    long long spawnNs = 0;
    long long paintedNs = 0;
    struct Step
    {
        std::string name;
        long long atNs = 0;
        // The child's CPU time and page faults at that point.
        long long cpuNs = 0;
        long long faults = 0;
    };
    // In the order written.
    std::vector<Step> steps;
};

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ChildRun runChild(const std::string& program)
{
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char* argv[] = { const_cast<char*>(program.c_str()), nullptr };
    pid_t pid = 0;
    run.spawnNs = nowNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    std::string pending;
    char chunk[512];
    ssize_t n = 0;
    while (!run.painted && (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0) {
        pending.append(chunk, size_t(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            // "<step> <ns> <cpu ns> <faults>"; a step's name may hold blanks.
            size_t gaps[3];
            size_t from = line.size();
            bool whole = true;
            for (size_t& gap : gaps) {
                gap = from == 0 ? std::string::npos : line.rfind(' ', from - 1);
                if (gap == std::string::npos || gap == 0) {
                    whole = false;
                    break;
                }
                from = gap;
            }
            if (!whole)
                continue;
            ChildRun::Step step;
            step.name = line.substr(0, gaps[2]);
            step.atNs = std::atoll(line.c_str() + gaps[2] + 1);
            step.cpuNs = std::atoll(line.c_str() + gaps[1] + 1);
            step.faults = std::atoll(line.c_str() + gaps[0] + 1);
            run.steps.push_back(step);
            if (step.name == "painted") {
                run.painted = true;
                run.paintedNs = nowNs();
            }
        }
    }
    // The child quits after its first paint; its exit is not timed.
    while (read(pipeEnds[0], chunk, sizeof chunk) > 0) {
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

void BM_ProcessStartToFirstPaint(benchmark::State& state)
{
    const std::string program = (QCoreApplication::applicationDirPath() + "/startup_child").toStdString();
    QTemporaryDir home;
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(variable, home.path().toUtf8());
    std::map<std::string, double> stepMs;
    std::map<std::string, double> stepCpuMs;
    std::map<std::string, double> stepFaults;
    double cpuMs = 0;
    double faults = 0;
    for (auto _ : state) {
        const ChildRun run = runChild(program);
        if (!run.painted) {
            state.SkipWithError("the child never painted its window");
            break;
        }
        state.SetIterationTime(double(run.paintedNs - run.spawnNs) / 1e9);
        long long previous = run.spawnNs;
        long long previousCpu = 0;
        long long previousFaults = 0;
        for (const auto& step : run.steps) {
            stepMs[step.name] += double(step.atNs - previous) / 1e6;
            stepCpuMs[step.name] += double(step.cpuNs - previousCpu) / 1e6;
            stepFaults[step.name] += double(step.faults - previousFaults);
            previous = step.atNs;
            previousCpu = step.cpuNs;
            previousFaults = step.faults;
        }
        cpuMs += double(previousCpu) / 1e6;
        faults += double(previousFaults);
    }
    const auto average = [](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    for (const auto& step : stepMs) {
        std::string name = step.first;
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name + "_ms"] = average(step.second);
        state.counters[name + "_cpu_ms"] = average(stepCpuMs[step.first]);
        state.counters[name + "_faults"] = average(stepFaults[step.first]);
    }
    state.counters["cpu_ms"] = average(cpuMs);
    state.counters["faults"] = average(faults);
}
BENCHMARK(BM_ProcessStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
