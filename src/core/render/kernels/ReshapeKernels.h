#pragma once

// Colour kernels of the chest shadow: a soft elliptical band, the maximum of two masks, and a
// mask-weighted tone curve.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// White inside 0.15 of the ellipse's size, fading linearly to black at its rim.
float4 shadowBand(float2 centre, float2 radii, destination dest);
float4 maxMasks(sample_t a, sample_t b);
// amount < 0 darkens, weighted towards the mid-tones; the mask's red weights it.
float4 toneMask(sample_t s, sample_t mask, float amount);

}  // namespace kernels

void registerReshapeKernels(Kernels& kernels);

}  // namespace velmora
