#include "util/memorytuning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>

namespace memorytuning_test {
#endif

namespace {

// The size of the PDF writer's buffers, which the tuning is for.
constexpr size_t kPageBuffer = 10u * 1024u * 1024u;

#if defined(__GLIBC__)

// A freed page buffer stays in the heap for the next page: it is neither
// mapped on its own nor handed back to the system when it is freed.
TEST(MemoryTuning, PageBuffersStayInTheHeap)
{
    tuneMemoryAllocator();
    const struct mallinfo2 before = mallinfo2();
    void* block = std::malloc(kPageBuffer);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kPageBuffer);
    const struct mallinfo2 held = mallinfo2();
    EXPECT_EQ(held.hblks, before.hblks) << "the block was mapped on its own";
    std::free(block);
    const struct mallinfo2 after = mallinfo2();
    EXPECT_GE(after.arena, held.arena) << "the heap gave the block back";

    // The next buffer reuses the room without growing the heap again.
    void* again = std::malloc(kPageBuffer);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(mallinfo2().arena, after.arena);
    std::free(again);
}

#endif

} // namespace

}  // namespace memorytuning_test
