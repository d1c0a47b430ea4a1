#include "image/KernelNodes.h"

#include "image/Parallel.h"
#include "image/ScaledRows.h"
#include "image/SourceNodes.h"
#include "util/Error.h"

#include <immintrin.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

namespace {

constexpr std::size_t kMaxSpanImages = 16;

std::vector<double> widened(const std::vector<float>& v) { return {v.begin(), v.end()}; }

std::vector<double> rectParam(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

constexpr std::size_t kPlaneFloats = 4 * kSpanPixels;

}  // namespace

namespace {

// Plain loops over pixels: GCC turns them into vector loads and shuffles, four or eight pixels at a time.
[[VELMORA_SPAN_CLONES]] void toPlanesLoop(const float4* __restrict pixels, float* __restrict planes, int count) {
    for (int i = 0; i < count; ++i) {
        planes[i] = pixels[i].r, planes[kSpanPixels + i] = pixels[i].g;
        planes[2 * kSpanPixels + i] = pixels[i].b, planes[3 * kSpanPixels + i] = pixels[i].a;
    }
}

[[VELMORA_SPAN_CLONES]] void fromPlanesLoop(const float* __restrict planes, float4* __restrict pixels, int count) {
    for (int i = 0; i < count; ++i)
        pixels[i] = {planes[i], planes[kSpanPixels + i], planes[2 * kSpanPixels + i], planes[3 * kSpanPixels + i]};
}

#if defined(__x86_64__)
// Sixteen pixels a step, in two rounds of permutes across pairs of registers: the loops' own
// vector code takes twice as long, shuffling four pixels at a time.
[[gnu::target("avx512f")]] void toPlanesAvx512(const float4* __restrict pixels, float* __restrict planes, int count) {
    const __m512i redsGreens = _mm512_setr_epi32(0, 4, 8, 12, 16, 20, 24, 28, 1, 5, 9, 13, 17, 21, 25, 29);
    const __m512i bluesAlphas = _mm512_setr_epi32(2, 6, 10, 14, 18, 22, 26, 30, 3, 7, 11, 15, 19, 23, 27, 31);
    const __m512i lows = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    const __m512i highs = _mm512_setr_epi32(8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
    const float* in = &pixels[0].r;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512 v0 = _mm512_loadu_ps(in + 4 * i), v1 = _mm512_loadu_ps(in + 4 * i + 16);
        const __m512 v2 = _mm512_loadu_ps(in + 4 * i + 32), v3 = _mm512_loadu_ps(in + 4 * i + 48);
        const __m512 rg0 = _mm512_permutex2var_ps(v0, redsGreens, v1),
                     ba0 = _mm512_permutex2var_ps(v0, bluesAlphas, v1);
        const __m512 rg1 = _mm512_permutex2var_ps(v2, redsGreens, v3),
                     ba1 = _mm512_permutex2var_ps(v2, bluesAlphas, v3);
        _mm512_storeu_ps(planes + i, _mm512_permutex2var_ps(rg0, lows, rg1));
        _mm512_storeu_ps(planes + kSpanPixels + i, _mm512_permutex2var_ps(rg0, highs, rg1));
        _mm512_storeu_ps(planes + 2 * kSpanPixels + i, _mm512_permutex2var_ps(ba0, lows, ba1));
        _mm512_storeu_ps(planes + 3 * kSpanPixels + i, _mm512_permutex2var_ps(ba0, highs, ba1));
    }
    for (; i < count; ++i) {
        planes[i] = pixels[i].r, planes[kSpanPixels + i] = pixels[i].g;
        planes[2 * kSpanPixels + i] = pixels[i].b, planes[3 * kSpanPixels + i] = pixels[i].a;
    }
}

[[gnu::target("avx512f")]] void fromPlanesAvx512(const float* __restrict planes, float4* __restrict pixels, int count) {
    const __m512i lows = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const __m512i highs = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    const __m512i firstPairs = _mm512_setr_epi32(0, 1, 16, 17, 2, 3, 18, 19, 4, 5, 20, 21, 6, 7, 22, 23);
    const __m512i lastPairs = _mm512_setr_epi32(8, 9, 24, 25, 10, 11, 26, 27, 12, 13, 28, 29, 14, 15, 30, 31);
    float* out = &pixels[0].r;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512 r = _mm512_loadu_ps(planes + i), g = _mm512_loadu_ps(planes + kSpanPixels + i);
        const __m512 b = _mm512_loadu_ps(planes + 2 * kSpanPixels + i),
                     a = _mm512_loadu_ps(planes + 3 * kSpanPixels + i);
        const __m512 rgLow = _mm512_permutex2var_ps(r, lows, g), baLow = _mm512_permutex2var_ps(b, lows, a);
        const __m512 rgHigh = _mm512_permutex2var_ps(r, highs, g), baHigh = _mm512_permutex2var_ps(b, highs, a);
        _mm512_storeu_ps(out + 4 * i, _mm512_permutex2var_ps(rgLow, firstPairs, baLow));
        _mm512_storeu_ps(out + 4 * i + 16, _mm512_permutex2var_ps(rgLow, lastPairs, baLow));
        _mm512_storeu_ps(out + 4 * i + 32, _mm512_permutex2var_ps(rgHigh, firstPairs, baHigh));
        _mm512_storeu_ps(out + 4 * i + 48, _mm512_permutex2var_ps(rgHigh, lastPairs, baHigh));
    }
    for (; i < count; ++i)
        pixels[i] = {planes[i], planes[kSpanPixels + i], planes[2 * kSpanPixels + i], planes[3 * kSpanPixels + i]};
}
#endif

using ToPlanes = void (*)(const float4*, float*, int);
using FromPlanes = void (*)(const float*, float4*, int);

}  // namespace

void toPlanes(const float4* pixels, float* planes, int count) {
    static const ToPlanes best = [] {
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx512f")) return ToPlanes(toPlanesAvx512);
#endif
        return ToPlanes(toPlanesLoop);
    }();
    best(pixels, planes, count);
}

void fromPlanes(const float* planes, float4* pixels, int count) {
    static const FromPlanes best = [] {
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx512f")) return FromPlanes(fromPlanesAvx512);
#endif
        return FromPlanes(fromPlanesLoop);
    }();
    best(planes, pixels, count);
}

// SSE2, so every x86-64 processor has the streaming stores.
void streamFromPlanes(const float* planes, float4* pixels, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128 r = _mm_loadu_ps(planes + i), g = _mm_loadu_ps(planes + kSpanPixels + i);
        __m128 b = _mm_loadu_ps(planes + 2 * kSpanPixels + i), a = _mm_loadu_ps(planes + 3 * kSpanPixels + i);
        _MM_TRANSPOSE4_PS(r, g, b, a);
        _mm_stream_ps(&pixels[i].r, r);
        _mm_stream_ps(&pixels[i + 1].r, g);
        _mm_stream_ps(&pixels[i + 2].r, b);
        _mm_stream_ps(&pixels[i + 3].r, a);
    }
    for (; i < count; ++i)
        pixels[i] = {planes[i], planes[kSpanPixels + i], planes[2 * kSpanPixels + i], planes[3 * kSpanPixels + i]};
}

namespace {

// The stored pixels a chain and the chains inside its stages read more than once over the same
// span (a step's input read again by a later step, or by a chain inside one), each put into planes
// once a span and read from there by all of them: every read converted the same pixels anew.
class RepeatedViews {
public:
    explicit RepeatedViews(const std::vector<ColorStage>& stages, const ColorChainInput& first) {
        std::vector<PixelView> seen;
        collect(stages, first, seen);
        m_planes.resize(m_views.size() * kPlaneFloats);
        m_ready.assign(m_views.size(), false);
    }

    // The slot of a view read more than once, if it is one.
    std::optional<std::size_t> slotOf(const PixelView& view) const {
        for (std::size_t i = 0; i < m_views.size(); ++i)
            if (same(m_views[i], view)) return i;
        return std::nullopt;
    }

    // A new span: every view is converted again on its first read.
    void startSpan() { std::fill(m_ready.begin(), m_ready.end(), false); }

    // The slot's pixels over [x, x + n) of row y, in planes that hold until the next span.
    const float* planes(std::size_t slot, int x, int y, int n) {
        float* planes = m_planes.data() + slot * kPlaneFloats;
        if (!m_ready[slot]) {
            toPlanes(m_views[slot].row(y) + x, planes, n);
            m_ready[slot] = true;
        }
        return planes;
    }

private:
    // Two views give the same pixels for every row and column when they share storage and origin.
    static bool same(const PixelView& a, const PixelView& b) {
        return a.data == b.data && a.stride == b.stride && a.x0() == b.x0() && a.y0() == b.y0();
    }

    void add(const PixelView& view, std::vector<PixelView>& seen) {
        const auto isSame = [&](const PixelView& v) { return same(v, view); };
        if (std::none_of(seen.begin(), seen.end(), isSame)) return seen.push_back(view);
        if (std::none_of(m_views.begin(), m_views.end(), isSame)) m_views.push_back(view);
    }

    // The views SpanChain converts with toPlanes: a first input of stored pixels, and the images
    // after the first that are neither one colour, resampled, a nested chain nor a source's rows.
    void collect(const std::vector<ColorStage>& stages, const ColorChainInput& first, std::vector<PixelView>& seen) {
        if (!stages.empty() && !first.colour && !first.rows && !first.scaled && first.pixels.data)
            add(first.pixels, seen);
        for (const ColorStage& s : stages)
            for (const StageImage& image : s.others) {
                if (image.chain) collect(image.chain->stages, image.chain->first, seen);
                else if (!image.colour && !image.scaled && !image.rows && image.pixels.data) add(image.pixels, seen);
            }
    }

    std::vector<PixelView> m_views;
    std::vector<float> m_planes;
    std::vector<bool> m_ready;
};

// Runs a chain span by span into planes, with scratch of its own: one per band, so each thread
// has its own. Chains a stage reads run inside it with their own scratch.
class SpanChain {
public:
    // `gammaOut`: the last stage leaves gamma values, when it can (givesGamma says whether it does).
    SpanChain(const std::vector<ColorStage>& stages, const ColorChainInput& first, bool gammaOut = false)
        : SpanChain(stages, first, gammaOut, nullptr) {}

private:
    // `repeated`: the outermost chain's views read more than once; none for the outermost itself,
    // which makes them.
    SpanChain(const std::vector<ColorStage>& stages, const ColorChainInput& first, bool gammaOut,
              RepeatedViews* repeated)
        : m_stages(stages), m_first(first) {
        if (!repeated) {
            m_ownRepeated = std::make_unique<RepeatedViews>(stages, first);
            repeated = m_ownRepeated.get();
        }
        m_repeated = repeated;
        std::size_t mostOthers = 0;
        std::vector<float4> uniformColours;
        if (first.colour) uniformColours.push_back(*first.colour);
        for (const ColorStage& s : stages) {
            mostOthers = std::max(mostOthers, s.others.size());
            std::vector<std::size_t>& slots = m_slots.emplace_back();
            // The chain's first stage reads a one-colour input from the filled planes too.
            unsigned uniform = m_uniformImages.empty() && first.colour ? 1u : 0u;
            for (std::size_t k = 0; k < s.others.size(); ++k) {
                const StageImage& image = s.others[k];
                if (image.colour) uniform |= 1u << (k + 1);
                slots.push_back(image.colour   ? uniformColours.size()
                                : image.scaled ? m_scaled.size()
                                               : m_nested.size());
                if (image.colour) uniformColours.push_back(*image.colour);
                if (image.chain)
                    m_nested.push_back(std::unique_ptr<SpanChain>(
                        new SpanChain(image.chain->stages, image.chain->first, false, m_repeated)));
                else if (image.scaled) m_scaled.push_back(std::make_unique<ScaledRows::PlaneReader>(*image.scaled));
            }
            m_uniformImages.push_back(uniform);
        }
        // Two planes hand the span from stage to stage (a stage never reads what it writes, so its
        // loop vectorises), then one per image a stage reads besides the previous stage, then the
        // one-colour images', filled once.
        m_scratch.resize((2 + mostOthers + uniformColours.size()) * kPlaneFloats);
        m_handOver[0] = m_scratch.data(), m_handOver[1] = m_scratch.data() + kPlaneFloats;
        m_otherPlanes = m_scratch.data() + 2 * kPlaneFloats;
        m_uniformPlanes = m_otherPlanes + mostOthers * kPlaneFloats;
        for (std::size_t u = 0; u < uniformColours.size(); ++u) {
            float* planes = m_uniformPlanes + u * kPlaneFloats;
            for (int c = 0; c < 4; ++c) std::fill_n(planes + c * kSpanPixels, kSpanPixels, (&uniformColours[u].r)[c]);
        }
        if (first.scaled) m_firstScaled = std::make_unique<ScaledRows::PlaneReader>(*first.scaled);
        if (!stages.empty() && !first.colour && !first.rows && !first.scaled && first.pixels.data)
            m_firstRepeated = m_repeated->slotOf(first.pixels);
        for (const ColorStage& s : stages) {
            std::vector<std::optional<std::size_t>>& slots = m_repeatedSlots.emplace_back();
            for (const StageImage& image : s.others)
                slots.push_back(!image.colour && !image.scaled && !image.rows && !image.chain && image.pixels.data
                                    ? m_repeated->slotOf(image.pixels)
                                    : std::nullopt);
        }
        m_givesGamma.assign(stages.size(), false);
        for (std::size_t i = 0; i + 1 < stages.size(); ++i)
            m_givesGamma[i] = linksGamma(*stages[i].kernel, *stages[i + 1].kernel);
        if (const Kernel* last = stages.empty() ? nullptr : stages.back().kernel)
            m_givesGamma.back() = gammaOut && last->gamma.gives && !last->keep.spanKeeps;
    }

public:
    // Whether run's planes hold the last stage's gamma values.
    bool givesGamma() const { return !m_givesGamma.empty() && m_givesGamma.back(); }

    // The chain over pixels [x, x + n) of row y, in planes that hold until the next call.
    const float* run(int x, int y, int n) {
        if (m_ownRepeated) m_ownRepeated->startSpan();
        int current = 0;
        const float* firstPlanes = m_handOver[current];
        if (m_first.colour) {
            firstPlanes = m_uniformPlanes;
        } else if (m_firstRepeated) {
            firstPlanes = m_repeated->planes(*m_firstRepeated, x, y, n);
        } else if (m_first.rows) {
            m_first.rows->readPlanes(x, y, n, m_handOver[current]);
        } else if (m_firstScaled) {
            m_firstScaled->row(y, x, n, m_handOver[current]);
        } else if (m_first.pixels.data) {
            toPlanes(m_first.pixels.row(y) + x, m_handOver[current], n);
        }
        std::array<const float*, kMaxSpanImages> in{};
        for (std::size_t i = 0; i < m_stages.size(); ++i) {
            const ColorStage& s = m_stages[i];
            in[0] = i == 0 ? firstPlanes : m_handOver[current];
            const Kernel::Keep& keep = s.kernel->keep;
            const std::size_t gate = keep.spanKeeps ? std::size_t(keep.image - 1) : s.others.size();
            if (gate < s.others.size()) {
                in[gate + 1] = other(i, gate, x, y, n);
                if (keep.spanKeeps(in[gate + 1], s.values, n)) {
                    // The stage gives its input back: the span stays where it is.
                    if (in[0] != m_handOver[current])
                        for (int c = 0; c < 4; ++c)
                            std::copy_n(in[0] + c * kSpanPixels, n, m_handOver[current] + c * kSpanPixels);
                    continue;
                }
            }
            for (std::size_t k = 0; k < s.others.size(); ++k)
                if (k != gate) in[k + 1] = other(i, k, x, y, n);
            current = 1 - current;
            const bool gammaIn = i > 0 && m_givesGamma[i - 1];
            s.kernel->colorSpan(
                {m_handOver[current], in.data(), s.values, n, x, y, gammaIn, m_givesGamma[i], m_uniformImages[i]});
        }
        return m_handOver[current];
    }

private:
    // Whether stage `from` hands its gamma planes to the next stage `to` as they are, sparing the
    // decode at the end of one and the encode at the start of the other. Not with a stage that may
    // give its input back instead of running: the planes would not be what the other expects.
    static bool linksGamma(const Kernel& from, const Kernel& to) {
        return from.gamma.gives && to.gamma.takes && !from.keep.spanKeeps && !to.keep.spanKeeps;
    }

    // Image k after the first of stage `stage` over the span, in planes.
    const float* other(std::size_t stage, std::size_t k, int x, int y, int n) {
        const StageImage& image = m_stages[stage].others[k];
        const std::size_t slot = m_slots[stage][k];
        if (image.colour) return m_uniformPlanes + slot * kPlaneFloats;
        if (image.chain) return m_nested[slot]->run(x, y, n);
        if (const auto repeated = m_repeatedSlots[stage][k]) return m_repeated->planes(*repeated, x, y, n);
        float* planes = m_otherPlanes + k * kPlaneFloats;
        if (image.rows) {
            image.rows->readPlanes(x, y, n, planes);
        } else if (image.scaled && image.within) {
            scaledWithin(*m_scaled[slot], *image.within, x, y, n, planes);
        } else if (image.scaled) {
            m_scaled[slot]->row(y, x, n, planes);
        } else {
            toPlanes(image.pixels.row(y) + x, planes, n);
        }
        return planes;
    }

    // The scale's columns of the span inside the rectangle, the colour either side; only the colour
    // on a row past it.
    static void scaledWithin(ScaledRows::PlaneReader& reader, const ScaledWithin& within, int x, int y, int n,
                             float* planes) {
        const Rect& r = within.rect;
        int begin = x, end = x;
        if (y >= int(r.minY()) && y < int(r.maxY())) {
            begin = std::clamp(int(r.minX()), x, x + n);
            end = std::clamp(int(r.maxX()), begin, x + n);
        }
        if (end > begin) reader.row(y, begin, end - begin, planes + (begin - x));
        for (int c = 0; c < 4; ++c) {
            float* plane = planes + c * kSpanPixels;
            const float value = (&within.outside.r)[c];
            std::fill(plane, plane + (begin - x), value);
            std::fill(plane + (end - x), plane + n, value);
        }
    }

    const std::vector<ColorStage>& m_stages;
    const ColorChainInput& m_first;
    std::vector<float> m_scratch;
    float* m_handOver[2] = {nullptr, nullptr};
    float* m_otherPlanes = nullptr;
    float* m_uniformPlanes = nullptr;
    std::vector<std::unique_ptr<SpanChain>> m_nested;  // in the order the stages read them
    // The scaled images' reads, which keep each span's blends along source rows for the next row.
    std::unique_ptr<ScaledRows::PlaneReader> m_firstScaled;
    std::vector<std::unique_ptr<ScaledRows::PlaneReader>> m_scaled;  // in the order the stages read them
    std::unique_ptr<RepeatedViews> m_ownRepeated;                    // the outermost chain's
    RepeatedViews* m_repeated = nullptr;
    std::optional<std::size_t> m_firstRepeated;  // the first input's slot among them, if it is one
    std::vector<std::vector<std::optional<std::size_t>>> m_repeatedSlots;  // per stage and image after the first
    std::vector<bool> m_givesGamma;                                        // per stage: hands gamma planes to the next
    std::vector<unsigned> m_uniformImages;                                 // per stage: ColorSpanCall::uniformImages
    // Per stage and image after the first: its one-colour planes' index, its nested chain's or its
    // scaled read's.
    std::vector<std::vector<std::size_t>> m_slots;
};

// Every stage of a chain, and of the chains it runs inside its stages, reads at most the images
// a span call can carry.
void checkImageCounts(const std::vector<ColorStage>& stages) {
    for (const ColorStage& s : stages) {
        if (s.others.size() + 1 > kMaxSpanImages)
            fatal("A colour kernel takes at most " + std::to_string(kMaxSpanImages) + " images");
        for (const StageImage& image : s.others)
            if (image.chain) checkImageCounts(image.chain->stages);
    }
}

// The chain's rows y0 <= y < y1 over x0 … x0 + width into dst, on the calling thread; with
// streaming stores when `streaming`.
void chainRows(const std::vector<ColorStage>& stages, const ColorChainInput& first, int x0, int width, int y0, int y1,
               bool streaming, PixelSpan dst) {
    SpanChain chain(stages, first);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x0 + width; x += kSpanPixels) {
            const int n = std::min(kSpanPixels, x0 + width - x);
            const float* result = chain.run(x, y, n);
            if (streaming) streamFromPlanes(result, dst.row(y) + x, n);
            else fromPlanes(result, dst.row(y) + x, n);
        }
    if (streaming) _mm_sfence();  // streamed pixels are visible before the band counts as done
}

}  // namespace

void renderColorStages(const std::vector<ColorStage>& stages, const ColorChainInput& first, const Rect& area,
                       PixelSpan dst) {
    const int x0 = int(area.x), width = int(area.width);
    const bool streaming = area.pixelCount() * double(sizeof(float4)) > kStreamingOutputBytes;
    checkImageCounts(stages);  // before any thread starts
    parallelBands(int(area.y), int(area.maxY()), width, [&](int bandBegin, int bandEnd) {
        chainRows(stages, first, x0, width, bandBegin, bandEnd, streaming, dst);
    });
}

void renderColorStagesHere(const std::vector<ColorStage>& stages, const ColorChainInput& first, const Rect& area,
                           PixelSpan dst) {
    checkImageCounts(stages);
    chainRows(stages, first, int(area.x), int(area.width), int(area.y), int(area.maxY()), false, dst);
}

void renderColorStages(const std::vector<ColorStage>& stages, const ColorChainInput& first, const Rect& area,
                       const SpanSink& sink) {
    const int x0 = int(area.x), width = int(area.width);
    checkImageCounts(stages);  // before any thread starts
    parallelBands(int(area.y), int(area.maxY()), width, [&](int bandBegin, int bandEnd) {
        SpanChain chain(stages, first, sink.takesGamma());
        const SpanSink::Values values = chain.givesGamma() ? SpanSink::Values::Gamma : SpanSink::Values::Linear;
        for (int y = bandBegin; y < bandEnd; ++y)
            for (int x = x0; x < x0 + width; x += kSpanPixels) {
                const int n = std::min(kSpanPixels, x0 + width - x);
                sink.take(x, y, n, chain.run(x, y, n), values);
            }
    });
}

ColorKernelNode::ColorKernelNode(const Kernel& kernel, const Rect& extent, std::vector<Image> images,
                                 std::vector<float> values)
    : Node(std::move(images)), m_kernel(kernel), m_extent(extent), m_values(std::move(values)) {}

NodeParams ColorKernelNode::params() const { return {{"extent", rectParam(m_extent)}, {"values", widened(m_values)}}; }

void ColorKernelNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    ColorStage stage{&m_kernel, m_values.data(), {}};
    for (std::size_t k = 1; k < in.size(); ++k) stage.others.push_back({in[k], std::nullopt});
    renderColorStages({stage}, {in.empty() ? PixelView{} : in[0]}, out, dst);
}

GeneralKernelNode::GeneralKernelNode(const Kernel& kernel, const Rect& extent, double margin, std::vector<Image> images,
                                     std::vector<float> values)
    : Node(std::move(images)), m_kernel(kernel), m_extent(extent), m_margin(margin), m_values(std::move(values)) {}

NodeParams GeneralKernelNode::params() const {
    return {{"extent", rectParam(m_extent)}, {"margin", m_margin}, {"values", widened(m_values)}};
}

void GeneralKernelNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const int x0 = int(out.x), width = int(out.width);
    if (m_kernel.generalRows)
        return parallelBands(int(out.y), int(out.maxY()), width, [&](int y0, int y1) {
            m_kernel.generalRows(GeneralRowsCall{dst, in.data(), m_values.data(), x0, width, y0, y1});
        });
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        for (int x = x0; x < x0 + width; x += kSpanPixels) {
            const GeneralSpanCall call{
                dst.row(y) + x, in.data(), m_values.data(), std::min(kSpanPixels, x0 + width - x), x, y};
            m_kernel.generalSpan(call);
        }
    });
}

WarpKernelNode::WarpKernelNode(const Kernel& kernel, const Image& input, std::vector<float> values)
    : Node({input}), m_kernel(kernel), m_values(std::move(values)) {}

Rect WarpKernelNode::extent() const { return inputs()[0].extent(); }

NodeParams WarpKernelNode::params() const { return {{"values", widened(m_values)}}; }

Rect WarpKernelNode::regionOfInterest(int, const Rect& out) const {
    const Rect whole = extent().integral(), area = out.integral();
    if (area.isEmpty() || whole.isEmpty()) return {};
    // The source points of the border pixels, through the same span code the render runs, so both
    // see the very same floats.
    constexpr float kFar = std::numeric_limits<float>::max();
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    bool finite = true;
    std::array<float2, kSpanPixels> points;
    const auto visit = [&](int x0, int x1, int y) {
        for (int x = x0; x < x1; x += kSpanPixels) {
            const int n = std::min(kSpanPixels, x1 - x);
            m_kernel.warpSpan(WarpSpanCall{points.data(), m_values.data(), n, x, y});
            for (int i = 0; i < n; ++i) {
                const float2 p = points[std::size_t(i)];
                finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        }
    };
    const int x0 = int(area.x), x1 = int(area.maxX()), y0 = int(area.y), y1 = int(area.maxY());
    visit(x0, x1, y0);
    visit(x0, x1, y1 - 1);
    for (int y = y0 + 1; y < y1 - 1; ++y) {
        visit(x0, x0 + 1, y);
        visit(x1 - 1, x1, y);
    }
    // A point that is no number reads a clamped texel anywhere: the whole input, to be safe.
    if (!finite) return whole;
    // Bilinear reads the texels at floor(p - 0.5) and one beyond; one more texel on each side
    // covers the border bending between the points of neighbouring pixels.
    const double left = std::floor(double(minX) - 0.5) - 1, bottom = std::floor(double(minY) - 0.5) - 1;
    const double right = std::floor(double(maxX) - 0.5) + 3, top = std::floor(double(maxY) - 0.5) + 3;
    return Rect::fromEdges(left, bottom, right, top).clampedInto(whole);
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
