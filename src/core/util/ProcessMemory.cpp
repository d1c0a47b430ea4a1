#include "util/ProcessMemory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

std::optional<std::vector<std::string>> withHugePageHeap(char** envp) {
    constexpr std::string_view kName = "GLIBC_TUNABLES=", kOption = "glibc.malloc.hugetlb";
    std::vector<std::string> environment;
    std::string tunables(kName);
    for (char** entry = envp; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with(kName)) {
            environment.emplace_back(text);
            continue;
        }
        if (text.find(kOption) != std::string_view::npos) return std::nullopt;  // asked already, by us or the user
        tunables.assign(text).append(text.size() > kName.size() ? ":" : "");
    }
    environment.push_back(tunables.append(kOption).append("=1"));
    return environment;
}

void restartWithHugePageHeap(char** argv, char** envp) {
    // Read from `envp`, not `getenv`: this may run before the C library has set up its environment.
    auto environment = withHugePageHeap(envp);
    if (!environment) return;
    std::vector<char*> entries;
    for (std::string& entry : *environment) entries.push_back(entry.data());
    entries.push_back(nullptr);
    execve("/proc/self/exe", argv, entries.data());
    // Still here: carry on as started.
}

}  // namespace velmora
