#pragma once

// Colour kernels of the finishing make-up: eyeliner darkened into the skin, lashes painted in a
// tint, and the glare veil on spectacle lenses taken off.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// Linear values towards a soft brown-black, texture kept.
float4 darkenMask(sample_t o, sample_t m, float amount);
// tint: gamma RGB; a little of the pixel's shading is kept.
float4 paintMask(sample_t o, sample_t m, float3 tint, float amount);
// field: the lens' own colour without the eyes, ref: the colour around the lens, both
// premultiplied masked blurs; m: the lens mask.
float4 deglare(sample_t o, sample_t field, sample_t ref, sample_t m, float amount);

}  // namespace kernels

void registerMakeupKernels(Kernels& kernels);

}  // namespace velmora
