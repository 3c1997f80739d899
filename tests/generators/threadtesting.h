#pragma once

// Shared pieces of the tests of generation on worker threads: a guard for
// the pool's thread limit, a run of a controller to its end with a watchdog
// (a fault shows as a failure instead of a hung suite), a gate on which
// question makers can be held, and a scripted variant of the fixture topic
// whose questions the test chooses.

#include "fixturetopic.h"

#include "generators/mgeneratorthreadcontroller.h"
#include "support/scriptedinteraction.h"

#include <QElapsedTimer>
#include <QList>

#include <condition_variable>
#include <functional>
#include <mutex>

// Long enough for any run of these tests on a loaded machine; reaching it
// means a run that never ends.
constexpr int kWatchdogMs = 120000;

// Sets the global pool's thread limit for its lifetime.
class MPoolLimitGuard
{
public:
    explicit MPoolLimitGuard(int limit);
    ~MPoolLimitGuard();
    MPoolLimitGuard(const MPoolLimitGuard&) = delete;
    MPoolLimitGuard& operator=(const MPoolLimitGuard&) = delete;

private:
    int m_saved;
};

// What a controller reported, counted on the GUI thread as it arrives.
class MRunRecord : public QObject
{
public:
    explicit MRunRecord(MGeneratorThreadController& controller);

    // Waits (processing events) until finished has arrived count times in
    // all; false when the watchdog ran out first.
    bool waitForFinished(int count = 1);
    // Drains what is still queued, so that a stray signal is counted.
    void drain();

    int finishedCount = 0;
    int completed = -1;
    int total = -1;
    QList<int> progressCompleted;
};

// Starts the controller and waits for its finished; false on the watchdog.
bool runUntilFinished(MGeneratorThreadController& controller, MRunRecord& record);

// Processes events until the condition holds; false on the watchdog.
bool waitUntil(const std::function<bool()>& condition);

// A gate that question makers wait at while it is closed.
class MGate
{
public:
    void open();
    void close();
    // Waits while the gate is closed (called by question makers).
    void pass();
    // How many makers wait at it now.
    int waiting() const;
    // Processes events until that many makers wait; false on the watchdog.
    bool waitForWaiting(int count) const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = true;
    int m_waiting = 0;
};

// The fixture topic whose question signatures a script decides: for each
// call of makeQuestion, counted over every copy of every set, the script
// gives the signature value (questions with equal values are duplicates) or
// a negative value for no question; it may hold the maker at a gate first.
// Without a script each call makes a new distinct question.
class MScriptedSumGenerator : public MFixtureSumGenerator
{
    M_DECLARE_SERIAL(MScriptedSumGenerator)

public:
    using Script = std::function<int(int call)>;

    MScriptedSumGenerator();

    MQuestion* makeQuestion() override;

    // Installs a script for its lifetime and resets the call count.
    class ScriptGuard
    {
    public:
        explicit ScriptGuard(Script script);
        ~ScriptGuard();
        ScriptGuard(const ScriptGuard&) = delete;
        ScriptGuard& operator=(const ScriptGuard&) = delete;
    };
    static int calls();
};

// A registered scripted set holding count distinct questions, numbered from 1.
MScriptedSumGenerator* newScriptedSet(int count = 0);

// The scripted interaction's step for the progress dialog: it runs for real.
void expectProgressDialog(MScriptedInteraction& script);
