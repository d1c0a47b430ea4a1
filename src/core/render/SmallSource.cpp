// The small copy of a photo that colour decisions sample (the automatic brush, colour ranges, the
// sky search), and grey bitmaps placed back onto the photo.

#include "render/EditRenderer.h"

#include <cmath>
#include <cstring>

namespace velmora {

namespace {

constexpr double kSmallLongSide = 1600;

}  // namespace

std::shared_ptr<const MaskCache::Small> EditRenderer::smallSource(const Image& source,
                                                                  const PhotoAnalysis& analysis) const {
    const Rect extent = source.extent();
    if (extent.isEmpty() || extent.isInfinite()) return nullptr;
    const bool keep = MaskCache::keeps(analysis);
    const auto key = MaskCache::keyOf(analysis, std::int64_t(extent.width), std::int64_t(extent.height));
    if (keep)
        if (auto cached = MaskCache::shared().small(key)) return cached;

    const double s = std::min(kSmallLongSide / std::max(extent.width, extent.height), 1.0);
    const int width = int(std::max(1.0, std::round(extent.width * s)));
    const int height = int(std::max(1.0, std::round(extent.height * s)));
    const Image small = source.translated(-extent.x, -extent.y)
                            .applyingFilter("CILanczosScaleTransform", {{"inputScale", s}, {"inputAspectRatio", 1.0}});
    // A copy that could not be rendered is not kept: its black pixels would pass for the photo's
    // colours, and the sky search would remember "no sky" for good.
    const auto bitmap =
        context().createBitmap(small, Rect{0, 0, double(width), double(height)}, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return nullptr;

    auto made = std::make_shared<MaskCache::Small>();
    made->width = width;
    made->height = height;
    made->rgba.resize(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(made->rgba.data() + std::size_t(y) * width * 4, bitmap->row(y), std::size_t(width) * 4);
    if (keep) MaskCache::shared().store(made, key);
    return made;
}

Image EditRenderer::scaled(const MaskImage& bitmap, const Rect& to) {
    const auto placed = PhotoAnalysis::mask(bitmap, Rect{0, 0, to.width, to.height});
    return placed ? placed->translated(to.x, to.y) : Image{};
}

}  // namespace velmora
