/*
 * Darkens or lightens an image by distance from a centre, and bends positions for distortion. The
 * three vignettes turn a normalised distance into a smoothstep weight and scale linear colour by
 * it, leaving alpha alone. lensDistort touches no colour: it returns a position for each
 * destination pixel.
 */
#include "render/kernels/LensKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 vignette(sample_t s, float2 c, float2 halfSize, float amount, destination dest) {
    // Distance is 1 at the middle of each edge and about 1.41 in the corners, so corners get the
    // full weight; at amount −1 they keep 0.15 of their light.
    const float r = length((dest.coord() - c) / halfSize);
    const float w = smoothstep(0.45f, 1.35f, r);
    float3 rgb = s.rgb() * (amount < 0 ? 1 + amount * 0.85f * w : 1.0f);
    if (amount > 0) rgb = mix(rgb, float3{1, 1, 1}, amount * 0.6f * w);
    return withAlpha(rgb, s.a);
}

float4 vignetteShaped(sample_t s, float2 c, float2 halfSize, float amount, float4 pr, destination dest) {
    // Positive roundness makes the shape rounder, negative squares it off.
    const float m = std::min(halfSize.x, halfSize.y);
    const float2 hs = halfSize + (float2{m, m} - halfSize) * std::max(pr.g, 0.0f);
    const float2 d = abs(dest.coord() - c) / hs;
    // The exponent runs from 2, an ellipse, to 6 at roundness −1, close to a rectangle.
    const float e = 2 + 4 * std::max(-pr.g, 0.0f);
    const float r = std::pow(std::pow(d.x, e) + std::pow(d.y, e), 1 / e);
    const float inner = 0.45f + (pr.r - 0.5f) * 0.7f;
    // The 0.02 keeps the two edges apart when feather is 0.
    const float w = smoothstep(inner, inner + 1.8f * pr.b + 0.02f, r);
    const float L = L709(gam(s.rgb()));
    float f = amount < 0 ? 1 + amount * 0.85f * w : 1.0f;
    f = mix(f, 1.0f, pr.a * smoothstep(0.45f, 0.95f, L));  // bright areas spared the darkening
    float3 rgb = s.rgb() * f;
    if (amount > 0) rgb = mix(rgb, float3{1, 1, 1}, amount * 0.6f * w);
    return withAlpha(rgb, s.a);
}

float4 lensVignette(sample_t s, float2 c, float radius, float amount, float mid, destination dest) {
    const float r = length(dest.coord() - c) / radius;
    const float w = r * r * smoothstep(0.8f * mid - 0.2f, 1, r);
    // The floor matters for strong darkening: amount −1 at r = 1 would otherwise give −0.2.
    return withAlpha(s.rgb() * std::max(0.05f, 1 + amount * 1.2f * w), s.a);
}

float2 lensDistort(float2 c, float radius, float k, destination dest) {
    const float2 d = (dest.coord() - c) / radius;
    float f = 1 - k * dot(d, d);
    // With k = −0.1 a corner has f = 1.1 / 1.1 = 1 and maps to itself, while the centre is
    // magnified.
    if (k < 0) f = f / (1 - k);  // keeps the frame filled when correcting pincushion
    return c + d * radius * f;
}

}  // namespace kernels

void registerLensKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<vignette>("vignette");
    k.addColor<vignetteShaped>("vignetteShaped");
    k.addColor<lensVignette>("lensVignette");
    k.addWarp<lensDistort>("lensDistort");
}

}  // namespace velmora
