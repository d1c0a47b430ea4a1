#include "render/kernels/AIRetouchKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 fineChange(sample_t a, sample_t aF, sample_t o, sample_t oF) {
    return withAlpha((gam(a.rgb()) - gam(aF.rgb())) - (gam(o.rgb()) - gam(oF.rgb())), 1);
}

float4 bandResidual(sample_t aF, sample_t aB, sample_t oF, sample_t oB, sample_t hs) {
    float3 r = (gam(aF.rgb()) - gam(aB.rgb())) - (gam(oF.rgb()) - gam(oB.rgb()));
    // New pore texture averages out in the blurred fine band; a removed bump stays strong.
    r = r + hs.rgb() * smoothstep(0.012f, 0.035f, std::fabs(L709(hs.rgb())));
    return withAlpha(clamp(r, -0.2f, 0.2f) + 0.5f, 1);
}

float4 aiBlemishWeight(sample_t p, sample_t region, float t) {
    return maskValue(smoothstep(t - 0.1f, t + 0.1f, p.r) * clamp(region.r, 0, 1));
}

float4 aiResidual(sample_t o, sample_t res, sample_t w, float k) {
    if (!(clamp(w.r, 0, 1) * k > 0)) return o;  // untouched, not a round trip through the curve
    return withAlpha(lin(gam(o.rgb()) + (res.rgb() - 0.5f) * (clamp(w.r, 0, 1) * k)), o.a);
}

}  // namespace kernels

void registerAIRetouchKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<fineChange>("fineChange");
    k.addColor<bandResidual>("bandResidual");
    k.addColor<aiBlemishWeight>("aiBlemishWeight");
    k.addColor<aiResidual>("aiResidual");
}

}  // namespace velmora
