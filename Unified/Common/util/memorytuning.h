#pragma once

// Tunes the C library's allocator for the program's pattern of large
// short-lived buffers; call once at start, before any thread.
//
// The PDF writer takes two 10-megabyte buffers for every page it
// compresses. By default the allocator hands such blocks back to the system
// as soon as they are freed, so every page pays for fresh pages of memory
// (thousands of page faults) and for giving them back. Keeping blocks up to
// 16 MB in the heap, and trimming it only past 32 MB of free space at its
// top, lets later pages reuse them; buffers that were never written stay
// out of resident memory either way.
void tuneMemoryAllocator();
