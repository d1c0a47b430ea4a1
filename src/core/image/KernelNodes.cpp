#include "image/KernelNodes.h"

#include "image/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

std::vector<double> widened(const std::vector<float>& v) { return {v.begin(), v.end()}; }

std::vector<double> rectParam(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

ColorKernelNode::ColorKernelNode(const Kernel& kernel, const Rect& extent, std::vector<Image> images,
                                 std::vector<float> values)
    : Node(std::move(images)), m_kernel(kernel), m_extent(extent), m_values(std::move(values)) {}

NodeParams ColorKernelNode::params() const { return {{"extent", rectParam(m_extent)}, {"values", widened(m_values)}}; }

void ColorKernelNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width), count = int(in.size());
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        std::array<const float4*, 16> rows{};
        for (int x = x0; x < x0 + width; x += kSpanPixels) {
            for (int k = 0; k < count; ++k) rows[std::size_t(k)] = in[std::size_t(k)].row(y) + x;
            const ColorSpanCall call{dst.row(y) + x, rows.data(), m_values.data(), std::min(kSpanPixels, x0 + width - x), x, y};
            m_kernel.colorSpan(call);
        }
    });
}

GeneralKernelNode::GeneralKernelNode(const Kernel& kernel, const Rect& extent, double margin,
                                     std::vector<Image> images, std::vector<float> values)
    : Node(std::move(images)), m_kernel(kernel), m_extent(extent), m_margin(margin), m_values(std::move(values)) {}

NodeParams GeneralKernelNode::params() const {
    return {{"extent", rectParam(m_extent)}, {"margin", m_margin}, {"values", widened(m_values)}};
}

void GeneralKernelNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        for (int x = x0; x < x0 + width; x += kSpanPixels) {
            const GeneralSpanCall call{dst.row(y) + x, in.data(), m_values.data(), std::min(kSpanPixels, x0 + width - x), x, y};
            m_kernel.generalSpan(call);
        }
    });
}

WarpKernelNode::WarpKernelNode(const Kernel& kernel, const Image& input, double margin, std::vector<float> values)
    : Node({input}), m_kernel(kernel), m_margin(margin), m_values(std::move(values)) {}

Rect WarpKernelNode::extent() const { return inputs()[0].extent(); }

NodeParams WarpKernelNode::params() const { return {{"margin", m_margin}, {"values", widened(m_values)}}; }

Rect WarpKernelNode::regionOfInterest(int, const Rect& out) const {
    return out.outset(m_margin).integral().clampedInto(extent().integral());
}

void WarpKernelNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const PixelView& src = in[0];
    const int x0 = int(out.x), width = int(out.width);
    const int sx0 = src.x0(), sx1 = sx0 + src.width() - 1, sy0 = src.y0(), sy1 = sy0 + src.height() - 1;
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        std::array<float2, kSpanPixels> points;
        float4* row = dst.row(y);
        for (int x = x0; x < x0 + width; x += kSpanPixels) {
            const int n = std::min(kSpanPixels, x0 + width - x);
            m_kernel.warpSpan(WarpSpanCall{points.data(), m_values.data(), n, x, y});
            for (int i = 0; i < n; ++i) {
                // Bilinear with centres at .5; texel indices held inside the input: the clamp.
                const float fx = points[std::size_t(i)].x - 0.5f, fy = points[std::size_t(i)].y - 0.5f;
                const float ix = std::floor(fx), iy = std::floor(fy);
                const float tx = fx - ix, ty = fy - iy;
                const int xa = std::clamp(int(ix), sx0, sx1), xb = std::clamp(int(ix) + 1, sx0, sx1);
                const float4* ra = src.row(std::clamp(int(iy), sy0, sy1));
                const float4* rb = src.row(std::clamp(int(iy) + 1, sy0, sy1));
                row[x + i] = mix(mix(ra[xa], ra[xb], tx), mix(rb[xa], rb[xb], tx), ty);
            }
        }
    });
}

}  // namespace velmora
