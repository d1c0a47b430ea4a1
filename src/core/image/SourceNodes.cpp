/*
 * Implements leaf nodes that supply pixels from float memory, a half-float store or a single
 * colour. The float sources can lend a view of their memory, and their render copies from it. The
 * half-float source widens pixels on demand in readRow, on which both the row-parallel render and
 * readPlanes are built. The rounding functions give floats the values such a store would return,
 * using processor instructions where available and OpenCV otherwise.
 */
#include "image/SourceNodes.h"

#include "image/KernelAdapter.h"
#include "image/Parallel.h"
#include "util/Error.h"
#include "util/HugePages.h"

#include <algorithm>
#include <array>
#include <string>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <opencv2/core.hpp>

namespace velmora {

namespace {

// The pixels of `all` over `rect`, when it holds them.
std::optional<PixelView> viewInside(const PixelView& all, const Rect& rect) {
    if (!all.rect.contains(rect)) return std::nullopt;
    // Row pointers are indexed by absolute x, so adding rect.x reaches the corner pixel. The
    // stride stays that of the whole buffer, because the view still steps through the same memory.
    return PixelView{all.row(int(rect.y)) + int(rect.x), rect, all.stride};
}

}  // namespace

void PixelSourceNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const {
    dst.sub(out).copyFrom(m_pixels.view());
}

std::optional<PixelView> PixelSourceNode::view(const Rect& rect) const { return viewInside(m_pixels.view(), rect); }

std::optional<PixelBuffer> PixelSourceNode::take(Image& image) {
    // Bound by reference: a copied pointer would itself count as a holder, and the sole-owner test
    // could never see 1.
    const std::shared_ptr<const Node>& node = image.nodePointer();
    const auto* source = dynamic_cast<const PixelSourceNode*>(node.get());
    if (!source || node.use_count() != 1) return std::nullopt;
    // Sole owner: no render can read the pixels any more, and the node was made writable (every
    // one is made by make_shared of the class itself), so moving them out is sound.
    std::optional<PixelBuffer> pixels(std::move(const_cast<PixelSourceNode*>(source)->m_pixels));
    // Must follow the move: dropping the last reference destroys the node, after which `source`
    // dangles.
    image = Image();
    return pixels;
}

void PixelViewNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const { dst.sub(out).copyFrom(m_pixels); }

std::optional<PixelView> PixelViewNode::view(const Rect& rect) const { return viewInside(m_pixels, rect); }

namespace {

// Each value to the nearest half float and back through OpenCV, a chunk at a time through a stack
// buffer: the same conversion as HalfPixelSourceNode's.
void roundThroughHalves(const float* values, float* rounded, int count) {
    constexpr int kChunk = 4096;
    std::uint16_t halves[kChunk];
    // A count of 10000 runs as chunks of 4096, 4096 and 1808. Each chunk is wholly in `halves`
    // before any of it is written back, so `rounded` may be `values`.
    for (int i = 0; i < count; i += kChunk) {
        const int n = std::min(kChunk, count - i);
        const cv::Mat floats(1, n, CV_32F, const_cast<float*>(values + i));
        cv::Mat half(1, n, CV_16F, halves);
        cv::Mat out(1, n, CV_32F, rounded + i);
        // `half` already has the requested size and type, so OpenCV writes into the stack buffer
        // instead of allocating.
        floats.convertTo(half, CV_16F);
        half.convertTo(out, CV_32F);
    }
}

#if defined(__x86_64__)
// The same rounding in registers with the processor's half-float conversions: nearest even, and
// NaNs quietened, exactly as OpenCV rounds (checked over every float).
[[gnu::target("avx2,f16c")]] void roundThroughHalvesF16c(const float* values, float* rounded, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 v = _mm256_loadu_ps(values + i);
        _mm256_storeu_ps(rounded + i, _mm256_cvtph_ps(_mm256_cvtps_ph(v, _MM_FROUND_TO_NEAREST_INT)));
    }
    // The tail shorter than a vector goes through OpenCV: 20 values are two vectors of eight, then
    // four here.
    if (i < count) roundThroughHalves(values + i, rounded + i, count - i);
}
#endif

}  // namespace

void roundToHalfPrecision(const float* values, float* rounded, int count) {
#if defined(__x86_64__)
    // Tested once and kept; running the F16C form on a processor without these instructions would
    // fault.
    static const bool f16c = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("f16c");
    if (f16c) return roundThroughHalvesF16c(values, rounded, count);
#endif
    roundThroughHalves(values, rounded, count);
}

void roundToHalfPrecision(PixelSpan pixels) {
    const int x0 = pixels.x0(), width = pixels.width();
    parallelRows(pixels.y0(), pixels.y0() + pixels.height(), width, [&](int y) {
        // Each pixel is four consecutive floats, hence width * 4 values, rounded in place.
        float* values = reinterpret_cast<float*>(pixels.row(y) + x0);
        roundToHalfPrecision(values, values, width * 4);
    });
}

void copyRoundedToHalfPrecision(PixelSpan dst, const PixelView& from) {
    const int x0 = dst.x0(), width = dst.width();
    parallelRows(dst.y0(), dst.y0() + dst.height(), width, [&](int y) {
        // The same absolute x and y index both sides, so `from` must cover dst's whole rectangle.
        roundToHalfPrecision(reinterpret_cast<const float*>(from.row(y) + x0),
                             reinterpret_cast<float*>(dst.row(y) + x0), width * 4);
    });
}

HalfPixelSourceNode::HalfPixelSourceNode(const PixelBuffer& pixels) : m_rect(pixels.rect()) {
    // An empty rectangle leaves m_halves null, so there is nothing that readRow could read.
    if (m_rect.isEmpty()) return;
    const std::size_t width = std::size_t(m_rect.width) * 4;
    m_halves.reset(new std::uint16_t[std::size_t(m_rect.height) * width]);  // left unset: every value is written below
    preferHugePages(m_halves.get(), std::size_t(m_rect.height) * width * sizeof(std::uint16_t));
    const PixelView from = pixels.view();
    parallelRows(0, pixels.height(), pixels.width(), [&](int row) {
        const cv::Mat floats(1, int(width), CV_32F, const_cast<float4*>(from.row(from.y0() + row) + from.x0()));
        // Rows are packed without padding, whatever the source's stride; readRow's offset relies
        // on this.
        cv::Mat halves(1, int(width), CV_16F, m_halves.get() + std::size_t(row) * width);
        floats.convertTo(halves, CV_16F);
    });
}

void RowSourceNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) { readRow(x0, y, width, dst.row(y) + x0); });
}

void requireSpanPixels(int count) {
    if (count > kSpanPixels) fatal("A span holds at most " + std::to_string(kSpanPixels) + " pixels");
}

void RowSourceNode::readPlanes(int x, int y, int count, float* planes) const {
    requireSpanPixels(count);
    std::array<float4, kSpanPixels> row;
    readRow(x, y, count, row.data());
    toPlanes(row.data(), planes, count);
}

void HalfPixelSourceNode::readRow(int x, int y, int count, float4* out) const {
    // For a store at (10, 20) and 100 wide, pixel (12, 21) starts at (1 * 100 + 2) * 4 = 408.
    // Coordinates left of or below the rectangle would wrap to huge unsigned values. Widening
    // before multiplying keeps large stores from overflowing int.
    const std::size_t offset =
        (std::size_t(y - int(m_rect.y)) * std::size_t(m_rect.width) + std::size_t(x - int(m_rect.x))) * 4;
    const cv::Mat halves(1, count * 4, CV_16F, m_halves.get() + offset);
    cv::Mat floats(1, count * 4, CV_32F, out);
    halves.convertTo(floats, CV_32F);
}

NodeParams ConstantNode::params() const {
    return {{"color", std::vector<double>{m_colour.r, m_colour.g, m_colour.b, m_colour.a}}};
}

void ConstantNode::render(const Rect& out, const NodeInputs&, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width);
    // The extent is infinite, so the bounds come from `out`, which must be finite.
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) { std::fill_n(dst.row(y) + x0, width, m_colour); });
}

}  // namespace velmora
