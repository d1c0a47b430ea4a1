#include "render/kernels/SkinBandKernels.h"

#include "image/GaussianPasses.h"
#include "image/Kernels.h"
#include "image/TableIndex.h"
#include "render/kernels/GammaSpanPlanes.h"
#include "render/kernels/KernelMath.h"

#include <xmmintrin.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

namespace kernels {

namespace {

inline float bandSquare(float v) { return v * v; }

// Neither smoothing nor a wrinkle zone reaches the pixel: the bands leave it as it is.
inline bool noBandWork(sample_t ctrl) { return std::max(ctrl.r, 0.0f) + std::max(ctrl.g, 0.0f) < 0.001f; }
bool bandsKeep(sample_t ctrl, const float*) { return noBandWork(ctrl); }

// The luma between the four pixels round p, blended as a bilinear read blends colours: the luma of
// each pixel first, so one channel is blended instead of three (the span form works out each
// pixel's luma once for all its taps).
inline float pixelLuma(const sampler& s, int x, int y) { return L709(s.at(x, y).rgb()); }
inline float strandLuma(const sampler& s, float2 p) {
    const float fx = p.x - 0.5f, fy = p.y - 0.5f;
    const int x = pixelFloor(fx), y = pixelFloor(fy);
    const float tx = fx - float(x), ty = fy - float(y);
    return mix(mix(pixelLuma(s, x, y), pixelLuma(s, x + 1, y), tx),
               mix(pixelLuma(s, x, y + 1), pixelLuma(s, x + 1, y + 1), tx), ty);
}

// How much the lumas around a pixel (c at it, then ±h across, ±h along, and the four diagonals
// (+,+), (−,−), (+,−), (−,+)) curve like a line: strongly across, hardly along.
inline float lineStrength(float c, float xp, float xm, float yp, float ym, float a, float b, float d, float e,
                          float2 thr) {
    const float dxx = xp + xm - 2 * c, dyy = yp + ym - 2 * c, dxy = (a + b - d - e) * 0.25f;
    const float mid = 0.5f * (dxx + dyy), rr = std::sqrt(0.25f * bandSquare(dxx - dyy) + bandSquare(dxy));
    const float l1 = mid + rr, l2 = mid - rr;
    const bool firstBig = std::fabs(l1) > std::fabs(l2);
    const float big = firstBig ? l1 : l2, small = firstBig ? l2 : l1;
    const float line = std::max(std::fabs(big) - 2 * std::fabs(small), 0.0f) * 0.5f;
    return smoothstep(thr.x, thr.y, line);
}

}  // namespace

float4 toGamma(sample_t o) { return withAlpha(gam(o.rgb()), o.a); }

float4 packCtrl(sample_t skin, sample_t skinW, sample_t zones, float amount) {
    return {std::max(skin.r, 0.0f) * amount, clamp(zones.r, 0, 1) * std::max(skinW.r, 0.0f), 0, 1};
}

// Second moments around the local mean keep half-float precision.
float4 packMoments(sample_t g, sample_t fine, sample_t m, sample_t c) {
    const float k = clamp(m.r, 0, 1);
    const float yc = L709(c.rgb()), y = L709(g.rgb()), yf = L709(fine.rgb());
    return {k * bandSquare(yf - yc), k * bandSquare(yf - yc), k * bandSquare(y - yf), k};
}

float4 packMomentsLow(sample_t a, sample_t c, sample_t st) {
    const float k = a.a;
    if (k < 0.0005f) return {0, 0, 0, 0};
    const float y = L709(a.rgb() / k), yc = L709(c.rgb());
    return {k * bandSquare(y - yc), k * st.b, k * st.a, k};
}

// Self-guided on luma: one coefficient for all channels, premultiplied for the second averaging.
float4 gfCoef(sample_t ab, sample_t bb, sample_t araw, float eps) {
    const float w = ab.a, k = araw.a;
    if (w < 0.0005f) return {0, 0, 0, k};
    const float3 mean = ab.rgb() / w;
    const float var = std::max(bb.r / w, 0.0f);
    const float a = var / (var + eps);
    return withAlpha(mean * ((1 - a) * k), a * k);
}

// Where there is no skin around, the identity (a = 1, b = 0).
float4 gfFinal(sample_t cb, sample_t ab) {
    if (ab.a < 0.0005f) return {0, 0, 0, 1};
    const float t = smoothstep(0.0005f, 0.02f, ab.a);
    const float3 b = cb.rgb() / ab.a;
    return {b.r * t, b.g * t, b.b * t, mix(1.0f, cb.a / ab.a, t)};
}

float4 gfStats(sample_t ab, sample_t bb) {
    const float w = ab.a;
    if (w < 0.0005f) return {0, 1, 0, 0};
    return {L709(ab.rgb() / w), std::sqrt(std::max(bb.r / w, 0.0f)), std::max(bb.g / w, 0.0f),
            std::max(bb.b / w, 0.0f)};
}

float4 gfRegional(sample_t bb) {
    const float w = bb.a;
    if (w < 0.0005f) return {0, 0, 0, 0};
    return {std::sqrt(std::max(bb.g / w, 0.0f)), std::sqrt(std::max(bb.b / w, 0.0f)), 0, 1};
}

// Roughly unit variance, the same for a pixel in every render.
float4 grainNoise(destination dest) {
    const float2 p = dest.coord();
    const auto x = std::uint32_t(std::int32_t(std::floor(p.x))), y = std::uint32_t(std::int32_t(std::floor(p.y)));
    const std::uint32_t h = pcg((x * 0x9E3779B9u) ^ pcg(y + 0x632BE5ABu));
    const float u1 = float(h & 1023u) / 1023, u2 = float((h >> 10) & 1023u) / 1023,
                u3 = float((h >> 20) & 1023u) / 1023;
    return maskValue((u1 + u2 + u3 - 1.5f) * 2);
}

// A line curves strongly across itself and hardly along; a bump curves both ways.
float4 strandMap(sampler f, float h, float2 thr, destination dest) {
    const float2 p = dest.coord();
    const float c = strandLuma(f, p);
    const float xp = strandLuma(f, p + float2{h, 0}), xm = strandLuma(f, p - float2{h, 0});
    const float yp = strandLuma(f, p + float2{0, h}), ym = strandLuma(f, p - float2{0, h});
    const float a = strandLuma(f, p + float2{h, h}), b = strandLuma(f, p - float2{h, h});
    const float d = strandLuma(f, p + float2{h, -h}), e = strandLuma(f, p + float2{-h, h});
    return maskValue(lineStrength(c, xp, xm, yp, ym, a, b, d, e, thr));
}

namespace {

// The most columns a span's lumas take: its pixels and the taps' reach either side. Wider reaches
// (a face filling a very large frame) go pixel by pixel.
constexpr int kLumaColumns = kSpanPixels + 64;

// Where one offset's taps fall along an axis: the first of the two pixels each blends, and the
// weight of the second.
struct TapPlaces {
    int first[kSpanPixels];
    float weight[kSpanPixels];
    bool contiguous;  // first[i] = first[0] + i with one weight (only first[0] and weight[0] set)
};

void placeTaps(int x0, int count, float offset, TapPlaces& places) {
    const auto centre = [&](int i) { return (float(x0 + i) + 0.5f) + offset; };
    const auto place = [&](int i) {
        const float f = centre(i) - 0.5f;
        places.first[i] = pixelFloor(f);
        places.weight[i] = f - float(places.first[i]);
    };
    // Within one binade a centre plus the offset rounds the same way for every pixel: the taps are
    // one tap moved on by whole pixels, all with the same weight (as sampleSpan reads them).
    const float a = centre(0), b = centre(count - 1);
    const auto binade = [](float v) { return std::bit_cast<std::uint32_t>(v) & 0x7F800000u; };
    places.contiguous = a >= 1 && b < 0x1p22f && binade(a) == binade(b);
    if (places.contiguous) return place(0);
    for (int i = 0; i < count; ++i) place(i);
}

}  // namespace

namespace {

// Where a span's taps fall: their columns and rows, and the columns their lumas take.
struct SpanTaps {
    TapPlaces columns[3];  // at the pixel, h after it, h before it
    int rowOf[3];
    float rowWeight[3];
    int left, right;  // the columns the taps' lumas take, inclusive
};

void placeSpanTaps(int x0, int y, int n, float h, SpanTaps& taps) {
    // Along either axis a tap sits at the pixel, h after it or h before it.
    const float offsets[3] = {0, h, -h};
    for (int a = 0; a < 3; ++a) placeTaps(x0, n, offsets[a], taps.columns[a]);
    for (int a = 0; a < 3; ++a) {
        const float f = ((float(y) + 0.5f) + offsets[a]) - 0.5f;
        taps.rowOf[a] = pixelFloor(f);
        taps.rowWeight[a] = f - float(taps.rowOf[a]);
    }
    const auto lastOf = [&](const TapPlaces& c) { return c.contiguous ? c.first[0] + n - 1 : c.first[n - 1]; };
    taps.left = taps.columns[0].first[0];
    taps.right = lastOf(taps.columns[0]) + 1;
    for (const TapPlaces& c : taps.columns) {
        taps.left = std::min(taps.left, c.first[0]);
        taps.right = std::max(taps.right, lastOf(c) + 1);
    }
}

// The lumas of row y over columns [left, left + width), as the pixel form reads them.
void lumaRow(const PixelView& src, int y, int left, int width, float* out) {
    if (y >= src.y0() && y < src.y0() + src.height() && left >= src.x0() && left + width <= src.x0() + src.width()) {
        const float4* row = src.row(y) + left;
        for (int c = 0; c < width; ++c) out[c] = L709(row[c].rgb());
    } else {
        for (int c = 0; c < width; ++c) out[c] = L709(src.at(left + c, y).rgb());
    }
}

// Outputs of the band form larger than this are written with streaming stores, as a colour
// chain's are: they would not stay in cache for the blur that reads them next, and stores that
// read each line first took a third of the detector's time.
constexpr double kStreamingStrandBytes = 32.0 * 1024 * 1024;

// Strengths as mask pixels; with streaming stores when `stream` (the caller fences).
void writeStrengths(const float* strength, int n, bool stream, float4* out) {
    if (!stream) return gaussian::greyPixels(strength, n, 1, out);
    for (int i = 0; i < n; ++i) _mm_stream_ps(&out[i].r, _mm_setr_ps(strength[i], strength[i], strength[i], 1));
}

// The span from its taps' lumas: lumas[a][k] holds row rowOf[a] + k from column taps.left.
void strandFromLumas(const GeneralSpanCall& call, const SpanTaps& taps, const float* const (&lumas)[3][2],
                     bool stream = false) {
    const float2 thr{call.values[1], call.values[2]};
    const int n = call.count, left = taps.left;
    // c, x+, x−, y+, y−, then the diagonals a (+,+), b (−,−), d (+,−), e (−,+), as the pixel form
    // takes them; each as (column offset, row offset) among 0, +h and −h.
    static constexpr int kTaps[9][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 2}, {1, 2}, {2, 1}};
    float tapLuma[9][kSpanPixels];
    for (int t = 0; t < 9; ++t) {
        const TapPlaces& c = taps.columns[kTaps[t][0]];
        const int a = kTaps[t][1];
        const float ty = taps.rowWeight[a];
        const float *l0 = lumas[a][0], *l1 = lumas[a][1];
        float* out = tapLuma[t];
        if (c.contiguous) {
            const float tx = c.weight[0];
            const float *r0 = l0 + (c.first[0] - left), *r1 = l1 + (c.first[0] - left);
            for (int i = 0; i < n; ++i) out[i] = mix(mix(r0[i], r0[i + 1], tx), mix(r1[i], r1[i + 1], tx), ty);
        } else {
            for (int i = 0; i < n; ++i) {
                const int j = c.first[i] - left;
                const float tx = c.weight[i];
                out[i] = mix(mix(l0[j], l0[j + 1], tx), mix(l1[j], l1[j + 1], tx), ty);
            }
        }
    }
    // Into a plane first: the vector loop stored pixels one channel at a time.
    float strength[kSpanPixels];
    for (int i = 0; i < n; ++i)
        strength[i] = lineStrength(tapLuma[0][i], tapLuma[1][i], tapLuma[2][i], tapLuma[3][i], tapLuma[4][i],
                                   tapLuma[5][i], tapLuma[6][i], tapLuma[7][i], tapLuma[8][i], thr);
    writeStrengths(strength, n, stream, call.out);
}

// The lumas of the rows a band's taps read, each worked out once over the band's columns: a row
// serves the taps of the rows within h of it, and each span worked out its six rows' lumas anew.
// Rows go round `slots` places, more than the rows a single output row reads.
class LumaRows {
public:
    LumaRows(const PixelView& src, int left, int width, int slots)
        : m_src(src),
          m_left(left),
          m_width(width),
          m_slots(slots),
          m_lumas(std::size_t(slots) * std::size_t(width)),
          m_rowIn(std::size_t(slots), std::numeric_limits<int>::min()) {}
    int left() const { return m_left; }
    int width() const { return m_width; }
    const float* row(int y) {
        const std::size_t slot = std::size_t(((y % m_slots) + m_slots) % m_slots);
        float* lumas = m_lumas.data() + slot * std::size_t(m_width);
        if (m_rowIn[slot] != y) {
            lumaRow(m_src, y, m_left, m_width, lumas);
            m_rowIn[slot] = y;
        }
        return lumas;
    }

private:
    const PixelView& m_src;
    int m_left, m_width, m_slots;
    std::vector<float> m_lumas;
    std::vector<int> m_rowIn;
};

}  // namespace

// The pixel form's nine taps for a whole span: each pixel's luma is worked out once, for the rows
// and columns the taps reach, and every tap blends those lumas.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void strandMapSpan(const GeneralSpanCall& call) {
    const float h = call.values[0];
    const float2 thr{call.values[1], call.values[2]};
    const int n = call.count;
    const PixelView& src = call.in[0];
    if (n <= 0) return;
    SpanTaps taps;
    placeSpanTaps(call.x0, call.y, n, h, taps);
    const int width = taps.right - taps.left + 1;
    if (!(width <= kLumaColumns)) {
        for (int i = 0; i < n; ++i)
            call.out[i] =
                strandMap(sampler(src), h, thr, destination{{float(call.x0 + i) + 0.5f, float(call.y) + 0.5f}});
        return;
    }
    // The lumas of the two rows each vertical offset blends, columns left … right.
    float luma[3][2][kLumaColumns];
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 2; ++k) lumaRow(src, taps.rowOf[a] + k, taps.left, width, luma[a][k]);
    const float* const lumas[3][2] = {{luma[0][0], luma[0][1]}, {luma[1][0], luma[1][1]}, {luma[2][0], luma[2][1]}};
    strandFromLumas(call, taps, lumas);
}

// The span form's bits over a band of rows, each row's lumas worked out once for the band.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void strandMapRows(const GeneralRowsCall& call) {
    const float h = call.values[0];
    const auto spanAt = [&](int x, int y) {
        return GeneralSpanCall{
            call.dst.row(y) + x, call.in, call.values, std::min(kSpanPixels, call.x0 + call.width - x), x, y};
    };
    // Taps reaching further than a span holds lumas for go span by span, as the span form takes them.
    const int reach = std::fabs(h) <= float(kLumaColumns - kSpanPixels) ? int(std::ceil(std::fabs(h))) + 2 : -1;
    if (reach < 0 || call.width <= 0) {
        for (int y = call.y0; y < call.y1; ++y)
            for (int x = call.x0; x < call.x0 + call.width; x += kSpanPixels) strandMapSpan(spanAt(x, y));
        return;
    }
    const bool stream = call.dst.rect.pixelCount() * double(sizeof(float4)) > kStreamingStrandBytes;
    LumaRows rows(call.in[0], call.x0 - reach, call.width + 2 * reach, 2 * reach + 4);
    SpanTaps taps;
    for (int y = call.y0; y < call.y1; ++y)
        for (int x = call.x0; x < call.x0 + call.width; x += kSpanPixels) {
            const GeneralSpanCall span = spanAt(x, y);
            placeSpanTaps(x, y, span.count, h, taps);
            if (taps.left < rows.left() || taps.right >= rows.left() + rows.width() ||
                taps.right - taps.left + 1 > kLumaColumns) {
                strandMapSpan(span);
                continue;
            }
            const float* const lumas[3][2] = {
                {rows.row(taps.rowOf[0]), rows.row(taps.rowOf[0] + 1)},
                {rows.row(taps.rowOf[1]), rows.row(taps.rowOf[1] + 1)},
                {rows.row(taps.rowOf[2]), rows.row(taps.rowOf[2] + 1)},
            };
            const float* const fromLeft[3][2] = {
                {lumas[0][0] + (taps.left - rows.left()), lumas[0][1] + (taps.left - rows.left())},
                {lumas[1][0] + (taps.left - rows.left()), lumas[1][1] + (taps.left - rows.left())},
                {lumas[2][0] + (taps.left - rows.left()), lumas[2][1] + (taps.left - rows.left())},
            };
            strandFromLumas(span, taps, fromLeft, stream);
        }
    if (stream) _mm_sfence();  // streamed pixels are visible before the band counts as done
}

namespace {

// The rebuilt pixel in gamma, before it goes back to linear: skinBands but for that and for the
// pixels no band work reaches.
float4 skinBandsInGamma(sample_t o, sample_t fine, sample_t cm, sample_t cl, sample_t st, sample_t reg, sample_t ctrl,
                        sample_t noise, sample_t strand, sample_t soft, sample_t go, float4 pp) {
    const float S = std::max(ctrl.r, 0.0f), Z = std::max(ctrl.g, 0.0f);
    const float3 g = go.rgb(), f = fine.rgb();
    const float3 bm = f * cm.a + cm.rgb(), bl = f * cl.a + cl.rgb();
    const float3 d1 = g - f, d2 = f - bm, d3 = bm - bl;

    // A pixel unlike the skin around it, or a window with strong structure, is left alone.
    const float dev = std::fabs(L709(g) - st.r) / (st.g + 0.025f);
    float guardK = 1 - smoothstep(2.0f, 3.5f, dev);
    guardK *= (1 - smoothstep(0.06f, 0.14f, st.g)) * (1 - smoothstep(0.55f, 0.9f, cm.a));
    const float z1 = clamp(Z, 0, 1);
    const float keepLine = strand.r * (1 - 0.6f * z1);
    const float k2 = clamp(S * pp.b + Z, 0, 1) * guardK * (1 - keepLine);
    const float S3 = std::min(S, std::max(soft.r, 0.0f)), Z3 = std::min(Z, std::max(soft.g, 0.0f));
    const float k3 = clamp(S3 * pp.a + Z3 * 0.8f, 0, 1) * guardK;
    const float act = clamp((S + Z) * 2, 0, 1) * guardK;

    // Band 2: softened up to the regional texture level, partly kept up to tE, whole beyond.
    const float t = 1.25f * reg.r + 0.002f;
    const float y2 = L709(d2), ay = std::fabs(y2);
    const float keepT = 1 - 0.3f * k2, excess = mix(1.0f, 0.35f, k2), tE = std::max(2.2f * t, 0.05f);
    const float f2 = ay > 1e-5f
                         ? (std::min(ay, t) * keepT + (std::max(ay - t, 0.0f) - std::max(ay - tE, 0.0f)) * excess +
                            std::max(ay - tE, 0.0f)) /
                               ay
                         : keepT;
    // Band 3: small blotches flattened, large shading kept.
    const float y3 = L709(d3);
    const float a3 = length(float2{y3, 0.5f * length(d3 - y3)});
    const float f3 = 1 - 0.8f * k3 * (1 - smoothstep(0.04f, 0.1f, a3));
    const float keep1 = mix(1.0f, pp.r * (1 - 0.2f * z1), act * (1 - keepLine));

    // Grain where texture was taken away, never more than the skin around had.
    const float e1 = std::min(reg.g, 1.2f * std::sqrt(std::max(st.a, 0.0f)));
    const float e2 = std::min(reg.r, std::sqrt(std::max(st.b, 0.0f)));
    const float lost = bandSquare(e1) * std::max(1 - bandSquare(keep1), 0.0f) +
                       0.1f * bandSquare(e2) * std::max(1 - bandSquare(keepT), 0.0f) * act;
    const float grain = std::sqrt(std::max(lost, 0.0f)) * pp.g * noise.r;

    const float3 d2r = d2 + (f2 - 1) * y2;
    const float3 r = bl + d3 * f3 + d2r + d1 * keep1 + grain;
    // Towards the local skin tone, never past it: only the grain may add a little.
    const float dy = L709(r - g), away = L709(g - bl);
    const float lim = std::fabs(grain) + 0.003f;
    const float3 limited = g + (r - g) * std::min(1.0f, lim / std::max(std::fabs(dy), 1e-5f));
    // Selects, not branches, so the pixel loop vectorises.
    return withAlpha(choose(dy * away > 0, limited, r), o.a);
}

}  // namespace

float4 skinBands(sample_t o, sample_t fine, sample_t cm, sample_t cl, sample_t st, sample_t reg, sample_t ctrl,
                 sample_t noise, sample_t strand, sample_t soft, sample_t go, float4 pp) {
    const float4 rebuilt = skinBandsInGamma(o, fine, cm, cl, st, reg, ctrl, noise, strand, soft, go, pp);
    return choose(noBandWork(ctrl), o, withAlpha(lin(rebuilt.rgb()), o.a));
}

// skinBands a plane at a time: the table reads of its return to linear leave the pixel form's loop
// scalar, where decodeGammaRun reads them for eight values at once, to the same bits.
[[VELMORA_SPAN_CLONES]] void skinBandsSpan(const ColorSpanCall& c) {
    KernelFunction<skinBandsInGamma>::colorSpan()(c);
    decodeGammaPlanes(c.out, c.count);
    keepPixels(c.in[0], c.out, c.count, [&](int i) { return noBandWork(planesAt(c.in[6], i)); });
}

// toGamma a plane at a time, as above.
void toGammaSpan(const ColorSpanCall& c) { encodeGammaPlanes(c.in[0], c.out, c.count); }

// Strong local contrast (nose, jaw, fingers) is not smoothed.
float4 smoothSkin(sample_t o, sample_t fine, sample_t big, sample_t m, float amount, float texture, float guardScale) {
    const float3 bigC = big.a > 0.001f ? big.rgb() / big.a : o.rgb();
    const float3 smoothC = bigC + (o.rgb() - fine.rgb()) * texture;
    const float edge = std::fabs(L709(o.rgb() - bigC)) / std::max(L709(bigC), 0.03f);
    const float guardK = 1 - smoothstep(0.18f * guardScale, 0.40f * guardScale, edge);
    const float k = clamp(m.r * amount * guardK, 0, 1);
    return withAlpha(mix(o.rgb(), smoothC, k), o.a);
}

}  // namespace kernels

void registerSkinBandKernels(Kernels& k) {
    using namespace kernels;
    k.addColorSpan<toGamma>("toGamma", toGammaSpan);
    k.addColor<packCtrl>("packCtrl");
    k.addColor<packMoments>("packMoments");
    k.addColor<packMomentsLow>("packMomentsLow");
    k.addColor<gfCoef>("gfCoef");
    k.addColor<gfFinal>("gfFinal");
    k.addColor<gfStats>("gfStats");
    k.addColor<gfRegional>("gfRegional");
    k.addColor<grainNoise>("grainNoise");
    k.addGeneral<strandMap>("strandMap", &strandMapSpan, &strandMapRows);
    k.addColorKeeping<skinBands, bandsKeep>("skinBands", 6, skinBandsSpan);
    k.addColor<smoothSkin>("smoothSkin");
}

}  // namespace velmora
