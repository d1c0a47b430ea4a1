#include "render/kernels/MonitorKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

float4 monitorFalseColor(sample_t s) {
    const float y = monitorLuma(s.rgb());
    const float grey = std::pow(0.8f * y, 2.2f);
    float3 c{grey, grey, grey};
    // The bands are open intervals: their bounds show grey.
    if (y < 0.025f) c = {0.5f, 0.0f, 0.6f};
    else if (y < 0.10f) c = {0.1f, 0.3f, 1.0f};
    else if (y > 0.38f && y < 0.42f) c = {0.1f, 0.85f, 0.2f};
    else if (y > 0.52f && y < 0.56f) c = {1.0f, 0.45f, 0.7f};
    else if (y > 0.97f && y < 0.995f) c = {1.0f, 0.9f, 0.0f};
    else if (y >= 0.995f) c = {1.0f, 0.0f, 0.0f};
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
