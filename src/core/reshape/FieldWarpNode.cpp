#include "reshape/FieldWarpNode.h"

#include "image/GeometryNodes.h"
#include "image/KernelAdapter.h"
#include "image/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace velmora::reshape {

namespace {

// Taps per axis at most: a footprint wider than this is covered sparsely.
constexpr int kMaxTaps = 4;
// Reach of the taps beyond the carried point: half the widest footprint, plus the bilinear pair.
constexpr double kTapMargin = kMaxTaps / 2.0 + 2;

struct ClampedInput {
    const PixelView& src;
    int sx0, sx1, sy0, sy1;

    float4 bilinear(float2 p) const {
        const float fx = p.x - 0.5f, fy = p.y - 0.5f;
        const float ix = std::floor(fx), iy = std::floor(fy);
        const float tx = fx - ix, ty = fy - iy;
        const int xa = std::clamp(int(ix), sx0, sx1), xb = std::clamp(int(ix) + 1, sx0, sx1);
        const float4* ra = src.row(std::clamp(int(iy), sy0, sy1));
        const float4* rb = src.row(std::clamp(int(iy) + 1, sy0, sy1));
        return mix(mix(ra[xa], ra[xb], tx), mix(rb[xa], rb[xb], tx), ty);
    }

    // The pixel's footprint in the input is the parallelogram spanned by dx and dy around q.
    float4 footprint(float2 q, float2 dx, float2 dy) const {
        const float wx = std::fabs(dx.x) + std::fabs(dy.x), wy = std::fabs(dx.y) + std::fabs(dy.y);
        const int nx = std::clamp(int(std::ceil(wx - 0.01f)), 1, kMaxTaps);
        const int ny = std::clamp(int(std::ceil(wy - 0.01f)), 1, kMaxTaps);
        if (nx == 1 && ny == 1) return bilinear(q);
        // Taps stay within the footprint's half-widths, capped where the margin ends.
        const float lim = kMaxTaps / 2.0f;
        const auto capped = [lim](float2 v) { return float2{std::clamp(v.x, -lim, lim), std::clamp(v.y, -lim, lim)}; };
        const float2 ex = capped(dx), ey = capped(dy);
        float4 sum{0, 0, 0, 0};
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const float u = (i + 0.5f) / nx - 0.5f, v = (j + 0.5f) / ny - 0.5f;
                sum += bilinear(q + ex * u + ey * v);
            }
        return sum * (1.0f / float(nx * ny));
    }
};

}  // namespace

FieldWarpNode::FieldWarpNode(const Image& input, WarpField field)
    : Node({input}), m_field(std::move(field)), m_margin(m_field.largestShift() + kTapMargin) {}

Rect FieldWarpNode::extent() const { return inputs()[0].extent(); }

NodeParams FieldWarpNode::params() const { return {{"margin", m_margin}, {"warps", double(m_field.steps().size())}}; }

Rect FieldWarpNode::regionOfInterest(int, const Rect& out) const {
    // The footprint of the pixels along out's edge reaches one pixel beyond it.
    return m_field.sourceBounds(out.outset(1)).outset(kTapMargin).integral().clampedInto(extent().integral());
}

void FieldWarpNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const PixelView& src = in[0];
    const ClampedInput input{src, src.x0(), src.x0() + src.width() - 1, src.y0(), src.y0() + src.height() - 1};
    const int x0 = int(out.x), width = int(out.width);
    parallelBands(int(out.y), int(out.maxY()), width, [&](int first, int end) {
        // The carried points of a row and of the row above, one more column each: the
        // differences between neighbours give each pixel's footprint. A span's row above is the
        // next row's own: carried once, it is read again there. Both rows' warps are every warp
        // that can move those points, so the points are the same either way.
        const int spans = (width + kSpanPixels - 1) / kSpanPixels;
        std::vector<float2> here(std::size_t(spans) * (kSpanPixels + 1)), above(here.size());
        std::vector<char> carriedAbove(std::size_t(spans), 0), carriedNext(std::size_t(spans), 0);
        std::vector<const WarpStep*> steps;
        steps.reserve(m_field.steps().size());
        const auto carried = [&steps](float2 p) {
            for (const WarpStep* step : steps) p = step->source(p);
            return p;
        };
        for (int y = first; y < end; ++y) {
            float4* row = dst.row(y);
            for (int span = 0; span < spans; ++span) {
                const int x = x0 + span * kSpanPixels;
                const int n = std::min(kSpanPixels, x0 + width - x);
                float2* const h = here.data() + std::size_t(span) * (kSpanPixels + 1);
                float2* const a = above.data() + std::size_t(span) * (kSpanPixels + 1);
                // Only the warps that reach this span; away from every face and body there are none.
                m_field.stepsReaching(Rect{double(x), double(y), double(n + 1), 2}, steps);
                carriedNext[std::size_t(span)] = !steps.empty();
                if (steps.empty()) {
                    const float4* from = src.row(y);
                    std::copy(from + x, from + x + n, row + x);
                    continue;
                }
                const bool reuse = carriedAbove[std::size_t(span)] != 0;
                for (int i = 0; i <= n; ++i) {
                    const float px = float(x + i) + 0.5f;
                    if (!reuse) h[i] = carried({px, float(y) + 0.5f});
                    a[i] = carried({px, float(y) + 1.5f});
                }
                for (int i = 0; i < n; ++i) {
                    const float2 q = h[i];
                    row[x + i] = input.footprint(q, h[i + 1] - q, a[i] - q);
                }
            }
            std::swap(here, above);
            std::swap(carriedAbove, carriedNext);
        }
    });
}

Image warpedByField(const Image& image, WarpField field) {
    if (field.isEmpty()) return image;
    const Rect extent = image.extent();
    // A pixel changes only where its point or its right or lower neighbour's lies in a warp's
    // reach: elsewhere the image shows through, so the warp renders only its box (a face's, not
    // the frame's) and its input is not copied through it around that box.
    std::optional<Rect> reach;
    for (const WarpStep& step : field.steps()) {
        const Rect near = step.reach.outset(1);
        reach = reach ? reach->united(near) : near;
    }
    const Image warped = Image(std::make_shared<FieldWarpNode>(image, std::move(field))).cropped(extent);
    if (!reach || extent.isInfinite() || reach->isInfinite()) return warped;
    const Rect box = reach->integral().intersected(extent.integral());
    if (2 * box.width * box.height > extent.width * extent.height) return warped;
    if (box.isEmpty()) return image;
    return Image(std::make_shared<InsetNode>(image, warped.cropped(box), box));
}

}  // namespace velmora::reshape
