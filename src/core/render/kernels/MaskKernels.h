#pragma once

// Building, combining and applying masks (value in red, written as (v, v, v, 1)): skin
// probability, feathered rectangles, strength maps, colour and luminance ranges, levels,
// premultiplication for masked blurs, blends by mask, the cut-out and the retouch carry-over.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

float4 skinProbability(sample_t s);
// ref = (Y, Cb, Cr) of the person's own skin, gamma values, chroma with the 0.5 offset.
float4 skinAdaptive(sample_t s, float3 ref, float tol);
float4 parsedSkin(sample_t skin, sample_t other, sample_t colour, sample_t prot, sample_t person);
// r = (x, y, width, height); f = feather of the left, bottom, right and top sides (0 = hard).
float4 rectWeight(float4 r, float4 f, destination dest);
float4 mixMask(sample_t base, sample_t m, float v);
float4 scaleMask(sample_t m, sample_t f, float k);
float4 multiplyMasks(sample_t a, sample_t b, sample_t c);
float4 maxScaled(sample_t a, sample_t b, float k);
float4 levelsMask(sample_t m, float lo, float hi);
// Picked colours: (gamma r, g, b; used flag ≥ 0.5).
float4 colorRangeMask(sample_t s, float4 c0, float4 c1, float4 c2, float4 c3, float4 c4, float tol);
float4 lumRangeMask(sample_t s, float lo, float hi, float f);
float4 premultiplyByMask(sample_t o, sample_t m);
float4 cutout(sample_t o, sample_t m);
float4 premultiplyByInverseMask(sample_t o, sample_t m);
float4 maskedMean(sample_t b);
float4 unpremultiplyOver(sample_t b, sample_t fallback);
float4 blendByMask(sample_t bg, sample_t fg, sample_t m);
float4 blendWithMasks(sample_t o, sample_t fix, sample_t a, sample_t b, float amount);
float4 transferRatio(sample_t s, sample_t oldIn, sample_t oldOut);

}  // namespace kernels

void registerMaskKernels(Kernels& kernels);

}  // namespace velmora
