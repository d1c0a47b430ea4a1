#pragma once

// Film effects: grain (white noise for a blurred grain, and the clumped film grain) and the glow
// and halation of bright areas.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// A generator: white noise around 0, the same at a pixel for the same seed in every render.
float4 filmGrainNoise(float seed, destination dest);
// prm = (amount, cell size in pixels, roughness 0…1, not read).
float4 filmGrain(sample_t s, float4 prm, destination dest);
// n: a noise image (red read).
float4 addGrain(sample_t s, sample_t n, float amount);
// t: the threshold, linear.
float4 brightPass(sample_t s, float t);
// bright: brightPass output; wide, narrow: it widely and narrowly blurred.
float4 addGlow(sample_t s, sample_t bright, sample_t wide, sample_t narrow, float glow, float halation);

}  // namespace kernels

void registerFilmKernels(Kernels& kernels);

}  // namespace velmora
