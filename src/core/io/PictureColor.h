#pragma once

#include "io/RgbImage.h"
#include "io/StoredPicture.h"

#include <cstdint>
#include <memory>

namespace velmora {

// lcms2 handles, released with their owner.
struct IccProfileCloser {
    void operator()(void* profile) const;
};
using IccProfile = std::unique_ptr<void, IccProfileCloser>;
struct IccTransformDeleter {
    void operator()(void* transform) const;
};
using IccTransform = std::unique_ptr<void, IccTransformDeleter>;

// The embedded profile when lcms2 reads it as an RGB profile; none otherwise (sRGB is assumed).
IccProfile embeddedProfile(const StoredPicture& picture);
// The lcms2 pixel format of the stored samples: 8 or 16-bit RGB.
std::uint32_t storedFormat(const StoredPicture& picture);

// The stored picture as 8-bit sRGB, as stored (not turned), any coverage flattened on white:
// what thumbnails are made from.
RgbImage srgbPicture(const StoredPicture& picture);

}  // namespace velmora
