/*
 * Spreads the making of export records over pool threads. addJob queues one item per question,
 * start launches the workers, and each worker loops in run, handing back its finished item and
 * getting the next through takeNext. An item moves from m_pending to a worker to m_done, and the
 * last worker to find nothing pending passes the records to their sets and signals the end. The
 * Unicode-symbol flag is switched on in start and put back when the export finishes.
 */
#include "mexporttoorrelthreadcontroller.h"

#include "morrelinterface.h"

#include "foundation/threadhandoff.h"
#include "generators/mgenerator.h"
#include "generators/morrelquestionsetrecord.h"
#include "questions/morrelquestionrecord.h"
#include "questions/mquestion.h"
#include "util/fonts.h"

#include <QThreadPool>

#include <algorithm>

namespace {

constexpr int kWorkerPriority = 1;
// Before any question is done there is nothing to average.
constexpr qint64 kFirstEstimateMs = 1000;

} // namespace

MExportToOrrelThreadController::MExportToOrrelThreadController(QObject* parent)
    : QObject(parent)
{
    // The receivers of the end read the set records the workers filled.
    markQueuedHandoff(this, &MExportToOrrelThreadController::finished);
    installOrrelImageHashing();
}

MExportToOrrelThreadController::~MExportToOrrelThreadController()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Records not handed to a set record (none after a finished export) go too.
    for (WorkItem* item : qAsConst(m_done))
        delete item->record;
    // Pending items were never worked on and so have no record, which is why only the done ones
    // were searched above.
    qDeleteAll(m_pending);
    qDeleteAll(m_done);
}

void MExportToOrrelThreadController::addJob(MGenerator* generator, MOrrelQuestionSetRecord* setRecord)
{
    if (!generator)
        return;
    // Noted on each item here, so that run can mark the record without going back to the generator
    // from a worker thread.
    const bool custom = generator->getClassName() == "MCustomQuestionGenerator";
    const std::lock_guard<std::mutex> lock(m_mutex);
    const CObList& questions = generator->getQuestionList();
    for (POSITION pos = questions.getHeadPosition(); pos;) {
        auto* item = new WorkItem;
        item->setRecord = setRecord;
        item->question = static_cast<const MQuestion*>(questions.getNext(pos))->clone();
        item->custom = custom;
        m_pending.append(item);
    }
}

void MExportToOrrelThreadController::start()
{
    // No more workers than questions: 3 questions on a pool of 8 threads start 3 workers.
    const int workers = std::min(int(m_pending.size()), QThreadPool::globalInstance()->maxThreadCount());
    {
        // Held until every worker is counted. A worker that starts early waits in takeNext;
        // otherwise it could bring m_running to 0 while others are still being started and end the
        // export too soon.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_timer.start();
        m_started = workers;
        m_unicodeBefore = useUnicodeSymbols();
        setUseUnicodeSymbols(true);
        if (workers == 0) {
            // Nothing to export: done at once, as the dialog and the driver expect.
            m_finished = true;
            setUseUnicodeSymbols(m_unicodeBefore);
        }
        for (int i = 0; i < workers; ++i) {
            auto* worker = new MExportToOrrelThread(this);
            handoffSent(worker);
            QThreadPool::globalInstance()->start(worker, kWorkerPriority);
            ++m_running;
        }
    }
    // Sent after the mutex is released, because receivers on this thread run at once and may call
    // isFinished, which locks it again.
    if (workers == 0)
        emit finished(0, 0);
}

MExportToOrrelThreadController::WorkItem* MExportToOrrelThreadController::takeNext(WorkItem* finishedItem)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (finishedItem) {
        m_done.append(finishedItem);
        --m_inWork;
    }
    WorkItem* next = nullptr;
    if (m_pending.isEmpty()) {
        --m_running;
    } else {
        next = m_pending.takeFirst();
        // With 5 questions and 2 workers, the first call leaves 4 pending and 1 in work, so the
        // total below is 5; counting running workers instead would give 6.
        ++m_inWork;
    }
    // Items in work, not workers: a worker that has not asked yet holds none.
    const int total = m_pending.size() + m_inWork + m_done.size();
    // A worker lowers m_running once, when it is sent away with null, and has by then filed its
    // last item. At 0, m_done therefore holds all the items.
    if (m_running <= 0) {
        distributeResults();
        m_finished = true;
        setUseUnicodeSymbols(m_unicodeBefore);
        handoffSent(this);
        // The mutex is still held here, so receivers must be reached by queued calls; one run
        // directly on this thread would deadlock on calling isFinished.
        emit finished(total, total);
    } else {
        emit progress(m_done.size(), total);
    }
    return next;
}

void MExportToOrrelThreadController::distributeResults()
{
    QList<WorkItem*> ordered = m_done;
    // Grouped by set in the order the sets were added, then by number.
    QList<MOrrelQuestionSetRecord*> sets;
    for (const WorkItem* item : qAsConst(m_done)) {
        if (!sets.contains(item->setRecord))
            sets.append(item->setRecord);
    }
    // m_done is in order of completion: questions of one set that finished as 3, 1, 2 are put back
    // to 1, 2, 3 before addQuestion gets them.
    std::stable_sort(ordered.begin(), ordered.end(), [&sets](const WorkItem* a, const WorkItem* b) {
        const int setA = sets.indexOf(a->setRecord), setB = sets.indexOf(b->setRecord);
        if (setA != setB)
            return setA < setB;
        return a->question->getNumber() < b->question->getNumber();
    });
    for (WorkItem* item : qAsConst(ordered)) {
        if (item->setRecord && item->record) {
            item->setRecord->addQuestion(item->record);
            // The set record has the question record now; clearing the pointer keeps the
            // destructor from deleting it as well.
            item->record = nullptr;
        }
    }
}

bool MExportToOrrelThreadController::isFinished() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished;
}

qint64 MExportToOrrelThreadController::elapsedMs() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_timer.isValid() ? m_timer.elapsed() : 0;
}

qint64 MExportToOrrelThreadController::remainingEstimate() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finished)
        return 0;
    if (m_done.isEmpty())
        return kFirstEstimateMs;
    // Four items done in 2,000,000,000 ns make 500 ms each; with 3 pending and 2 in work the
    // estimate is 2500 ms.
    const double msPerItem = double(m_timer.nsecsElapsed()) / (double(m_done.size()) * 1000000.0);
    const qint64 estimate = qRound64(msPerItem * (m_pending.size() + m_inWork));
    // At least 1, so that 0 is left to mean that the export has finished.
    return std::max<qint64>(1, estimate);
}

int MExportToOrrelThreadController::startedWorkers() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

void MExportToOrrelThread::run()
{
    // The pool hands the worker over behind its own lock.
    handoffReceived(this);
    MExportToOrrelThreadController::WorkItem* item = m_controller->takeNext(nullptr);
    while (item) {
        // Between two calls of takeNext the item is in neither list and belongs to this worker
        // alone, so it is filled without the lock.
        item->record = item->question->makeExportRecord();
        if (item->custom && item->record)
            item->record->setModifiedByUser(true);
        item = m_controller->takeNext(item);
    }
}
