#include "render/kernels/ToneKernels.h"

#include "image/GammaRuns.h"
#include "image/KernelAdapter.h"
#include "image/Kernels.h"
#include "image/LoopMath.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/RawLook.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace velmora {

namespace kernels {

namespace {

// 2^stops, skipping exp2 for the usual unmasked 0 (exactly 1 either way).
float stopsGain(float stops) { return stops == 0 ? 1.0f : loopExp2(stops); }

// x^1.5 for x ≥ 0, within an ulp of std::pow.
float powOneAndHalf(float x) { return x * std::sqrt(x); }

}  // namespace

float4 toneMoments(sample_t s, sample_t m, float gain, float raw) {
    const float3 c = max(s.rgb() * gain * stopsGain(m.r), 0.0f);
    float y = raw > 0.5f ? gam(RawLook::rawCurve(L709(c))) : L709(gam(c));
    y = std::min(y, 1.5f);
    return {y, y * y, 0, 1};
}

float4 toneCoef(sample_t m, float eps) {
    const float var = std::max(m.g - m.r * m.r, 0.0f);
    const float a = var / (var + eps);
    return {a, m.r * (1 - a), 0, 1};
}

namespace {

// What every pixel of a span of the tone stage is known to share. Masks that are zero throughout
// (a photo without any, or a span none reaches) leave the global values alone; highlights and
// shadows, or contrast, then at zero leave their steps without effect, and a form that knows so
// drops that work from its loop. The forms work the same arithmetic on the same values.
struct ToneSpan {
    bool raw = false;
    bool unmasked = false;  // m1 and m2 are +0 in red, green and blue
    bool lit = true;        // highlights or shadows are set; when not, both are +0 (unmasked only)
    bool contrast = true;   // contrast is set; when not, it is 0 (unmasked only)
};

// The tone stage of a RAW (scene-linear) or another photo, in three parts: up to the gamma values,
// the highlight roll-off, and the rest. Within each, both sides of a choice are worked out and one
// is picked, with table reads outside any condition, so the pixel loops vectorise; the choice
// between RAW and not is the same for every pixel, so each has loops of its own and neither
// carries the other's work.

// Gamma values, the roll-off's end and (not RAW) the local brightness.
struct ToneToRollOff {
    float3 g;
    float xm;
    float lb;
};

// A RAW's part up to its gamma values, in steps split where a gamma conversion comes: the span
// form converts whole planes between them (image/GammaRuns.h), the pixel form each value.

// 1. Exposure, and the effective highlights and shadows (global plus mask).
// Unmasked, m1.r is +0 and 1 + it the gain of 0 stops; it stays a per-pixel value, as does the
// roll-off's end derived from it: a loop-invariant one keeps the loop from vectorising.
template <ToneSpan F>
float localGainOf(sample_t m1) {
    return F.unmasked ? 1 + m1.r : stopsGain(m1.r);
}

template <ToneSpan F>
float highlightsOf(sample_t m1, float4 p1) {
    return F.lit ? p1.b + m1.g : 0.0f;
}

template <ToneSpan F>
float shadowsOf(sample_t m1, float4 p1) {
    return F.lit ? p1.a + m1.b : 0.0f;
}

template <ToneSpan F>
float3 exposed(sample_t s, sample_t m1, float4 p1) {
    return max(s.rgb() * p1.r * localGainOf<F>(m1), 0.0f);
}

// 2. RAW shadows and highlights as a local exposure: one gain per area keeps detail and colour.
// `gy` is the gamma value of the curve of c's brightness, which the exposure reads; the result is
// the exposed colour, whose curve's gamma values (3) follow.
template <ToneSpan F>
float3 rawLocallyExposed(float3 c, float gy, sample_t cf, sample_t m1, float4 p1) {
    const float hi = highlightsOf<F>(m1, p1), sh = shadowsOf<F>(m1, p1);
    const float lr = clamp(cf.r * std::min(gy, 1.5f) + cf.g, 0, 1);
    const float ev = sh * (sh > 0 ? 1.8f : 1.2f) * powOneAndHalf(1 - smoothstep(0, 0.65f, lr)) +
                     hi * (hi < 0 ? 1.6f : 1.0f) * powOneAndHalf(smoothstep(0.3f, 1.0f, lr));
    const float gain = loopExp2(ev);
    return c * (hi != 0 ? gain : sh != 0 ? gain : 1.0f);  // × 1 is exact
}

// The roll-off's end before its gamma.
template <ToneSpan F>
float rawRollOffEnd(sample_t m1, float4 p1, float4 p2) {
    const float hi = highlightsOf<F>(m1, p1);
    return RawLook::rawCurve(p2.b * localGainOf<F>(m1) * (hi > 0 ? loopExp2(hi) : 1.0f));
}

template <ToneSpan F>
ToneToRollOff toneToRollOff(sample_t s, sample_t cf, sample_t m1, float4 p1, float4 p2) {
    if constexpr (F.raw) {
        const float3 c = exposed<F>(s, m1, p1);
        const float3 g = gam(RawLook::rawCurve3(rawLocallyExposed<F>(c, gam(RawLook::rawCurve(L709(c))), cf, m1, p1)));
        return {g, gam(rawRollOffEnd<F>(m1, p1, p2)), 0};
    } else {
        // 3, 4. Gamma, and the local brightness.
        const float3 g = gam(exposed<F>(s, m1, p1));
        const float lb = clamp(cf.r * std::min(L709(g), 1.5f) + cf.g, 0, 1);
        return {g, gam(p2.b * localGainOf<F>(m1)), lb};
    }
}

float rollOffKnee(float xm) { return std::max(0.6f, 1 - 0.35f * (xm - 1)); }

// 5. Highlight roll-off: half per channel (bright colours fade to white), half by the largest (hue kept).
float3 rollOff(float3 g, float xm) {
    const float t = rollOffKnee(xm);
    const float3 per{shoulder(g.r, t, xm), shoulder(g.g, t, xm), shoulder(g.b, t, xm)};
    const float mx = maxComponent(g);
    // The largest channel's roll-off is one of `per` (mx is that channel's very value), which
    // spares a fifth pow; a NaN mx picks g below.
    const float shoulderOfMax = mx == g.r ? per.r : mx == g.g ? per.g : per.b;
    const float3 keep = pick(mx > 1e-4f, g * (shoulderOfMax / mx), g);
    return pick(xm > 1, mix(per, keep, 0.5f), g);
}

// Whether the roll-off gives g back as it is: its end at or below 1, or every channel at or below
// the knee. Each channel then keeps its value, the largest's share is exactly 1, and the mix of two
// equal colours is that colour (gamma values are never −0). A NaN channel is rolled off.
bool rollOffKeeps(float3 g, float xm) {
    const float t = rollOffKnee(xm);
    return !(xm > 1) || (g.r <= t && g.g <= t && g.b <= t);
}

// The rest up to the final gamma values, which turn linear.
template <ToneSpan F>
float3 toneFromRollOffGamma(float3 g, float lb, sample_t m1, sample_t m2, float4 p1, float4 p2) {
    const float hi = F.lit ? p1.b + m1.g : 0.0f, sh = F.lit ? p1.a + m1.b : 0.0f;
    // 6, 7. Non-RAW shadows and highlights move the local brightness, sparing details already there.
    const float L = L709(g);
    float n = L;
    if constexpr (!F.raw) {
        const float ds = sh * 0.42f * powOneAndHalf(1 - smoothstep(0, 0.7f, lb)) * (sh > 0 ? 1 - lb : lb);
        const float dh = hi * 0.40f * powOneAndHalf(smoothstep(0.3f, 1.0f, lb)) * (hi > 0 ? 1 - lb : lb);
        n = L + ds * (ds > 0 ? 1 - smoothstep(0.35f, 0.9f, L) : 1.0f) +
            dh * (dh < 0 ? smoothstep(0.05f, 0.35f, L) : 1.0f);
    }
    // 8. Whites and blacks move the end points.
    n += (p2.r + m2.g) * 0.18f * smoothstep(0.45f, 1.0f, n);
    n += (p2.g + m2.b) * 0.15f * (1 - smoothstep(0, 0.45f, n));
    // 9. Contrast: an S-curve around mid grey, or a flattening below 0 (none at 0).
    const float k = F.contrast ? clamp(p1.g + m2.r, -1, 2) : 0.0f;
    if (k > 0) {
        const float half = 0.5f * loopPow(2 * std::max(n < 0.5f ? n : 1 - n, 0.0f), 1 + k);
        const float sc = n < 0.5f ? half : 1 - half;
        n = mix(n, sc, std::min(2 * k, 1.0f));
    } else if (k < 0) {
        n = 0.5f + (n - 0.5f) * (1 + 0.7f * k);
    }
    // 10. Colour relative to the new lightness; lifted tones gain less colour than lightness.
    const float gain = n / std::max(L, 1e-4f);
    const float kc = gain > 1 ? std::min(std::sqrt(gain), 2.0f) : gain;
    return pick(L > 0.02f, n + (g - L) * kc, g + (n - L));
}

template <ToneSpan F>
float4 basicToneOf(sample_t s, sample_t cf, sample_t m1, sample_t m2, float4 p1, float4 p2) {
    const ToneToRollOff t = toneToRollOff<F>(s, cf, m1, p1, p2);
    return withAlpha(lin(toneFromRollOffGamma<F>(rollOff(t.g, t.xm), t.lb, m1, m2, p1, p2)), s.a);
}

// +0 throughout the red, green and blue planes of a span, as a constant black image fills them.
bool zeroPlanes(const float* planes, int count) {
    std::uint32_t bits = 0;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < count; ++i) bits |= std::bit_cast<std::uint32_t>(planes[c * kSpanPixels + i]);
    return bits == 0;
}

sample_t planeSample(const float* planes, int i) {
    return sample_t{{planes[i], planes[kSpanPixels + i], planes[2 * kSpanPixels + i], planes[3 * kSpanPixels + i]}};
}

// The tone stage over a span as basicToneOf gives each pixel, with the roll-off, which costs as
// much as the rest together, worked out only for the pixels it changes: gathered into planes of
// their own, so that loop vectorises too. A RAW's curve and gamma conversions, and every photo's
// last conversion, run a plane at a time between the loops; the last is left to a next stage that
// takes gamma planes. Images s, cf, m1, m2; values p1, then p2.
template <ToneSpan F>
[[gnu::flatten, VELMORA_SPAN_CLONES]] void toneSpanOf(const ColorSpanCall& c) {
    const float* const* in = c.in;
    const float* v = c.values;
    const float4 p1{v[0], v[1], v[2], v[3]}, p2{v[4], v[5], v[6], v[7]};
    const int count = c.count;
    alignas(64) float g[4 * kSpanPixels];  // red, green and blue gamma planes, then the roll-off's end
    alignas(64) float lb[kSpanPixels];
    if constexpr (F.raw) {
        // The exposed colour's planes, then its brightness's curve, turned to gamma for step 2.
        alignas(64) float exposedPlanes[4 * kSpanPixels];
        float* const brightness = exposedPlanes + 3 * kSpanPixels;
#pragma GCC ivdep
        for (int i = 0; i < count; ++i) {
            const float3 e = exposed<F>(planeSample(in[0], i), planeSample(in[2], i), p1);
            exposedPlanes[i] = e.r, exposedPlanes[kSpanPixels + i] = e.g, exposedPlanes[2 * kSpanPixels + i] = e.b;
            brightness[i] = L709(e);
        }
        RawLook::rawCurveRun(brightness, brightness, count);
        encodeGammaRun(brightness, brightness, count);
#pragma GCC ivdep
        for (int i = 0; i < count; ++i) {
            const float3 e{exposedPlanes[i], exposedPlanes[kSpanPixels + i], exposedPlanes[2 * kSpanPixels + i]};
            const float3 r = rawLocallyExposed<F>(e, brightness[i], planeSample(in[1], i), planeSample(in[2], i), p1);
            g[i] = r.r, g[kSpanPixels + i] = r.g, g[2 * kSpanPixels + i] = r.b;
        }
        for (int p = 0; p < 3; ++p) {
            RawLook::rawCurveRun(g + p * kSpanPixels, g + p * kSpanPixels, count);
            encodeGammaRun(g + p * kSpanPixels, g + p * kSpanPixels, count);
        }
        float* const end = g + 3 * kSpanPixels;
        if constexpr (F.unmasked) {
            // m1 is +0 throughout: every pixel has the same end.
            std::fill_n(end, count, gam(rawRollOffEnd<F>(sample_t{{0, 0, 0, 0}}, p1, p2)));
        } else {
#pragma GCC ivdep
            for (int i = 0; i < count; ++i) end[i] = rawRollOffEnd<F>(planeSample(in[2], i), p1, p2);
            encodeGammaRun(end, end, count);
        }
    } else {
#pragma GCC ivdep
        for (int i = 0; i < count; ++i) {
            const ToneToRollOff t =
                toneToRollOff<F>(planeSample(in[0], i), planeSample(in[1], i), planeSample(in[2], i), p1, p2);
            g[i] = t.g.r, g[kSpanPixels + i] = t.g.g, g[2 * kSpanPixels + i] = t.g.b, g[3 * kSpanPixels + i] = t.xm;
            lb[i] = t.lb;
        }
    }
    // Which pixels the roll-off changes, in a loop that vectorises: most spans hold none, and skip
    // the gathering, whose loop does not.
    int changes[kSpanPixels];
    int anyChanges = 0;
#pragma GCC ivdep
    for (int i = 0; i < count; ++i) {
        changes[i] = rollOffKeeps({g[i], g[kSpanPixels + i], g[2 * kSpanPixels + i]}, g[3 * kSpanPixels + i]) ? 0 : 1;
        anyChanges |= changes[i];
    }
    alignas(64) float rolled[4 * kSpanPixels];
    int where[kSpanPixels];
    int bright = 0;
    if (anyChanges)
        for (int i = 0; i < count; ++i) {
            if (!changes[i]) continue;
            for (int p = 0; p < 4; ++p) rolled[p * kSpanPixels + bright] = g[p * kSpanPixels + i];
            where[bright++] = i;
        }
#pragma GCC ivdep
    for (int j = 0; j < bright; ++j) {
        const float3 r =
            rollOff({rolled[j], rolled[kSpanPixels + j], rolled[2 * kSpanPixels + j]}, rolled[3 * kSpanPixels + j]);
        rolled[j] = r.r, rolled[kSpanPixels + j] = r.g, rolled[2 * kSpanPixels + j] = r.b;
    }
    for (int j = 0; j < bright; ++j)
        for (int p = 0; p < 3; ++p) g[p * kSpanPixels + where[j]] = rolled[p * kSpanPixels + j];
    float* __restrict out = c.out;
#pragma GCC ivdep
    for (int i = 0; i < count; ++i) {
        const float3 o =
            toneFromRollOffGamma<F>({g[i], g[kSpanPixels + i], g[2 * kSpanPixels + i]}, F.raw ? 0.0f : lb[i],
                                    planeSample(in[2], i), planeSample(in[3], i), p1, p2);
        out[i] = o.r, out[kSpanPixels + i] = o.g, out[2 * kSpanPixels + i] = o.b;
        out[3 * kSpanPixels + i] = in[0][3 * kSpanPixels + i];
    }
    if (!c.gammaOut)
        for (int p = 0; p < 3; ++p) decodeGammaRun(out + p * kSpanPixels, out + p * kSpanPixels, count);
}

// Images s, cf, m1, m2; values p1 (exposure gain, contrast, highlights, shadows), then p2.
template <bool Raw>
void toneSpan(const ColorSpanCall& c) {
    // A one-colour mask (the renderer's constant black, when the photo has none) is zero in every
    // pixel if it is in the first.
    const auto zeroMask = [&](int k) { return zeroPlanes(c.in[k], c.uniformImages >> k & 1u ? 1 : c.count); };
    if (!zeroMask(2) || !zeroMask(3)) return toneSpanOf<ToneSpan{Raw}>(c);
    const float* p1 = c.values;
    const bool lit = p1[2] != 0 || p1[3] != 0, contrast = p1[1] != 0;
    if (lit) return contrast ? toneSpanOf<ToneSpan{Raw, true}>(c) : toneSpanOf<ToneSpan{Raw, true, true, false}>(c);
    return contrast ? toneSpanOf<ToneSpan{Raw, true, false}>(c) : toneSpanOf<ToneSpan{Raw, true, false, false}>(c);
}

// Whether the photo is RAW (p2.a) is the same for the whole image: each kind runs its own loops.
void basicToneSpan(const ColorSpanCall& c) { c.values[7] > 0.5f ? toneSpan<true>(c) : toneSpan<false>(c); }

}  // namespace

float4 basicTone(sample_t s, sample_t cf, sample_t m1, sample_t m2, float4 p1, float4 p2) {
    return p2.a > 0.5f ? basicToneOf<ToneSpan{true}>(s, cf, m1, m2, p1, p2)
                       : basicToneOf<ToneSpan{false}>(s, cf, m1, m2, p1, p2);
}

float4 rawLook(sample_t s) { return withAlpha(RawLook::rawCurve3(s.rgb()), s.a); }

namespace {

// rawLook a plane at a time: the pixel form's table read leaves its loop scalar, where
// rawCurveRun reads the table for eight values at once, to the same bits.
void rawLookSpan(const ColorSpanCall& c) {
    for (int p = 0; p < 3; ++p) RawLook::rawCurveRun(c.in[0] + p * kSpanPixels, c.out + p * kSpanPixels, c.count);
    std::copy_n(c.in[0] + 3 * kSpanPixels, c.count, c.out + 3 * kSpanPixels);
}

}  // namespace

float4 localContrast(sample_t o, sample_t b, float amount, float midtones) {
    const float3 go = gam(o.rgb()), gb = gam(b.rgb());
    const float L = L709(go);
    const float d = L - L709(gb);
    const float w = mix(1.0f, 4 * L * (1 - L), midtones);
    const float n = clamp(L + d * amount * w, 0, 1.5f);
    const float3 g2 = L > 0.01f ? go * (n / L) : go + (n - L);
    return withAlpha(lin(g2), o.a);
}

float4 minChannel(sample_t s) { return maskValue(minComponent(s.rgb())); }

float4 dehaze(sample_t s, sample_t haze, float amount) {
    const float3 g = gam(s.rgb());
    const float h = gam(haze.r);
    float3 out;
    if (amount >= 0) {
        const float t = std::max(1 - amount * 0.85f * h, 0.15f);
        out = (g - (1 - t) * 0.95f) / t;
    } else {
        out = mix(g, float3{0.85f, 0.85f, 0.85f}, -amount * 0.4f * (1 - 0.5f * h));
    }
    return withAlpha(lin(out), s.a);
}

float4 addMasked(sample_t map, sample_t mask, float3 v) { return withAlpha(map.rgb() + mask.r * v, 1); }

float4 gainMasked(sample_t s, sample_t mask, float3 g) {
    return withAlpha(s.rgb() * mix(float3{1, 1, 1}, g, mask.r), s.a);
}

float4 gainMap(sample_t s, sample_t gains) { return withAlpha(s.rgb() * gains.rgb(), s.a); }

float4 clipWarning(sample_t s) {
    const float hi = maxComponent(s.rgb());
    if (hi >= 0.996f) return {1, 0.1f, 0.1f, 1};
    if (hi <= 0.004f) return {0.15f, 0.35f, 1, 1};
    return {0, 0, 0, 0};  // transparent: the overlay shows only clipped pixels
}

}  // namespace kernels

void registerToneKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<toneMoments>("toneMoments");
    k.addColor<toneCoef>("toneCoef");
    // Its input's gamma values come after steps of their own: it gives gamma planes, never takes them.
    k.addColorSpan<basicTone>("basicTone", basicToneSpan, {.gives = true});
    k.addColorSpan<rawLook>("rawLook", rawLookSpan);
    k.addColor<localContrast>("localContrast");
    k.addColor<minChannel>("minChannel");
    k.addColor<dehaze>("dehaze");
    k.addColor<addMasked>("addMasked");
    k.addColor<gainMasked>("gainMasked");
    k.addColor<gainMap>("gainMap");
    k.addColor<clipWarning>("clipWarning");
}

}  // namespace velmora
