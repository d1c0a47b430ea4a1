/*
 * Produces reduced pictures to work from, either straight from a file or from an image already
 * loaded. For files, RAW is refused, JPEG takes a path that decodes at reduced scale, and other
 * formats are read whole and then shrunk. Both file paths return an upright picture together with
 * the full-size dimensions as seen after turning. The proxies instead end in a materialized image,
 * so later work does not repeat the steps behind it.
 */
#include "render/EditRenderer.h"

#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/PictureFile.h"
#include "io/Resample.h"
#include "render/PictureConversion.h"
#include "util/FileIO.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The longest thumbnail side: the photo's own longer side or the asked maximum, whichever is less.
int thumbnailSide(int width, int height, double maxSide) {
    // The fraction is cut off, so a maximum below 1 gives 0, which callers reject.
    return int(std::min(double(std::max(width, height)), maxSide));
}

std::optional<EditRenderer::QuickPicture> quickJpeg(const std::filesystem::path& file, double maxSide) {
    const auto bytes = files::read(file);
    if (!bytes) return std::nullopt;
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    const auto size = jpeg::pixelSize(span);
    if (!size) return std::nullopt;
    const int side = thumbnailSide(size->first, size->second, maxSide);
    if (side < 1) return std::nullopt;
    // The DCT scale does most of the shrinking; area averaging does the rest.
    auto decoded = jpeg::decode(span, side);
    if (!decoded) return std::nullopt;
    RgbImage picture = fitWithin(*decoded, side);
    // Conversion follows the shrinking so that it touches fewer pixels; without an embedded
    // profile the picture stays as decoded.
    if (auto profile = jpeg::iccProfile(span); !profile.empty())
        picture = srgbPicture(storedPicture(std::move(picture), std::move(profile)));
    const int orientation = exifOrientation(file);
    // The header size is that of the unturned photo: 4000×3000 with a quarter turn is reported as
    // 3000×4000.
    const bool swap = swapsSides(orientation);
    return EditRenderer::QuickPicture{oriented(picture, orientation), swap ? size->second : size->first,
                                      swap ? size->first : size->second};
}

}  // namespace

std::optional<EditRenderer::QuickPicture> EditRenderer::quickPicture(const std::filesystem::path& file,
                                                                     double maxSide) {
    if (isRAW(file)) return std::nullopt;
    if (sniffPictureFormat(file) == PictureFormat::Jpeg) return quickJpeg(file, maxSide);
    const auto stored = readStoredPicture(file);
    if (!stored || stored->empty()) return std::nullopt;
    const int side = thumbnailSide(stored->width, stored->height, maxSide);
    if (side < 1) return std::nullopt;
    const bool swap = swapsSides(stored->orientation);
    return QuickPicture{oriented(fitWithin(srgbPicture(*stored), side), stored->orientation),
                        swap ? stored->height : stored->width, swap ? stored->width : stored->height};
}

std::optional<Image> EditRenderer::proxy(const Image& image, double maxSide) const {
    const Rect e = image.extent();
    if (image.isEmpty() || e.isInfinite()) return std::nullopt;
    // Only a scale below 1 is applied, so small images are never enlarged.
    const double scale = maxSide / std::max(e.width, e.height);
    const Image scaled =
        scale < 1 ? image.applyingFilter("CILanczosScaleTransform", {{"inputScale", scale}, {"inputAspectRatio", 1.0}})
                  : image;
    const Rect s = scaled.extent();
    // Rounding down drops a partly covered edge row or column: 6000×4001 at a maximum of 1500
    // scales to 1500×1000.25 and is cut to 1500×1000.
    const Rect rect{0, 0, std::floor(s.width), std::floor(s.height)};
    const Image cropped = scaled.cropped(rect);
    if (rect.isEmpty() || cropped.isEmpty()) return std::nullopt;
    return cropped.materialized();
}

std::optional<Image> EditRenderer::proxy(const RgbImage& picture) const {
    if (picture.empty()) return std::nullopt;
    return Image::fromPixels(linearPixels(storedPicture(picture))).materialized();
}

}  // namespace velmora
