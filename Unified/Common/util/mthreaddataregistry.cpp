/*
 * Gives each thread its own record, kept in a hash under a mutex, and publishes the registry in
 * force through an atomic pointer. current() yields the installed registry, or a fallback when the
 * pointer is null, and forCurrentThread() then finds or creates the caller's record.
 */
#include "mthreaddataregistry.h"

#include <QFont>
#include <QThread>

#include <atomic>

namespace {

std::atomic<MThreadDataRegistry*> g_installed { nullptr };

MThreadDataRegistry& fallbackRegistry()
{
    // Built on first use and never destroyed, so that a font asked for during
    // static destruction still has a home.
    static MThreadDataRegistry* registry = new MThreadDataRegistry;
    return *registry;
}

} // namespace

MThreadData::~MThreadData()
{
    delete threadFont;
}

MThreadDataRegistry::~MThreadDataRegistry()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    qDeleteAll(m_records);
    m_records.clear();
}

MThreadData* MThreadDataRegistry::forCurrentThread()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A new thread's entry starts as null; the reference into the hash stays valid only because
    // the lock keeps other insertions out.
    MThreadData*& record = m_records[QThread::currentThreadId()];
    if (!record)
        record = new MThreadData;
    return record;
}

int MThreadDataRegistry::recordCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_records.size();
}

MThreadDataRegistry& MThreadDataRegistry::current()
{
    MThreadDataRegistry* registry = g_installed.load(std::memory_order_acquire);
    return registry ? *registry : fallbackRegistry();
}

void MThreadDataRegistry::install(MThreadDataRegistry* registry)
{
    g_installed.store(registry, std::memory_order_release);
}
