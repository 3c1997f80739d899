#pragma once

// Objects that must not be shared between threads, one set per thread: each
// thread that asks gets its own record, created on its first request and
// kept until the registry goes. The application object holds the registry
// and installs it; the text layout keeps each thread's default font in it.

#include <QHash>
#include <QtGlobal>

#include <mutex>

class QFont;

struct MThreadData
{
    MThreadData() = default;
    ~MThreadData();
    MThreadData(const MThreadData&) = delete;
    MThreadData& operator=(const MThreadData&) = delete;

    // The thread's default font, owned; null until defaultFont() makes it.
    QFont* threadFont = nullptr;
};

class MThreadDataRegistry
{
public:
    MThreadDataRegistry() = default;
    // Deletes every record and with it every font.
    ~MThreadDataRegistry();
    MThreadDataRegistry(const MThreadDataRegistry&) = delete;
    MThreadDataRegistry& operator=(const MThreadDataRegistry&) = delete;

    // The calling thread's record, looked up by thread identifier under the
    // registry's mutex and created when absent. The record itself belongs to
    // that thread only; records are never removed while the registry lives.
    MThreadData* forCurrentThread();
    int recordCount() const;

    // The registry in force: the installed one, or, before the application
    // object installs its own and after it is gone, a fallback that lives
    // until the process ends.
    static MThreadDataRegistry& current();
    // Installs a registry (not owned); null returns to the fallback.
    static void install(MThreadDataRegistry* registry);

private:
    // A standard mutex, which thread checkers see through.
    mutable std::mutex m_mutex;
    QHash<Qt::HANDLE, MThreadData*> m_records;
};
