#include "delivery/ExportWork.h"

#include <algorithm>

namespace velmora::ExportWork {
namespace {

constexpr double kAssumedPixels = 6000.0 * 4000.0;
// Bytes a pixel, measured on 24 MP exports: a plain render holds the decoded source, half-float
// frames and the 8-bit bitmap; a face retouch adds its full-size float masks and checkpoints, and
// every face its own bands and masks.
constexpr double kPlainBytesPerPixel = 16;
constexpr double kRetouchBytesPerPixel = 40;
constexpr double kFaceBytesPerPixel = 2.5;

}  // namespace

std::size_t renderBytes(double pixels, std::size_t faces, bool retouchesFaces) {
    const double area = pixels > 0 ? pixels : kAssumedPixels;
    const double perPixel =
        retouchesFaces ? kRetouchBytesPerPixel + kFaceBytesPerPixel * double(faces) : kPlainBytesPerPixel;
    return std::size_t(area * perPixel);
}

std::size_t budgetFor(std::int64_t machineBytes) {
    const auto share = std::size_t(std::max<std::int64_t>(machineBytes, 0)) / 8;
    return std::clamp(share, std::size_t(1) << 30, std::size_t(2) << 30);
}

}  // namespace velmora::ExportWork
