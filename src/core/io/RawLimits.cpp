/*
 * Keeps LibRaw within the program's memory budget. limitRawMemory caps its allocations before a
 * file is opened; reserveRaw then tests the opened file's sizes through rawSizeFits before it
 * multiplies them and claims the development's bytes from the shared budget.
 */
#include "io/RawLimits.h"

#include "io/PixelLimits.h"

#include <libraw/libraw.h>

#include <algorithm>

namespace velmora {

void limitRawMemory(LibRaw& raw) {
    auto& limit = raw.imgdata.params.max_raw_memory_mb;
    // The shift turns bytes into MiB. The limit's present value is the upper bound, so a large
    // budget leaves it as it was.
    limit = unsigned(std::clamp<std::int64_t>(PixelLimits::memoryBudget() >> 20, 256, limit));
}

bool rawSizeFits(const LibRaw& raw) {
    const auto& sizes = raw.imgdata.sizes;
    // The developed picture is 3 × 16 bits a pixel; LibRaw's working image 4 × 16 bits.
    return checkPictureSize(sizes.raw_width, sizes.raw_height, 8, "RAW").has_value() &&
           checkPictureSize(sizes.width, sizes.height, 8, "RAW").has_value() &&
           checkPictureSize(sizes.iwidth, sizes.iheight, 8, "RAW").has_value();
}

Result<DecodeBudget::Hold> reserveRaw(const LibRaw& raw) {
    if (!rawSizeFits(raw)) return failure("RAW picture too large to read");
    const auto& sizes = raw.imgdata.sizes;
    const std::int64_t photosites = std::int64_t(sizes.raw_width) * sizes.raw_height * 2;
    const std::int64_t working = std::int64_t(sizes.iwidth) * sizes.iheight * 8;
    const std::int64_t developed = std::int64_t(sizes.width) * sizes.height * PixelLimits::kWorkingBytesPerPixel;
    return DecodeBudget::shared().reserve(photosites + working + developed, "RAW");
}

}  // namespace velmora
