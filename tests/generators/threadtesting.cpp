/*
 * Runs controllers to their end under a watchdog and scripts what question makers produce. Waits
 * on the test's side go through waitUntil, which keeps processing events so that queued controller
 * signals can reach MRunRecord, while makers block in MGate::pass. All copies of all scripted sets
 * share one script and one call counter, which a ScriptGuard installs and resets.
 */
#include "threadtesting.h"

#include "questions/mexpquestion.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>

#include <atomic>

MPoolLimitGuard::MPoolLimitGuard(int limit)
    : m_saved(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool::globalInstance()->setMaxThreadCount(limit);
}

MPoolLimitGuard::~MPoolLimitGuard()
{
    QThreadPool::globalInstance()->setMaxThreadCount(m_saved);
}

MRunRecord::MRunRecord(MGeneratorThreadController& controller)
{
    connect(&controller, &MGeneratorThreadController::progress, this,
            [this](int nCompleted, int) { progressCompleted << nCompleted; });
    // Passing this as context makes the lambda run on the record's thread even when the signal
    // comes from another, so the plain counters need no lock.
    connect(&controller, &MGeneratorThreadController::finished, this, [this](int nCompleted, int nTotal) {
        ++finishedCount;
        completed = nCompleted;
        total = nTotal;
    });
}

bool MRunRecord::waitForFinished(int count)
{
    return waitUntil([this, count] { return finishedCount >= count; });
}

void MRunRecord::drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

bool runUntilFinished(MGeneratorThreadController& controller, MRunRecord& record)
{
    controller.start();
    return record.waitForFinished();
}

bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer watchdog;
    watchdog.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // processing any event.
    while (!condition()) {
        if (watchdog.elapsed() > kWatchdogMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void MGate::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_opened.notify_all();
}

void MGate::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
}

void MGate::pass()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiting;
    // With the gate open the lock is not released here, so the count rises and falls unseen and
    // waiting() reports no maker that did not stop.
    m_opened.wait(lock, [this] { return m_open; });
    --m_waiting;
}

int MGate::waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

bool MGate::waitForWaiting(int count) const
{
    return waitUntil([this, count] { return waiting() >= count; });
}

// --- the scripted topic ----------------------------------------------------------------

M_IMPLEMENT_SERIAL(MScriptedSumGenerator, CObject, 1)

namespace {

std::mutex g_scriptMutex;
MScriptedSumGenerator::Script g_script;
std::atomic<int> g_calls{ 0 };

MScriptedSumGenerator::Script currentScript()
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    return g_script;
}

} // namespace

MScriptedSumGenerator::MScriptedSumGenerator() = default;

MQuestion* MScriptedSumGenerator::makeQuestion()
{
    const int call = g_calls.fetch_add(1);
    // Copied under the lock but called without it: a script may hold its maker at a gate, and a
    // lock still held would then stop the other makers too.
    const Script script = currentScript();
    const int value = script ? script(call) : call + 1;
    if (value < 0)
        return nullptr;
    MQuestion* question = MFixtureSumGenerator::makeQuestion();
    question->setSignature(kTopicCode, value, 0, 0, 0, 0, 0);
    return question;
}

MScriptedSumGenerator::ScriptGuard::ScriptGuard(Script script)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_script = std::move(script);
    g_calls.store(0);
}

MScriptedSumGenerator::ScriptGuard::~ScriptGuard()
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_script = Script();
}

int MScriptedSumGenerator::calls()
{
    return g_calls.load();
}

// The guard used for filling leaves no script installed when it ends, so a test has to make its
// sets before it installs a script of its own.
MScriptedSumGenerator* newScriptedSet(int count)
{
    registerFixtureTopic();
    CRuntimeClass* record = MScriptedSumGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
    auto* set = new MScriptedSumGenerator;
    set->setStartNumber(1);
    {
        MScriptedSumGenerator::ScriptGuard distinct(nullptr);
        fillFixtureSet(*set, count);
    }
    return set;
}

void expectProgressDialog(MScriptedInteraction& script)
{
    script.onDialog([](QDialog& dialog) { dialog.exec(); });
}
