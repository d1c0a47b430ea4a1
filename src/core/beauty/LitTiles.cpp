#include "beauty/LitTiles.h"

#include "image/GeometryNodes.h"
#include "image/Render.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora::beauty {

bool worthTiling(const Rect& bounds) {
    constexpr double kFewestPixels = 1'000'000;  // about 250 tiles
    return bounds.width * bounds.height >= kFewestPixels;
}

namespace {

// Whether the mask can light the tile from left to right, bottom to top, once scaled up: its
// footprint widened by two held pixels each way, clamped to the held pixels as a read past them
// gives their edge.
bool lights(const HeldMask& mask, int left, int bottom, int right, int top) {
    const PixelView& m = mask.pixels;
    const int mx0 = m.x0(), my0 = m.y0(), mx1 = mx0 + m.width(), my1 = my0 + m.height();
    if (mx1 <= mx0 || my1 <= my0) return false;
    const auto clampTo = [](int v, int lo, int hi) { return std::min(std::max(v, lo), hi); };
    const int ax = clampTo(int(std::floor(left * mask.scale)) - 2, mx0, mx1 - 1);
    const int bx = clampTo(int(std::ceil(right * mask.scale)) + 2, ax + 1, mx1);
    const int ay = clampTo(int(std::floor(bottom * mask.scale)) - 2, my0, my1 - 1);
    const int by = clampTo(int(std::ceil(top * mask.scale)) + 2, ay + 1, my1);
    for (int y = ay; y < by; ++y) {
        const float4* row = m.row(y);
        for (int x = ax; x < bx; ++x)
            if (!(row[x].r <= 0)) return true;
    }
    return false;
}

}  // namespace

std::vector<Rect> litRuns(const PixelView& mask, double scale, const Rect& rect) {
    return litRuns(std::vector<HeldMask>{{mask, scale}}, rect);
}

std::vector<Rect> litRuns(const std::vector<HeldMask>& masks, const Rect& rect) {
    const int x0 = int(rect.x), y0 = int(rect.y), x1 = int(rect.maxX()), y1 = int(rect.maxY());
    std::vector<Rect> runs;
    for (int bottom = y0; bottom < y1; bottom += kLitTile) {
        const int top = std::min(bottom + kLitTile, y1);
        bool joining = false;
        for (int left = x0; left < x1; left += kLitTile) {
            const int right = std::min(left + kLitTile, x1);
            const bool on = std::any_of(masks.begin(), masks.end(),
                                        [&](const HeldMask& m) { return lights(m, left, bottom, right, top); });
            if (on && joining) runs.back().width = right - runs.back().x;
            else if (on) runs.push_back(Rect{double(left), double(bottom), double(right - left), double(top - bottom)});
            joining = on;
        }
    }
    return runs;
}

Image withRuns(const Image& image, const Image& changed, const std::vector<Rect>& runs, const Rect& bounds) {
    if (runs.empty()) return image;
    PixelBuffer pixels = render(image, bounds);
    const PixelSpan out = pixels.span();
    // One run after another, each on every core, with one pool: a run's working blocks serve the
    // next one. Side by side, each run would hold blocks of its own at once (a 24-megapixel
    // portrait's dodges over 100 MB more at their peak).
    RenderResources resources;
    for (const Rect& run : runs) renderInto(changed, out.sub(run), resources);
    return Image(std::make_shared<InsetNode>(image, Image::fromPixels(std::move(pixels)), bounds));
}

}  // namespace velmora::beauty
