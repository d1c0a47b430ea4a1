#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Whether a file name's extension (any case) names a camera RAW format.
bool isRawExtension(std::string_view extension);
bool isRawFile(const std::filesystem::path& file);

// What LibRaw reads from a RAW file's header without decoding its pixels.
struct RawFacts {
    int width = 0;  // the developed size, before orientation
    int height = 0;
    int orientation = 1;  // EXIF terms
    std::string make, model, lens;
    std::optional<double> iso, shutter, aperture, focal;
    std::optional<double> unixTime;  // capture time, seconds since 1970
};

std::optional<RawFacts> readRawFacts(const std::filesystem::path& file);

// The camera's embedded preview, decoded (JPEG previews scaled by DCT to at least `atLeast`
// pixels on the long side) and turned upright.
Result<RgbImage> rawEmbeddedPreview(const std::filesystem::path& file, int atLeast = 0);

}  // namespace velmora
