#include "render/kernels/HealKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 healSpot(sample_t o, sample_t patch, sample_t fillD, sample_t fillS, sample_t m) {
    const float3 d = fillD.rgb() / std::max(fillD.a, 0.0001f);
    const float3 s = fillS.rgb() / std::max(fillS.a, 0.0001f);
    // A ratio, unlike a difference, cannot turn a patch negative next to dark lashes or hair.
    // Without surroundings on either side (a clone) the patch is copied as it is.
    const bool noSurroundings = fillD.a < 0.00001f && fillS.a < 0.00001f;
    const float3 ratio = noSurroundings ? float3{1, 1, 1} : clamp((d + 0.004f) / (s + 0.004f), 0.5f, 2.0f);
    // Weighted both ways, so a full mask gives the patch itself and an empty one the photo, bit for bit.
    const float t = clamp(m.r, 0, 1);
    return withAlpha(o.rgb() * (1 - t) + max(patch.rgb() * ratio, 0.0f) * t, o.a);
}

}  // namespace kernels

void registerHealKernels(Kernels& k) { k.addColor<kernels::healSpot>("healSpot"); }

}  // namespace velmora
