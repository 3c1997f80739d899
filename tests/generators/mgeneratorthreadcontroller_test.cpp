// The thread controller: how many workers and copies a run gets, the order
// in which jobs are served, completion, write-off after the stall limit,
// retry, revival of a written-off job, stopping early and going away while
// questions are being made. The runs repeat where a fault would show only
// now and then (a lost wake-up, a double finish).

#include "generatortesting.h"
#include "threadtesting.h"

#include "generators/mgenerationjob.h"
#include "generators/mregeneratethreadcontroller.h"
#include "util/fonts.h"
#include "util/mrandom.h"

#include <QMap>
#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace mgeneratorthreadcontroller_test {

namespace {

constexpr int kRepeats = 50;

// Records the set of every question offered, in order, then accepts as the
// regeneration controller does.
class MRecordingController : public MRegenerateThreadController
{
public:
    MRecordingController() : MRegenerateThreadController(true) {}
    // The workers call acceptQuestion, which appends to the list in this class. They must stop
    // here, because the list is destroyed and the override no longer applies by the time the base
    // destructor runs.
    ~MRecordingController() override { stopWorkers(); }

    // Read after the run (a locked query orders it after the workers' writes).
    QList<MGenerator*> offered;

protected:
    bool acceptQuestion(MGenerator* set, MQuestion* question) override
    {
        // The set is recorded before the base decides, so questions that are then rejected as
        // duplicates are listed too.
        offered << set;
        return MRegenerateThreadController::acceptQuestion(set, question);
    }
};

QSet<int> firstSignatureValues(const MGenerator& set)
{
    QSet<int> values;
    // Packs two signature entries into one integer, so 7 and 12 become 7012 while 12 and 7 become
    // 12007. The pairs stay distinct as long as the second entry lies between 0 and 999.
    for (int i = 0; i < set.getQuestionCount(); ++i)
        values.insert(set.getQuestionAt(i)->getSignature()[1] * 1000 + set.getQuestionAt(i)->getSignature()[2]);
    return values;
}

} // namespace

TEST(ThreadControllerTest, WorkersAndCopiesFollowTheRequestAndThePool)
{
    struct Case
    {
        int poolLimit;
        QList<int> counts;
        int threads;
        QList<int> copies;
    };
    // The workers are the smaller of the pool limit and the total requested, and each job gets the
    // smaller of its count and the workers. With a limit of 8 and jobs of 3 and 20, that is 8
    // workers, with 3 copies for the first job and 8 for the second.
    const Case cases[] = {
        { 8, { 3 }, 3, { 3 } },
        { 2, { 20 }, 2, { 2 } },
        { 8, { 3, 20 }, 8, { 3, 8 } },
        { 1, { 5, 5 }, 1, { 1, 1 } },
    };
    for (const Case& c : cases) {
        MPoolLimitGuard pool(c.poolLimit);
        // Declared before the controller and so destroyed after it: the controller works with
        // plain pointers to these sets.
        std::vector<SetPtr<MFixtureSumGenerator>> sets;
        MRegenerateThreadController controller(true);
        for (int count : c.counts) {
            sets.emplace_back(newFixtureSet());
            ASSERT_TRUE(controller.addJob(sets.back().get(), count));
        }
        MRunRecord record(controller);
        ASSERT_TRUE(runUntilFinished(controller, record));
        EXPECT_EQ(controller.threadCount(), c.threads) << c.poolLimit;
        const QList<MGeneratorThreadController::JobState> jobs = controller.jobStates();
        ASSERT_EQ(jobs.size(), c.copies.size());
        int requested = 0;
        for (int i = 0; i < jobs.size(); ++i) {
            EXPECT_EQ(jobs[i].copies, c.copies[i]) << c.poolLimit << " job " << i;
            requested += c.counts[i];
        }
        EXPECT_EQ(record.completed, requested);
        EXPECT_EQ(record.total, requested);
        controller.commit();
    }
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, EachWorkerSeedsItsOwnGeneratorAndHasItsOwnFont)
{
    // The seeds are the GUI thread's next draws, one per worker.
    constexpr unsigned kGuiSeed = 42;
    threadSrand(kGuiSeed);
    // The entries of a braced list are evaluated from left to right, so the seeds are the first
    // and second draws after kGuiSeed.
    const int seeds[] = { threadRand(), threadRand() };
    QSet<int> expectedFirstDraws;
    // Each seed is tried on this thread to find the first number a worker will draw from it. This
    // disturbs the GUI thread's generator, so it is seeded again just before the run.
    for (int seed : seeds) {
        threadSrand(unsigned(seed));
        expectedFirstDraws.insert(threadRand());
    }

    MPoolLimitGuard pool(2);
    SetPtr<MScriptedSumGenerator> set(newScriptedSet());
    // Guards the three containers below, which the workers fill at the same time.
    std::mutex seen;
    QMap<QThread*, int> firstDraws;
    QSet<const QFont*> fonts;
    QSet<QThread*> threads;
    MScriptedSumGenerator::ScriptGuard script([&](int call) {
        // The script runs before the question maker draws anything.
        const int draw = threadRand();
        const QFont* font = &defaultFont();
        std::lock_guard<std::mutex> lock(seen);
        // Only a thread's first draw can be predicted from its seed alone. Later ones depend on
        // how much the question maker has drawn in between.
        if (!firstDraws.contains(QThread::currentThread()))
            firstDraws.insert(QThread::currentThread(), draw);
        fonts.insert(font);
        threads.insert(QThread::currentThread());
        // Every call gives a new value, so none of the 40 questions is a repeat.
        return call + 1;
    });
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 40));
    MRunRecord record(controller);
    // Nothing may draw on this thread between here and the start of the run, or the workers would
    // get seeds other than the two worked out above.
    threadSrand(kGuiSeed);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 40);
    std::lock_guard<std::mutex> lock(seen);
    EXPECT_FALSE(threads.contains(QThread::currentThread())) << "questions are made off the GUI thread";
    // Both workers usually make questions; each that did began with its seed.
    for (int draw : firstDraws)
        EXPECT_TRUE(expectedFirstDraws.contains(draw)) << draw;
    EXPECT_EQ(fonts.size(), threads.size()) << "one default font per thread";
    EXPECT_FALSE(fonts.contains(&defaultFont()));
    controller.commit();
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, JobsThatCannotRunAreNotAdded)
{
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    MRegenerateThreadController controller(true);
    EXPECT_FALSE(controller.addJob(set.get(), 0));
    EXPECT_FALSE(controller.addJob(set.get(), -3));
    EXPECT_FALSE(controller.addJob(nullptr, 4));
    // A refused job leaves nothing behind, neither in the requested count nor in the list of
    // states.
    EXPECT_EQ(controller.requestedCount(), 0);
    EXPECT_TRUE(controller.jobStates().isEmpty());

    EXPECT_TRUE(controller.addJob(set.get(), 2));
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    // The refusal still holds after the run has finished, and the requested count stays at 2.
    EXPECT_FALSE(controller.addJob(set.get(), 2)) << "no jobs once started";
    EXPECT_EQ(controller.requestedCount(), 2);
    controller.commit();
    EXPECT_EQ(set->getQuestionCount(), 2);
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, AControllerAskedForNothingFinishesAtOnce)
{
    for (int i = 0; i < kRepeats; ++i) {
        MRegenerateThreadController controller(true);
        MRunRecord record(controller);
        EXPECT_EQ(controller.start(), 0);
        EXPECT_EQ(controller.threadCount(), 0);
        // Announced from the event loop, so that a dialog's loop sees it.
        EXPECT_EQ(record.finishedCount, 0);
        ASSERT_TRUE(record.waitForFinished());
        // Processes what is still queued after the first announcement, so that a second one would
        // show up in the count.
        record.drain();
        EXPECT_EQ(record.finishedCount, 1);
        EXPECT_EQ(record.completed, 0);
        EXPECT_EQ(record.total, 0);
        EXPECT_EQ(controller.start(), 0) << "started once";
    }
}

TEST(ThreadControllerTest, FillsEveryJobWithDistinctQuestions)
{
    for (int i = 0; i < kRepeats; ++i) {
        SetPtr<MFixtureSumGenerator> a(newFixtureSet());
        SetPtr<MFixtureSumGenerator> b(newFixtureSet());
        MRegenerateThreadController controller(false);
        ASSERT_TRUE(controller.addJob(a.get(), 10));
        ASSERT_TRUE(controller.addJob(b.get(), 4));
        MRunRecord record(controller);
        ASSERT_TRUE(runUntilFinished(controller, record)) << "run " << i;
        record.drain();
        EXPECT_EQ(record.finishedCount, 1) << "run " << i;
        EXPECT_EQ(record.completed, 14);
        EXPECT_EQ(record.total, 14);
        EXPECT_EQ(controller.acceptedCount(), 14);
        // Reaching the requested count is not enough: each worker must also have given up its work
        // by the time the run is over.
        EXPECT_EQ(controller.activeThreadCount(), 0) << "every worker parked";
        // Progress counts rise and stop short of the total, which finished reports.
        ASSERT_FALSE(record.progressCompleted.isEmpty());
        EXPECT_TRUE(std::is_sorted(record.progressCompleted.begin(), record.progressCompleted.end()));
        // The last progress report must stay below 14 because the final count comes with the
        // finished signal alone.
        EXPECT_LT(record.progressCompleted.last(), 14);
        // Accepted questions stay with the controller until this call puts them into the sets, so
        // the sets are examined only afterwards.
        controller.commit();
        EXPECT_EQ(a->getQuestionCount(), 10);
        EXPECT_EQ(b->getQuestionCount(), 4);
        // Equal values collapse in the set, so a size of 10 means that all ten questions differ.
        EXPECT_EQ(firstSignatureValues(*a).size(), 10) << "no duplicates";
        EXPECT_EQ(firstSignatureValues(*b).size(), 4);
        for (const MGeneratorThreadController::JobState& job : controller.jobStates()) {
            EXPECT_EQ(job.pending, 0);
            EXPECT_FALSE(job.exhausted);
        }
    }
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, ServesTheFirstJobUntilItsCountIsHandedOut)
{
    // One worker makes the questions one at a time: the second job gets
    // nothing while the first still has questions to hand out.
    MPoolLimitGuard pool(1);
    SetPtr<MFixtureSumGenerator> a(newFixtureSet());
    SetPtr<MFixtureSumGenerator> b(newFixtureSet());
    MRecordingController controller;
    ASSERT_TRUE(controller.addJob(a.get(), 10));
    ASSERT_TRUE(controller.addJob(b.get(), 10));
    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(controller.acceptedCount(), 20);
    // The list also holds rejected offers, so the second job may start later than index 10. The
    // test therefore looks for its first entry instead of assuming a place.
    const int firstOfB = controller.offered.indexOf(b.get());
    ASSERT_GT(firstOfB, 0);
    // With the last entry of the first job directly before the first of the second, the two cannot
    // be interleaved anywhere.
    EXPECT_EQ(controller.offered.lastIndexOf(a.get()), firstOfB - 1);
    controller.commit();
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, AJobWithoutNewQuestionsIsWrittenOffAfterTheStallLimitAndRetried)
{
    // Five distinct questions exist; twenty are asked for.
    MFixtureOptions options;
    options.distinctLimit = 5;
    SetPtr<MFixtureSumGenerator> set(newFixtureSet(options));
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 20));
    EXPECT_EQ(controller.stallLimit(), 2000);

    // Taken on the worker threads as the signals are emitted.
    QElapsedTimer clock;
    clock.start();
    // The value -1 means that the signal has not come yet. Both times are atomic because the
    // workers write them while this thread may read them.
    std::atomic<qint64> fifthAcceptance{ -1 };
    std::atomic<qint64> finishedAt{ -1 };
    // A direct connection runs the lambda on the emitting thread, so the time is that of the event
    // itself and does not include the wait for the GUI event loop.
    QObject::connect(&controller, &MGeneratorThreadController::progress, &controller,
            [&](int nCompleted, int) {
                if (nCompleted == 5)
                    fifthAcceptance = clock.elapsed();
            },
            Qt::DirectConnection);
    QObject::connect(&controller, &MGeneratorThreadController::finished, &controller,
            [&](int, int) { finishedAt = clock.elapsed(); }, Qt::DirectConnection);

    MRunRecord record(controller);
    ASSERT_TRUE(runUntilFinished(controller, record));
    EXPECT_EQ(record.completed, 5);
    EXPECT_EQ(record.total, 20);
    ASSERT_GE(fifthAcceptance.load(), 0);
    // Measured from the fifth acceptance, the last one possible with five distinct questions. The
    // upper bound of 3500 leaves 1.5 seconds for scheduling on a busy machine.
    const qint64 wait = finishedAt - fifthAcceptance;
    EXPECT_GE(wait, 2000) << "written off only after the stall limit";
    EXPECT_LT(wait, 3500);
    QList<MGeneratorThreadController::JobState> jobs = controller.jobStates();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].exhausted);
    EXPECT_EQ(jobs[0].accepted, 5);
    // The accepted and written-off questions add up to the request, 5 + 15 = 20, which leaves
    // nothing pending.
    EXPECT_EQ(jobs[0].writtenOff, 15);
    EXPECT_EQ(jobs[0].pending, 0);

    // A retry allows a second more and finishes the same way.
    const qint64 retriedAt = clock.elapsed();
    controller.retry();
    EXPECT_EQ(controller.stallLimit(), 3000);
    // The first run's signal has already been counted, so the retry is over only when the count
    // reaches 2.
    ASSERT_TRUE(record.waitForFinished(2));
    // The second finished signal has overwritten the time of the first, so the difference covers
    // the retry alone.
    EXPECT_GE(finishedAt - retriedAt, 3000);
    EXPECT_EQ(record.completed, 5);
    jobs = controller.jobStates();
    EXPECT_TRUE(jobs[0].exhausted);
    // Still 15, not 30: the retry takes up the same missing questions again, and a second
    // write-off does not add to the first.
    EXPECT_EQ(jobs[0].writtenOff, 15);
    record.drain();
    EXPECT_EQ(record.finishedCount, 2);

    controller.commit();
    EXPECT_EQ(set->getQuestionCount(), 5);
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, ShortfallsEndEveryRunOnce)
{
    // The write-off path, repeated with a short patience; the seeds differ
    // each time since the GUI thread's generator moves on.
    for (int i = 0; i < kRepeats; ++i) {
        MFixtureOptions options;
        options.distinctLimit = 5;
        SetPtr<MFixtureSumGenerator> set(newFixtureSet(options));
        MRegenerateThreadController controller(true);
        // The limit is in milliseconds. With the default of 2000, fifty runs would spend well over
        // a minute just waiting.
        controller.setStallLimit(20);
        ASSERT_TRUE(controller.addJob(set.get(), 12));
        MRunRecord record(controller);
        ASSERT_TRUE(runUntilFinished(controller, record)) << "run " << i;
        EXPECT_EQ(record.completed, 5) << "run " << i;
        EXPECT_EQ(record.total, 12);
        record.drain();
        EXPECT_EQ(record.finishedCount, 1) << "run " << i;
        EXPECT_EQ(controller.activeThreadCount(), 0);
        const MGeneratorThreadController::JobState job = controller.jobStates().value(0);
        EXPECT_TRUE(job.exhausted);
        // Each requested question is either accepted or written off, once. A question counted
        // twice or lost in a race between the workers would break the sum.
        EXPECT_EQ(job.accepted + job.writtenOff, 12) << "run " << i;
        EXPECT_EQ(job.pending, 0);
        controller.commit();
        EXPECT_EQ(set->getQuestionCount(), 5);
    }
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, ALateAcceptanceRevivesAWrittenOffJob)
{
    MPoolLimitGuard pool(2);
    SetPtr<MScriptedSumGenerator> set(newScriptedSet());
    // The gates and the flag come before the controller, so they outlive the workers that wait on
    // them.
    MGate held;
    MGate afterRevival;
    std::atomic<bool> revived{ false };
    held.close();
    afterRevival.close();
    // Call 0 is new, call 1 is held and new, the rest repeat call 0 until
    // the held one is let go; then every call is new, held until both
    // workers wait (the parked one must have been woken).
    MScriptedSumGenerator::ScriptGuard script([&](int call) {
        // Call 0 supplies the first accepted question. While one worker is held in call 1, the
        // other keeps getting the same value 1, so the job gains nothing and the stall limit of 50
        // runs out.
        if (call == 0)
            return 1;
        if (call == 1) {
            held.pass();
            // Set before the held question is returned, so calls begun after its acceptance
            // already take the branch with new values.
            revived = true;
            return 2;
        }
        if (!revived)
            return 1;
        afterRevival.pass();
        // Adding 100 keeps these values clear of the 1 and 2 already used.
        return 100 + call;
    });
    MRegenerateThreadController controller(true);
    controller.setStallLimit(50);
    ASSERT_TRUE(controller.addJob(set.get(), 5));
    MRunRecord record(controller);
    controller.start();
    // The state is polled because no signal can be awaited here: the run cannot finish while the
    // held question is still being made.
    ASSERT_TRUE(waitUntil([&] { return controller.jobStates().value(0).exhausted; }));
    EXPECT_EQ(controller.activeThreadCount(), 1) << "the worker without work parked";
    EXPECT_EQ(record.finishedCount, 0) << "the held question is still out";

    held.open();
    // Two waiting workers mean that the parked one is making questions again, as the worker that
    // was held can account for only one of them.
    ASSERT_TRUE(afterRevival.waitForWaiting(2)) << "the parked worker was released";
    EXPECT_FALSE(controller.jobStates().value(0).exhausted);
    afterRevival.open();
    ASSERT_TRUE(record.waitForFinished());
    // The total is made up of values 1 and 2 and three of the later ones, so the earlier write-off
    // has been fully taken back.
    EXPECT_EQ(record.completed, 5);
    EXPECT_EQ(record.total, 5);
    controller.commit();
    EXPECT_EQ(set->getQuestionCount(), 5);
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, StoppingKeepsTheQuestionsBeingMade)
{
    MPoolLimitGuard pool(2);
    SetPtr<MScriptedSumGenerator> set(newScriptedSet(3));
    MGate gate;
    gate.close();
    MScriptedSumGenerator::ScriptGuard script([&](int call) {
        // Calls 0 and 1 go through and are accepted. Calls 2 and 3 then hold both workers, so
        // exactly two questions are being made when the stop comes.
        if (call >= 2)
            gate.pass();
        return call + 1;
    });
    MRegenerateThreadController controller(true);
    ASSERT_TRUE(controller.addJob(set.get(), 10));
    MRunRecord record(controller);
    controller.start();
    ASSERT_TRUE(gate.waitForWaiting(2));
    // Stopping comes before the gate opens. In the other order a released worker could fetch
    // another question first, and the counts of 4 below would no longer be certain.
    controller.stopGenerating();
    EXPECT_TRUE(controller.isStopping());
    gate.open();
    ASSERT_TRUE(record.waitForFinished());
    EXPECT_EQ(record.completed, 4) << "the two questions being made still count";
    EXPECT_EQ(record.total, 10);
    EXPECT_EQ(MScriptedSumGenerator::calls(), 4) << "nothing new was handed out";
    controller.commit();
    // The set began with 3 questions. The result is 4 and not 7 because the new ones replace the
    // old.
    EXPECT_EQ(set->getQuestionCount(), 4);
    flushDeferredDeletes();
}

TEST(ThreadControllerTest, GoingAwayWhileQuestionsAreMadeWaitsForTheWorkers)
{
    MPoolLimitGuard pool(2);
    SetPtr<MScriptedSumGenerator> set(newScriptedSet(3));
    const MQuestion* first = set->getQuestionAt(0);
    MGate gate;
    gate.close();
    MScriptedSumGenerator::ScriptGuard script([&](int call) {
        gate.pass();
        return call + 1;
    });
    // Declared outside the block, so it can be joined after the controller has been destroyed.
    std::thread opener;
    {
        MRegenerateThreadController controller(true);
        ASSERT_TRUE(controller.addJob(set.get(), 6));
        controller.start();
        // Both workers must be inside a call before the block ends, or the destructor would have
        // nothing to wait for.
        ASSERT_TRUE(gate.waitForWaiting(2));
        // The destructor waits for the held workers; the gate opens meanwhile.
        opener = std::thread([&gate] {
            // The destructor blocks this thread, so another one has to open the gate. The pause
            // lets the destructor begin waiting first in the usual case.
            QThread::msleep(20);
            gate.open();
        });
    }
    opener.join();
    EXPECT_EQ(set->getQuestionCount(), 3) << "nothing was committed";
    // The same count and the same first pointer show that the set was left alone: destroying the
    // controller does not commit what the workers had made.
    EXPECT_EQ(set->getQuestionAt(0), first);
    flushDeferredDeletes();
}

}  // namespace mgeneratorthreadcontroller_test
