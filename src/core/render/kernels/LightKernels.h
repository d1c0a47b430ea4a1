#pragma once

// Synthetic light: an on-camera flash, sunlight and shadows falling over the scene. Values are
// linear; positions are working-space pixels, y up.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// General: reads the subject mask m at p − off (the cast shadow), so its reach is |off| + 1.
// p1 = (subject gain, background gain, subject contrast, warmth); p2 = (cast shadow, vignette,
// hot spot, background coolness); frame = (centre x, centre y, half width, half height);
// hot = (centre x, centre y, radius) of the brightest part of the subject.
float4 fakeFlash(sampler o, sampler m, float4 p1, float4 p2, float4 frame, float2 off, float3 hot, destination dest);
// sun: position, may lie outside the photo; diag: the photo's diagonal; col = (light colour, strength);
// back > 0: the sun is behind the person.
float4 fakeSun(sample_t o, sample_t m, float2 sun, float diag, float4 col, float back, destination dest);
// style: 1 leaves, 2 blinds, 3 window, 4 clouds; size: the photo's width and height, pixels.
float4 shadowPattern(sample_t o, float style, float k, float2 size, destination dest);

}  // namespace kernels

void registerLightKernels(Kernels& kernels);

}  // namespace velmora
