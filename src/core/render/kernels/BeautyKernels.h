#pragma once

// Colour kernels of the portrait steps: hair density, clear-skin weight, redness, shine, skin
// tone, lightening and darkening by mask, make-up colour, brow ash, eye and teeth brightening,
// garment folds, the local patch matched to the skin around it, skin gloss and colour, dodge and
// burn, eye whites, red eye, contact lenses and catchlights.

#include "image/KernelAdapter.h"
#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

float4 darkHairs(sample_t o);
void darkHairsSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
// A premultiplied blur's colour in gamma over its alpha, its alpha as it is; black where the alpha
// is 0. The two kernels after it read their surrounding skin as such a field.
float4 lowInGamma(sample_t low);
float4 clearSkinWeight(sample_t o, sample_t gl, sample_t m);
void clearSkinWeightSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
float4 reduceRedness(sample_t o, sample_t gl, sample_t m, float amount);
void reduceRednessSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
float4 deshine(sample_t o, sample_t low, sample_t m, float amount);
float4 skinTone(sample_t o, sample_t m, float brighten, float warmth);
float4 skinBrighten(sample_t o, sample_t m, float brighten);
void skinBrightenSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
// tint: gamma RGB.
float4 colorize(sample_t o, sample_t m, float3 tint, float amount, float protectWhite);
float4 browTint(sample_t o, sample_t m, float amount);
float4 eyeBrighten(sample_t o, sample_t m, float amount);
float4 teethWhiten(sample_t o, sample_t m, float amount);
float4 flattenFolds(sample_t o, sample_t small, sample_t large, sample_t m, float amount);
// mean: the target skin colour, linear.
float4 evenTone(sample_t o, sample_t low, sample_t m, float4 mean, float amount);
float4 regionMatch(sample_t o, sample_t small, sample_t large, sample_t m, float amount);
// amount > 0 sheen on the lit skin, < 0 matte.
float4 skinGloss(sample_t o, sample_t low, sample_t m, float amount);
// tint: − green … + magenta; rosy: − paler … + rosier.
float4 skinColor(sample_t o, sample_t m, float tint, float rosy);
float4 dodgeBurn(sample_t o, sample_t small, sample_t large, sample_t m, float amount);
float4 eyeWhites(sample_t o, sample_t m, float amount);
float4 redEye(sample_t o, sample_t m);
// tint: gamma RGB.
float4 lensTint(sample_t o, sample_t blur, sample_t m, float3 tint, float amount);
// light: the scene's light colour, its largest channel 1.
float4 catchlight(sample_t o, sample_t core, sample_t glow, float3 light, float amount);

}  // namespace kernels

void registerBeautyKernels(Kernels& kernels);

}  // namespace velmora
