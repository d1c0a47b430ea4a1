#include "render/kernels/HairKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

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

}  // namespace kernels

void registerHairKernels(Kernels& k) {
    using namespace kernels;
    k.addGeneral<lumTensor>("lumTensor");
    k.addGeneral<flowSmooth>("flowSmooth");
}

}  // namespace velmora
