#pragma once

// The multi-band skin retouch: gamma working values, the masked guided filter's moments,
// coefficients and statistics at two scales, position-anchored grain, the strand detector, the
// packed control image, the band rebuild itself, and the simpler two-band smoothing with an edge
// guard.

#include "image/KernelAdapter.h"
#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

float4 toGamma(sample_t o);
void toGammaSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
float4 packCtrl(sample_t skin, sample_t skinW, sample_t zones, float amount);
float4 packMoments(sample_t g, sample_t fine, sample_t m, sample_t c);
float4 packMomentsLow(sample_t a, sample_t c, sample_t st);
float4 gfCoef(sample_t ab, sample_t bb, sample_t araw, float eps);
float4 gfFinal(sample_t cb, sample_t ab);
float4 gfStats(sample_t ab, sample_t bb);
float4 gfRegional(sample_t bb);
float4 grainNoise(destination dest);
// thr: (low, high) line strengths of the mask's ramp.
float4 strandMap(sampler f, float h, float2 thr, destination dest);
void strandMapSpan(const GeneralSpanCall& call);  // its table entry's span form: the same bits
void strandMapRows(const GeneralRowsCall& call);  // its band form: the span form's bits
// go: o in gamma, as toGamma gives it. pp: (pore band kept, grain, band-2 scale, band-3 scale).
float4 skinBands(sample_t o, sample_t fine, sample_t cm, sample_t cl, sample_t st, sample_t reg, sample_t ctrl,
                 sample_t noise, sample_t strand, sample_t soft, sample_t go, float4 pp);
void skinBandsSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
float4 smoothSkin(sample_t o, sample_t fine, sample_t big, sample_t m, float amount, float texture, float guardScale);

}  // namespace kernels

void registerSkinBandKernels(Kernels& kernels);

}  // namespace velmora
