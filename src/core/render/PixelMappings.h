#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// Anonymous mappings of pixel memory, recently let go and kept for the next block of the same
// length. A preview maps, faults in and unmaps frame-sized blocks (its picture, its histogram's
// working rows) every time a slider moves; page faults and the unmapping's cross-processor
// flushes then cost more than the pixels. A bounded few are kept, process-wide and thread-safe.
namespace PixelMappings {

// A kept mapping of exactly `length` bytes, holding what it held when given; null if none.
std::uint8_t* take(std::size_t length);
// Keeps the mapping for a later block, or unmaps it (and the oldest kept) past the bounds. Only
// blocks of a screen-sized picture are kept; an export's large blocks go back at once.
void give(std::uint8_t* mapping, std::size_t length);

inline constexpr std::size_t kMaxKept = 8;
inline constexpr std::size_t kMaxLength = std::size_t(40) << 20;
inline constexpr std::size_t kMaxKeptBytes = std::size_t(96) << 20;

}  // namespace PixelMappings

}  // namespace velmora
