#include "render/kernels/ReshapeKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 shadowBand(float2 centre, float2 radii, destination dest) {
    const float2 q = (dest.coord() - centre) / radii;
    const float v = clamp((1 - length(q)) / 0.85f, 0, 1);
    return {v, v, v, 1};
}

float4 maxMasks(sample_t a, sample_t b) {
    const float v = std::max(a.r, b.r);
    return {v, v, v, 1};
}

float4 toneMask(sample_t s, sample_t mask, float amount) {
    const float k = clamp(mask.r, 0, 1);
    if (k < 0.001f) return s;
    // Encoded values beyond 0…1 clip inside the mask, whatever the amount.
    const float3 g = clamp(gam(s.rgb()), 0, 1);
    const float3 t = amount > 0 ? 1 - pow(1 - g, 1 + 1.5f * amount) : pow(g, 1 - 1.5f * amount);
    return withAlpha(lin(mix(g, t, k)), s.a);
}

}  // namespace kernels

void registerReshapeKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<shadowBand>("shadowBand");
    k.addColor<maxMasks>("maxMasks");
    k.addColor<toneMask>("toneMask");
}

}  // namespace velmora
