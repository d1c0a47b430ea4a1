#pragma once

// Hair: the structure tensor of the luma, and smoothing along the strands where the tensor shows
// a clear direction.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// (100 dx², 100 dy², 100 dx·dy, 1) of the linear luma, central differences.
float4 lumTensor(sampler s, destination dest);
// t: the blurred tensor; m: the hair mask; len: reach along the strand, pixels.
float4 flowSmooth(sampler s, sampler t, sampler m, float len, float amount, destination dest);

}  // namespace kernels

void registerHairKernels(Kernels& kernels);

}  // namespace velmora
