#pragma once

// One generation worker on the global thread pool. It seeds its thread's
// random generator once, then waits for a permit from its controller, takes
// a worker copy of a question set, makes one valid question on it outside
// every lock and hands the question back; a worker that the controller finds
// nothing for is parked (waits for its next permit without using the
// processor). The pool deletes the worker when run returns, which happens
// only when the controller stops it.
//
// The permit count is the worker's semaphore. It is kept under the
// controller's mutex with a condition variable, so that every hand-over
// between the GUI thread and the workers goes through that one mutex.

#include <QRunnable>

#include <atomic>
#include <condition_variable>

class MGeneratorThreadController;

class MGeneratorThread : public QRunnable
{
public:
    MGeneratorThread(MGeneratorThreadController* controller, int seed);

    void run() override;

    // Guarded by the controller's mutex.
    // Questions the worker may make next (its semaphore).
    int permits = 0;
    std::condition_variable wake;
    // Set when the controller goes; the worker leaves run at its next permit.
    bool stop = false;
    // run has begun (the pool took the worker off its queue).
    bool entered = false;

    // The value the worker seeds its thread's random generator with; read
    // by the worker under the mutex.
    const int seed;

private:
    // Not owned; outlives run (its destructor waits for every worker to
    // leave). The pool hands the worker to its thread by means of its own,
    // so the pointer is published through the atomic before anything else
    // is read.
    std::atomic<MGeneratorThreadController*> m_controller;
};
