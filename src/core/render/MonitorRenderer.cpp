#include "render/MonitorRenderer.h"

#include "edit/LUTStore.h"
#include "image/KernelAdapter.h"
#include "image/Parallel.h"
#include "image/TableIndex.h"
#include "render/OutputEncoding.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/MonitorKernels.h"
#include "util/Srgb.h"

#include <tbb/enumerable_thread_specific.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace velmora {

struct MonitorRenderer::Frame8 {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    std::size_t rowBytes = 0;
    int pixelBytes = 3;
    const std::uint8_t* row(int y) const { return data + std::size_t(y) * rowBytes; }
};

namespace {

using kernels::monitorLuma;
using kernels::monitorLumaOfSum;
using kernels::W;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float3 kPeakingColor{1.0f, 0.05f, 0.05f};
constexpr int kStripePeriod = 12;  // monitorZebra: diagonal stripes, the first half of each period dark
constexpr int kBuckets = 4096;     // over sums 0…1: a lookup lands within a step or two of its answer

using Codes = std::array<std::uint8_t, 3>;

// The least Rec. 709 sum of linear light from which `reached` holds, for a predicate that turns true
// once as the sum grows: `sum >= level` then decides it with the bits the kernels compute. -inf when
// it holds from zero on, NaN when never.
template <class Predicate>
float levelWhere(const Predicate& reached) {
    if (reached(0.0f)) return -kInfinity;
    if (!reached(kInfinity)) return std::numeric_limits<float>::quiet_NaN();
    // Non-negative floats order as their bit patterns.
    std::uint32_t low = 0, high = std::bit_cast<std::uint32_t>(kInfinity);
    while (high - low > 1) {
        const std::uint32_t mid = low + (high - low) / 2;
        (reached(std::bit_cast<float>(mid)) ? high : low) = mid;
    }
    return std::bit_cast<float>(high);
}

// Ascending levels, the first -inf, as a bucket table: which interval a sum falls in.
struct Steps {
    std::vector<float> from;
    std::array<std::uint16_t, kBuckets> start{};

    void index() {
        std::size_t k = 0;
        for (int b = 0; b < kBuckets; ++b) {
            const float at = float(b) / kBuckets;
            while (k + 1 < from.size() && at >= from[k + 1]) ++k;
            start[std::size_t(b)] = std::uint16_t(k);
        }
    }
    std::size_t of(float sum) const {
        std::size_t k = start[sum > 0 ? std::size_t(std::min(int(sum * kBuckets), kBuckets - 1)) : 0];
        while (k + 1 < from.size() && sum >= from[k + 1]) ++k;
        return k;
    }
};

Codes codesOf(const std::uint8_t* codes, float3 c) {
    return {byteCode(codes, c.r), byteCode(codes, c.g), byteCode(codes, c.b)};
}

const std::uint8_t* srgbCodes() { return byteCodes(OutputTransfer::SRGB); }

// The 8-bit code of the false-colour grey by sum: step k starts where the code reaches k.
const Steps& greyCodes() {
    static const Steps steps = [] {
        Steps s;
        const std::uint8_t* codes = srgbCodes();
        const auto codeAt = [codes](float sum) {
            return byteCode(codes, kernels::falseColorGrey(monitorLumaOfSum(sum)));
        };
        s.from.push_back(-kInfinity);
        for (int k = 1; k < 256; ++k) s.from.push_back(levelWhere([&](float sum) { return codeAt(sum) >= k; }));
        s.index();
        return s;
    }();
    return steps;
}

// The 8-bit code of an encoded value decoded to linear light and encoded again by the graph's
// encoder: step k starts where the code reaches k. A LUT alone then needs no decode per pixel.
const Steps& regradedCodes() {
    static const Steps steps = [] {
        Steps s;
        const std::uint8_t* codes = srgbCodes();
        s.from.push_back(-kInfinity);
        for (int k = 1; k < 256; ++k)
            s.from.push_back(levelWhere([&](float e) { return byteCode(codes, srgbDecode(e)) >= k; }));
        s.index();
        return s;
    }();
    return steps;
}

// The false-colour picture over sums: runs of one band colour, or of grey.
struct FalseColorRun {
    bool grey = true;
    Codes codes{};
    bool zebra = false;  // the band colour reaches the zebra level
};

struct FalseColorRuns {
    Steps steps;
    std::vector<FalseColorRun> runs;
};

// The bands are found where the kernel's own band rule changes along a fine scan of luma, each
// bound then pinned to the bit; every band is wider than a step of the scan.
FalseColorRuns falseColorRuns(std::optional<float> zebraLevel) {
    const std::uint8_t* codes = srgbCodes();
    struct Sample {
        bool band;
        float3 color;
        bool operator==(const Sample& o) const { return band == o.band && (!band || o.color == color); }
    };
    const auto sampleAt = [](float sum) {
        Sample s{false, {}};
        s.band = kernels::falseColorBand(monitorLumaOfSum(sum), s.color);
        return s;
    };
    const auto runOf = [&](const Sample& s) {
        FalseColorRun run{!s.band, codesOf(codes, s.color), false};
        run.zebra = s.band && zebraLevel && monitorLuma(s.color) >= *zebraLevel;
        return run;
    };
    FalseColorRuns out;
    Sample current = sampleAt(0);
    out.steps.from.push_back(-kInfinity);
    out.runs.push_back(runOf(current));
    float previous = 0;
    constexpr int kScan = 2048;
    for (int j = 1; j <= kScan; ++j) {
        const float sum = std::pow(float(j) / kScan, 2.2f);
        const Sample next = sampleAt(sum);
        if (next == current) {
            previous = sum;
            continue;
        }
        const float lo = previous;
        const float from = levelWhere([&](float s) { return s > lo && (s >= sum || !(sampleAt(s) == current)); });
        out.steps.from.push_back(from);
        out.runs.push_back(runOf(next));
        current = next;
        previous = sum;
    }
    out.steps.index();
    return out;
}

// What a false-colour pixel shows by sum, and whether that reaches the zebra level: the band runs,
// the grey's codes and the grey's zebra level merged, so a pixel takes one lookup.
struct Shade {
    Codes codes{};
    bool reaches = false;
    bool operator==(const Shade&) const = default;
};

struct Shades {
    Steps steps;
    std::vector<Shade> shades;
};

Shades shadesOf(const FalseColorRuns& runs, float greyZebraFrom) {
    const Steps& grey = greyCodes();
    std::vector<float> bounds = runs.steps.from;
    bounds.insert(bounds.end(), grey.from.begin(), grey.from.end());
    if (std::isfinite(greyZebraFrom)) bounds.push_back(greyZebraFrom);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    Shades out;
    for (const float from : bounds) {
        const FalseColorRun& run = runs.runs[runs.steps.of(from)];
        Shade shade{run.codes, run.zebra};
        if (run.grey) {
            const auto code = std::uint8_t(grey.of(from));
            shade = {{code, code, code}, from >= greyZebraFrom};
        }
        if (!out.shades.empty() && out.shades.back() == shade) continue;
        out.steps.from.push_back(from);
        out.shades.push_back(shade);
    }
    out.steps.index();
    return out;
}

// Span loops as the graph's filters build them: clones for AVX2 and AVX-512 that give the same bits.
// out[x] = w0·taps[0][x] + w1·(taps[1][x] + taps[2][x]) + w2·(taps[3][x] + taps[4][x]) …, summed
// in that order, as the graph's Gaussian does.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void weightedTaps(const float* const* taps, const float* w, int radius,
                                                        float* out, int count) {
    const float* centre = taps[0];
    for (int x = 0; x < count; ++x) out[x] = w[0] * centre[x];
    for (int k = 1; k <= radius; ++k) {
        const float wk = w[k];
        const float *a = taps[2 * k - 1], *b = taps[2 * k];
        for (int x = 0; x < count; ++x) out[x] += wk * (a[x] + b[x]);
    }
}

// strongest[x] = the larger of (first ? nothing : strongest[x]) and intensity · max(|row[x] − row[x + 1]|, |row[x] −
// up[x]|).
[[gnu::flatten, VELMORA_SPAN_CLONES]] void edgeSteps(const float* row, const float* up, float intensity,
                                                     float* strongest, int count, bool first) {
    if (first) {
        for (int x = 0; x < count; ++x)
            strongest[x] = intensity * std::max(std::abs(row[x] - row[x + 1]), std::abs(row[x] - up[x]));
        return;
    }
    for (int x = 0; x < count; ++x)
        strongest[x] =
            std::max(strongest[x], intensity * std::max(std::abs(row[x] - row[x + 1]), std::abs(row[x] - up[x])));
}

// One output column of a desqueeze: the two source pixels it mixes, as the graph's bilinear
// resampling takes them (a pixel beyond the frame is clear).
struct Tap {
    int index = 0;
    float weight = 0;
    bool inside = true;
};

}  // namespace

struct MonitorRenderer::Tables {
    MonitorAids aids;
    bool desqueeze = false;
    std::optional<float> zebra;
    Affine inverse;  // of the desqueeze

    std::shared_ptr<const LUTCube> cube;
    std::array<std::array<TablePosition, 256>, 3> lutAt{};  // each 8-bit value's place on the lattice

    const std::uint8_t* codes = srgbCodes();
    const std::array<float, 256>& linear = srgbToLinearTable();  // held, so no pixel asks for it
    std::array<std::uint8_t, 256> plainCodes{};                  // an 8-bit value back through the graph's encoder

    std::optional<Shades> falseColor;
    float zebraFrom = kInfinity;      // the sum from which a pixel reaches the zebra level
    float greyZebraFrom = kInfinity;  // the same for a false-colour grey pixel

    bool peaking = false;
    Codes peakingCodes{};
    bool peakingZebra = false;
    int radius = 0;
    std::vector<float> weights;  // the graph's Gaussian: centre first, then one per distance

    explicit Tables(MonitorAids a) : aids(std::move(a)) {
        for (int v = 0; v < 256; ++v) plainCodes[std::size_t(v)] = byteCode(codes, linear[std::size_t(v)]);
        if (aids.lut) setUpLUT(*aids.lut);
        desqueeze = aids.desqueeze > 1.001;
        if (desqueeze) inverse = Affine::scale(aids.desqueeze, 1).inverted();
        if (aids.zebra) {
            zebra = float(*aids.zebra);
            const float level = *zebra;
            zebraFrom = levelWhere([level](float sum) { return monitorLumaOfSum(sum) >= level; });
            greyZebraFrom = levelWhere([level](float sum) {
                const float g = kernels::falseColorGrey(monitorLumaOfSum(sum));
                return monitorLuma({g, g, g}) >= level;
            });
        }
        if (aids.falseColor) falseColor = shadesOf(falseColorRuns(zebra), greyZebraFrom);
        peaking = aids.peaking;
        if (peaking) setUpPeaking();
    }

    void setUpLUT(const std::string& id) {
        cube = LUTStore::shared().cube(id);
        if (!cube || cube->size < 2 || cube->data.size() != std::size_t(cube->size) * cube->size * cube->size * 4) {
            cube.reset();
            return;
        }
        // The lattice position of each 8-bit value with the arithmetic of the colour-cube filter.
        const float top = float(cube->size - 1);
        for (int c = 0; c < 3; ++c) {
            const float low = cube->domainMin[std::size_t(c)], high = cube->domainMax[std::size_t(c)];
            if (!(high - low > 1e-6f) || !std::isfinite(high - low)) {  // the filter gives no image: no LUT
                cube.reset();
                return;
            }
            const float scale = top / (high - low), offset = -low * scale;
            for (int v = 0; v < 256; ++v) {
                const float raw = srgbEncode(linear[std::size_t(v)]) * scale + offset;
                const float p = raw > 0 ? std::min(raw, top) : 0.0f;
                const int i = std::min(int(p), cube->size - 2);
                lutAt[std::size_t(c)][std::size_t(v)] = {i, p - float(i)};
            }
        }
    }

    void setUpPeaking() {
        peakingCodes = codesOf(codes, kPeakingColor);
        peakingZebra = zebra && monitorLuma(kPeakingColor) >= *zebra;
        const float sigma = float(MonitorAids::kPeakingSigma);
        radius = int(std::ceil(3 * sigma));
        double sum = 0;
        std::vector<double> w(std::size_t(radius) + 1);
        for (int k = 0; k <= radius; ++k) {
            w[std::size_t(k)] = std::exp(-double(k) * k / (2.0 * sigma * sigma));
            sum += k == 0 ? w[0] : 2 * w[std::size_t(k)];
        }
        for (double v : w) weights.push_back(float(v / sum));
    }

    // Linear light of an 8-bit pixel, through the LUT when there is one.
    float3 linearOf(const std::uint8_t* p) const {
        if (!cube) return {linear[p[0]], linear[p[1]], linear[p[2]]};
        const float3 e = gradedOf(p);
        return {srgbDecode(e.r), srgbDecode(e.g), srgbDecode(e.b)};
    }

    // The LUT's encoded result for an 8-bit pixel: the colour-cube filter's trilinear mix.
    float3 gradedOf(const std::uint8_t* p) const {
        const TablePosition &r = lutAt[0][p[0]], &g = lutAt[1][p[1]], &b = lutAt[2][p[2]];
        const int n = cube->size;
        const float* data = cube->data.data();
        const auto entry = [&](int i, int gi, int bi) {
            const float* e = data + (std::size_t(gi + n * bi) * std::size_t(n) + std::size_t(i)) * 4;
            return float3{e[0], e[1], e[2]};
        };
        const auto along = [&](int gi, int bi) {
            return mix(entry(r.index, gi, bi), entry(r.index + 1, gi, bi), r.fraction);
        };
        const float3 lower = mix(along(g.index, b.index), along(g.index + 1, b.index), g.fraction);
        const float3 upper = mix(along(g.index, b.index + 1), along(g.index + 1, b.index + 1), g.fraction);
        return mix(lower, upper, b.fraction);
    }
};

namespace {

// Rows a worker keeps between frames, grown to the largest frame seen.
struct Scratch {
    static constexpr int kRing = 8;  // picture rows: the blur's five and room to slide

    int width = 0;
    std::vector<float> source;   // a frame row's linear red, green, blue planes (desqueeze)
    std::vector<float> picture;  // kRing rows of red, green, blue and alpha planes
    std::array<int, kRing> pictureRow{};
    std::vector<float> across;   // the vertical blur of one row, padded by the radius both sides
    std::vector<float> blurred;  // two rows of blurred red, green, blue planes
    std::array<int, 2> blurredRow{};
    std::vector<float> sums;
    std::vector<float> strengths;  // the strongest channel of the edge filter

    void prepare(int frameWidth, int pictureWidth, int radius) {
        const auto grow = [](std::vector<float>& v, std::size_t n) {
            if (v.size() < n) v.resize(n);
        };
        width = pictureWidth;
        const std::size_t w = std::size_t(pictureWidth);
        grow(source, 3 * std::size_t(frameWidth));
        grow(picture, kRing * 4 * w);
        grow(across, 3 * (w + 2 * std::size_t(radius)));
        grow(blurred, 2 * 3 * w);
        grow(sums, w);
        grow(strengths, w);
        pictureRow.fill(-1);
        blurredRow.fill(-1);
    }
    float* pictureSlot(int y) { return picture.data() + std::size_t(y % kRing) * 4 * std::size_t(width); }
    float* blurredSlot(int y) { return blurred.data() + std::size_t(y % 2) * 3 * std::size_t(width); }
};

}  // namespace

struct MonitorRenderer::Workspace {
    tbb::enumerable_thread_specific<Scratch> scratch;
    std::vector<Tap> taps;
    int tapsWidth = -1;  // the frame width the taps are for
};

struct MonitorRenderer::Pool {
    static constexpr std::size_t kKept = 3;  // the picture shown, the one drawn next, one to spare
    std::mutex mutex;
    std::vector<std::unique_ptr<Bitmap>> free;

    std::unique_ptr<Bitmap> take(int width, int height) {
        {
            const std::lock_guard lock(mutex);
            for (auto& bitmap : free)
                if (bitmap->width == width && bitmap->height == height) {
                    auto taken = std::move(bitmap);
                    std::erase(free, nullptr);
                    return taken;
                }
        }
        auto made = Bitmap::allocate(width, height, PixelFormat::RGBA8, ColorSpace::sRGB);
        return made ? std::make_unique<Bitmap>(std::move(*made)) : nullptr;
    }
    void giveBack(std::unique_ptr<Bitmap> bitmap) {
        const std::lock_guard lock(mutex);
        if (free.size() >= kKept) free.erase(free.begin());
        free.push_back(std::move(bitmap));
    }
};

namespace {

// One band of output rows; `picture(y)` computes the LUT-graded, desqueezed row y of the picture.
class BandRenderer {
public:
    BandRenderer(const MonitorRenderer::Tables& t, const MonitorRenderer::Frame8& frame, const std::vector<Tap>& taps,
                 Scratch& s, Bitmap& out)
        : m_t(t), m_frame(frame), m_taps(taps), m_s(s), m_out(out), m_width(out.width), m_height(out.height) {}

    void run(int first, int end) {
        for (int y = first; y < end; ++y) {
            if (m_t.peaking) {
                blurredRow(std::max(y - 1, 0));
                blurredRow(y);
                measureEdges(y);
            }
            writeRow(y);
        }
    }

private:
    static constexpr std::size_t kPlanes = 4;

    const float* picture(int y) {
        float* slot = m_s.pictureSlot(y);
        if (m_s.pictureRow[std::size_t(y % Scratch::kRing)] == y) return slot;
        m_s.pictureRow[std::size_t(y % Scratch::kRing)] = y;
        const std::size_t w = std::size_t(m_width);
        float *r = slot, *g = slot + w, *b = slot + 2 * w, *a = slot + 3 * w;
        const std::uint8_t* in = m_frame.row(y);
        const int step = m_frame.pixelBytes;
        if (!m_t.desqueeze) {
            std::fill_n(a, w, 1.0f);
            if (!m_t.cube) {
                const auto& linear = m_t.linear;
                for (int x = 0; x < m_width; ++x) {
                    const std::uint8_t* p = in + x * step;
                    r[x] = linear[p[0]], g[x] = linear[p[1]], b[x] = linear[p[2]];
                }
                return slot;
            }
            for (int x = 0; x < m_width; ++x) {
                const float3 c = m_t.linearOf(in + x * step);
                r[x] = c.r, g[x] = c.g, b[x] = c.b;
            }
            return slot;
        }
        const std::size_t fw = std::size_t(m_frame.width);
        float *sr = m_s.source.data(), *sg = sr + fw, *sb = sg + fw;
        for (int x = 0; x < m_frame.width; ++x) {
            const float3 c = m_t.linearOf(in + x * step);
            sr[x] = c.r, sg[x] = c.g, sb[x] = c.b;
        }
        for (int x = 0; x < m_width; ++x) {
            const Tap& t = m_taps[std::size_t(x)];
            const int i = t.index;
            if (t.inside) {
                r[x] = mix(sr[i], sr[i + 1], t.weight), g[x] = mix(sg[i], sg[i + 1], t.weight),
                b[x] = mix(sb[i], sb[i + 1], t.weight);
                a[x] = 1;
                continue;
            }
            // At the frame's side the resampling mixes in clear pixels.
            const bool left = i >= 0 && i < m_frame.width, right = i + 1 >= 0 && i + 1 < m_frame.width;
            const auto at = [](bool in, const float* plane, int k) { return in ? plane[k] : 0.0f; };
            r[x] = mix(at(left, sr, i), at(right, sr, i + 1), t.weight);
            g[x] = mix(at(left, sg, i), at(right, sg, i + 1), t.weight);
            b[x] = mix(at(left, sb, i), at(right, sb, i + 1), t.weight);
            a[x] = mix(left ? 1.0f : 0.0f, right ? 1.0f : 0.0f, t.weight);
        }
        return slot;
    }

    // The Gaussian of the picture clamped at its edges, with the graph's sums in the graph's order:
    // down the rows, then along the row.
    void blurredRow(int y) {
        if (m_s.blurredRow[std::size_t(y % 2)] == y) return;
        m_s.blurredRow[std::size_t(y % 2)] = y;
        const int radius = m_t.radius;
        const std::size_t width = std::size_t(m_width), padded = width + 2 * std::size_t(radius);
        static_assert(3 * MonitorAids::kPeakingSigma < 4, "the blur's rows fit the ring and the tap lists");
        std::array<const float*, 9> rows{}, taps{};
        for (int k = -radius; k <= radius; ++k)
            rows[std::size_t(k + radius)] = picture(std::clamp(y + k, 0, m_height - 1));
        float* out = m_s.blurredSlot(y);
        for (std::size_t c = 0; c < 3; ++c) {
            float* across = m_s.across.data() + c * padded + std::size_t(radius);
            taps[0] = rows[std::size_t(radius)] + c * width;
            for (int k = 1; k <= radius; ++k) {
                taps[std::size_t(2 * k - 1)] = rows[std::size_t(radius + k)] + c * width;
                taps[std::size_t(2 * k)] = rows[std::size_t(radius - k)] + c * width;
            }
            weightedTaps(taps.data(), m_t.weights.data(), radius, across, m_width);
            for (int k = 1; k <= radius; ++k) across[-k] = across[0], across[int(width) - 1 + k] = across[width - 1];
            taps[0] = across;
            for (int k = 1; k <= radius; ++k)
                taps[std::size_t(2 * k - 1)] = across - k, taps[std::size_t(2 * k)] = across + k;
            weightedTaps(taps.data(), m_t.weights.data(), radius, out + c * width, m_width);
        }
    }

    // The graph's edge filter: per channel the larger step to the right and to the row above (edge
    // pixels repeat), times the intensity; then the strongest channel.
    void measureEdges(int y) {
        const float* row = m_s.blurredSlot(y);
        const float* up = m_s.blurredSlot(std::max(y - 1, 0));
        const std::size_t w = std::size_t(m_width);
        float* strongest = m_s.strengths.data();
        const int last = m_width - 1;
        for (std::size_t c = 0; c < 3; ++c) {
            const float *p = row + c * w, *u = up + c * w;
            edgeSteps(p, u, MonitorAids::kEdgeIntensity, strongest, last, c == 0);
            const float s =
                MonitorAids::kEdgeIntensity * std::max(std::abs(p[last] - p[last]), std::abs(p[last] - u[last]));
            strongest[last] = c == 0 ? s : std::max(strongest[last], s);
        }
    }

    // One pixel where the picture is not opaque (the clear-mixed sides of a desqueeze): the kernels
    // themselves, and the graph's encoder.
    void writeByKernels(int x, int y, const float* pic, std::uint8_t* dst) {
        const std::size_t w = std::size_t(m_width);
        const sample_t current{
            {pic[x], pic[w + std::size_t(x)], pic[2 * w + std::size_t(x)], pic[3 * w + std::size_t(x)]}};
        float4 out = current;
        if (m_t.falseColor) out = kernels::monitorFalseColor(current);
        if (m_t.peaking) {
            const float e = m_s.strengths[std::size_t(x)];
            out = kernels::monitorPeaking(sample_t{out}, sample_t{{e, e, e, 1}}, MonitorAids::kEdgeThreshold,
                                          kPeakingColor);
        }
        if (m_t.zebra) {
            const destination at{{float(x) + 0.5f, float(m_height - 1 - y) + 0.5f}};
            out = kernels::monitorZebra(sample_t{out}, *m_t.zebra, at);
        }
        encodePixels(&out, 1, PixelFormat::RGBA8, ColorSpace::sRGB, dst);
    }

    void writeRow(int y) {
        const std::uint8_t* in = m_frame.row(y);
        std::uint8_t* dst = m_out.bytes.get() + std::size_t(y) * m_out.rowBytes;
        if (m_t.cube && !m_t.desqueeze && !m_t.falseColor && !m_t.peaking && !m_t.zebra) {
            const Steps& regraded = regradedCodes();
            for (int x = 0; x < m_width; ++x, dst += 4) {
                const float3 e = m_t.gradedOf(in + x * m_frame.pixelBytes);
                dst[0] = std::uint8_t(regraded.of(e.r)), dst[1] = std::uint8_t(regraded.of(e.g)),
                dst[2] = std::uint8_t(regraded.of(e.b));
                dst[3] = 255;
            }
            return;
        }
        const bool plain = !m_t.cube && !m_t.desqueeze;  // the picture is the frame's own bytes
        // Without peaking a plain picture needs no rows of its own: the sums come from the bytes.
        const float* pic = plain && !m_t.peaking ? nullptr : picture(y);
        const std::size_t w = std::size_t(m_width);
        const float *r = pic, *g = pic ? pic + w : nullptr, *b = pic ? pic + 2 * w : nullptr,
                    *a = pic ? pic + 3 * w : nullptr;
        const bool judged = m_t.falseColor || m_t.zebra;
        float* sums = m_s.sums.data();
        if (judged && pic) {
            for (std::size_t x = 0; x < w; ++x) sums[x] = dot(float3{r[x], g[x], b[x]}, W);
        } else if (judged) {
            const auto& linear = m_t.linear;
            const int step = m_frame.pixelBytes;
            for (std::size_t x = 0; x < w; ++x) {
                const std::uint8_t* p = in + x * std::size_t(step);
                sums[x] = dot(float3{linear[p[0]], linear[p[1]], linear[p[2]]}, W);
            }
        }
        // monitorZebra's stripe at working-space pixel centre (x + ½, row + ½): rows run bottom-up.
        int phase = (m_height - y) % kStripePeriod;
        const Shades* shades = m_t.falseColor ? &*m_t.falseColor : nullptr;
        for (int x = 0; x < m_width; ++x, dst += 4, phase = phase + 1 == kStripePeriod ? 0 : phase + 1) {
            if (m_t.desqueeze && a[x] != 1) {
                writeByKernels(x, y, pic, dst);
                continue;
            }
            Codes codes;
            bool reaches;
            const float sum = judged ? sums[x] : 0;
            if (m_t.peaking && m_s.strengths[std::size_t(x)] > MonitorAids::kEdgeThreshold) {
                codes = m_t.peakingCodes;
                reaches = m_t.peakingZebra;
            } else if (shades) {
                const Shade& shade = shades->shades[shades->steps.of(sum)];
                codes = shade.codes;
                reaches = shade.reaches;
            } else {
                if (plain) {
                    const std::uint8_t* p = in + x * m_frame.pixelBytes;
                    codes = {m_t.plainCodes[p[0]], m_t.plainCodes[p[1]], m_t.plainCodes[p[2]]};
                } else {
                    codes = {byteCode(m_t.codes, r[x]), byteCode(m_t.codes, g[x]), byteCode(m_t.codes, b[x])};
                }
                reaches = sum >= m_t.zebraFrom;
            }
            if (m_t.zebra && reaches && phase < kStripePeriod / 2) codes = {0, 0, 0};
            dst[0] = codes[0], dst[1] = codes[1], dst[2] = codes[2], dst[3] = 255;
        }
    }

    const MonitorRenderer::Tables& m_t;
    const MonitorRenderer::Frame8& m_frame;
    const std::vector<Tap>& m_taps;
    Scratch& m_s;
    Bitmap& m_out;
    int m_width;
    int m_height;
};

}  // namespace

MonitorRenderer::MonitorRenderer(MonitorAids aids)
    : m_tables(std::make_unique<const Tables>(std::move(aids))),
      m_workspace(std::make_unique<Workspace>()),
      m_pool(std::make_shared<Pool>()) {}

MonitorRenderer::~MonitorRenderer() = default;

const MonitorAids& MonitorRenderer::aids() const { return m_tables->aids; }

void MonitorRenderer::setAids(const MonitorAids& aids) {
    if (aids == m_tables->aids) return;
    m_tables = std::make_unique<const Tables>(aids);
    m_workspace->tapsWidth = -1;
}

MonitorRenderer::Size MonitorRenderer::outputSize(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    if (!m_tables->desqueeze) return {width, height};
    // The graph's extent: the frame scaled, rounded outwards to whole pixels.
    const Rect extent =
        Affine::scale(m_tables->aids.desqueeze, 1).apply(Rect{0, 0, double(width), double(height)}).integral();
    if (!(extent.width <= double(std::numeric_limits<int>::max() / 4))) return {};
    return {int(extent.width), height};
}

std::shared_ptr<const Bitmap> MonitorRenderer::render(const RgbImage& frame) {
    if (frame.empty() || frame.pixels.size() < std::size_t(frame.width) * std::size_t(frame.height) * 3) return nullptr;
    return render(Frame8{frame.pixels.data(), frame.width, frame.height, std::size_t(frame.width) * 3, 3});
}

std::shared_ptr<const Bitmap> MonitorRenderer::render(const Bitmap& frame) {
    if (frame.format != PixelFormat::RGBA8 || frame.width <= 0 || frame.height <= 0 || !frame.bytes) return nullptr;
    return render(Frame8{frame.bytes.get(), frame.width, frame.height, frame.rowBytes, 4});
}

std::shared_ptr<const Bitmap> MonitorRenderer::render(const Frame8& frame) {
    const Tables& t = *m_tables;
    const Size size = outputSize(frame.width, frame.height);
    if (size.width <= 0) return nullptr;
    Workspace& work = *m_workspace;
    if (t.desqueeze && work.tapsWidth != frame.width) {
        // Each output column's source pixels with the arithmetic of the graph's scale node.
        work.taps.resize(std::size_t(size.width));
        const Affine& m = t.inverse;
        for (int x = 0; x < size.width; ++x) {
            const float f = float(m.a * (float(x) + 0.5f) + m.tx) - 0.5f;
            const int index = pixelFloor(f);
            work.taps[std::size_t(x)] = {index, f - float(index), index >= 0 && index + 1 < frame.width};
        }
        work.tapsWidth = frame.width;
    }
    std::unique_ptr<Bitmap> out = m_pool->take(size.width, size.height);
    if (!out) return nullptr;
    try {
        parallelBands(0, size.height, size.width, [&](int first, int end) {
            Scratch& scratch = work.scratch.local();
            scratch.prepare(frame.width, size.width, t.radius);
            BandRenderer(t, frame, work.taps, scratch, *out).run(first, end);
        });
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    Bitmap* picture = out.release();
    return std::shared_ptr<const Bitmap>(picture, [pool = m_pool](const Bitmap* done) {
        pool->giveBack(std::unique_ptr<Bitmap>(const_cast<Bitmap*>(done)));
    });
}

}  // namespace velmora
