#pragma once

// Exports the questions of an assignment for the online service on worker
// threads of the global pool: each worker takes one question at a time,
// makes its record (pictures included), and comes back for the next, so
// threads stay busy however unequal the questions. The last worker to leave
// hands every set record its questions in question order and reports the
// end. One mutex guards the lists, the flags, the timer and the count; it is
// never held while a question is exported.
//
// The workers never touch a question the document holds: each job takes a
// copy of its question when it is added, on the GUI thread, so the window
// may read, lay out or change the questions while the export runs.
//
// Started once on the GUI thread after every job is added. Symbols are
// drawn as Unicode characters while it runs (a viewer of the pictures may
// have no "Symbol" font).

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRunnable>

#include <memory>
#include <mutex>

class MGenerator;
class MOrrelQuestionRecord;
class MOrrelQuestionSetRecord;
class MQuestion;

class MExportToOrrelThreadController : public QObject
{
    Q_OBJECT

public:
    struct WorkItem
    {
        MOrrelQuestionSetRecord* setRecord = nullptr;
        // The item's own copy.
        std::unique_ptr<const MQuestion> question;
        bool custom = false;
        MOrrelQuestionRecord* record = nullptr;
    };

    explicit MExportToOrrelThreadController(QObject* parent = nullptr);
    ~MExportToOrrelThreadController() override;

    // One item per question of the set, in its order, each with a copy of
    // its question. Before start(), on the thread that owns the questions.
    void addJob(MGenerator* generator, MOrrelQuestionSetRecord* setRecord);

    // For the workers: files the finished item and hands out the next, or
    // null when nothing is left.
    WorkItem* takeNext(WorkItem* finishedItem);

    bool isFinished() const;
    qint64 elapsedMs() const;
    // Milliseconds still to go, from the average per finished question.
    qint64 remainingEstimate() const;
    // Workers that the last start() ran.
    int startedWorkers() const;

public slots:
    void start();

signals:
    void progress(int nCompleted, int nTotal);
    void finished(int nCompleted, int nTotal);

private:
    void distributeResults();

    mutable std::mutex m_mutex;
    QList<WorkItem*> m_pending;
    QList<WorkItem*> m_done;
    bool m_finished = false;
    QElapsedTimer m_timer;
    int m_running = 0;
    // Handed out and not yet returned.
    int m_inWork = 0;
    int m_started = 0;
    bool m_unicodeBefore = false;
};

class MExportToOrrelThread : public QRunnable
{
public:
    explicit MExportToOrrelThread(MExportToOrrelThreadController* controller) : m_controller(controller) {}
    void run() override;

private:
    MExportToOrrelThreadController* m_controller;
};
