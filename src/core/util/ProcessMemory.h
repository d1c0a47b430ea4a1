#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// The process's physical memory: resident now and its high-water mark, in bytes.
struct MemoryFootprint {
    std::int64_t current = 0;
    std::int64_t peak = 0;
};

// None when the kernel does not tell (no /proc).
std::optional<MemoryFootprint> memoryFootprint();

// Makes the allocator keep freed working buffers for the next render instead of handing them
// back to the kernel: a fresh page costs a fault and the kernel's zeroing, more than the pixels
// written into it. Blocks from 32 MB (whole frames) still come and go as their own mappings, and
// a heap gives back what lies free above 512 MB. Call once, before threads start.
void keepFreedMemoryForReuse();

}  // namespace velmora
