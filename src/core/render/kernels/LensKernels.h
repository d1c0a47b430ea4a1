#pragma once

// Lens corrections (vignetting undone, barrel and pincushion distortion) and the creative vignette.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// c: centre; halfSize: half width and half height of the frame (pixels); amount −1 dark … +1 light.
float4 vignette(sample_t s, float2 c, float2 halfSize, float amount, destination dest);
// pr = (midpoint 0…1, roundness −1…1, feather 0…1, highlights 0…1).
float4 vignetteShaped(sample_t s, float2 c, float2 halfSize, float amount, float4 pr, destination dest);
// radius: half the frame's diagonal (pixels).
float4 lensVignette(sample_t s, float2 c, float radius, float amount, float mid, destination dest);
// Warp: k > 0 corrects barrel, k < 0 pincushion.
float2 lensDistort(float2 c, float radius, float k, destination dest);

}  // namespace kernels

void registerLensKernels(Kernels& kernels);

}  // namespace velmora
