#include "util/ProcessMemory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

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

void restartWithHugePageHeap(char** argv) {
    constexpr const char* kOption = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return;  // asked already, by us or the user
    const std::string before = tunables ? tunables : "";
    const std::string value = before.empty() ? kOption : before + ":" + kOption;
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Still here: carry on as started.
    if (tunables) setenv("GLIBC_TUNABLES", before.c_str(), 1);
    else unsetenv("GLIBC_TUNABLES");
}

}  // namespace velmora
