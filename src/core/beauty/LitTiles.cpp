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

std::vector<Rect> litRuns(const PixelView& mask, double scale, const Rect& rect) {
    const int x0 = int(rect.x), y0 = int(rect.y), x1 = int(rect.maxX()), y1 = int(rect.maxY());
    const int mx0 = mask.x0(), my0 = mask.y0(), mx1 = mx0 + mask.width(), my1 = my0 + mask.height();
    const auto lit = [&](int left, int bottom, int right, int top) {
        const int ax = std::max(int(std::floor(left * scale)) - 2, mx0);
        const int bx = std::min(int(std::ceil(right * scale)) + 2, mx1);
        const int ay = std::max(int(std::floor(bottom * scale)) - 2, my0);
        const int by = std::min(int(std::ceil(top * scale)) + 2, my1);
        for (int y = ay; y < by; ++y) {
            const float4* row = mask.row(y);
            for (int x = ax; x < bx; ++x)
                if (!(row[x].r <= 0)) return true;
        }
        return false;
    };
    std::vector<Rect> runs;
    for (int bottom = y0; bottom < y1; bottom += kLitTile) {
        const int top = std::min(bottom + kLitTile, y1);
        bool joining = false;
        for (int left = x0; left < x1; left += kLitTile) {
            const int right = std::min(left + kLitTile, x1);
            const bool on = lit(left, bottom, right, top);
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
