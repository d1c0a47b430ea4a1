#include "io/PixelLimits.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace velmora {

std::int64_t PixelLimits::memoryBudget() {
    static const std::int64_t budget = [] {
        const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0) return std::int64_t(4) << 30;
        return std::int64_t(pages) / 2 * pageSize;
    }();
    return budget;
}

std::optional<std::size_t> checkedBytes(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    std::size_t product = 1;
    for (const std::int64_t factor : {a, b, c, d}) {
        if (factor < 0) return std::nullopt;
        if (__builtin_mul_overflow(product, std::size_t(factor), &product)) return std::nullopt;
    }
    return product;
}

Result<void> checkPictureSize(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                              const std::string& what) {
    const auto pixels = checkedBytes(width, height);
    const std::int64_t perPixel = std::max(bytesPerPixel, PixelLimits::kWorkingBytesPerPixel);
    const auto bytes = checkedBytes(width, height, perPixel);
    if (width <= 0 || height <= 0 || !pixels || !bytes || *pixels > std::size_t(PixelLimits::kMaxPixels) ||
        *bytes > std::size_t(PixelLimits::memoryBudget()))
        return failure("Picture too large to read (" + std::to_string(width) + " × " + std::to_string(height) +
                       "): " + what);
    return {};
}

}  // namespace velmora
