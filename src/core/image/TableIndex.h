#pragma once

// Float-to-index conversions for table lookups and pixel reads. A plain int(v) of a NaN or of a
// value beyond int's range is undefined and in practice INT_MIN: an out-of-bounds read. These
// land NaN on the first entry and values beyond either end on that end, with no branch a loop
// cannot vectorise.

#include <algorithm>
#include <cmath>

namespace velmora {

// v within 0…1; NaN gives 0.
inline float unitClamped(float v) noexcept { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The nearest of `count` entries spread over 0…1.
inline int nearestIndex(float unit, int count) noexcept { return int(unitClamped(unit) * float(count - 1) + 0.5f); }

// A position on a table of `count` entries (0 … count − 1) as the lower of the two entries to mix
// and the weight of the upper one.
struct TablePosition {
    int index = 0;
    float fraction = 0;
};
inline TablePosition tablePosition(float position, int count) noexcept {
    const float top = float(count - 1);
    const float p = position > 0.0f ? (position < top ? position : top) : 0.0f;
    const int index = std::min(int(p), count - 2);
    return {index, p - float(index)};
}

// floor(v) as an int within ±2^30, so a neighbour index (+1) never overflows; NaN gives the
// lower end, a coordinate outside any picture.
inline int pixelFloor(float v) noexcept {
    constexpr float kLimit = 1 << 30;
    return int(v > -kLimit ? (v < kLimit ? std::floor(v) : kLimit) : -kLimit);
}

}  // namespace velmora
