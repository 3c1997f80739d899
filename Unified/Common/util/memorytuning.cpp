#include "memorytuning.h"

// A C library header first: it is what defines __GLIBC__, which the test
// below reads.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kMapThresholdBytes = 16 * 1024 * 1024;
constexpr int kTrimThresholdBytes = 32 * 1024 * 1024;

} // namespace

void tuneMemoryAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
#endif
    // Other C libraries keep their own policy.
}
