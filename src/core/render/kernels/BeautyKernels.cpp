#include "render/kernels/BeautyKernels.h"

#include "image/Kernels.h"
#include "render/kernels/GammaSpanPlanes.h"
#include "render/kernels/KernelMath.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace kernels {

namespace {

// BT.601 on gamma values, without offsets.
inline float3 toYCbCr(float3 g) {
    return {L601(g), -0.168736f * g.r - 0.331264f * g.g + 0.5f * g.b, 0.5f * g.r - 0.418688f * g.g - 0.081312f * g.b};
}
inline float3 fromYCbCr(float3 c) {
    return {c.r + 1.402f * c.b, c.r - 0.344136f * c.g - 0.714136f * c.b, c.r + 1.772f * c.g};
}
inline float cr(float3 g) { return 0.5f * g.r - 0.418688f * g.g - 0.081312f * g.b; }

}  // namespace

namespace {

// The kernels below but for their conversions: `go` is o in gamma, `gl` low's colour in gamma,
// each with its alpha, and a result that goes back to linear is left in gamma.
float4 darkHairsOfGamma(sample_t go) {
    const float3 g = go.rgb();
    const float d = (1 - smoothstep(0.16f, 0.3f, L709(g))) * (1 - smoothstep(0.04f, 0.1f, g.r - std::max(g.g, g.b)));
    return {d, d, d, 1};
}

float4 clearSkinWeightOfGamma(sample_t go, sample_t gl, sample_t m) {
    const float w = m.r * (1 - smoothstep(0.004f, 0.025f, cr(go.rgb()) - cr(gl.rgb())));
    const float kept = gl.a < 0.05f ? m.r : w;
    return {kept, kept, kept, 1};
}

float4 reduceRednessInGamma(sample_t go, sample_t gl, sample_t m, float amount) {
    const float k = maskWeight(m, amount);
    float3 c = toYCbCr(go.rgb());
    const float excess = std::max(0.0f, c.b - cr(gl.rgb()) - 0.006f);
    c.b -= excess * k * 0.9f;
    c.r += std::max(0.0f, L601(gl.rgb()) - c.r) * k * 0.5f * smoothstep(0, 0.025f, excess);
    return withAlpha(fromYCbCr(c), go.a);
}
bool rednessLeaves(sample_t low, sample_t m, float amount) { return low.a < 0.05f || maskWeight(m, amount) < 0.001f; }

float4 skinBrightenInGamma(sample_t go, sample_t m, float brighten) {
    const float k = maskWeight(m, 1);
    float3 c = toYCbCr(go.rgb());
    c.r += brighten * 0.20f * k * (1 - c.r);
    return withAlpha(fromYCbCr(c), go.a);
}

}  // namespace

float4 darkHairs(sample_t o) { return darkHairsOfGamma(inGamma(o)); }

float4 lowInGamma(sample_t low) {
    // Clear of any weight, a blur's colour is no colour: black, not the NaN of 0 / 0, which a
    // bilinear read would carry onto its neighbours.
    if (!(low.a > 0)) return {0, 0, 0, low.a};
    return withAlpha(gam(low.rgb() / low.a), low.a);
}

float4 clearSkinWeight(sample_t o, sample_t gl, sample_t m) { return clearSkinWeightOfGamma(inGamma(o), gl, m); }

float4 reduceRedness(sample_t o, sample_t gl, sample_t m, float amount) {
    const float4 g = reduceRednessInGamma(inGamma(o), gl, m, amount);
    return choose(rednessLeaves(gl, m, amount), o, withAlpha(lin(g.rgb()), o.a));
}

// The span forms of the kernels above: their gamma conversions a plane at a time, the rest
// through the gamma forms' own pixel loops, to the same bits.
[[VELMORA_SPAN_CLONES]] void darkHairsSpan(const ColorSpanCall& c) {
    SpanPlanes go;
    encodeGammaPlanes(c.in[0], go.v, c.count);
    const float* in[] = {go.v};
    KernelFunction<darkHairsOfGamma>::colorSpan()(withInputs(c, in));
}

[[VELMORA_SPAN_CLONES]] void clearSkinWeightSpan(const ColorSpanCall& c) {
    SpanPlanes go;
    encodeGammaPlanes(c.in[0], go.v, c.count);
    const float* in[] = {go.v, c.in[1], c.in[2]};
    KernelFunction<clearSkinWeightOfGamma>::colorSpan()(withInputs(c, in));
}

[[VELMORA_SPAN_CLONES]] void reduceRednessSpan(const ColorSpanCall& c) {
    SpanPlanes go;
    encodeGammaPlanes(c.in[0], go.v, c.count);
    const float* in[] = {go.v, c.in[1], c.in[2]};
    KernelFunction<reduceRednessInGamma>::colorSpan()(withInputs(c, in));
    decodeGammaPlanes(c.out, c.count);
    const float amount = c.values[0];
    keepPixels(c.in[0], c.out, c.count,
               [&](int i) { return rednessLeaves(planesAt(c.in[1], i), planesAt(c.in[2], i), amount); });
}

float4 deshine(sample_t o, sample_t low, sample_t m, float amount) {
    if (low.a < 0.01f) return o;
    const float3 lc = low.rgb() / low.a;
    const float lo = L709(o.rgb()), ll = std::max(L709(lc), 0.0001f);
    const float hot = smoothstep(0.10f, 0.45f, (lo - ll) / ll);
    const float k = clamp(m.r * amount * hot, 0, 1);
    const float3 target = lc * (mix(lo, ll, 0.8f) / ll);
    return withAlpha(mix(o.rgb(), target, k), o.a);
}

float4 skinTone(sample_t o, sample_t m, float brighten, float warmth) {
    const float k = maskWeight(m, 1);
    const float3 c0 = toYCbCr(gam(o.rgb()));
    float3 c = c0;
    c.r += brighten * 0.20f * k * (1 - c.r);
    c.g -= warmth * 0.035f * k;
    c.b += warmth * k * (warmth > 0 ? 0.008f : 0.012f);
    const float3 rgb = lin(fromYCbCr(c));
    // The colour shift keeps the brightened lightness.
    const float target = L709(lin(fromYCbCr({c.r, c0.g, c0.b})));
    const float now = L709(rgb);
    const float3 kept = choose(now > 0.00001f, rgb * clamp(target / now, 0.8f, 1.25f), rgb);
    return choose(k < 0.001f, o, withAlpha(kept, o.a));
}

// skinTone without warmth, bit for bit: with no colour shift the lightness it keeps is the pixel's
// own, so the second trip through the curve is not made.
float4 skinBrighten(sample_t o, sample_t m, float brighten) {
    const float4 g = skinBrightenInGamma(inGamma(o), m, brighten);
    return choose(maskWeight(m, 1) < 0.001f, o, withAlpha(lin(g.rgb()), o.a));
}

[[VELMORA_SPAN_CLONES]] void skinBrightenSpan(const ColorSpanCall& c) {
    const auto clear = [&](int i) { return maskWeight(planesAt(c.in[1], i), 1) < 0.001f; };
    // Only the pixels from the first lit one to the last go through the curve and back: a span
    // along the skin's edge is mostly clear, and each clear pixel is kept as it is anyway.
    int begin = 0, end = c.count;
    while (begin < end && clear(begin)) ++begin;
    while (end > begin && clear(end - 1)) --end;
    if (end > begin) {
        SpanPlanes go;
        encodeGammaPlanes(c.in[0] + begin, go.v + begin, end - begin);
        const float* in[] = {go.v + begin, c.in[1] + begin};
        ColorSpanCall lit = withInputs(c, in);
        lit.out = c.out + begin;
        lit.count = end - begin;
        lit.x0 = c.x0 + begin;
        KernelFunction<skinBrightenInGamma>::colorSpan()(lit);
        decodeGammaPlanes(c.out + begin, end - begin);
    }
    keepPixels(c.in[0], c.out, c.count, clear);
}

float4 colorize(sample_t o, sample_t m, float3 tint, float amount, float protectWhite) {
    float k = clamp(m.r * amount, 0, 1);
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb());
    const float L = L709(g);
    k *= mix(1.0f, smoothstep(0.08f, 0.18f, g.r - std::max(g.g, g.b)), protectWhite);
    if (k <= 0) return o;  // protected: untouched, not a round trip through the curve
    const float lt = std::max(L709(tint), 0.05f);
    float3 c = clamp(tint * L / lt, 0, 1);
    c = mix(c, g * tint / lt, 0.35f);
    const float dark = 1 - smoothstep(0.06f, 0.16f, lt);
    c = mix(c, tint / lt * L * mix(0.35f, 0.8f, smoothstep(0.35f, 0.8f, L)), dark);
    return withAlpha(lin(mix(g, c, k)), o.a);
}

float4 browTint(sample_t o, sample_t m, float amount) {
    const float k = clamp(m.r * amount, 0, 1);
    if (k < 0.001f) return o;
    const float L = L709(o.rgb());
    return withAlpha(mix(o.rgb(), float3{1.08f, 0.96f, 0.88f} * (L * 0.5f), k), o.a);
}

float4 eyeBrighten(sample_t o, sample_t m, float amount) {
    const float k = clamp(m.r * amount, 0, 1);
    if (!(k > 0)) return o;  // untouched: not even through the gamma curve and back
    const float3 g = gam(o.rgb());
    float3 b = 1 - pow(1 - clamp(g, 0, 1), 1.35f);
    b = mix(b, b * 1.06f, 0.5f);
    return withAlpha(lin(mix(g, b, k)), o.a);
}

float4 teethWhiten(sample_t o, sample_t m, float amount) {
    float3 c = toYCbCr(gam(o.rgb()));
    const float teeth = smoothstep(0.30f, 0.50f, c.r) * (1 - smoothstep(0.06f, 0.12f, c.b));
    const float k = clamp(m.r * teeth * amount, 0, 1);
    if (!(k > 0)) return o;
    c.g = mix(c.g, std::max(c.g, 0.0f) * 0.5f, k);
    c.b = mix(c.b, 0.6f * c.b, k);
    c.r = mix(c.r, std::min(1.08f * c.r + 0.03f, 1.0f), k);
    return withAlpha(lin(fromYCbCr(c)), o.a);
}

float4 flattenFolds(sample_t o, sample_t small, sample_t large, sample_t m, float amount) {
    if (small.a < 0.001f || large.a < 0.001f) return o;
    const float ls = std::max(L709(small.rgb() / small.a), 0.0001f);
    const float ll = std::max(L709(large.rgb() / large.a), 0.0001f);
    const float trust = smoothstep(0.3f, 0.7f, small.a) * smoothstep(0.3f, 0.6f, large.a);
    const float k = clamp(m.r * amount, 0, 1) * trust;
    return withAlpha(o.rgb() * clamp(std::pow(ll / ls, k), 0.55f, 1.8f), o.a);
}

float4 evenTone(sample_t o, sample_t low, sample_t m, float4 mean, float amount) {
    if (low.a < 0.02f) return o;
    const float3 L = low.rgb() / low.a;
    const float lumL = L709(L), lumM = std::max(L709(mean.rgb()), 0.0001f);
    const float3 target = mix(mean.rgb() * (lumL / lumM), mean.rgb(), 0.12f);
    const float k = clamp(m.r * amount, 0, 1);
    // In proportion to the pixel's own lightness: a dark hair at the skin's edge keeps its colour.
    const float own = clamp(L709(o.rgb()) / std::max(lumL, 0.0001f), 0, 1.5f);
    return withAlpha(max(o.rgb() + (target - L) * (k * own), 0.0f), o.a);
}

float4 regionMatch(sample_t o, sample_t small, sample_t large, sample_t m, float amount) {
    const float3 sc = small.a > 0.001f ? small.rgb() / small.a : o.rgb();
    const float3 lc = large.a > 0.001f ? large.rgb() / large.a : o.rgb();
    const float dl = L709(lc - sc);
    const float trust = smoothstep(0.15f, 0.45f, small.a) * smoothstep(0.15f, 0.45f, large.a);
    // Lighten only: a darker patch is touched at a small share of the strength.
    const float k = clamp(m.r * amount, 0, 1) * trust * (dl > 0 ? 1.0f : 0.08f);
    const float lo = std::max(L709(o.rgb()), 1e-4f);
    const float ratio = clamp((lo + dl * k) / lo, 0.6f, 2.2f);
    const float3 colour = ((lc - sc) - dl) * (0.1f * k);
    return withAlpha(max(o.rgb() * ratio + colour, 0.0f), o.a);
}

float4 skinGloss(sample_t o, sample_t low, sample_t m, float amount) {
    const float k = clamp(m.r, 0, 1);
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb()), lg = gam(low.rgb());
    const float y = L601(g), base = L601(lg);
    // The lit side of the skin: soft studio light is only a little above the local base.
    const float lit = smoothstep(0.92f * base, 1.12f * base + 0.02f, y) * smoothstep(0.2f, 0.55f, y);
    float3 r;
    if (amount > 0) {
        const float3 sheen = mix(g * 1.12f + 0.03f, float3{1, 1, 1} * std::min(1.0f, 1.2f * y + 0.06f), 0.35f);
        r = mix(g, sheen, std::min(1.0f, 0.9f * lit * amount));
    } else {
        r = mix(g, g * (base / std::max(y, 0.001f)), 0.7f * lit * -amount);
    }
    return withAlpha(lin(mix(g, r, k)), o.a);
}

float4 skinColor(sample_t o, sample_t m, float tint, float rosy) {
    const float k = clamp(m.r, 0, 1);
    if (k < 0.001f) return o;
    float3 c = toYCbCr(gam(o.rgb()));
    c.b += 0.025f * tint * k;
    c.g += 0.018f * tint * k;
    c.b += 0.028f * rosy * k;
    c.g += 0.004f * rosy * k;
    if (rosy < 0) {  // paler: less saturated and a little lighter
        c.b *= 1 + 0.4f * rosy * k;
        c.g *= 1 + 0.4f * rosy * k;
        c.r += -0.03f * rosy * k;
    }
    return withAlpha(lin(fromYCbCr(c)), o.a);
}

float4 dodgeBurn(sample_t o, sample_t small, sample_t large, sample_t m, float amount) {
    float k = clamp(m.r * amount, 0, 1);
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb());
    k *= 1 - smoothstep(0.08f, 0.18f, g.r - std::max(g.g, g.b) - 0.06f);  // red marks are not lifted
    if (k <= 0) return o;
    const float L = L709(g), ls = L709(gam(small.rgb())), ll = L709(gam(large.rgb()));
    const float n = std::max(L - clamp(ls - ll, -0.12f, 0.12f) * k, 0.0f);
    // Added on dark pixels, scaled within a narrow range on bright skin.
    const float3 add = g + (n - L);
    const float3 mul = g * clamp(n / std::max(L, 0.001f), 0.85f, 1.18f);
    return withAlpha(lin(mix(add, mul, smoothstep(0.25f, 0.5f, L))), o.a);
}

float4 eyeWhites(sample_t o, sample_t m, float amount) {
    float3 c = toYCbCr(gam(o.rgb()));
    const float sat = length(float2{c.g, c.b});
    const float white = smoothstep(0.28f, 0.5f, c.r) * (1 - smoothstep(0.06f, 0.16f, sat));  // pale, nearly colourless
    const float k = clamp(m.r * white * amount, 0, 1);
    if (k <= 0) return o;
    c.b = mix(c.b, 0.3f * std::min(c.b, 0.0f), k);
    c.g = mix(c.g, 0.4f * c.g, k);
    c.r = mix(c.r, std::min(c.r + 0.35f * (1 - c.r), 1.0f), k);
    return withAlpha(lin(fromYCbCr(c)), o.a);
}

float4 redEye(sample_t o, sample_t m) {
    const float k = clamp(m.r, 0, 1);
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb());
    const float red = g.r - std::max(g.g, g.b);
    const float w = k * smoothstep(0.10f, 0.22f, red) * smoothstep(0.15f, 0.35f, g.r);
    const float3 fixed = float3{(g.g + g.b) / 2, g.g, g.b} * 0.85f;  // a dark neutral
    return withAlpha(lin(mix(g, fixed, w)), o.a);
}

float4 lensTint(sample_t o, sample_t blur, sample_t m, float3 tint, float amount) {
    const float k = clamp(m.r * amount, 0, 1);
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb());
    const float L = L709(g), Lb = std::max(L709(gam(blur.rgb())), 0.02f), Lt = std::max(L709(tint), 0.02f);
    // A printed lens covers the iris; each pixel keeps its brightness against the iris around it.
    const float3 c = clamp(tint / Lt * (mix(Lb, Lt, 0.55f) * clamp(L / Lb, 0.45f, 1.7f)), 0, 1);
    return withAlpha(lin(mix(g, c, k)), o.a);
}

float4 catchlight(sample_t o, sample_t core, sample_t glow, float3 light, float amount) {
    const float k = clamp((1.2f * core.r + 0.4f * glow.r) * amount, 0, 0.85f);  // a reflection, never paint
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb());
    return withAlpha(lin(1 - (1 - g) * (1 - light * k)), o.a);
}

}  // namespace kernels

namespace {

bool rednessKeeps(sample_t m, const float* values) { return kernels::maskWeight(m, values[0]) < 0.001f; }
bool skinToneKeeps(sample_t m, const float*) { return kernels::maskWeight(m, 1) < 0.001f; }

}  // namespace

void registerBeautyKernels(Kernels& k) {
    using namespace kernels;
    k.addColorSpan<darkHairs>("darkHairs", darkHairsSpan);
    k.addColor<lowInGamma>("lowInGamma");
    k.addColorSpan<clearSkinWeight>("clearSkinWeight", clearSkinWeightSpan);
    k.addColorKeeping<reduceRedness, rednessKeeps>("reduceRedness", 2, reduceRednessSpan);
    k.addColor<deshine>("deshine");
    k.addColorKeeping<skinTone, skinToneKeeps>("skinTone", 1);
    k.addColorKeeping<skinBrighten, skinToneKeeps>("skinBrighten", 1, skinBrightenSpan);
    k.addColor<colorize>("colorize");
    k.addColor<browTint>("browTint");
    k.addColor<eyeBrighten>("eyeBrighten");
    k.addColor<teethWhiten>("teethWhiten");
    k.addColor<flattenFolds>("flattenFolds");
    k.addColor<evenTone>("evenTone");
    k.addColor<regionMatch>("regionMatch");
    k.addColor<skinGloss>("skinGloss");
    k.addColor<skinColor>("skinColor");
    k.addColor<dodgeBurn>("dodgeBurn");
    k.addColor<eyeWhites>("eyeWhites");
    k.addColor<redEye>("redEye");
    k.addColor<lensTint>("lensTint");
    k.addColor<catchlight>("catchlight");
}

}  // namespace velmora
