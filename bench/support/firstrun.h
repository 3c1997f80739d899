#pragma once

// A piece of work run as a user's first: in a child forked from the bench
// process, which has the application, its window and its fonts set up but
// has generated, measured and laid out nothing. So no document, layout
// record, measured text run or freed memory of an earlier iteration serves
// the run, and the memory it takes is its own, as in the program when the
// teacher first presses OK and then Print to PDF.
//
// The child times the work itself (the fork and the child's end are no part
// of the wait), notes its resident memory at the start, resets the
// process's high-water mark there and reads it at the end, then runs the
// untimed afterwards (writing a LaTeX source of what it made, say) and hands
// its figures back through a pipe.
//
// Forking is safe only from a process of one thread: runAsFirstRun refuses
// when the bench process runs others (generation in the bench process
// itself would have started the pool's workers).

#include <functional>

// The work's own phases, in the order it runs them.
constexpr int kMaxRunPhases = 4;

struct MFirstRunFigures
{
    // Milliseconds of each phase, as the work marks them (MPhaseClock), on
    // the wall clock and of processor time (all the child's threads, user
    // and system): on a shared machine the wall clock also counts the time
    // other processes held the core, processor time does not.
    double phaseMs[kMaxRunPhases] = {};
    double phaseCpuMs[kMaxRunPhases] = {};
    // Milliseconds of the whole work, the same two ways.
    double totalMs = 0;
    double totalCpuMs = 0;
    // What the work made, as it reports it.
    double pages = 0;
    double questions = 0;
    double bytes = 0;
    // Resident memory in MiB (0 where Linux does not say): the bench
    // process's before the fork, the ready program; the child's at the start
    // of the work (with every page of its mapped files, which it shares with
    // its parent), and its high-water mark over the work. So the child's own
    // figures tell the growth, not the program's whole size.
    double readyMiB = 0;
    double startMiB = 0;
    double peakMiB = 0;
    // Whether the child ran to its end; otherwise the reason.
    bool completed = false;
    char error[200] = {};

    double growthMiB() const { return peakMiB > startMiB ? peakMiB - startMiB : 0; }
    // The program's resident peak over the work: the ready program and the growth.
    double programPeakMiB() const { return readyMiB + growthMiB(); }
    // A reason for the bench to skip with; the text is copied, cut to fit.
    void fail(const char* reason);
};

// Marks the ends of the work's phases on the figures.
class MPhaseClock
{
public:
    explicit MPhaseClock(MFirstRunFigures& figures);
    // Ends the current phase (the next index) and starts the next one.
    void endPhase();

private:
    MFirstRunFigures& m_figures;
    int m_phase = 0;
    long long m_phaseStartNs;
    double m_phaseStartCpuMs;
};

// Processor time of the process, all threads, user and system, in ms.
double processCpuMs();
// Of the children that ended and were waited for, in ms.
double childrenCpuMs();

// Runs work in a forked child as above, then afterwards there too; false
// (with figures.error set) when the child could not be run or did not
// complete.
bool runAsFirstRun(const std::function<void(MFirstRunFigures&)>& work,
                   const std::function<void(MFirstRunFigures&)>& afterwards, MFirstRunFigures& figures);
