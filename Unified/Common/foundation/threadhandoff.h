#pragma once

// Hand-offs between threads that go through the toolkit's own locks: a
// runnable queued on the thread pool, a thread joined with QThread::wait, a
// signal queued from a worker to the GUI thread.
// The distribution's toolkit is built without ThreadSanitizer, so that tool
// cannot see the ordering those locks give. The sender marks the hand-off
// after its last write and the receiver before its first read, both naming
// the same address; in a build without ThreadSanitizer both are empty.
//
// Only for ordering that the toolkit really provides: a mark is no lock.

#if defined(__SANITIZE_THREAD__)
#define OMNARO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OMNARO_THREAD_SANITIZER 1
#endif
#endif

#include <QObject>

#if defined(OMNARO_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

// Everything this thread wrote so far is ordered before what follows a
// matching handoffReceived on another thread.
inline void handoffSent(const void* token)
{
#if defined(OMNARO_THREAD_SANITIZER)
    __tsan_release(const_cast<void*>(token));
#else
    (void)token;
#endif
}

inline void handoffReceived(const void* token)
{
#if defined(OMNARO_THREAD_SANITIZER)
    __tsan_acquire(const_cast<void*>(token));
#else
    (void)token;
#endif
}

// For a signal that a worker emits after handoffSent(sender): marks its
// receipt on the sender's thread, before the slots connected after this
// call run there (queued calls run in the order they were posted).
template <typename Sender, typename Signal>
void markQueuedHandoff(Sender* sender, Signal signal)
{
#if defined(OMNARO_THREAD_SANITIZER)
    QObject::connect(sender, signal, sender, [sender] { handoffReceived(sender); }, Qt::QueuedConnection);
#else
    (void)sender;
    (void)signal;
#endif
}
