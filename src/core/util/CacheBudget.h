#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// One bound for what the caches hold together (decoded photos, render stages, full renders,
// thumbnails, spare picture memory): each cache alone stays within its own bound, but side by side
// they held gigabytes. Over the bound, the least recently used cache gives back first; work that
// starts (an export, a full-resolution render) asks for its working memory and the caches make room.
struct CacheBudget {
    std::size_t totalBytes = 0;

    // A sixteenth of the machine's memory, at least 256 MB and at most 1 GB: a laptop of 8 GB keeps
    // 512 MB of caches beside a browser, a workstation no more than a photo's working set needs.
    static CacheBudget forMachine(std::int64_t machineBytes);

    struct Cache {
        std::size_t bytes = 0;
        std::size_t keptAtLeast = 0;  // what it never gives back (the photo on screen, say)
        std::int64_t lastUsed = 0;    // any clock; larger is more recent
        bool lendsToWork = false;     // the work's own memory comes from it: it keeps up to the work's size
    };
    struct Plan {
        std::vector<std::size_t> keep;  // bytes each cache keeps, in the order given
        std::size_t granted = 0;        // of the working memory asked for, what fits beside them
    };
    // What each cache keeps so that they and `working` bytes of work fit the bound: the least
    // recently used gives back first (the first given of equals), none below what it keeps at least.
    Plan plan(const std::vector<Cache>& caches, std::size_t working = 0) const;

    friend bool operator==(const CacheBudget&, const CacheBudget&) = default;
};

}  // namespace velmora
