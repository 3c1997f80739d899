#pragma once

// Filling question sets on Qt's global thread pool. The controller holds one
// job per question set (how many questions it needs), starts as many workers
// as the pool allows (never more than requested), gives each worker its own
// seed and hands it private worker copies of the sets, so that the question
// makers run in parallel without locks. Each question that comes back is
// offered to acceptQuestion under the controller's mutex; a job that has had
// no question accepted for longer than the stall limit while questions kept
// coming back refused is written off. When every worker is parked the run is
// over and finished(accepted, requested) is emitted; retry() allows 1000 ms
// more patience and sends the workers back to the written-off jobs.
//
// Calling order: construct on the GUI thread, addJob once per set, start
// (the progress dialog's first show does), possibly retry after finished,
// commit, destroy. Workers never touch the sets themselves; a subclass that
// collects the questions hands them over in commit, on the GUI thread.
//
// Signals are emitted on worker threads while the mutex is held; receivers
// on the GUI thread get them through queued connections.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>

#include <condition_variable>
#include <mutex>

class MGenerator;
class MGeneratorThread;
class MQuestion;
struct MGenerationJob;

class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    // A job is written off after this long without an acceptance ...
    static constexpr qint64 kInitialStallLimit = 2000;
    // ... and each retry allows this much more.
    static constexpr qint64 kRetryPatience = 1000;
    // Worker states.
    static constexpr int kWorkerReleased = 17;
    static constexpr int kWorkerParked = 13;
    // The pool priority of the workers.
    static constexpr int kWorkerPriority = 1;

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    // Stops every worker and waits until each has left; deletes the jobs
    // with their worker copies.
    ~MGeneratorThreadController() override;

    // On the GUI thread, before start: a job for the set with min(count,
    // the pool's thread count) worker copies. Nothing for a count of 0 or
    // less, after start, or when no copy of the set can be made; returns
    // whether the job was added.
    virtual bool addJob(MGenerator* set, int count);
    // Hands what was made to the sets, on the GUI thread once the run is
    // over. The base gives each set that got questions the directions and
    // title its question maker wrote on the worker copy; a subclass that
    // overrides it calls it too.
    virtual void commit();

    // Runs without a dialog: starts, waits in a local event loop for
    // finished, commits and returns 1. For programs without the shell.
    int runToEnd();

    // --- state, read under the mutex ------------------------------------------
    struct JobState
    {
        MGenerator* target;
        int wanted;
        int pending;
        int accepted;
        int rejected;
        int writtenOff;
        bool exhausted;
        int copies;
    };
    QList<JobState> jobStates() const;
    int requestedCount() const;
    int acceptedCount() const;
    int threadCount() const;
    int activeThreadCount() const;
    qint64 stallLimit() const;
    // Sets the patience before start (callers that want a different one;
    // tests use short ones).
    void setStallLimit(qint64 milliseconds);
    bool isStopping() const;

    // --- called by the workers ------------------------------------------------
    // The worker's first call; returns its seed.
    int workerEntered(MGeneratorThread* thread);
    // Waits for the worker's next permit; false when the worker must leave.
    bool waitForPermit(MGeneratorThread* thread);
    // A worker copy to make one question on, or null (the worker is parked).
    MGenerator* takeGenerator(MGeneratorThread* thread);
    // The question (owned by the controller now; may be null) made on the copy.
    void onQuestionMade(MGeneratorThread* thread, MGenerator* copy, MQuestion* question);
    // The worker's last call: it touches nothing of the controller afterwards.
    void workerLeft(MGeneratorThread* thread);

public slots:
    // Starts the workers once; returns the number of questions requested. A
    // controller without jobs starts none and emits finished(0, 0) from the
    // event loop.
    int start();
    // After finished: more patience, and the written-off jobs work again.
    void retry();
    // Ends the run early: the questions being made still count, nothing new
    // is handed out, and finished follows once every worker is parked.
    void stopGenerating();

signals:
    void progress(int nCompleted, int nTotal);
    void finished(int nCompleted, int nTotal);

protected:
    // Decides whether the job's set takes the question; owns the question in
    // both cases. Runs on a worker thread under the mutex.
    virtual bool acceptQuestion(MGenerator* set, MQuestion* question) = 0;
    // Stops the workers and waits for them; a subclass's destructor calls it
    // first, so that no worker reaches acceptQuestion while the subclass
    // goes. Calling it again does nothing.
    void stopWorkers();

    // Guards everything of the controller, its jobs and its workers.
    mutable std::mutex m_mutex;

private:
    qint64 elapsedLocked() const;
    void releaseLocked(MGeneratorThread* thread);
    // Releases up to n parked workers, in the order they were started.
    void releaseParkedLocked(int n);
    void parkLocked(MGeneratorThread* thread);
    bool hasStartedLocked() const { return m_timer.isValid(); }

    int m_requested = 0;
    int m_accepted = 0;
    int m_writtenOff = 0;
    int m_threadCount = 0;
    int m_activeThreads = 0;
    // Workers that may still run: started and not yet left.
    int m_liveWorkers = 0;
    bool m_stopping = false;
    bool m_destroying = false;
    // In the order started; not owned (the pool deletes them).
    QList<MGeneratorThread*> m_threads;
    QList<MGenerationJob*> m_jobs;
    QHash<MGeneratorThread*, int> m_threadStates;
    QElapsedTimer m_timer;
    qint64 m_stallLimit = kInitialStallLimit;
    QHash<MGenerator*, MGenerationJob*> m_jobOfCopy;
    std::condition_variable m_workersGone;
};
