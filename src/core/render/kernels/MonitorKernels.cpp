#include "render/kernels/MonitorKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 monitorFalseColor(sample_t s) {
    const float y = monitorLuma(s.rgb());
    const float grey = falseColorGrey(y);
    float3 c{grey, grey, grey};
    falseColorBand(y, c);
    return withAlpha(c, s.a);
}

float4 monitorZebra(sample_t s, float level, destination dest) {
    const float2 p = dest.coord();
    const bool stripe = std::fmod(p.x + p.y, 12.0f) < 6;
    if (monitorLuma(s.rgb()) >= level && stripe) return {0, 0, 0, s.a};
    return s;
}

float4 monitorPeaking(sample_t s, sample_t edges, float threshold, float3 color) {
    return maxComponent(edges.rgb()) > threshold ? withAlpha(color, s.a) : float4(s);
}

}  // namespace kernels

void registerMonitorKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<monitorFalseColor>("monitorFalseColor");
    k.addColor<monitorZebra>("monitorZebra");
    k.addColor<monitorPeaking>("monitorPeaking");
}

}  // namespace velmora
