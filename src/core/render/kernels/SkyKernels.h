#pragma once

// The painted skies and the blends that lay a new sky into the photo's sky mask.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// A generator: style 1 clear blue, 2 white clouds, 3 sunset, 4 dawn, 5 starry night; size: the
// photo's width and height (pixels); horizon: where the photo's sky ends, 0…1 from the bottom.
float4 skyGen(float style, float2 size, float horizon, destination dest);
// m: the sky mask; k: strength; tint: the new sky's light on the rest of the photo.
float4 skyBlend(sample_t img, sample_t sky, sample_t m, float k, float3 tint);
float4 skyAIBlend(sample_t img, sample_t sky, sample_t m, float k);

}  // namespace kernels

void registerSkyKernels(Kernels& kernels);

}  // namespace velmora
