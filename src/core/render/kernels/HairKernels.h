#pragma once

// Hair: the structure tensor of the luma, smoothing along the strands where the tensor shows a
// clear direction, grey hairs coloured like the hair around them, and bare scalp (under thin hair
// or in a parting) filled with the hair's colour.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// (100 dx², 100 dy², 100 dx·dy, 1) of the linear luma, central differences.
float4 lumTensor(sampler s, destination dest);
// t: the blurred tensor; m: the hair mask; len: reach along the strand, pixels.
float4 flowSmooth(sampler s, sampler t, sampler m, float len, float amount, destination dest);
// local: the hair's own average colour nearby; hair: the hair mask.
float4 grayHair(sample_t o, sample_t local, sample_t hair, float amount);
// hair: the hair's local colour; fine: a small blur; region: where to look; skinP: skin likelihood.
float4 scalpFill(sample_t o, sample_t hair, sample_t fine, sample_t region, sample_t skinP, float amount);
// The strands either side of p at about ±1.6…2.8 d, each weighted by how little it is skin:
// (their mean colour, total weight ÷ 6), all zero when the weight is below 0.05.
float4 partSides(const sampler& o, const sampler& skin, float2 p, float d);
// A narrow light, skin-coloured line inside the closed hair outline, not on the face's skin.
float4 partMask(sampler o, sampler closed, sampler face, sampler skin, float d, destination dest);
// The parting mask m filled from the strands either side; linear values.
float4 partFill(sampler o, sampler m, sampler skin, float d, float amount, destination dest);

}  // namespace kernels

void registerHairKernels(Kernels& kernels);

}  // namespace velmora
