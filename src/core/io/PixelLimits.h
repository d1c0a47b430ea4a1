#pragma once

#include "util/Error.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The one size limit of every decoder: a picture from a card or a download is checked against it
// before anything is allocated for it, so a header claiming a huge size fails as "cannot read".
struct PixelLimits {
    static constexpr std::int64_t kMaxPixels = 250'000'000;
    // Working pixels are four floats: the size a decoded picture grows to in the renderer.
    static constexpr std::int64_t kWorkingBytesPerPixel = 16;

    // Half the machine's physical memory (a fixed 4 GB when the system does not tell).
    static std::int64_t memoryBudget();
};

// `a * b * c …` in bytes, or nothing when a factor is negative or the product overflows.
std::optional<std::size_t> checkedBytes(std::int64_t a, std::int64_t b, std::int64_t c = 1, std::int64_t d = 1);

// Success when a width × height picture of `bytesPerPixel` may be allocated: both sides positive,
// at most kMaxPixels, and the picture in working pixels within the memory budget.
Result<void> checkPictureSize(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                              const std::string& what);

}  // namespace velmora
