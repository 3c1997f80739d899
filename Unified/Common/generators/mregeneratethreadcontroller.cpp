/*
 * Collects regenerated questions apart from the sets they are meant for and swaps them in at the
 * end. addJob pairs each target with a collecting set, acceptQuestion fills that set, and commit
 * moves the old questions out and the new ones in. The replaced questions stay owned here until
 * destruction.
 */
#include "mregeneratethreadcontroller.h"

#include "mgenerator.h"

#include "questions/mquestion.h"
#include "foundation/cptrlist.h"

MRegenerateThreadController::MRegenerateThreadController(bool keep)
    : MGeneratorThreadController(nullptr)
    , keepLayout(keep)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    // No worker may be inside acceptQuestion while the collectors go.
    stopWorkers();
    for (CObList* list : qAsConst(oldQuestions)) {
        // The list does not delete what it points to, so each question is deleted by hand.
        while (!list->isEmpty())
            delete static_cast<MQuestion*>(list->removeHead());
        delete list;
    }
    qDeleteAll(collectors);
}

bool MRegenerateThreadController::addJob(MGenerator* set, int count)
{
    if (!set || count <= 0)
        return false;
    MGenerator* collector = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A second job for the same set finds its collecting set here, so the set enters targets
        // only once.
        collector = collectors.value(set);
    }
    bool madeCollector = false;
    if (!collector) {
        QList<MGenerator*> made;
        try {
            made = set->makeWorkerCopies(1);
        } catch (...) {
            // A copy that throws is treated like no copy: the job is refused and nothing is
            // registered.
            made.clear();
        }
        if (made.isEmpty())
            return false;
        collector = made.first();
        madeCollector = true;
    }
    if (!MGeneratorThreadController::addJob(set, count)) {
        // A collecting set found above still serves earlier jobs, so only one made in this call is
        // deleted.
        if (madeCollector)
            delete collector;
        return false;
    }
    if (madeCollector) {
        std::lock_guard<std::mutex> lock(m_mutex);
        collectors.insert(set, collector);
        targets.append(set);
    }
    return true;
}

bool MRegenerateThreadController::acceptQuestion(MGenerator* set, MQuestion* question)
{
    MGenerator* collector = collectors.value(set);
    // The collecting set refuses a question that rejects itself or repeats
    // one of the new questions; the old questions are no obstacle.
    if (!collector || !collector->acceptQuestion(question)) {
        // A refused question is gone when this returns false, so the caller must not use it again.
        delete question;
        return false;
    }
    return true;
}

void MRegenerateThreadController::commit()
{
    MGeneratorThreadController::commit();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (MGenerator* set : qAsConst(targets)) {
        MGenerator* collector = collectors.value(set);
        if (!collector || collector->getQuestionCount() == 0)
            continue;
        CObList* old = oldQuestions.value(set);
        // A later commit for the same set adds to the list of the earlier one.
        if (!old) {
            old = new CObList;
            oldQuestions.insert(set, old);
        }
        set->moveQuestionsTo(*old);
        CObList fresh;
        collector->moveQuestionsTo(fresh);
        set->takeQuestionsFrom(fresh);
        // The questions arrived in the order the workers finished them;
        // scrambling also renumbers when the order changed.
        set->scrambleQuestions();
        // Follows the scrambling because layout is matched by position, which must be final by
        // then.
        set->adoptQuestionList(keepLayout ? old : nullptr);
    }
}

const CObList* MRegenerateThreadController::oldQuestionsOf(MGenerator* set) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return oldQuestions.value(set);
}
