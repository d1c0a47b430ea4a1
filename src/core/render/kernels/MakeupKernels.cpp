#include "render/kernels/MakeupKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

#include <algorithm>

namespace velmora {

namespace kernels {

float4 darkenMask(sample_t o, sample_t m, float amount) {
    const float k = clamp(m.r * amount, 0, 1);
    if (k < 0.001f) return o;
    return withAlpha(o.rgb() * mix(float3{1, 1, 1}, float3{0.10f, 0.085f, 0.08f}, k), o.a);
}

float4 paintMask(sample_t o, sample_t m, float3 tint, float amount) {
    const float k = clamp(m.r * amount, 0, 1);
    if (k < 0.001f) return o;
    const float3 g = gam(o.rgb());
    return withAlpha(lin(mix(g, tint * (0.85f + 0.3f * L709(g)), k)), o.a);
}

// A veil is a share of white light over the lens: brighter and greyer than what surrounds the
// lens. Skin, as colourful as its surroundings, fails the grey test and stays.
float4 deglare(sample_t o, sample_t field, sample_t ref, sample_t m, float amount) {
    const float k = clamp(m.r, 0, 1) * amount;
    if (k < 0.001f || field.a < 0.02f || ref.a < 0.02f) return o;
    const float3 gf = gam(field.rgb() / field.a), gr = gam(ref.rgb() / ref.a);
    const float excess = L709(gf - gr);
    const float desat = hsvSaturation(gr) - hsvSaturation(gf);
    const float w =
        smoothstep(0.02f, 0.08f, excess) * smoothstep(0.0f, 0.06f, desat) * k * smoothstep(0.3f, 0.7f, field.a);
    if (w < 0.001f) return o;
    const float Lr = L709(gr);
    const float alpha = clamp((L709(gf) - Lr) / std::max(1 - Lr, 0.1f), 0, 0.6f);
    const float3 g = gam(o.rgb());
    // The lens' mean becomes the colour around it; its detail gets its contrast back.
    const float3 r = gr + (g - gf) / (1 - alpha);
    return withAlpha(lin(mix(g, max(r, 0.0f), clamp(w, 0, 1))), o.a);
}

}  // namespace kernels

void registerMakeupKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<darkenMask>("darkenMask");
    k.addColor<paintMask>("paintMask");
    k.addColor<deglare>("deglare");
}

}  // namespace velmora
