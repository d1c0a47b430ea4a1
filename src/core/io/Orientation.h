#pragma once

#include "io/RgbImage.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace velmora {

// EXIF orientation 1-8 of an image file; 1 (upright) when there is none or the file is unreadable.
int exifOrientation(const std::filesystem::path& file);
// The same from an image file's bytes in memory.
int exifOrientation(std::span<const std::uint8_t> bytes);

// The picture turned and mirrored upright for an EXIF orientation (1 or out of range: unchanged).
RgbImage oriented(const RgbImage& image, int orientation);

// Orientations 5-8 turn the picture a quarter, so its sides swap.
inline bool swapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

}  // namespace velmora
