#pragma once

// Healing and cloning: a patch moved onto a spot, its colour matched to the spot's surroundings.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// o: the photo; patch: the photo moved so the source lands on the spot; fillD, fillS: the
// surroundings of spot and source as (colour × weight, weight); m: where the patch goes (red).
float4 healSpot(sample_t o, sample_t patch, sample_t fillD, sample_t fillS, sample_t m);

}  // namespace kernels

void registerHealKernels(Kernels& kernels);

}  // namespace velmora
