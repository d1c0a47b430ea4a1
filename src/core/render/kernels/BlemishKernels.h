#pragma once

// Spot, crease and flake detection on gamma values: the healthy-skin envelope, blemish and mole strengths, raised
// spots from the detail's local extremes, the structure tensor that tells lines from spots, the
// fill's cap and the fine texture carried onto a fill. Rectangle minimum and maximum run as two
// one-dimensional passes.

#include "image/KernelAdapter.h"
#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// The healthy-skin envelope along `dir`: fifteen taps weighted by distance and by how much less
// blemish-like and how close in chroma each is. `gamma` holds src's gamma values (toGamma), read
// at the same points, so no tap works out a power. Its table entry runs the span form, which
// gives the same bits.
float4 blemishEnvelope(sampler src, sampler gamma, float2 dir, destination dest);
void blemishEnvelopeSpan(const GeneralSpanCall& call);
// Spot strengths from the gamma values (toGamma) of the photo o, its blur lo and its envelope.
float4 blemishSpots(sampler o, sampler lo, sampler env, sampler region, float r, float darkMax, float t,
                    destination dest);
float4 moleSpots(sampler o, sampler lo, sampler env, sampler region, float r, destination dest);
// Where the mole spots can pass `faint`: moleSpots where the slope's terms alone pass it, and those
// terms elsewhere (at most `faint`, and never below moleSpots' value in size), so the roundness is
// worked out only where they let a spot through. Over inputs of finite values, a value is at most
// `faint` in size exactly where moleSpots' is.
float4 moleSpotsBelow(sampler o, sampler lo, sampler env, sampler region, float r, float faint, destination dest);
// Their table entries run these span forms, which give the same bits.
void blemishSpotsSpan(const GeneralSpanCall& call);
void moleSpotsSpan(const GeneralSpanCall& call);
void moleSpotsBelowSpan(const GeneralSpanCall& call);
// (d + 0.5, 0.5 − d, |d|, 1) with d the luma detail of o above lo.
float4 bumpDetail(sample_t o, sample_t lo);
void bumpDetailSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
// The same from gamma values (toGamma) a caller holds already: of the blur alone, or of both.
float4 bumpDetailAboveGamma(sample_t o, sample_t loGamma);
void bumpDetailAboveGammaSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
float4 bumpDetailOfGamma(sample_t gamma, sample_t loGamma);
float4 bumpTensor(sampler det, destination dest);
// lo: the gamma values (toGamma) of the photo's blur.
float4 bumpSpots(sampler ext, sampler typ, sampler lo, sampler tens, sampler region, sampler near, float r,
                 destination dest);
void bumpTensorSpan(const GeneralSpanCall& call);  // its table entry's span form: the same bits
void bumpSpotsSpan(const GeneralSpanCall& call);   // its table entry's span form: the same bits
float4 rejectLines(sample_t m, sample_t j);
// Stray hairs: thin dark coherent lines with lighter skin on both sides. det: the packed detail;
// tens: its blurred tensor; lo: a small blur of the photo; r: the strand radius, pixels.
float4 strandMask(sampler det, sampler tens, sampler lo, float r, destination dest);
float4 blemishCap(sample_t fill, sample_t lo);
void blemishCapSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
float4 addDetail(sample_t fill, sample_t a, sample_t b, float k);
void addDetailSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
// A faint dark line (coherent tensor j), not a feature's edge.
float4 creaseMask(sample_t det, sample_t j);
float4 dodgeCreases(sample_t o, sample_t narrow, sample_t wide, sample_t m, float amount);
void dodgeCreasesSpan(const ColorSpanCall& call);  // its table entry's span form: the same bits
// local: the skin-only blur, premultiplied.
float4 flakeMask(sample_t med, sample_t local, sample_t skin);
float4 flakeFix(sample_t o, sample_t fine, sample_t local, sample_t mask, float amount);

}  // namespace kernels

void registerBlemishKernels(Kernels& kernels);

}  // namespace velmora
