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

}  // namespace velmora
