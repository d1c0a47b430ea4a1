#pragma once

#include "io/RgbImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The pictures a share form sends with a community item. Pure: any thread.
namespace velmora::CommunityThumbnail {

inline constexpr int kThumbnailSide = 400;
inline constexpr std::size_t kMaxThumbnailBytes = 100'000;
inline constexpr int kCompareSide = 2048;

// The picture at most 400 pixels long as a "data:image/jpeg;base64," address, at the first of
// the qualities 0.78, 0.65, 0.5 and 0.35 whose JPEG stays within 100,000 bytes; none when none does.
std::optional<std::string> dataURL(const RgbImage& image);
// The before or after picture: at most 2048 pixels long, JPEG quality 0.85. Never enlarged.
std::optional<std::vector<std::uint8_t>> compareJPEG(const RgbImage& image);

}  // namespace velmora::CommunityThumbnail
