/*
 * Numbers content changes across all threads from one atomic counter.
 */
#include "mcontentrevision.h"

#include <atomic>

namespace {

// Worker threads make questions too.
std::atomic<quint64> g_lastContentRevision{ 0 };

} // namespace

quint64 nextContentRevision()
{
    // fetch_add returns the value before the addition, so the first call yields 1.
    return g_lastContentRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

quint64 lastContentRevision()
{
    return g_lastContentRevision.load(std::memory_order_relaxed);
}
