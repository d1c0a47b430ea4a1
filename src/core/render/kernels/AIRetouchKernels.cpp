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

}  // namespace kernels

void registerAIRetouchKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<fineChange>("fineChange");
    k.addColor<bandResidual>("bandResidual");
}

}  // namespace velmora
