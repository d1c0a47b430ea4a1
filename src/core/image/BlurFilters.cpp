// Neighbourhood filters: Gaussian blur, edges and morphology. Each declares the margin it reads, so a
// tile renders exactly the pixels of the whole image.

#include "image/DiscMorphology.h"
#include "image/Filters.h"
#include "image/GaussianPasses.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/Node.h"
#include "image/Parallel.h"

#include "util/SpareMemory.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr int kBandRows = 64;  // output rows per task at most: the 2r extra input rows a band reads stay a small share
constexpr int kFewestBandRows = 8;  // and at least: a short image is cut finer, so that every core gets bands
constexpr int kColumns = 64;        // columns per vertical strip: the band's input rows of a strip fit in L2
constexpr int kGreyColumns = 256;   // the same for one channel: as many bytes a row
// Far beyond any stage's blur on the largest picture; a hostile value above it would otherwise ask
// for kernels and margins of gigabytes (or overflow their sizes).
constexpr float kMaxRadius = 2000;

class GaussianBlurNode final : public Node {
public:
    GaussianBlurNode(const Image& input, float sigma) : Node({input}), m_sigma(sigma) {
        // 3 sigma holds 99.7% of the weight; the weights are renormalised to sum to 1.
        m_radius = int(std::ceil(3 * sigma));
        double sum = 0;
        std::vector<double> w(std::size_t(m_radius) + 1);
        for (int k = 0; k <= m_radius; ++k) {
            w[std::size_t(k)] = std::exp(-double(k) * k / (2.0 * sigma * sigma));
            sum += k == 0 ? w[0] : 2 * w[std::size_t(k)];
        }
        for (double v : w) m_weights.push_back(float(v / sum));
        if (const auto* clamp = dynamic_cast<const ClampNode*>(input.node()))
            m_clampedTo = clamp->inputs()[0].extent().integral();
    }

    std::string name() const override { return "CIGaussianBlur"; }
    Rect extent() const override { return inputs()[0].extent().outset(m_radius); }
    NodeParams params() const override { return {{"sigma", double(m_sigma)}, {"radius", double(m_radius)}}; }
    // A clamped input (the usual case) is read only over its source's pixels; the blur repeats the
    // edge rows and columns itself, so rendering makes no frame-sized clamped copy.
    Rect regionOfInterest(int, const Rect& out) const override {
        const Rect reach = out.outset(m_radius);
        return m_clampedTo ? reach.clampedInto(*m_clampedTo) : reach;
    }

    // Per band of output rows: the vertical pass into a band buffer as wide as the output plus the
    // radius, then the horizontal pass from it into dst. The band buffer is a few MB that the
    // allocator hands back to the next band, so a render touches no frame-sized scratch memory.
    // Each output pixel sums the same weights in the same order wherever the tile or band starts;
    // past a clamped input's edge every column equals the edge column, so it is copied from it.
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const int r = m_radius;
        const float* w = m_weights.data();
        const gaussian::Passes& pass = gaussian::passes();
        forEachBand(out, in[0], [&](const std::vector<const float4*>& taps, const Band& b) {
            if (greyBand(taps, b, taps[0][b.lo].a, {&dst, nullptr})) return;
            const int y0 = b.y0;
            PixelBuffer columns(Rect{double(b.bx0), double(y0), double(b.bx1 - b.bx0), double(b.y1 - y0)});
            const PixelSpan t = columns.span();
            // A strip of columns at a time: the 2r + rows input rows it reads stay in cache
            // while the strip slides down them.
            for (int s = b.lo; s < b.hi; s += kColumns) {
                const int e = std::min(s + kColumns, b.hi);
                int y = y0;
                for (; y + 4 <= b.y1; y += 4) {
                    float4* const rows[4] = {t.row(y), t.row(y + 1), t.row(y + 2), t.row(y + 3)};
                    pass.across4(taps.data() + (y - y0) + r, s, e, w, r, rows);
                }
                for (; y < b.y1; ++y) pass.across(taps.data() + (y - y0) + r, s, e, w, r, t.row(y));
            }
            for (int y = y0; y < b.y1; ++y) {
                float4* c = t.row(y);
                if (b.cx0 < b.lo) std::fill(c + b.cx0, c + b.lo, c[b.lo]);
                if (b.hi < b.cx1) std::fill(c + b.hi, c + b.cx1, c[b.hi - 1]);
                pass.along(c, b.x0, b.x1, w, r, dst.row(y));
            }
        });
    }

    bool mayRenderGrey() const override { return true; }

    // A mask's blur read by a colour chain: held as the grey values the bands blur, not spread into
    // a frame of the working format that the chain reads one channel of. Every band must be grey
    // with the same alpha, that of the first pixel read.
    std::shared_ptr<const RowSourceNode> renderGrey(const Rect& out, const NodeInputs& in) const override {
        const PixelView& src = in[0];
        if (out.isEmpty() || src.width() <= 0 || src.height() <= 0) return nullptr;
        const float4 first = src.row(src.y0())[src.x0()];
        float red;
        if (!gaussian::greyReds(&first, 1, first.a, &red)) return nullptr;
        auto grey = std::make_shared<GreySourceNode>(out, blurredConstant(first.a));
        std::atomic<bool> allGrey{true};
        forEachBand(out, src, [&](const std::vector<const float4*>& taps, const Band& b) {
            if (allGrey.load(std::memory_order_relaxed) && !greyBand(taps, b, first.a, {nullptr, grey.get()}))
                allGrey.store(false, std::memory_order_relaxed);
        });
        return allGrey.load() ? grey : nullptr;
    }

private:
    // A band's rows and columns: output rows y0 … y1 - 1; input columns lo … hi - 1, which the
    // vertical pass computes; the columns cx0 … cx1 - 1 the horizontal pass reads, of the band
    // buffer's bx0 … bx1 - 1; output columns x0 … x1 - 1.
    struct Band {
        int y0, y1, lo, hi, cx0, cx1, bx0, bx1, x0, x1;
    };

    // `work(taps, band)` for each band of output rows over `out`, in parallel; taps[i] is input row
    // band.y0 - r + i, clamped where the input is.
    template <class Work>
    void forEachBand(const Rect& out, const PixelView& src, const Work& work) const {
        const int r = m_radius, x0 = int(out.x), width = int(out.width);
        // Columns the horizontal pass reads, and those of them the vertical pass computes.
        const int cx0 = x0 - r, cx1 = x0 + width + r;
        const int sx0 = src.x0(), sx1 = src.x0() + src.width() - 1, sy0 = src.y0(), sy1 = src.y0() + src.height() - 1;
        const int lo = m_clampedTo ? std::clamp(cx0, sx0, sx1) : cx0;
        const int hi = m_clampedTo ? std::clamp(cx1 - 1, sx0, sx1) + 1 : cx1;
        const int bx0 = std::min(cx0, lo), bx1 = std::max(cx1, hi);
        const int perCore = int(out.height) / (4 * bandThreads());
        const tbb::blocked_range<int> bands(int(out.y), int(out.maxY()),
                                            std::clamp(perCore, kFewestBandRows, kBandRows));
        tbb::parallel_for(bands, [&](const tbb::blocked_range<int>& band) {
            const int y0 = band.begin(), rows = band.end() - band.begin();
            std::vector<const float4*> taps(std::size_t(rows + 2 * r));
            for (int i = 0; i < int(taps.size()); ++i) {
                const int y = y0 - r + i;
                taps[std::size_t(i)] = src.row(m_clampedTo ? std::clamp(y, sy0, sy1) : y);
            }
            work(taps, Band{y0, band.end(), lo, hi, cx0, cx1, bx0, bx1, x0, x0 + width});
        });
    }

    // Alpha, the same everywhere the passes read, is the blur of a constant: each pass's sum of it.
    float blurredConstant(float v) const {
        const float* w = m_weights.data();
        const auto passSum = [&](float x) {
            float acc = w[0] * x;
            for (int k = 1; k <= m_radius; ++k) acc += w[k] * (x + x);
            return acc;
        };
        return passSum(passSum(v));
    }

    // Where a grey band goes: pixels of the working format, or grey values over the output.
    struct GreyOutput {
        PixelSpan* pixels;
        GreySourceNode* grey;
    };

    // A band whose input pixels are all grey (red, green and blue the very same value) with alpha
    // `alpha`, the usual mask, is blurred on its red channel alone: a quarter of the operations and
    // of the band's memory. Red, green and blue are then each the red blur, and alpha that of a
    // constant, the same sums the four-channel passes make: the same bits.
    // Returns false, having written nothing, for any other band.
    bool greyBand(const std::vector<const float4*>& taps, const Band& b, float alpha, GreyOutput to) const {
        const int r = m_radius, n = b.hi - b.lo, rows = b.y1 - b.y0;
        if (n <= 0) return false;
        // A picture's band fails at its first pixel, before any scratch memory is taken.
        float firstRed;
        if (!gaussian::greyReds(taps[0] + b.lo, 1, alpha, &firstRed)) return false;
        // The red channel of the input rows, checked while it is copied.
        const std::size_t planeFloats = taps.size() * std::size_t(n);
        const std::size_t bandFloats = std::size_t(rows) * std::size_t(b.bx1 - b.bx0);
        const spares::Lent scratch(
            spares::takeOrAllocate((planeFloats + bandFloats + std::size_t(b.cx1 - b.cx0)) * sizeof(float)));
        float* const plane = scratch.as<float>();
        for (std::size_t i = 0; i < taps.size(); ++i)
            if (!gaussian::greyReds(taps[i] + b.lo, n, alpha, plane + i * std::size_t(n))) return false;
        const float* w = m_weights.data();
        const gaussian::GreyPasses& pass = gaussian::greyPasses();
        std::vector<const float*> greyTaps(taps.size());
        for (std::size_t i = 0; i < taps.size(); ++i) greyTaps[i] = plane + i * std::size_t(n) - b.lo;
        // Band buffer row y holds columns bx0 … bx1 - 1.
        float* const band = plane + planeFloats;
        const auto bandRow = [&](int y) { return band + std::size_t(y - b.y0) * std::size_t(b.bx1 - b.bx0) - b.bx0; };
        for (int s = b.lo; s < b.hi; s += kGreyColumns) {
            const int e = std::min(s + kGreyColumns, b.hi);
            for (int y = b.y0; y < b.y1; ++y) pass.across(greyTaps.data() + (y - b.y0) + r, s, e, w, r, bandRow(y));
        }
        const float blurredAlpha = blurredConstant(alpha);
        float* const blurred = band + bandFloats - b.x0;
        for (int y = b.y0; y < b.y1; ++y) {
            float* c = bandRow(y);
            if (b.cx0 < b.lo) std::fill(c + b.cx0, c + b.lo, c[b.lo]);
            if (b.hi < b.cx1) std::fill(c + b.hi, c + b.cx1, c[b.hi - 1]);
            if (to.grey) {
                pass.along(c, b.x0, b.x1, w, r, to.grey->rowToFill(y) - int(to.grey->extent().x));
                continue;
            }
            pass.along(c, b.x0, b.x1, w, r, blurred);
            gaussian::greyPixels(blurred + b.x0, b.x1 - b.x0, blurredAlpha, to.pixels->row(y) + b.x0);
        }
        return true;
    }

    float m_sigma;
    int m_radius = 0;
    std::optional<Rect> m_clampedTo;  // the source's extent when the input is a clamp of it
    std::vector<float> m_weights;     // centre first, then one per distance
};

// The largest (or smallest) value within a neighbourhood, per channel: a disc of the radius, or a
// square. Outside its extent the input is clear, so a minimum shrinks a finite mask from its edges.
class MorphologyNode final : public Node {
public:
    MorphologyNode(const Image& input, int radius, bool maximum, bool square)
        : Node({input}),
          m_radius(radius),
          m_maximum(maximum),
          m_square(square),
          m_halfWidths(square ? std::vector<int>(std::size_t(2 * radius + 1), radius) : discRowHalfWidths(radius)) {}

    std::string name() const override {
        if (m_square) return m_maximum ? "squareMaximum" : "squareMinimum";
        return m_maximum ? "CIMorphologyMaximum" : "CIMorphologyMinimum";
    }
    Rect extent() const override { return m_maximum ? inputs()[0].extent().outset(m_radius) : inputs()[0].extent(); }
    NodeParams params() const override { return {{"radius", double(m_radius)}}; }
    Rect regionOfInterest(int, const Rect& out) const override { return out.outset(m_radius); }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        discExtremum(in[0], out, m_halfWidths, m_maximum, dst);
    }

private:
    int m_radius;
    bool m_maximum;
    bool m_square;
    std::vector<int> m_halfWidths;  // the neighbourhood, row by row
};

// Edge strength per channel: the larger of the differences to the right and to the upper
// neighbour, times the intensity. Past the input's edge the edge pixels repeat, so the last
// column and row read no edge. One pass, so a frame-sized picture needs no shifted copies.
class EdgesNode final : public Node {
public:
    EdgesNode(const Image& input, float intensity) : Node({input}), m_intensity(intensity) {}

    std::string name() const override { return "CIEdges"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override { return {{"intensity", double(m_intensity)}}; }
    Rect regionOfInterest(int, const Rect& out) const override {
        return Rect{out.x, out.y, out.width + 1, out.height + 1}.clampedInto(inputs()[0].extent());
    }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const PixelView& src = in[0];
        const int x0 = int(out.x), x1 = int(out.maxX());
        const int sx1 = src.x0() + src.width() - 1, sy1 = src.y0() + src.height() - 1;
        const float k = m_intensity;
        parallelRows(int(out.y), int(out.maxY()), x1 - x0, [&](int y) {
            const float4* row = src.row(y);
            const float4* up = src.row(std::min(y + 1, sy1));
            float4* o = dst.row(y);
            for (int x = x0; x < x1; ++x) {
                const float4 c = row[x], r = row[std::min(x + 1, sx1)], u = up[x];
                const auto strength = [&](float cv, float rv, float uv) {
                    return k * std::max(std::abs(cv - rv), std::abs(cv - uv));
                };
                o[x] = {strength(c.r, r.r, u.r), strength(c.g, r.g, u.g), strength(c.b, r.b, u.b), c.a};
            }
        });
    }

private:
    float m_intensity;
};

Image edges(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return Image(std::make_shared<EdgesNode>(in, numberParam(p, "inputIntensity", 1)));
}

Image gaussianBlur(const Image& in, const FilterParams& p) {
    const float sigma = std::min(numberParam(p, "inputRadius", 10), kMaxRadius);
    if (in.isEmpty() || !(sigma > 0.01f)) return in;
    return Image(std::make_shared<GaussianBlurNode>(in, sigma));
}

Image morphology(const Image& in, const FilterParams& p, bool maximum) {
    const float asked = numberParam(p, "inputRadius", 0);
    if (in.isEmpty() || !(asked >= 0.5f)) return in;
    const int radius = int(std::round(std::min(asked, kMaxRadius)));
    return Image(std::make_shared<MorphologyNode>(in, radius, maximum, false));
}

Image morphologyMaximum(const Image& in, const FilterParams& p) { return morphology(in, p, true); }
Image morphologyMinimum(const Image& in, const FilterParams& p) { return morphology(in, p, false); }

}  // namespace

Image squareExtremum(const Image& image, int halfWidth, bool maximum) {
    if (image.isEmpty() || halfWidth < 1) return image;
    return Image(std::make_shared<MorphologyNode>(image, std::min(halfWidth, int(kMaxRadius)), maximum, true));
}

void registerBlurFilters(Filters& f) {
    f.add("CIGaussianBlur", gaussianBlur);
    f.add("CIEdges", edges);
    f.add("CIMorphologyMaximum", morphologyMaximum);
    f.add("CIMorphologyMinimum", morphologyMinimum);
}

}  // namespace velmora
