#pragma once

// Colour by hue band, colour grading of shadows, midtones and highlights, point colour and the
// calibration shadows tint. All work on gamma values.

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// Hue, saturation and lightness shifts of eight bands: bands 0–3 in the first vector of each
// pair, 4–7 in the second, each −1…1.
float4 hslAdjust(sample_t s, float4 h0, float4 h1, float4 s0, float4 s1, float4 l0, float4 l1);
// sh, md, hi, gl: tint (rgb) and luminance (a) of shadows, midtones, highlights and the whole
// image; p = (blend, balance).
float4 colorGrade(sample_t s, float4 sh, float4 md, float4 hi, float4 gl, float2 p);
// Up to four picked colours c = (hue, saturation, value, range; range < 0 unused) with their
// shifts d = (hue, saturation, luminance).
float4 pointColor(sample_t s, float4 c0, float3 d0, float4 c1, float3 d1, float4 c2, float3 d2, float4 c3, float3 d3);
float4 shadowTint(sample_t s, float amount);

}  // namespace kernels

void registerColorKernels(Kernels& kernels);

}  // namespace velmora
