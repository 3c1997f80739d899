#pragma once

// A QThread that a test starts and waits for, after which the test reads
// what the thread wrote. QThread::wait joins through the toolkit's own
// locks, which a thread-sanitized build cannot see, so the thread marks the
// end of its work and the wait marks the join.

#include "foundation/threadhandoff.h"

#include <QThread>

#include <memory>
#include <utility>

template <typename Work>
std::unique_ptr<QThread> startTestThread(Work&& work)
{
    std::unique_ptr<QThread> thread(QThread::create([work = std::forward<Work>(work)]() mutable {
        work();
        handoffSent(QThread::currentThread());
    }));
    thread->start();
    return thread;
}

inline void waitForTestThread(QThread& thread)
{
    thread.wait();
    handoffReceived(&thread);
}
