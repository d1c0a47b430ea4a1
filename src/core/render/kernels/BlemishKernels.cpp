#include "render/kernels/BlemishKernels.h"

#include "image/KernelAdapter.h"
#include "image/Kernels.h"
#include "image/SpanSampling.h"
#include "render/kernels/GammaSpanPlanes.h"
#include "render/kernels/KernelMath.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace kernels {

namespace {

// Lower means more blemish-like: darker, or redder than skin normally is.
inline float blemScore(float3 g) { return L601(g) - 0.6f * std::max(g.r - g.g - 0.06f, 0.0f); }

inline float2 blemChroma(float3 g) {
    const float y = L601(g);
    return {(g.b - y) * 0.564f, (g.r - y) * 0.713f};
}

inline float3 gamAt(const sampler& s, float2 p) { return gam(s.sample(p).rgb()); }
inline float3 rgbAt(const sampler& s, float2 p) { return s.sample(p).rgb(); }

inline float4 maxOf(float4 a, float4 b) {
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), std::max(a.a, b.a)};
}
inline float4 minOf(float4 a, float4 b) {
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), std::min(a.a, b.a)};
}

inline float coherence(float jx, float jy, float jz) {
    return std::sqrt((jx - jy) * (jx - jy) + 4 * jz * jz) / (jx + jy + 1e-7f);
}

// Luma slope of the gamma values lo at p over ±r on both axes.
inline float slope(const sampler& lo, float2 p, float r) {
    const float gx = L601(rgbAt(lo, p + float2{r, 0})) - L601(rgbAt(lo, p - float2{r, 0}));
    const float gy = L601(rgbAt(lo, p + float2{0, r})) - L601(rgbAt(lo, p - float2{0, r}));
    return length(float2{gx, gy});
}

// The four axes the roundness test looks along, a quarter turn apart: worked out once, not per
// pixel (the same floats either way).
const std::array<float2, 4> kRoundnessAxes = [] {
    std::array<float2, 4> axes{};
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * 0.7853982f;
        axes[std::size_t(k)] = float2{std::cos(a), std::sin(a)};
    }
    return axes;
}();

// On every axis through a spot at least one side is lighter; along a crease one axis stays flat.
template <class Measure>
float roundness(const sampler& lo, float2 p, float r, float c0, Measure measure) {
    float best = -1;
    for (int j = 1; j <= 2; ++j) {
        float rnd = 1;
        for (int k = 0; k < 4; ++k) {
            const float2 d = kRoundnessAxes[std::size_t(k)] * (1.5f * r * float(j));
            rnd = std::min(rnd, std::max(measure(rgbAt(lo, p + d)), measure(rgbAt(lo, p - d))) - c0);
        }
        best = std::max(best, rnd);
    }
    return best;
}

}  // namespace

// The distance weights of the envelope's fifteen taps, the same for every pixel.
const std::array<float, 15> kEnvelopeTapWeights = [] {
    std::array<float, 15> w{};
    for (int f = -7; f <= 7; ++f) w[std::size_t(f + 7)] = std::exp(-float(f * f) / 24);
    return w;
}();

namespace {

// One exponential for the score and chroma terms: e^a · e^b as e^(a + b).
inline float envelopeExponent(float3 g, float s0, float2 h0) {
    const float2 dh = blemChroma(g) - h0;
    return clamp(9 * (blemScore(g) - s0), -5.0f, 1.4f) - dot(dh, dh) / 0.0025f;
}

}  // namespace

float4 blemishEnvelope(sampler src, sampler gamma, float2 dir, destination dest) {
    const float2 p = dest.coord();
    const float4 c0 = src.sample(p);
    const float3 g0 = gamma.sample(p).rgb();
    const float s0 = blemScore(g0);
    const float2 h0 = blemChroma(g0);
    float3 sum{0, 0, 0};
    float total = 0;
    for (int f = -7; f <= 7; ++f) {
        const float3 c = src.sample(p + dir * float(f)).rgb();
        const float3 g = gamma.sample(p + dir * float(f)).rgb();
        const float w = kEnvelopeTapWeights[std::size_t(f + 7)] * loopExp(envelopeExponent(g, s0, h0));
        sum = sum + c * w;
        total += w;
    }
    return withAlpha(sum / std::max(total, 1e-20f), c0.a);
}

namespace {

// The first three channels of one row of an input over columns [x0, x1), in planes: a span's
// taps along the row read them there, converted once instead of once a tap.
struct RowPlanes {
    static constexpr int kMostColumns = kSpanPixels + 256;
    int x0 = 0, x1 = 0;
    float c[3][kMostColumns];

    // Whether the row holds every column the taps of a span at offsets up to `reach` read.
    [[gnu::always_inline]] bool fill(const PixelView& src, int y, int spanX0, int count, float reach) {
        if (y < src.y0() || y >= src.y0() + src.height()) return false;
        x0 = std::max(spanX0 - int(std::ceil(reach)) - 2, src.x0());
        x1 = std::min(spanX0 + count + int(std::ceil(reach)) + 2, src.x0() + src.width());
        if (x1 - x0 > kMostColumns || x1 <= x0) return false;
        const float* row = reinterpret_cast<const float*>(src.row(y) + x0);
        for (int j = 0; j < x1 - x0; ++j) c[0][j] = row[4 * j], c[1][j] = row[4 * j + 1], c[2][j] = row[4 * j + 2];
        return true;
    }
};

// sampleSpan<3> of `src` along its row y (offset.y 0) from the row's planes: the same points, runs
// and blends, so the same bits. False, with nothing promised of `planes`, where sampleSpan would
// read point by point or outside the planes: the caller reads those taps with sampleSpan.
[[gnu::always_inline]] inline bool sampleAlongRow(const PixelView& src, const RowPlanes& row, int x0, int y, int count,
                                                  float offsetX, float* planes) {
    const auto fxOf = [&](int i) { return ((float(x0 + i) + 0.5f) + offsetX) - 0.5f; };
    const float fy = ((float(y) + 0.5f) + 0.0f) - 0.5f;
    const int r = pixelFloor(fy);
    const bool inside = count > 0 && r >= src.y0() && r + 1 < src.y0() + src.height() &&
                        pixelFloor(fxOf(0)) >= src.x0() && pixelFloor(fxOf(count - 1)) + 1 < src.x0() + src.width();
    if (!inside || fy - float(r) != 0 || r != y) return false;
    const auto centre = [&](int i) { return (float(x0 + i) + 0.5f) + offsetX; };
    for (int i = 0; i < count;) {
        const float v = centre(i);
        if (!(v >= 1 && v < 0x1p22f)) return false;
        const float limit = std::bit_cast<float>((std::bit_cast<std::uint32_t>(v) & 0xFF800000u) + 0x00800000u);
        int end = std::clamp(int(std::ceil(double(limit) - 0.5 - double(offsetX))) - x0, i + 1, count);
        while (end > i + 1 && centre(end - 1) >= limit) --end;
        while (end < count && centre(end) < limit) ++end;
        const float fx = fxOf(i);
        const int x = pixelFloor(fx);
        const float tx = fx - float(x);
        if (x < row.x0 || x + (end - i) >= row.x1) return false;
        for (int k = 0; k < 3; ++k) {
            const float* p = row.c[k] + (x - row.x0);
            float* const out = planes + k * kSpanPixels + i;
            for (int j = 0; j < end - i; ++j) out[j] = mix(p[j], p[j + 1], tx);
        }
        i = end;
    }
    return true;
}

}  // namespace

// The same sums a span at a time: a tap's colours and gamma values are read for the whole span,
// then their exponents and exponentials are worked out in planes, several pixels an instruction.
// Each pixel sees the same operations in the same order as in the pixel form, so both give the
// same bits. Along a row the taps read the row's planes, converted once; the centre tap reads
// the pixel itself, whose exponent is 0 (NaN for a pixel that is no number): e^0 is 1 without
// working it out, any other exponent takes its exponential as every tap does.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void blemishEnvelopeSpan(const GeneralSpanCall& call) {
    const PixelView& src = call.in[0];
    const PixelView& gamma = call.in[1];
    const float2 dir{call.values[0], call.values[1]};
    const int n = call.count;
    float rgba[4 * kSpanPixels], gammas[4 * kSpanPixels], z[kSpanPixels];
    float* const r = rgba;
    float* const g = rgba + kSpanPixels;
    float* const b = rgba + 2 * kSpanPixels;
    const float* const gr = gammas;
    const float* const gg = gammas + kSpanPixels;
    const float* const gb = gammas + 2 * kSpanPixels;
    float s0[kSpanPixels], hx[kSpanPixels], hy[kSpanPixels];
    float sr[kSpanPixels], sg[kSpanPixels], sb[kSpanPixels], total[kSpanPixels];
    float c0[3 * kSpanPixels], g0[3 * kSpanPixels];     // the centre tap's colours and gamma values
    const float* const alpha = rgba + 3 * kSpanPixels;  // the taps below read only the colours
    sampleSpan<4>(src, call.x0, call.y, n, float2{0, 0}, rgba);
    sampleSpan<3>(gamma, call.x0, call.y, n, float2{0, 0}, gammas);
    for (int k = 0; k < 3; ++k) {
        std::copy_n(rgba + k * kSpanPixels, n, c0 + k * kSpanPixels);
        std::copy_n(gammas + k * kSpanPixels, n, g0 + k * kSpanPixels);
    }
    for (int i = 0; i < n; ++i) {
        const float3 g0i{gr[i], gg[i], gb[i]};
        const float2 h0 = blemChroma(g0i);
        s0[i] = blemScore(g0i), hx[i] = h0.x, hy[i] = h0.y;
        sr[i] = sg[i] = sb[i] = total[i] = 0;
    }
    // Taps along a row (dir.y 0) all read that row.
    RowPlanes srcRow, gammaRow;
    const bool along = dir.y == 0 && dir.x != 0 && std::isfinite(dir.x) &&
                       srcRow.fill(src, call.y, call.x0, n, 7 * std::fabs(dir.x)) &&
                       gammaRow.fill(gamma, call.y, call.x0, n, 7 * std::fabs(dir.x));
    for (int f = -7; f <= 7; ++f) {
        const float tap = kEnvelopeTapWeights[std::size_t(f + 7)];
        const float* cr = r;
        const float* cg = g;
        const float* cb = b;
        if (f == 0) {
            cr = c0, cg = c0 + kSpanPixels, cb = c0 + 2 * kSpanPixels;
            for (int i = 0; i < n; ++i)
                z[i] = envelopeExponent(float3{g0[i], g0[kSpanPixels + i], g0[2 * kSpanPixels + i]}, s0[i],
                                        float2{hx[i], hy[i]});
            for (int i = 0; i < n; ++i) {
                const float w = tap * (z[i] == 0 ? 1.0f : loopExp(z[i]));
                sr[i] += cr[i] * w, sg[i] += cg[i] * w, sb[i] += cb[i] * w;
                total[i] += w;
            }
            continue;
        }
        const float2 offset = dir * float(f);
        if (!along || !sampleAlongRow(src, srcRow, call.x0, call.y, n, offset.x, rgba))
            sampleSpan<3>(src, call.x0, call.y, n, offset, rgba);
        if (!along || !sampleAlongRow(gamma, gammaRow, call.x0, call.y, n, offset.x, gammas))
            sampleSpan<3>(gamma, call.x0, call.y, n, offset, gammas);
        for (int i = 0; i < n; ++i) z[i] = envelopeExponent(float3{gr[i], gg[i], gb[i]}, s0[i], float2{hx[i], hy[i]});
        for (int i = 0; i < n; ++i) {
            const float w = tap * loopExp(z[i]);
            sr[i] += cr[i] * w, sg[i] += cg[i] * w, sb[i] += cb[i] * w;
            total[i] += w;
        }
    }
    for (int i = 0; i < n; ++i) {
        const float t = std::max(total[i], 1e-20f);
        call.out[i] = float4{sr[i] / t, sg[i] / t, sb[i] / t, alpha[i]};
    }
}

float4 blemishSpots(sampler o, sampler lo, sampler env, sampler region, float r, float darkMax, float t,
                    destination dest) {
    const float2 p = dest.coord();
    const float3 go = rgbAt(o, p), gl = rgbAt(lo, p), ge = rgbAt(env, p);
    const float m = region.sample(p).r;
    const float lum = L601(go);
    const float d = blemScore(ge) - blemScore(go);
    const float rx = (go.r - go.g) - (ge.r - ge.g);
    float spot = std::max(smoothstep(0.045f * t, 0.1f * t, d) * (1 - smoothstep(darkMax - 0.1f, darkMax, d)),
                          0.9f * smoothstep(0.035f * t, 0.08f * t, rx)) *
                 m * smoothstep(0.14f, 0.26f, lum);
    const float hf = std::max(L601(gl) - lum, 0.8f * ((go.r - go.g) - (gl.r - gl.g))) - 1.1f * slope(lo, p, r);
    const float best = roundness(lo, p, r, blemScore(gl), blemScore);
    spot *= smoothstep(0.002f * t, 0.012f * t, hf) * smoothstep(-0.006f, 0.01f, best);
    return {spot, spot, spot, 1};
}

float4 moleSpots(sampler o, sampler lo, sampler env, sampler region, float r, destination dest) {
    const float2 p = dest.coord();
    const float3 go = rgbAt(o, p), gl = rgbAt(lo, p), ge = rgbAt(env, p);
    const float m = region.sample(p).r;
    const float lum = L601(go), le = L601(ge);
    const float dl = (le - lum) / std::max(le, 0.05f);
    float spot = smoothstep(0.1f, 0.2f, dl) * m * smoothstep(0.08f, 0.16f, lum);
    const float hf = L601(gl) - lum - 1.1f * slope(lo, p, r);
    const float best = roundness(lo, p, r, L601(gl), [](float3 g) { return L601(g); });
    spot *= smoothstep(0.004f, 0.02f, hf) * smoothstep(0.0f, 0.02f, best);
    return {spot, spot, spot, 1};
}

float4 moleSpotsBelow(sampler o, sampler lo, sampler env, sampler region, float r, float faint, destination dest) {
    const float2 p = dest.coord();
    const float3 go = rgbAt(o, p), gl = rgbAt(lo, p), ge = rgbAt(env, p);
    const float m = region.sample(p).r;
    const float lum = L601(go), le = L601(ge);
    const float dl = (le - lum) / std::max(le, 0.05f);
    const float spot = smoothstep(0.1f, 0.2f, dl) * m * smoothstep(0.08f, 0.16f, lum);
    const float hf = L601(gl) - lum - 1.1f * slope(lo, p, r);
    const float partial = spot * smoothstep(0.004f, 0.02f, hf);
    if (std::fabs(partial) <= faint) return {partial, partial, partial, 1};
    const float best = roundness(lo, p, r, L601(gl), [](float3 g) { return L601(g); });
    const float v = spot * (smoothstep(0.004f, 0.02f, hf) * smoothstep(0.0f, 0.02f, best));
    return {v, v, v, 1};
}

namespace {

// The span forms of the spot kernels: every read of the pixel form (of inputs of gamma values),
// for the whole span at once; then the pixel form's arithmetic, pixel by pixel, on them. Same
// operations in the same order, so the same bits.
struct SpanTaps {
    const GeneralSpanCall& call;
    float rgb[3 * kSpanPixels];
    float* const r = rgb;
    float* const g = rgb + kSpanPixels;
    float* const b = rgb + 2 * kSpanPixels;

    explicit SpanTaps(const GeneralSpanCall& c) : call(c) {}
    SpanTaps(const SpanTaps&) = delete;  // r, g and b point into its own planes
    float2 centre(int i) const { return float2{float(call.x0 + i) + 0.5f, float(call.y) + 0.5f}; }
    float3 at(int i) const { return float3{r[i], g[i], b[i]}; }

    // Input `image`'s gamma values at each pixel's centre moved by `offset` (added, or taken away
    // when `minus`, as p + d and p - d are in the pixel form: p - d is p + (-d), bit for bit).
    [[gnu::always_inline]] void gammaAt(int image, float2 offset, bool minus = false) {
        sampleSpan<3>(call.in[image], call.x0, call.y, call.count, minus ? float2{-offset.x, -offset.y} : offset, rgb);
    }
};

// slope(lo, p, radius) of every pixel, into `out`.
[[gnu::always_inline]] inline void slopes(SpanTaps& taps, float radius, float* out) {
    float xp[kSpanPixels], xm[kSpanPixels], yp[kSpanPixels];
    const int n = taps.call.count;
    taps.gammaAt(1, float2{radius, 0});
    for (int i = 0; i < n; ++i) xp[i] = L601(taps.at(i));
    taps.gammaAt(1, float2{radius, 0}, true);
    for (int i = 0; i < n; ++i) xm[i] = L601(taps.at(i));
    taps.gammaAt(1, float2{0, radius});
    for (int i = 0; i < n; ++i) yp[i] = L601(taps.at(i));
    taps.gammaAt(1, float2{0, radius}, true);
    for (int i = 0; i < n; ++i) out[i] = length(float2{xp[i] - xm[i], yp[i] - L601(taps.at(i))});
}

// roundness(lo, p, radius, c0, measure) of every pixel, into `out`.
template <class Measure>
[[gnu::always_inline]] inline void roundnesses(SpanTaps& taps, float radius, const float* c0, Measure measure,
                                               float* out) {
    float plus[kSpanPixels], rnd[kSpanPixels];
    const int n = taps.call.count;
    for (int i = 0; i < n; ++i) out[i] = -1;
    for (int j = 1; j <= 2; ++j) {
        for (int i = 0; i < n; ++i) rnd[i] = 1;
        for (int k = 0; k < 4; ++k) {
            const float2 d = kRoundnessAxes[std::size_t(k)] * (1.5f * radius * float(j));
            taps.gammaAt(1, d);
            for (int i = 0; i < n; ++i) plus[i] = measure(taps.at(i));
            taps.gammaAt(1, d, true);
            for (int i = 0; i < n; ++i) rnd[i] = std::min(rnd[i], std::max(plus[i], measure(taps.at(i))) - c0[i]);
        }
        for (int i = 0; i < n; ++i) out[i] = std::max(out[i], rnd[i]);
    }
}

// Inputs o, lo, env, region; the per-pixel values before the slope and roundness terms. Below:
// moleSpotsBelow, whose second value is the faint level.
template <bool Moles, bool Below = false>
[[gnu::always_inline]] inline void spotsSpan(const GeneralSpanCall& call) {
    const float radius = call.values[0];
    const int n = call.count;
    SpanTaps taps(call);
    float goR[kSpanPixels], goG[kSpanPixels], goB[kSpanPixels], glR[kSpanPixels], glG[kSpanPixels], glB[kSpanPixels];
    float spot[kSpanPixels], base[kSpanPixels], slope[kSpanPixels], best[kSpanPixels];
    float c0[kSpanPixels]{};  // set below for every pixel; cleared so the compiler can tell
    float region[kSpanPixels];
    sampleSpan<1>(call.in[3], call.x0, call.y, n, float2{0, 0}, region);
    taps.gammaAt(0, float2{0, 0});
    for (int i = 0; i < n; ++i) goR[i] = taps.r[i], goG[i] = taps.g[i], goB[i] = taps.b[i];
    taps.gammaAt(1, float2{0, 0});
    for (int i = 0; i < n; ++i) glR[i] = taps.r[i], glG[i] = taps.g[i], glB[i] = taps.b[i];
    taps.gammaAt(2, float2{0, 0});
    for (int i = 0; i < n; ++i) {
        const float3 go{goR[i], goG[i], goB[i]}, gl{glR[i], glG[i], glB[i]}, ge = taps.at(i);
        const float m = region[i];
        const float lum = L601(go);
        if constexpr (Moles) {
            const float le = L601(ge);
            const float dl = (le - lum) / std::max(le, 0.05f);
            spot[i] = smoothstep(0.1f, 0.2f, dl) * m * smoothstep(0.08f, 0.16f, lum);
            base[i] = L601(gl) - lum;
            c0[i] = L601(gl);
        } else {
            const float darkMax = call.values[1], t = call.values[2];
            const float d = blemScore(ge) - blemScore(go);
            const float rx = (go.r - go.g) - (ge.r - ge.g);
            spot[i] = std::max(smoothstep(0.045f * t, 0.1f * t, d) * (1 - smoothstep(darkMax - 0.1f, darkMax, d)),
                               0.9f * smoothstep(0.035f * t, 0.08f * t, rx)) *
                      m * smoothstep(0.14f, 0.26f, lum);
            base[i] = std::max(L601(gl) - lum, 0.8f * ((go.r - go.g) - (gl.r - gl.g)));
            c0[i] = blemScore(gl);
        }
    }
    slopes(taps, radius, slope);
    if constexpr (Below) {
        const float faint = call.values[1];
        float partial[kSpanPixels];
        bool allFaint = true;
        for (int i = 0; i < n; ++i) {
            partial[i] = spot[i] * smoothstep(0.004f, 0.02f, base[i] - 1.1f * slope[i]);
            allFaint = allFaint && std::fabs(partial[i]) <= faint;
        }
        if (allFaint) {
            for (int i = 0; i < n; ++i) call.out[i] = float4{partial[i], partial[i], partial[i], 1};
            return;
        }
        roundnesses(
            taps, radius, c0, [](float3 g) { return L601(g); }, best);
        for (int i = 0; i < n; ++i) {
            const float hf = base[i] - 1.1f * slope[i];
            const float v = std::fabs(partial[i]) <= faint
                                ? partial[i]
                                : spot[i] * (smoothstep(0.004f, 0.02f, hf) * smoothstep(0.0f, 0.02f, best[i]));
            call.out[i] = float4{v, v, v, 1};
        }
        return;
    }
    // A spot of 0 stays itself: its slope and roundness terms give a factor in [0, 1] wherever the
    // slope's is a number (the roundness's always is), and 0 times it is the same 0. A span of such
    // spots, as most of the skin is, skips the roundness's sixteen taps.
    bool allDark = true;
    for (int i = 0; i < n; ++i) allDark = allDark && spot[i] == 0 && !std::isnan(base[i] - 1.1f * slope[i]);
    if (allDark) {
        for (int i = 0; i < n; ++i) call.out[i] = float4{spot[i], spot[i], spot[i], 1};
        return;
    }
    if constexpr (Moles)
        roundnesses(
            taps, radius, c0, [](float3 g) { return L601(g); }, best);
    else roundnesses(taps, radius, c0, blemScore, best);
    for (int i = 0; i < n; ++i) {
        const float hf = base[i] - 1.1f * slope[i];
        float v = spot[i];
        if constexpr (Moles) v *= smoothstep(0.004f, 0.02f, hf) * smoothstep(0.0f, 0.02f, best[i]);
        else {
            const float t = call.values[2];
            v *= smoothstep(0.002f * t, 0.012f * t, hf) * smoothstep(-0.006f, 0.01f, best[i]);
        }
        call.out[i] = float4{v, v, v, 1};
    }
}

}  // namespace

// Each clone with the shared body inlined, so the body is compiled for each processor too.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void blemishSpotsSpan(const GeneralSpanCall& call) { spotsSpan<false>(call); }
[[gnu::flatten, VELMORA_SPAN_CLONES]] void moleSpotsSpan(const GeneralSpanCall& call) { spotsSpan<true>(call); }
[[gnu::flatten, VELMORA_SPAN_CLONES]] void moleSpotsBelowSpan(const GeneralSpanCall& call) {
    spotsSpan<true, true>(call);
}

namespace {

inline float4 packedDetail(float d) { return {d + 0.5f, 0.5f - d, std::fabs(d), 1}; }

}  // namespace

float4 bumpDetailOfGamma(sample_t gamma, sample_t loGamma) {
    return packedDetail(L601(gamma.rgb()) - L601(loGamma.rgb()));
}

float4 bumpDetail(sample_t o, sample_t lo) { return bumpDetailOfGamma(inGamma(o), inGamma(lo)); }

float4 bumpDetailAboveGamma(sample_t o, sample_t loGamma) { return bumpDetailOfGamma(inGamma(o), loGamma); }

// The span forms of the two above: their gamma conversions a plane at a time, to the same bits.
[[VELMORA_SPAN_CLONES]] void bumpDetailSpan(const ColorSpanCall& c) {
    SpanPlanes go, glo;
    encodeGammaPlanes(c.in[0], go.v, c.count);
    encodeGammaPlanes(c.in[1], glo.v, c.count);
    const float* in[] = {go.v, glo.v};
    KernelFunction<bumpDetailOfGamma>::colorSpan()(withInputs(c, in));
}

[[VELMORA_SPAN_CLONES]] void bumpDetailAboveGammaSpan(const ColorSpanCall& c) {
    SpanPlanes go;
    encodeGammaPlanes(c.in[0], go.v, c.count);
    const float* in[] = {go.v, c.in[1]};
    KernelFunction<bumpDetailOfGamma>::colorSpan()(withInputs(c, in));
}

float4 bumpTensor(sampler det, destination dest) {
    const float2 p = dest.coord();
    const float dx = (det.sample(p + float2{1, 0}).r - det.sample(p - float2{1, 0}).r) * 0.5f;
    const float dy = (det.sample(p + float2{0, 1}).r - det.sample(p - float2{0, 1}).r) * 0.5f;
    return {400 * dx * dx, 400 * dy * dy, 400 * dx * dy, 1};
}

// Four reads one pixel either side: whole-pixel offsets, so nearly every span reads them as runs.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void bumpTensorSpan(const GeneralSpanCall& call) {
    float xp[kSpanPixels], xm[kSpanPixels], yp[kSpanPixels], ym[kSpanPixels];
    const PixelView& det = call.in[0];
    const int n = call.count;
    sampleSpan<1>(det, call.x0, call.y, n, float2{1, 0}, xp);
    sampleSpan<1>(det, call.x0, call.y, n, float2{-1, -0.0f}, xm);
    sampleSpan<1>(det, call.x0, call.y, n, float2{0, 1}, yp);
    sampleSpan<1>(det, call.x0, call.y, n, float2{-0.0f, -1}, ym);
    for (int i = 0; i < n; ++i) {
        const float dx = (xp[i] - xm[i]) * 0.5f, dy = (yp[i] - ym[i]) * 0.5f;
        call.out[i] = float4{400 * dx * dx, 400 * dy * dy, 400 * dx * dy, 1};
    }
}

float4 bumpSpots(sampler ext, sampler typ, sampler lo, sampler tens, sampler region, sampler near, float r,
                 destination dest) {
    const float2 p = dest.coord();
    const float4 e = ext.sample(p);
    const float dmax = e.r - 0.5f, dmin = 0.5f - e.g;
    const float tt = 2 * typ.sample(p).b;
    const float lx = L601(rgbAt(lo, p + float2{1, 0})) - L601(rgbAt(lo, p - float2{1, 0}));
    const float ly = L601(rgbAt(lo, p + float2{0, 1})) - L601(rgbAt(lo, p - float2{0, 1}));
    const float edge = length(float2{lx, ly}) * 0.5f * r;
    const float score = (dmax - dmin) - 2.4f * tt - 2 * edge;
    float bump = smoothstep(0.012f, 0.03f, score) * smoothstep(0.01f, 0.025f, dmax);
    const float4 j = tens.sample(p);
    bump *= (1 - smoothstep(0.45f, 0.7f, coherence(j.r, j.g, j.b))) * region.sample(p).r;
    bump *= smoothstep(1.0f, 1.8f, near.sample(p).b / std::max(0.5f * tt, 1e-4f));
    return {bump, bump, bump, 1};
}

// The same, a span at a time: every read in planes (lo's gamma values through SpanTaps), then the
// pixel form's arithmetic pixel by pixel.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void bumpSpotsSpan(const GeneralSpanCall& call) {
    const float r = call.values[0];
    const int n = call.count;
    SpanTaps taps(call);
    float plus[kSpanPixels], lx[kSpanPixels], ly[kSpanPixels];
    taps.gammaAt(2, float2{1, 0});
    for (int i = 0; i < n; ++i) plus[i] = L601(taps.at(i));
    taps.gammaAt(2, float2{1, 0}, true);
    for (int i = 0; i < n; ++i) lx[i] = plus[i] - L601(taps.at(i));
    taps.gammaAt(2, float2{0, 1});
    for (int i = 0; i < n; ++i) plus[i] = L601(taps.at(i));
    taps.gammaAt(2, float2{0, 1}, true);
    for (int i = 0; i < n; ++i) ly[i] = plus[i] - L601(taps.at(i));
    // The reads at each pixel's centre, in planes too.
    float ext[2 * kSpanPixels], typ[3 * kSpanPixels], tens[3 * kSpanPixels], region[kSpanPixels],
        nearby[3 * kSpanPixels];
    sampleSpan<2>(call.in[0], call.x0, call.y, n, float2{0, 0}, ext);
    sampleSpan<3>(call.in[1], call.x0, call.y, n, float2{0, 0}, typ);
    sampleSpan<3>(call.in[3], call.x0, call.y, n, float2{0, 0}, tens);
    sampleSpan<1>(call.in[4], call.x0, call.y, n, float2{0, 0}, region);
    sampleSpan<3>(call.in[5], call.x0, call.y, n, float2{0, 0}, nearby);
    for (int i = 0; i < n; ++i) {
        const float dmax = ext[i] - 0.5f, dmin = 0.5f - ext[kSpanPixels + i];
        const float tt = 2 * typ[2 * kSpanPixels + i];
        const float edge = length(float2{lx[i], ly[i]}) * 0.5f * r;
        const float score = (dmax - dmin) - 2.4f * tt - 2 * edge;
        float bump = smoothstep(0.012f, 0.03f, score) * smoothstep(0.01f, 0.025f, dmax);
        bump *= (1 - smoothstep(0.45f, 0.7f, coherence(tens[i], tens[kSpanPixels + i], tens[2 * kSpanPixels + i]))) *
                region[i];
        bump *= smoothstep(1.0f, 1.8f, nearby[2 * kSpanPixels + i] / std::max(0.5f * tt, 1e-4f));
        call.out[i] = float4{bump, bump, bump, 1};
    }
}

float4 rejectLines(sample_t m, sample_t j) {
    const float k = m.r * (1 - smoothstep(0.45f, 0.7f, coherence(j.r, j.g, j.b)));
    return {k, k, k, 1};
}

// A jaw line or a shadow's edge is darker on one side only; a strand across a soft shading slope,
// one side a little lighter, still counts.
float4 strandMask(sampler det, sampler tens, sampler lo, float r, destination dest) {
    const float2 p = dest.coord();
    const float4 j = tens.sample(p);
    const float line =
        smoothstep(0.25f, 0.5f, coherence(j.r, j.g, j.b)) * smoothstep(0.015f, 0.045f, 0.5f - det.sample(p).r);
    if (line <= 0) return maskValue(0);
    const float a = 0.5f * std::atan2(2 * j.b, j.r - j.g);  // across the line
    const float2 n = float2{std::cos(a), std::sin(a)} * (2.5f * r);
    const float c0 = L601(gamAt(lo, p));
    const float s1 = L601(gamAt(lo, p + n)) - c0, s2 = L601(gamAt(lo, p - n)) - c0;
    const float both = smoothstep(0, 0.008f, std::min(s1, s2)) * (1 - smoothstep(0.05f, 0.12f, std::fabs(s1 - s2)));
    return maskValue(line * both);
}

namespace {

// blemishCap but for its conversions: gfill and glo in gamma, the result left in gamma.
float4 blemishCapInGamma(sample_t gfill, sample_t glo) {
    float3 gf = gfill.rgb();
    const float3 gl = glo.rgb();
    const float cap = L601(gl) + 0.005f;
    float lf = L601(gf);
    if (lf > cap) {
        gf = gf * (cap / lf);
        lf = cap;
    }
    gf = mix(gf, gl + (lf - L601(gl)), 0.7f);
    return withAlpha(gf, 1);
}

}  // namespace

float4 blemishCap(sample_t fill, sample_t lo) {
    const float4 g = blemishCapInGamma(inGamma(fill), inGamma(lo));
    return withAlpha(lin(g.rgb()), 1);
}

// blemishCap a plane at a time, to the same bits.
[[VELMORA_SPAN_CLONES]] void blemishCapSpan(const ColorSpanCall& c) {
    SpanPlanes gfill, glo;
    encodeGammaPlanes(c.in[0], gfill.v, c.count);
    encodeGammaPlanes(c.in[1], glo.v, c.count);
    const float* in[] = {gfill.v, glo.v};
    KernelFunction<blemishCapInGamma>::colorSpan()(withInputs(c, in));
    decodeGammaPlanes(c.out, c.count);
}

namespace {

// addDetail and dodgeCreases but for their conversions: each image in gamma with its alpha, and
// the result left in gamma.
float4 addDetailInGamma(sample_t gfill, sample_t ga, sample_t gb, float k) {
    const float3 d = clamp(ga.rgb() - gb.rgb(), -0.05f, 0.05f);
    return withAlpha(gfill.rgb() + d * k, gfill.a);
}

float4 dodgeCreasesInGamma(sample_t go, sample_t gn, sample_t gw, sample_t m, float amount) {
    const float k = maskWeight(m, amount);
    const float lift = std::max(L601(gw.rgb() - gn.rgb()), 0.0f);
    const float3 band = (gw.rgb() - gn.rgb()) * smoothstep(0, 0.01f, lift);
    return withAlpha(go.rgb() + clamp(band, -0.1f, 0.22f) * k, go.a);
}

}  // namespace

float4 addDetail(sample_t fill, sample_t a, sample_t b, float k) {
    return withAlpha(lin(addDetailInGamma(inGamma(fill), inGamma(a), inGamma(b), k).rgb()), fill.a);
}

[[VELMORA_SPAN_CLONES]] void addDetailSpan(const ColorSpanCall& c) {
    SpanPlanes gfill, ga, gb;
    encodeGammaPlanes(c.in[0], gfill.v, c.count);
    encodeGammaPlanes(c.in[1], ga.v, c.count);
    encodeGammaPlanes(c.in[2], gb.v, c.count);
    const float* in[] = {gfill.v, ga.v, gb.v};
    KernelFunction<addDetailInGamma>::colorSpan()(withInputs(c, in));
    decodeGammaPlanes(c.out, c.count);
}

float4 creaseMask(sample_t det, sample_t j) {
    const float coh = coherence(j.r, j.g, j.b);
    const float dark = 0.5f - det.r;
    // Much darker than a faint crease is a feature's edge: a nose wing, a lid, a lip corner.
    return maskValue(smoothstep(0.3f, 0.6f, coh) * smoothstep(0.004f, 0.02f, dark) *
                     (1 - smoothstep(0.035f, 0.06f, dark)));
}

float4 dodgeCreases(sample_t o, sample_t narrow, sample_t wide, sample_t m, float amount) {
    const float4 g = dodgeCreasesInGamma(inGamma(o), inGamma(narrow), inGamma(wide), m, amount);
    // Untouched where k is 0, not a round trip through the curve.
    return choose(maskWeight(m, amount) <= 0, o, withAlpha(lin(g.rgb()), o.a));
}

[[VELMORA_SPAN_CLONES]] void dodgeCreasesSpan(const ColorSpanCall& c) {
    SpanPlanes go, gn, gw;
    encodeGammaPlanes(c.in[0], go.v, c.count);
    encodeGammaPlanes(c.in[1], gn.v, c.count);
    encodeGammaPlanes(c.in[2], gw.v, c.count);
    const float* in[] = {go.v, gn.v, gw.v, c.in[3]};
    KernelFunction<dodgeCreasesInGamma>::colorSpan()(withInputs(c, in));
    decodeGammaPlanes(c.out, c.count);
    const float amount = c.values[0];
    keepPixels(c.in[0], c.out, c.count, [&](int i) { return maskWeight(planesAt(c.in[3], i), amount) <= 0; });
}

float4 flakeMask(sample_t med, sample_t local, sample_t skin) {
    if (local.a < 0.02f) return maskValue(0);
    const float3 go = gam(med.rgb()), gl = gam(local.rgb() / local.a);
    const float pale = 1 - length(blemChroma(go)) / std::max(length(blemChroma(gl)), 0.001f);
    const float dy = L601(go) - L601(gl);
    // A highlight is as pale but much lighter; the skin's edge against a jaw or collar is no veil.
    return maskValue(smoothstep(0.06f, 0.13f, pale) * smoothstep(0.003f, 0.01f, dy) *
                     (1 - smoothstep(0.035f, 0.06f, dy)) * smoothstep(0.6f, 0.95f, skin.r));
}

float4 flakeFix(sample_t o, sample_t fine, sample_t local, sample_t mask, float amount) {
    const float k = clamp(mask.r * amount, 0, 1);
    if (k < 0.002f) return o;
    const float3 go = gam(o.rgb()), gf = gam(fine.rgb());
    float3 g = go - max(go - gf, 0.0f) * k;  // light specks out, pores stay
    if (local.a > 0.02f) {
        const float3 gl = gam(local.rgb() / local.a);
        const float yl = L601(gl);
        g = g - std::max(L601(g) - yl, 0.0f) * 0.5f * k;
        const float y = L601(g);
        g = mix(g, y + (gl - yl), 0.6f * k);
    }
    return withAlpha(lin(g), o.a);
}

}  // namespace kernels

namespace {

bool dodgeKeeps(sample_t m, const float* values) { return kernels::maskWeight(m, values[0]) <= 0; }

}  // namespace

void registerBlemishKernels(Kernels& k) {
    using namespace kernels;
    k.addGeneral<blemishEnvelope>("blemishEnvelope", &blemishEnvelopeSpan);
    k.addGeneral<blemishSpots>("blemishSpots", &blemishSpotsSpan);
    k.addGeneral<moleSpots>("moleSpots", &moleSpotsSpan);
    k.addGeneral<moleSpotsBelow>("moleSpotsBelow", &moleSpotsBelowSpan);
    k.addColorSpan<bumpDetail>("bumpDetail", bumpDetailSpan);
    k.addColorSpan<bumpDetailAboveGamma>("bumpDetailAboveGamma", bumpDetailAboveGammaSpan);
    k.addColor<bumpDetailOfGamma>("bumpDetailOfGamma");
    k.addGeneral<bumpTensor>("bumpTensor", &bumpTensorSpan);
    k.addGeneral<bumpSpots>("bumpSpots", &bumpSpotsSpan);
    k.addColor<rejectLines>("rejectLines");
    k.addGeneral<strandMask>("strandMask");
    k.addColorSpan<blemishCap>("blemishCap", blemishCapSpan);
    k.addColorSpan<addDetail>("addDetail", addDetailSpan);
    k.addColor<creaseMask>("creaseMask");
    k.addColorKeeping<dodgeCreases, dodgeKeeps>("dodgeCreases", 3, dodgeCreasesSpan);
    k.addColor<flakeMask>("flakeMask");
    k.addColor<flakeFix>("flakeFix");
}

}  // namespace velmora
