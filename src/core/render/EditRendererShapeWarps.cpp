// The shape-warp stage: the automatic face and body warps, the body reshaping, and last the
// photographer's manual warps baked into one displacement grid.

#include "render/EditRenderer.h"

#include "image/Kernels.h"

#include <algorithm>

namespace velmora {

namespace {

// Above this many pixels the graph is rendered before the warps, so each warp reads flat pixels.
constexpr double kWarpFlattenPixels = 6'000'000;

}  // namespace

bool EditRenderer::warpsFlattenFirst(const Rect& extent, const PhotoAnalysis& analysis, const EditSettings& settings,
                                     const StrengthMaps& maps) const {
    if (!(extent.width * extent.height > kWarpFlattenPixels)) return false;
    const BeautySettings& beauty = settings.beauty;
    const BeautySettings scaled = beauty.scaledShape(maps.mainShape);
    const bool hasShoulders = estimatedShoulders(analysis, extent).has_value();
    return settings.manual.warps() || (beauty.hasFaceWarps() && !analysis.faces.empty()) ||
           (scaled.hasBodyWarps() && hasShoulders) ||
           ((scaled.legLengthen > 0.01 || scaled.heightLengthen > 0.01) && analysis.legSpan()) ||
           (scaled.neckLengthen > 0.01 && hasShoulders);
}

Image EditRenderer::applyShapeWarps(const Image& image, const PhotoAnalysis& analysis, const EditSettings& settings,
                                    const StrengthMaps& maps) const {
    const Rect extent = image.extent();
    const BeautySettings& beauty = settings.beauty;
    const BeautySettings scaled = beauty.scaledShape(maps.mainShape);
    std::optional<LiquifyField> field;
    if (settings.manual.warps())
        field = LiquifyField::with(settings.manual, extent.width / std::max(extent.height, 1.0), headTop(analysis));

    const bool large = extent.width * extent.height > kWarpFlattenPixels;
    const Image input = warpsFlattenFirst(extent, analysis, settings, maps) ? materialize(image) : image;
    Image result = applyFaceWarps(input, analysis, beauty, maps.faceShapes);
    if (result.node() != input.node() && large) result = materialize(result);
    result = applyPeopleBodyWarps(result, analysis, beauty, maps.mainShape);
    result = reshapeBody(result, analysis, scaled).first;
    if (!field || field->isIdentity()) return result;
    return applyLiquify(result.cropped(extent), *field);
}

Image EditRenderer::applyLiquify(const Image& image, const LiquifyField& field) const {
    const Rect extent = image.extent();
    const int gw = field.gw(), gh = field.gh();
    const std::vector<float>& d = field.d();
    // One texel per node; grid row 0 is the photo's top edge, pixel rows run bottom-up.
    PixelBuffer grid(Rect{0, 0, double(gw), double(gh)});
    for (int j = 0; j < gh; ++j) {
        float4* row = grid.span().row(gh - 1 - j);
        for (int i = 0; i < gw; ++i) {
            const std::size_t n = 2 * (std::size_t(j) * std::size_t(gw) + std::size_t(i));
            row[i] = {d[n], d[n + 1], 0, 1};
        }
    }
    // Texel centres land exactly on the node positions, the outer nodes on the photo's edges.
    const Affine place = Affine::translation(-0.5, -0.5)
                             .then(Affine::scale(extent.width / (gw - 1), extent.height / (gh - 1)))
                             .then(Affine::translation(extent.x, extent.y));
    const Image offsets = Image::fromPixels(std::move(grid)).clampedToExtent().transformed(place);
    // The kernel reads no farther than the largest offset present.
    const double margin = std::max(extent.width, extent.height) * field.maxDisplacement() + 4;
    const Image warped = Kernels::shared().sampled(
        "liquifyWarp", extent, margin,
        {image.clampedToExtent(), offsets, float2{float(extent.width), float(extent.height)}});
    return warped.cropped(extent);
}

}  // namespace velmora
