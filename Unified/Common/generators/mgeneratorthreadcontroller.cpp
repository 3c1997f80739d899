// The controller's bookkeeping. The counters obey, at every unlock:
//   accepted + writtenOff + (questions still wanted by working jobs) = requested,
// and a worker keeps going after returning a question only while
//   requested - writtenOff - activeThreads - accepted >= 0,
// that is while at least as much work is left as workers are out; the others
// park. The last worker to park ends the run with finished(). A written-off
// job whose late question is accepted comes back to life and wakes parked
// workers for its remaining questions.

#include "mgeneratorthreadcontroller.h"

#include "mgenerationjob.h"
#include "mgenerator.h"
#include "mgeneratorthread.h"

#include "foundation/threadhandoff.h"
#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>

namespace {

int poolThreadLimit()
{
    // The pool runs at least one thread whatever its limit says.
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

} // namespace

MGeneratorThreadController::MGeneratorThreadController(QObject* parent)
    : QObject(parent)
{
    // The receivers of a finished run read what the workers made.
    markQueuedHandoff(this, &MGeneratorThreadController::finished);
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    stopWorkers();
    qDeleteAll(m_jobs);
    m_jobs.clear();
}

void MGeneratorThreadController::stopWorkers()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_destroying)
        return;
    m_destroying = true;
    m_stopping = true;
    for (MGeneratorThread* thread : m_threads) {
        // A worker still waiting in the pool's queue never runs.
        if (!thread->entered && QThreadPool::globalInstance()->tryTake(thread)) {
            delete thread;
            --m_liveWorkers;
            continue;
        }
        thread->stop = true;
        ++thread->permits;
        thread->wake.notify_one();
    }
    m_workersGone.wait(lock, [this] { return m_liveWorkers == 0; });
    m_threads.clear();
    m_threadStates.clear();
}

// --- set-up -----------------------------------------------------------------------

bool MGeneratorThreadController::addJob(MGenerator* set, int count)
{
    if (!set || count <= 0)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (hasStartedLocked())
            return false;
    }
    // The copies construct their own options dialogs, so they are made here
    // on the GUI thread.
    QList<MGenerator*> copies;
    try {
        copies = set->makeWorkerCopies(std::min(count, poolThreadLimit()));
    } catch (...) {
        copies.clear();
    }
    if (copies.isEmpty())
        return false;
    auto* job = new MGenerationJob(set, count);
    for (MGenerator* copy : copies)
        job->copies.insert(copy, false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requested += count;
    m_jobs.append(job);
    return true;
}

void MGeneratorThreadController::commit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (MGenerationJob* job : qAsConst(m_jobs)) {
        if (job->accepted > 0)
            job->target->normalizeDescription();
        if (job->texts)
            job->target->takeSetTexts(*job->texts);
    }
}

int MGeneratorThreadController::runToEnd()
{
    QEventLoop loop;
    connect(this, &MGeneratorThreadController::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    commit();
    return 1;
}

int MGeneratorThreadController::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (hasStartedLocked())
        return m_requested;
    m_timer.start();
    m_threadCount = std::min(m_requested, poolThreadLimit());
    for (int i = 0; i < m_threadCount; ++i) {
        auto* thread = new MGeneratorThread(this, threadRand());
        m_threads.append(thread);
        m_threadStates.insert(thread, kWorkerReleased);
        ++m_activeThreads;
        ++m_liveWorkers;
        thread->permits = 1;
        QThreadPool::globalInstance()->start(thread, kWorkerPriority);
    }
    // Nothing was asked for: the run is over at once, announced from the
    // event loop so that a dialog showing it has started its own loop.
    if (m_requested == 0)
        QMetaObject::invokeMethod(this, [this] { emit finished(0, 0); }, Qt::QueuedConnection);
    return m_requested;
}

// --- state ---------------------------------------------------------------------------

QList<MGeneratorThreadController::JobState> MGeneratorThreadController::jobStates() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<JobState> states;
    for (const MGenerationJob* job : m_jobs) {
        states.append(JobState{ job->target, job->wanted, job->pending, job->accepted, job->rejected,
                                job->writtenOff, job->exhausted, int(job->copies.size()) });
    }
    return states;
}

int MGeneratorThreadController::requestedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requested;
}

int MGeneratorThreadController::acceptedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

int MGeneratorThreadController::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threadCount;
}

int MGeneratorThreadController::activeThreadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_activeThreads;
}

qint64 MGeneratorThreadController::stallLimit() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stallLimit;
}

void MGeneratorThreadController::setStallLimit(qint64 milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!hasStartedLocked())
        m_stallLimit = std::max<qint64>(0, milliseconds);
}

bool MGeneratorThreadController::isStopping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

qint64 MGeneratorThreadController::elapsedLocked() const
{
    return m_timer.isValid() ? m_timer.elapsed() : 0;
}

void MGeneratorThreadController::releaseLocked(MGeneratorThread* thread)
{
    ++thread->permits;
    m_threadStates.insert(thread, kWorkerReleased);
    ++m_activeThreads;
    thread->wake.notify_one();
}

void MGeneratorThreadController::releaseParkedLocked(int n)
{
    for (MGeneratorThread* thread : qAsConst(m_threads)) {
        if (n <= 0)
            break;
        if (m_threadStates.value(thread) == kWorkerParked) {
            releaseLocked(thread);
            --n;
        }
    }
}

void MGeneratorThreadController::parkLocked(MGeneratorThread* thread)
{
    m_threadStates.insert(thread, kWorkerParked);
    --m_activeThreads;
}

// --- the workers' side ------------------------------------------------------------------

int MGeneratorThreadController::workerEntered(MGeneratorThread* thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    thread->entered = true;
    return thread->seed;
}

bool MGeneratorThreadController::waitForPermit(MGeneratorThread* thread)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    thread->wake.wait(lock, [thread] { return thread->permits > 0; });
    --thread->permits;
    return !thread->stop;
}

void MGeneratorThreadController::workerLeft(MGeneratorThread* thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_liveWorkers;
    m_workersGone.notify_all();
}

MGenerator* MGeneratorThreadController::takeGenerator(MGeneratorThread* thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_stopping) {
        for (MGenerationJob* job : m_jobs) {
            if (job->remaining() <= 0)
                continue;
            MGenerator* copy = job->freeCopy();
            // Every job has a copy per worker; a pool limit changed since
            // addJob could leave one short.
            if (!copy)
                continue;
            ++job->pending;
            // 0 means the clock has not started, so it starts at 1 at the earliest.
            if (job->lastAcceptTime == 0)
                job->lastAcceptTime = std::max<qint64>(1, elapsedLocked());
            job->copies.insert(copy, true);
            m_jobOfCopy.insert(copy, job);
            return copy;
        }
    }
    parkLocked(thread);
    if (m_activeThreads == 0) {
        handoffSent(this);
        emit finished(m_accepted, m_requested);
    }
    return nullptr;
}

void MGeneratorThreadController::onQuestionMade(MGeneratorThread* thread, MGenerator* copy, MQuestion* question)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    MGenerationJob* job = m_jobOfCopy.take(copy);
    if (!job || m_destroying) {
        delete question;
        if (job) {
            job->copies.insert(copy, false);
            --job->pending;
        }
        parkLocked(thread);
        return;
    }
    job->copies.insert(copy, false);
    const qint64 now = elapsedLocked();
    // Read first: once accepted, the question belongs to the set.
    const MSetTexts* asked = question ? question->setTexts() : nullptr;
    std::optional<MSetTexts> texts = asked ? std::optional<MSetTexts>(*asked) : std::nullopt;
    const bool accepted = question && acceptQuestion(job->target, question);
    --job->pending;
    if (accepted) {
        if (texts)
            job->texts = std::move(texts);
        ++job->accepted;
        ++m_accepted;
        job->lastAcceptTime = std::max<qint64>(1, now);
        if (job->exhausted && !m_stopping) {
            // A late acceptance revives the job and wakes parked workers for its work.
            m_writtenOff -= job->writtenOff;
            job->writtenOff = 0;
            job->exhausted = false;
            releaseParkedLocked(std::min(m_requested - m_activeThreads - m_writtenOff - m_accepted,
                                         m_threadCount - m_activeThreads));
        }
    } else {
        ++job->rejected;
        if (job->exhausted) {
            ++job->writtenOff;
            ++m_writtenOff;
        } else if (now - job->lastAcceptTime > m_stallLimit) {
            const int remaining = job->remaining();
            job->exhausted = true;
            job->writtenOff = remaining;
            m_writtenOff += remaining;
        }
    }

    if (!m_stopping && m_requested - m_writtenOff - m_activeThreads - m_accepted >= 0) {
        ++thread->permits;
    } else {
        parkLocked(thread);
    }

    if (accepted && m_activeThreads > 0)
        emit progress(m_accepted, m_requested);
    else if (m_activeThreads == 0) {
        handoffSent(this);
        emit finished(m_accepted, m_requested);
    }
}

// --- after a run ---------------------------------------------------------------------------

void MGeneratorThreadController::retry()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!hasStartedLocked() || m_destroying)
        return;
    m_stallLimit += kRetryPatience;
    for (MGenerationJob* job : m_jobs) {
        if (!job->exhausted)
            continue;
        job->lastAcceptTime = 0;
        job->writtenOff = 0;
        job->exhausted = false;
    }
    m_writtenOff = 0;
    m_stopping = false;
    releaseParkedLocked(std::min(m_threadCount, m_requested - m_accepted - m_activeThreads));
    // Nothing left to do: the run is over again at once.
    if (m_activeThreads == 0) {
        const int accepted = m_accepted;
        const int requested = m_requested;
        QMetaObject::invokeMethod(
            this, [this, accepted, requested] { emit finished(accepted, requested); }, Qt::QueuedConnection);
    }
}

void MGeneratorThreadController::stopGenerating()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!hasStartedLocked())
        return;
    // The workers still out park when their questions come back; the last
    // of them ends the run. When none is out, finished is already on its way.
    m_stopping = true;
}
