// The sky of a photo found without a model: a region grown from the top rows of the small copy
// over pixels that look like sky, brought to the photo with a soft edge, minus the person.

#include "render/EditRenderer.h"

#include "image/Kernels.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kMinSide = 18;              // small copies below this have no sky
constexpr float kStep = 0.09f;            // largest colour step between neighbouring sky cells
constexpr double kSoftEdgeDivisor = 800;  // blur sigma = long side / 800

bool looksLikeSky(float r, float g, float b) {
    const float y = 0.299f * r + 0.587f * g + 0.114f * b;
    const bool blue = b >= r + 0.02f && b >= 0.92f * g && y > 0.28f;
    const bool overcast = y > 0.68f && std::max({r, g, b}) - std::min({r, g, b}) < 0.14f;
    return blue || overcast;
}

}  // namespace

MaskImage EditRenderer::findSky(const MaskCache::Small& small) {
    if (small.width < kMinSide || small.height < kMinSide) return nullptr;
    const int gw = small.width / 2, gh = small.height / 2;
    const std::size_t cells = std::size_t(gw) * gh;

    // The grid: every second pixel of every second row.
    std::vector<float> colour(cells * 3);
    std::vector<std::uint8_t> candidate(cells);
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) {
            const std::uint8_t* p = small.pixel(2 * i, 2 * j);
            const std::size_t c = std::size_t(j) * gw + i;
            float* rgb = &colour[c * 3];
            rgb[0] = p[0] / 255.0f, rgb[1] = p[1] / 255.0f, rgb[2] = p[2] / 255.0f;
            candidate[c] = looksLikeSky(rgb[0], rgb[1], rgb[2]);
        }

    auto sky = std::make_shared<Bitmap8>(gw, gh, 1);
    std::vector<std::uint8_t>& marked = sky->data;
    std::vector<std::size_t> queue;
    // Seeds: the candidates of the top 4 % of rows (at least one row).
    const int seedRows = gh < 25 ? 1 : gh / 25;
    for (std::size_t c = 0; c < std::size_t(seedRows) * gw; ++c)
        if (candidate[c]) {
            marked[c] = 255;
            queue.push_back(c);
        }

    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t c = queue[next];
        const int x = int(c % gw), y = int(c / gw);
        const float* here = &colour[c * 3];
        const auto visit = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= gw || ny >= gh) return;
            const std::size_t n = std::size_t(ny) * gw + nx;
            if (marked[n] || !candidate[n]) return;
            const float* there = &colour[n * 3];
            if (std::fabs(here[0] - there[0]) + std::fabs(here[1] - there[1]) + std::fabs(here[2] - there[2]) >= kStep)
                return;
            marked[n] = 255;
            queue.push_back(n);
        };
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    // More than 0.5 % of the grid, or it is not a sky.
    if (queue.size() <= cells / 200) return nullptr;
    return sky;
}

std::optional<Image> EditRenderer::skyMask(const PhotoAnalysis& analysis, const Image& source) const {
    const auto small = smallSource(source, analysis);
    if (!small) return std::nullopt;
    const Rect extent = source.extent();
    const auto key = MaskCache::keyOf(analysis, std::int64_t(extent.width), std::int64_t(extent.height));
    const bool keep = MaskCache::keeps(analysis);
    MaskImage found = keep ? MaskCache::shared().sky(key) : nullptr;
    if (!found) {
        found = findSky(*small);
        if (keep) MaskCache::shared().storeSky(found ? found : MaskCache::none(), key);
        if (!found) return std::nullopt;
    }
    if (found == MaskCache::none()) return std::nullopt;

    // Clamped before the blur, so the sky keeps full weight (and alpha 1) up to the photo's edges.
    Image sky = scaled(found, extent)
                    .clampedToExtent()
                    .applyingFilter("CIGaussianBlur",
                                    {{"inputRadius", std::max(extent.width, extent.height) / kSoftEdgeDivisor}})
                    .cropped(extent);
    if (const auto person = PhotoAnalysis::mask(analysis.personMask, extent)) {
        const Image white = Image::constant({1, 1, 1, 1}).cropped(extent);
        sky = Kernels::shared()
                  .color("multiplyMasks")
                  .apply(extent, {sky, person->applyingFilter("CIColorInvert"), white});
    }
    return sky;
}

}  // namespace velmora
