/*
 * Cleans up or sharpens a pixel o by comparing it with a second, blurred sample b. Each kernel
 * blends towards a replacement colour and keeps o's alpha.
 */
#include "render/kernels/DetailKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 defringe(sample_t o, sample_t b, float amount) {
    float3 g = gam(o.rgb());
    const float3 gb = gam(b.rgb());
    // Distance from the blur stands in for an edge, so flat purple or green areas keep their
    // colour.
    const float edge = smoothstep(0.03f, 0.12f, length(g - gb));
    const float3 hsv = rgb2hsv(clamp(g, 0, 1));
    const float deg = 360 * hsv.r;
    const float purple = smoothstep(235, 260, deg) * (1 - smoothstep(320, 340, deg));
    const float green = smoothstep(75, 95, deg) * (1 - smoothstep(150, 170, deg));
    const float w = clamp(std::max(purple, green) * edge * smoothstep(0.08f, 0.25f, hsv.g) * amount, 0, 1);
    const float L = L709(g);
    g = mix(g, float3{L, L, L}, w);
    return withAlpha(lin(g), o.a);
}

float4 chromaDenoise(sample_t o, sample_t b, float amount) {
    // Scaling the blur by lo / lb keeps o's luma: at lo 0.2 and lb 0.4 its colour is halved. A
    // near-black blur would blow up the ratio, so o is kept.
    const float lo = L709(o.rgb()), lb = L709(b.rgb());
    // The blurred colour at the pixel's own brightness.
    const float3 c = lb > 1e-5f ? b.rgb() * (lo / lb) : o.rgb();
    return withAlpha(mix(o.rgb(), c, amount), o.a);
}

float4 sharpenMasked(sample_t o, sample_t sharp, sample_t b, float masking) {
    const float e = std::fabs(L709(gam(o.rgb()) - gam(b.rgb())));
    const float th = 0.05f * masking;
    // The 1e-4 keeps the two limits apart when masking is 0; at masking 1 the ramp runs from 0.02
    // to about 0.07.
    const float w = smoothstep(0.4f * th, 1.4f * th + 1e-4f, e);  // sharpen only where there are edges
    return withAlpha(mix(o.rgb(), sharp.rgb(), w), o.a);
}

}  // namespace kernels

void registerDetailKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<defringe>("defringe");
    k.addColor<chromaDenoise>("chromaDenoise");
    k.addColor<sharpenMasked>("sharpenMasked");
}

}  // namespace velmora
