#include "beauty/LitTiles.h"

#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "image/Render.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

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

Rect scaledUpReads(const ReducedBlur& blur, const Rect& rect) {
    const Image up = blur.blurred.transformed(Affine::scale(1 / blur.scale, 1 / blur.scale));
    return up.node() == blur.blurred.node() ? rect : up.node()->regionOfInterest(0, rect).integral();
}

ReducedBlur heldOver(const ReducedBlur& blur, const Rect& rect) {
    return {Image::fromPixels(render(blur.blurred, scaledUpReads(blur, rect))).clampedToExtent(), blur.scale};
}

bool cheaperHeld(const ReducedBlur& blur, double sigma, const std::vector<Rect>& runs, const Rect& bounds) {
    // The blur's radius at its reduced size, and the pixel scaling up reads either side, at full size.
    const double reach = (std::ceil(3 * blur.scale * sigma) + 2) / blur.scale;
    const auto area = [&](const Rect& r) { return (r.width + 2 * reach) * (r.height + 2 * reach); };
    double runsArea = 0;
    for (const Rect& run : runs) runsArea += area(run);
    return runsArea > area(bounds);
}

namespace {

// How many groups of runs render side by side.
constexpr int kRunGroups = 4;

// The runs in at most `count` groups of about equal area, each a stretch of the runs in order.
std::vector<std::vector<Rect>> runGroups(const std::vector<Rect>& runs, int count) {
    double total = 0;
    for (const Rect& run : runs) total += run.width * run.height;
    std::vector<std::vector<Rect>> groups;
    double done = 0;
    for (const Rect& run : runs) {
        // A new group each time the runs so far pass the next share of the area.
        if (groups.empty() || (int(groups.size()) < count && done >= total * double(groups.size()) / count))
            groups.emplace_back();
        groups.back().push_back(run);
        done += run.width * run.height;
    }
    return groups;
}

// The input's pixels over `bounds` into `out` wherever no run covers a whole pixel: the runs'
// renders write all of theirs again. Without pixels in memory over the bounds, all of them: a
// lazy input would be rendered again round every gap.
void copyAroundRuns(const Image& image, const std::vector<Rect>& runs, const Rect& bounds, PixelSpan out) {
    const auto stored = image.node() ? image.node()->view(bounds) : std::nullopt;
    if (!stored) return renderInto(image, out);
    const int x0 = int(bounds.x), x1 = int(bounds.maxX());
    parallelRows(int(bounds.y), int(bounds.maxY()), int(bounds.width), [&](int y) {
        std::vector<std::pair<int, int>> covered;
        for (const Rect& run : runs)
            if (y >= std::ceil(run.y) && y + 1 <= std::floor(run.maxY()))
                covered.emplace_back(int(std::ceil(run.x)), int(std::floor(run.maxX())));
        std::sort(covered.begin(), covered.end());
        const float4* from = stored->row(y);
        float4* to = out.row(y);
        int x = x0;
        for (const auto& [left, right] : covered) {
            if (left > x) std::copy(from + x, from + std::min(left, x1), to + x);
            x = std::max(x, right);
        }
        if (x < x1) std::copy(from + x, from + x1, to + x);
    });
}

}  // namespace

Image withRuns(const Image& image, const Image& changed, const std::vector<Rect>& runs, const Rect& bounds) {
    if (runs.empty()) return image;
    PixelBuffer pixels(bounds.integral());
    const PixelSpan out = pixels.span();
    copyAroundRuns(image, runs, pixels.rect(), out);
    // A run's graph is a few dozen small nodes, each on every core: one run after another, the
    // cores would mostly wait between them. A few groups of runs side by side keep them busy;
    // within a group the runs share one pool, so its working blocks serve the next run, and the
    // memory held at once grows with the groups, not with the runs (four groups take a 24-megapixel
    // portrait's export peak from 1,629 to about 1,700 MB; every run side by side took it over
    // 100 MB more).
    const std::vector<std::vector<Rect>> groups = runGroups(runs, kRunGroups);
    tbb::parallel_for(std::size_t(0), groups.size(), [&](std::size_t g) {
        // Isolated: while its nodes' bands are waited for, a thread takes no other group.
        tbb::this_task_arena::isolate([&] {
            RenderResources resources;
            for (const Rect& run : groups[g]) renderInto(changed, out.sub(run), resources);
        });
    });
    return Image(std::make_shared<InsetNode>(image, Image::fromPixels(std::move(pixels)), bounds));
}

}  // namespace velmora::beauty
