// Node storage: a bounded cache of freed node blocks per thread.
//
// The simplifier copies and frees whole subtrees all the time, and nodes are
// too large for the general heap's fastest bins, so freeing them one by one
// is a large part of its cost. A freed node block goes onto a list of the
// thread that frees it and the next node made on that thread takes it back.
//
// Every block is an ordinary heap block of one node's size, so a node may be
// freed on another thread than the one that made it (questions are made on
// worker threads and read on the GUI thread): its block then joins the
// freeing thread's list, or goes back to the heap once that list is full.
// A thread's list goes back to the heap when the thread ends; nodes freed
// after that (constants at process exit) go straight to the heap. Lists are
// never shared, so no lock is needed. Under AddressSanitizer nodes use the
// heap directly, so that a use after free stays visible.

#include "math/mexpression.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCacheNodes = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCacheNodes = false;
#else
constexpr bool kCacheNodes = true;
#endif
#else
constexpr bool kCacheNodes = true;
#endif

// About half a megabyte of nodes a thread at most: enough for the trees one
// simplification frees and makes again.
constexpr int kCachedBlockLimit = 2048;

struct FreeBlock
{
    FreeBlock* next;
};

// Constant-initialised and trivially destructible, so that it is read
// directly and stays usable while the thread's other objects are destroyed.
struct NodeCache
{
    FreeBlock* head = nullptr;
    int count = 0;
    bool started = false;
    bool closed = false;
};

thread_local NodeCache t_cache;

// Gives the thread's cached blocks back to the heap when the thread ends.
struct NodeCacheRelease
{
    NodeCacheRelease() = default;
    NodeCacheRelease(const NodeCacheRelease&) = delete;
    NodeCacheRelease& operator=(const NodeCacheRelease&) = delete;
    ~NodeCacheRelease()
    {
        NodeCache& cache = t_cache;
        cache.closed = true;
        while (FreeBlock* block = cache.head) {
            cache.head = block->next;
            ::operator delete(block);
        }
        cache.count = 0;
    }
};

void startCache(NodeCache& cache)
{
    cache.started = true;
    static thread_local NodeCacheRelease release;
    (void)release;
}

} // namespace

void* MExpression::operator new(std::size_t size)
{
    if (kCacheNodes && size == sizeof(MExpression)) {
        NodeCache& cache = t_cache;
        if (FreeBlock* block = cache.head) {
            cache.head = block->next;
            --cache.count;
            return block;
        }
    }
    return ::operator new(size);
}

void MExpression::operator delete(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (kCacheNodes && size == sizeof(MExpression)) {
        NodeCache& cache = t_cache;
        if (cache.count < kCachedBlockLimit && !cache.closed) {
            if (!cache.started)
                startCache(cache);
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = cache.head;
            cache.head = freed;
            ++cache.count;
            return;
        }
    }
    ::operator delete(block);
}
