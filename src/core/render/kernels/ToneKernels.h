#pragma once

// Basic development: exposure, contrast, highlights, shadows, whites and blacks with an
// edge-aware local brightness and highlight roll-off; the RAW base look; local contrast; dehaze;
// the tone and white balance of local adjustment masks; the clipping overlay.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// Moments (Y, Y², 0, 1) of gamma luminance, for the guided filter of the local brightness.
float4 toneMoments(sample_t s, sample_t m, float gain, float raw);
// Blurred moments to per-window coefficients (a, b, 0, 1).
float4 toneCoef(sample_t m, float eps);
// p1 = (exposure gain, contrast, highlights, shadows); p2 = (whites, blacks, top, raw flag).
float4 basicTone(sample_t s, sample_t cf, sample_t m1, sample_t m2, float4 p1, float4 p2);
float4 rawLook(sample_t s);
float4 localContrast(sample_t o, sample_t b, float amount, float midtones);
float4 minChannel(sample_t s);
float4 dehaze(sample_t s, sample_t haze, float amount);
float4 addMasked(sample_t map, sample_t mask, float3 v);
float4 gainMasked(sample_t s, sample_t mask, float3 g);
// The colour times a per-pixel gain (the red, green and blue of `gains`).
float4 gainMap(sample_t s, sample_t gains);
float4 clipWarning(sample_t s);

}  // namespace kernels

void registerToneKernels(Kernels& kernels);

}  // namespace velmora
