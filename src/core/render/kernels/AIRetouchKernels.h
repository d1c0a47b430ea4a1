#pragma once

// The residuals of AI skin retouching: the service's answer is split into bands against the
// photo it was given, so only the change it made is stored (0.5 + change per channel).

#include "image/KernelTypes.h"

namespace velmora {

class Kernels;

namespace kernels {

// The finest band of the change: (gam(a) − gam(aF)) − (gam(o) − gam(oF)), signed, alpha 1.
float4 fineChange(sample_t a, sample_t aF, sample_t o, sample_t oF);
// The middle band of the change plus the fine band `hs` where it is a solid spot, as 0.5 + change
// limited to ±0.2.
float4 bandResidual(sample_t aF, sample_t aB, sample_t oF, sample_t oB, sample_t hs);

// The spot probability p above the threshold t (soft over ±0.1), inside the region.
float4 aiBlemishWeight(sample_t p, sample_t region, float t);
// A stored residual (0.5 + change, gamma) added by weight w × k.
float4 aiResidual(sample_t o, sample_t res, sample_t w, float k);

}  // namespace kernels

void registerAIRetouchKernels(Kernels& kernels);

}  // namespace velmora
