#pragma once

// Live-view picture aids. Levels are judged on the encoded luma a video monitor reads
// (monitorLuma of the linear input); what is drawn is written back as linear values.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// Grey, with bands of colour over crushed, under, 18 % grey, skin, near-clip and clipped levels.
float4 monitorFalseColor(sample_t s);
// Steady diagonal stripes 12 pixels apart, half of each period black, over luma at or above level.
float4 monitorZebra(sample_t s, float level, destination dest);
// edges: the frame's luma gradient; pixels whose strongest edge exceeds threshold take color.
float4 monitorPeaking(sample_t s, sample_t edges, float threshold, float3 color);

}  // namespace kernels

void registerMonitorKernels(Kernels& kernels);

}  // namespace velmora
