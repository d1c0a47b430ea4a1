#include "util/ProcessMemory.h"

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

void keepFreedMemoryForReuse() {
    constexpr int kOwnMappingFrom = 32 << 20;  // the largest the allocator accepts
    constexpr int kGiveBackAbove = 512 << 20;
    // Fixing either value also stops the allocator moving them itself.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kGiveBackAbove);
}

void giveBackFreeMemory() { malloc_trim(0); }

}  // namespace velmora
