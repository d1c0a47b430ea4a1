#include "render/kernels/HairKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace kernels {

float4 lumTensor(sampler s, destination dest) {
    const float2 p = dest.coord();
    const float dx = (L709(s.sample(p + float2{1, 0}).rgb()) - L709(s.sample(p - float2{1, 0}).rgb())) * 0.5f;
    const float dy = (L709(s.sample(p + float2{0, 1}).rgb()) - L709(s.sample(p - float2{0, 1}).rgb())) * 0.5f;
    return {100 * dx * dx, 100 * dy * dy, 100 * dx * dy, 1};
}

// Along the direction of least change: frizz blends into the flow, the strands stay; a tangle or a
// flat patch has no direction and is left alone.
float4 flowSmooth(sampler s, sampler t, sampler m, float len, float amount, destination dest) {
    const float2 p = dest.coord();
    const float4 o = s.sample(p);
    const float k = clamp(m.sample(p).r * amount, 0, 1);
    if (k < 0.001f) return o;
    const float4 j = t.sample(p);
    const float a = j.r, c = j.g, b = j.b;
    const float theta = 0.5f * std::atan2(2 * b, a - c);
    const float2 dir{-std::sin(theta), std::cos(theta)};
    const float coherence = std::sqrt((a - c) * (a - c) + 4 * b * b) / (a + c + 0.000001f);
    const float w0 = k * smoothstep(0.15f, 0.5f, coherence);
    if (w0 <= 0) return o;
    float4 acc = o;
    float wsum = 1;
    for (int i = 1; i <= 10; ++i) {
        const float f = float(i) / 10, w = std::exp(-2 * f * f);
        const float2 d = dir * (len * f);
        acc = acc + (s.sample(p + d) + s.sample(p - d)) * w;
        wsum += 2 * w;
    }
    return o + (acc / wsum - o) * w0;
}

// Grey in warm light reads 0.3 to 0.4 saturated, blond starts near 0.45: when the hair around is
// grey too, a whole head of grey hair, a natural dark brown replaces the local colour.
float4 grayHair(sample_t o, sample_t local, sample_t hair, float amount) {
    const float h = clamp(hair.r, 0, 1) * amount;
    if (h < 0.001f) return o;
    const float3 g = gam(o.rgb());
    const float pale = 1 - smoothstep(0.3f, 0.5f, hsvSaturation(g));
    if (h * pale < 0.001f) return o;
    const float3 lc = gam(local.rgb());
    const float L = L709(g), LL = std::max(L709(lc), 0.02f);
    const float allGrey = (1 - smoothstep(0.3f, 0.48f, hsvSaturation(lc))) * smoothstep(0.16f, 0.32f, LL);
    const float lighter = mix(smoothstep(LL + 0.04f, LL + 0.16f, L), smoothstep(0.2f, 0.38f, L), allGrey);
    const float w = h * pale * lighter;
    if (w < 0.001f) return o;
    const float ratio = clamp(L / LL, 0.6f, 1.5f);
    const float3 brown = float3{0.20f, 0.14f, 0.10f} * (0.65f + 0.7f * ratio);
    const float3 c = mix(lc * clamp(mix(1.0f, ratio, 0.25f), 0.7f, 1.4f), brown, allGrey);
    return withAlpha(lin(mix(g, c, clamp(w, 0, 1))), o.a);
}

float4 scalpFill(sample_t o, sample_t hair, sample_t fine, sample_t region, sample_t skinP, float amount) {
    const float rr = clamp(region.r, 0, 1);
    if (rr * amount < 0.001f) return o;
    const float3 g = gam(o.rgb()), h = gam(hair.rgb()), f = gam(fine.rgb());
    const float L = L709(g), Lh = L709(h), Lf = L709(f);
    const float w =
        clamp(1.4f * rr * smoothstep(0.02f, 0.12f, L - Lh) * smoothstep(0.1f, 0.45f, skinP.r) * amount, 0, 1);
    if (w <= 0) return o;  // no round trip through the gamma curve
    // The hair's colour carrying the pixel's fine detail.
    const float3 c = h * clamp(1 + 2 * (L - Lf), 0.6f, 1.4f);
    return withAlpha(lin(mix(g, c, w)), o.a);
}

float4 partSides(const sampler& o, const sampler& skin, float2 p, float d) {
    float3 sum{0, 0, 0};
    float weights = 0;
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f, j = float(i / 2);
        const float2 q = p + float2{side * d * (1.6f + 0.6f * j), 0.3f * d * j};
        const float h = 1 - smoothstep(0.15f, 0.5f, skin.sample(q).r);  // strands count, skin does not
        sum = sum + o.sample(q).rgb() * h;
        weights += h;
    }
    if (weights < 0.05f) return {0, 0, 0, 0};
    return withAlpha(sum / weights, weights / 6);
}

// A parting is a narrow light line between darker strands; a broad light patch has the same light
// on both sides and is left.
float4 partMask(sampler o, sampler closed, sampler face, sampler skin, float d, destination dest) {
    const float2 p = dest.coord();
    const float w =
        clamp(closed.sample(p).r * (1 - face.sample(p).r), 0, 1) * smoothstep(0.15f, 0.5f, skin.sample(p).r);
    if (w < 0.001f) return maskValue(0);
    const float4 fill = partSides(o, skin, p, d);
    if (fill.a < 0.05f) return maskValue(0);
    const float Lp = gam(L709(o.sample(p).rgb())), Ls = gam(L709(fill.rgb()));
    return maskValue(std::min(1.0f, 1.8f * w * smoothstep(0.04f, 0.12f, Lp - Ls)));
}

float4 partFill(sampler o, sampler m, sampler skin, float d, float amount, destination dest) {
    const float2 p = dest.coord();
    const float4 c0 = o.sample(p);
    const float w = clamp(m.sample(p).r * amount, 0, 1);
    if (w < 0.001f) return c0;
    const float4 fill = partSides(o, skin, p, d);
    if (fill.a < 0.05f) return c0;
    return mix(c0, withAlpha(fill.rgb(), c0.a), w);
}

}  // namespace kernels

void registerHairKernels(Kernels& k) {
    using namespace kernels;
    k.addGeneral<lumTensor>("lumTensor");
    k.addGeneral<flowSmooth>("flowSmooth");
    k.addColor<grayHair>("grayHair");
    k.addColor<scalpFill>("scalpFill");
    k.addGeneral<partMask>("partMask");
    k.addGeneral<partFill>("partFill");
}

}  // namespace velmora
