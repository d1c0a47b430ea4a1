#include "render/kernels/SkyKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

namespace {

// Gamma-encoded colours: from the horizon to the zenith, the clouds, and how much sky they cover.
struct SkyPalette {
    float3 zenith, horizon, cloud;
    float cover;
};

SkyPalette palette(float style) {
    if (style < 1.5f) return {{0.18f, 0.40f, 0.80f}, {0.70f, 0.84f, 0.97f}, {0.98f, 0.98f, 0.98f}, 0.25f};
    if (style < 2.5f) return {{0.30f, 0.52f, 0.86f}, {0.80f, 0.88f, 0.96f}, {0.97f, 0.97f, 0.97f}, 0.55f};
    if (style < 3.5f) return {{0.22f, 0.20f, 0.42f}, {1.00f, 0.70f, 0.40f}, {0.98f, 0.58f, 0.46f}, 0.35f};
    if (style < 4.5f) return {{0.46f, 0.56f, 0.82f}, {1.00f, 0.80f, 0.78f}, {1.00f, 0.84f, 0.86f}, 0.3f};
    return {{0.01f, 0.015f, 0.05f}, {0.05f, 0.08f, 0.18f}, {0.08f, 0.09f, 0.14f}, 0.12f};
}

float sq(float v) { return v * v; }

}  // namespace

float4 skyGen(float style, float2 size, float horizon, destination dest) {
    const float2 p = dest.coord();
    const float u = p.x / size.x, v = p.y / size.y;
    const float h = clamp((v - horizon) / std::max(1 - horizon, 0.05f), 0, 1);  // 0 at the horizon, 1 at the top
    const SkyPalette pal = palette(style);
    float3 col = mix(pal.horizon, pal.zenith, std::pow(h, 0.6f));
    if (style > 2.5f && style < 3.5f) {
        const float2 ds{(u - 0.66f) * size.x / size.y, v - horizon - 0.03f};
        col = col + float3{1.0f, 0.62f, 0.32f} * (std::exp(-9 * dot(ds, ds)) * 0.6f);         // the setting sun's glow
        col = mix(col, float3{0.86f, 0.44f, 0.42f}, std::exp(-sq((h - 0.35f) * 3)) * 0.35f);  // a pink band
    }
    // Noise in units of the photo's width: the same sky at every resolution.
    const float2 w = p / size.x;
    const float2 q = float2{1.3f * w.x, 2.8f * w.y} + float2{5.2f, 1.3f};
    const float n = fbm(q), nUp = fbm(q + float2{0, 0.07f});
    const float cl = smoothstep(0.9f - pal.cover, 1.15f - pal.cover, n) * smoothstep(0, 0.25f, h);
    const float shade = clamp(0.8f + 4 * (n - nUp), 0.55f, 1.1f);
    const bool night = style > 4.5f;
    col = mix(col, pal.cloud * shade, cl * (night ? 0.5f : 0.92f));
    if (night) {
        const float2 gg = 700 * w;
        const float2 cell = floor(gg);
        const float rr = hash21(cell);
        const float2 f = fract(gg) - float2{0.3f + 0.4f * hash21(cell + 17.0f), 0.3f + 0.4f * hash21(cell + 31.0f)};
        const float star = rr > 0.982f ? (rr - 0.982f) / 0.018f : 0.0f;
        col = col +
              float3{0.9f, 0.92f, 1.0f} * (star * std::exp(-40 * dot(f, f)) * (1 - cl) * smoothstep(0.05f, 0.3f, h));
        const float band = std::exp(-sq((u - 0.7f * v - 0.1f) * 3.5f));
        col = col + float3{0.10f, 0.10f, 0.16f} * (band * fbm(8 * w) * h);  // a faint milky band
    }
    return withAlpha(lin(col), 1);
}

float4 skyBlend(sample_t img, sample_t sky, sample_t m, float k, float3 tint) {
    // Choked, so the old sky's colour cannot show as a halo round roofs and leaves.
    const float mm = smoothstep(0.1f, 0.5f, m.r);
    // Outside the sky the photo takes some of the new sky's light.
    const float3 scene = img.rgb() * mix(float3{1, 1, 1}, tint, 0.7f * k * (1 - mm));
    return withAlpha(mix(scene, sky.rgb(), mm * k), img.a);
}

float4 skyAIBlend(sample_t img, sample_t sky, sample_t m, float k) {
    return withAlpha(mix(img.rgb(), sky.rgb(), clamp(m.r, 0, 1) * k), img.a);
}

}  // namespace kernels

void registerSkyKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<skyGen>("skyGen");
    k.addColor<skyBlend>("skyBlend");
    k.addColor<skyAIBlend>("skyAIBlend");
}

}  // namespace velmora
