#pragma once

// Live-view picture aids. Levels are judged on the encoded luma a video monitor reads
// (monitorLuma of the linear input); what is drawn is written back as linear values.

#include "image/KernelTypes.h"

#include <cmath>

namespace velmora {

class Kernels;

namespace kernels {

// The colour of the false-colour band an encoded luma falls in: crushed, under, 18 % grey, skin,
// near clipping and clipped. False between the bands, whose bounds show grey.
inline bool falseColorBand(float y, float3& color) {
    if (y < 0.025f) color = {0.5f, 0.0f, 0.6f};
    else if (y < 0.10f) color = {0.1f, 0.3f, 1.0f};
    else if (y > 0.38f && y < 0.42f) color = {0.1f, 0.85f, 0.2f};
    else if (y > 0.52f && y < 0.56f) color = {1.0f, 0.45f, 0.7f};
    else if (y > 0.97f && y < 0.995f) color = {1.0f, 0.9f, 0.0f};
    else if (y >= 0.995f) color = {1.0f, 0.0f, 0.0f};
    else return false;
    return true;
}
// The darker grey (linear) shown between the bands.
inline float falseColorGrey(float y) { return std::pow(0.8f * y, 2.2f); }

// Grey, with bands of colour over the exposure levels of falseColorBand.
float4 monitorFalseColor(sample_t s);
// Steady diagonal stripes 12 pixels apart, half of each period black, over luma at or above level.
float4 monitorZebra(sample_t s, float level, destination dest);
// edges: the frame's luma gradient; pixels whose strongest edge exceeds threshold take color.
float4 monitorPeaking(sample_t s, sample_t edges, float threshold, float3 color);

}  // namespace kernels

void registerMonitorKernels(Kernels& kernels);

}  // namespace velmora
