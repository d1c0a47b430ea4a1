#pragma once

// Detail work: fringe removal, colour noise and edge-masked sharpening.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// o: the image; b: a slightly blurred copy.
float4 defringe(sample_t o, sample_t b, float amount);
float4 chromaDenoise(sample_t o, sample_t b, float amount);
// sharp: the sharpened image; masking 0…1.
float4 sharpenMasked(sample_t o, sample_t sharp, sample_t b, float masking);

}  // namespace kernels

void registerDetailKernels(Kernels& kernels);

}  // namespace velmora
