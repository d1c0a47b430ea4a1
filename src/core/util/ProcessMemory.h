#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The allocator backs its heap with huge pages only when the environment the process started
// with asks it to, and without them every fresh 4 KB page costs a fault of its own (a portrait's
// beauty export spends a fifth of its time there). Restarts the process once with that option
// added to `envp`, as early as possible (before libraries initialise, if it can); returns only
// when it was set already or the restart failed.
void restartWithHugePageHeap(char** argv, char** envp);
// The environment `envp` (a null-ended list of "NAME=value") with that option added to the
// allocator's tunables; absent when they name it already, by us or by the user.
std::optional<std::vector<std::string>> withHugePageHeap(char** envp);

}  // namespace velmora
