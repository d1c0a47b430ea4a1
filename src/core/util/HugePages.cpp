/*
 * Advises the kernel to use huge pages for the whole 2 MB pages inside a large block.
 */
#include "util/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace velmora {

namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
constexpr std::size_t kWorthAdvising = std::size_t(8) << 20;  // below this a block's faults cost little
}  // namespace

void preferHugePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    if (!data || bytes < kWorthAdvising) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Rounds the start up and the end down: 10 MB starting at address 1 MB gives 2 MB to 10 MB.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first) (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace velmora
