// Sky replacement: a sky made for the photo by the AI service, placed with its own mask, or a
// painted sky laid into the photo's sky mask with a light tint of the whole scene.

#include "render/EditRenderer.h"

#include "analysis/AIResultStore.h"
#include "edit/Creative.h"
#include "image/AreaReduce.h"
#include "image/Kernels.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// A stored picture stretched onto the placement rectangle, its edge pixels repeated outwards.
Image placed(const Image& picture, const Rect& placement, const Rect& extent) {
    const Rect own = picture.extent();
    return picture
        .transformed(Affine::scale(placement.width / own.width, placement.height / own.height)
                         .then(Affine::translation(placement.x, placement.y)))
        .clampedToExtent()
        .cropped(extent);
}

}  // namespace

Image EditRenderer::applySky(const Image& image, const PhotoAnalysis& analysis, const BackgroundSettings& background,
                             const Image& shown) const {
    if (background.skyAI && background.skyAI->style == background.skyStyle && background.sky > 0.01)
        if (auto sky = applySkyAI(image, *background.skyAI, background.sky)) return *sky;
    const auto& tints = SkyStyle::sceneTint();
    const std::int64_t style = background.skyStyle;
    if (!(style > 0 && style < std::int64_t(SkyStyle::titles().size()) && std::size_t(style) < tints.size() &&
          background.sky > 0.01))
        return image;
    const auto mask = skyMask(analysis, shown);
    if (!mask) return image;
    const Rect extent = image.extent();
    const Image painted = Kernels::shared().color("skyGen").apply(
        extent, {float(style), float2{float(extent.width), float(extent.height)}, float(skyHorizon(*mask))});
    const auto& tint = tints[std::size_t(style)];
    return Kernels::shared()
        .color("skyBlend")
        .apply(extent, {image, painted, *mask, std::min(background.sky, 1.0),
                        float3{float(tint[0]), float(tint[1]), float(tint[2])}});
}

std::optional<Image> EditRenderer::applySkyAI(const Image& image, const AIResultRef& ref, double amount) const {
    // The store answers only ids of its own form, so a stored id cannot name another file.
    const auto sky = AIResultStore::shared().image(ref.id);
    if (!sky) return std::nullopt;
    const auto maskPicture = AIResultStore::shared().image(ref.id + "-mask");
    if (!maskPicture) return std::nullopt;
    const Rect extent = image.extent();
    const Rect placement{extent.minX() + extent.width * ref.x, extent.minY() + extent.height * ref.y,
                         extent.width * ref.w, extent.height * ref.h};
    if (placement.isEmpty() || extent.isInfinite()) return std::nullopt;
    const Image skyImage = placed(resultImage(*sky, true), placement, extent);
    // The mask's numbers are weights, not colours: read without colour management.
    const Image maskImage = placed(resultImage(*maskPicture, false), placement, extent);
    if (skyImage.isEmpty() || maskImage.isEmpty()) return std::nullopt;

    Image refined =
        image
            .applyingFilter("CIEdgePreserveUpsampleFilter",
                            {{"inputSmallImage", maskImage}, {"inputSpatialSigma", 3.0}, {"inputLumaSigma", 0.12}})
            .cropped(extent);
    if (refined.isEmpty()) refined = maskImage;
    const Image choked = Kernels::shared().color("levelsMask").apply(extent, {refined, 0.3, 0.7});
    return Kernels::shared().color("skyAIBlend").apply(extent, {image, skyImage, choked, std::min(amount, 1.0)});
}

double EditRenderer::skyHorizon(const Image& mask) const {
    constexpr int kColumns = 8, kRows = 48;
    const Rect e = mask.extent();
    std::array<float, kRows> rowMeans{};  // a failed render leaves the rows empty
    if (!e.isEmpty() && !e.isInfinite()) {
        const double sx = kColumns / e.width, sy = kRows / e.height;
        const Image small = scaledDown(mask.translated(-e.minX(), -e.minY()), sx, sy);
        // Rows of the bitmap run from the top of the mask.
        if (const auto bitmap =
                m_context.createBitmap(small, Rect{0, 0, kColumns, kRows}, PixelFormat::RGBAf, std::nullopt))
            for (int row = 0; row < kRows; ++row) {
                const auto* pixels = reinterpret_cast<const float*>(bitmap->row(row));
                float sum = 0;
                for (int x = 0; x < kColumns; ++x) sum += pixels[4 * x];
                rowMeans[std::size_t(row)] = sum / kColumns;
            }
    }
    // The lowest row that holds a noticeable share of sky.
    int lowest = 0;
    for (int row = 0; row < kRows; ++row)
        if (rowMeans[std::size_t(row)] > 0.2f) lowest = row;
    return std::max(0.0, 1 - double(lowest + 1) / kRows - 0.04);
}

}  // namespace velmora
