#include "util/ProcessMemory.h"

#include "util/SharedRuns.h"

#include <malloc.h>
#include <fstream>
#include <string>

namespace velmora {

std::optional<MemoryFootprint> memoryFootprint() {
    std::ifstream status("/proc/self/status");
    if (!status) return std::nullopt;
    MemoryFootprint footprint;
    bool current = false, peak = false;
    std::string key;
    long long kilobytes = 0;
    // Lines such as "VmRSS:    12345 kB".
    while (status >> key) {
        if (key == "VmRSS:" && status >> kilobytes) current = true, footprint.current = kilobytes * 1024;
        else if (key == "VmHWM:" && status >> kilobytes) peak = true, footprint.peak = kilobytes * 1024;
        status.ignore(1 << 12, '\n');
    }
    if (!current || !peak) return std::nullopt;
    return footprint;
}

std::optional<std::int64_t> memTotalOf(std::istream& meminfo) {
    std::string key;
    long long kilobytes = 0;
    // "MemTotal:       24677124 kB"
    while (meminfo >> key) {
        if (key == "MemTotal:") {
            if (meminfo >> kilobytes && kilobytes > 0) return std::int64_t(kilobytes) * 1024;
            return std::nullopt;
        }
        meminfo.ignore(1 << 12, '\n');
    }
    return std::nullopt;
}

std::optional<std::int64_t> machineMemory() {
    std::ifstream meminfo("/proc/meminfo");
    if (!meminfo) return std::nullopt;
    return memTotalOf(meminfo);
}

void keepFreedMemoryForReuse() {
    constexpr int kOwnMappingFrom = 32 << 20;  // the largest the allocator accepts
    constexpr int kGiveBackAbove = 512 << 20;
    // Fixing either value also stops the allocator moving them itself.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kGiveBackAbove);
}

void keepThreadHeapsForReuse() {
    // The allocator unmaps a thread's emptied heap, or gives back the free end of one, only where
    // that free space exceeds the pad; a heap holds at most 64 MB, so a pad that large keeps them all.
    constexpr int kKeepAtTheEnd = 64 << 20;
    mallopt(M_TOP_PAD, kKeepAtTheEnd);
}

void giveBackFreeMemory() {
    if constexpr (kGlibcHeaps) {
        // The heaps are the process's own: one trim at a time serves every thread asking.
        static SharedRuns trims;
        trims.run([] { malloc_trim(0); });
    }
}

std::size_t freeHeapBytes() {
    if constexpr (!kGlibcHeaps) return 0;
    else return mallinfo2().fordblks;
}

bool giveBackFreeMemoryAbove(std::size_t bytes) {
    if (freeHeapBytes() <= bytes) return false;
    giveBackFreeMemory();
    return true;
}

}  // namespace velmora
