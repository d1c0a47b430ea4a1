#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace velmora {

// The process's physical memory: resident now and its high-water mark, in bytes.
struct MemoryFootprint {
    std::int64_t current = 0;
    std::int64_t peak = 0;
};

// None when the kernel does not tell (no /proc).
std::optional<MemoryFootprint> memoryFootprint();

// The machine's physical memory in bytes (MemTotal of /proc/meminfo); none when it does not say.
std::optional<std::int64_t> machineMemory();
// The MemTotal line of a meminfo text, in bytes.
std::optional<std::int64_t> memTotalOf(std::istream& meminfo);

// Makes the allocator keep freed working buffers for the next render instead of handing them
// back to the kernel: a fresh page costs a fault and the kernel's zeroing, more than the pixels
// written into it. Blocks from 32 MB (whole frames) still come and go as their own mappings, and
// a heap gives back what lies free above 512 MB. Call once, before threads start.
void keepFreedMemoryForReuse();

// Also keeps the heaps of worker threads whole for a process that exports one photo: a thread's
// heap that falls empty would otherwise be unmapped, and the model runs of the analysis, which
// allocate and free their tensors on the workers many times over, paid four in five of the
// process's page faults that way. A batch hands its free pages back between photos instead
// (giveBackFreeMemory), so it does not call this. Call once, before threads start.
void keepThreadHeapsForReuse();

// Whether allocations go through glibc's heaps. A sanitizer build allocates through the
// sanitizer's own heap: glibc's heaps were never set up, and trimming them reads the zero page.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kGlibcHeaps = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kGlibcHeaps = false;
#else
inline constexpr bool kGlibcHeaps = true;
#endif
#else
inline constexpr bool kGlibcHeaps = true;
#endif

// Hands the pages that lie free inside the allocator's heaps back to the kernel. Between the photos
// of a batch the heaps of the many worker threads each keep what the last photo left free there,
// scattered between blocks still in use, and their sum grows with every photo; the pages given
// back cost a fault again only where the next photo writes. Does nothing in a sanitizer build, whose
// allocator is not glibc's.
void giveBackFreeMemory();
// The same, when the heaps hold more than `bytes` free: a few tens of megabytes free are what a
// render's small blocks (tiles, rows, masks below a spare block's size) take again, and handed back
// each would cost a fault again the next time, on every page. Returns whether it gave them back.
bool giveBackFreeMemoryAbove(std::size_t bytes);
// The bytes lying free in the allocator's heaps; none in a sanitizer build.
std::size_t freeHeapBytes();

}  // namespace velmora
