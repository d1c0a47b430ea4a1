#pragma once

// The planes of a colour kernel's span in gamma 2.2, for span forms of kernels that convert their
// inputs with gam and their results back with lin. Those table reads leave a pixel loop scalar;
// done a plane at a time (encodeGammaRun, decodeGammaRun) they give the same bits at vector speed,
// and the rest of the kernel runs in gamma through its own vectorised pixel loop.

#include "image/GammaRuns.h"
#include "image/KernelAdapter.h"
#include "render/kernels/KernelMath.h"

#include <algorithm>

namespace velmora::kernels {

// A pixel form's own conversions: o's colour in gamma (over its alpha, for a premultiplied
// colour), its alpha as it is.
inline sample_t inGamma(sample_t o) { return sample_t{withAlpha(gam(o.rgb()), o.a)}; }
inline sample_t unpremultipliedInGamma(sample_t o) { return sample_t{withAlpha(gam(o.rgb() / o.a), o.a)}; }

// One span's four planes.
struct SpanPlanes {
    alignas(64) float v[4 * kSpanPixels];
};

// out: gam of in's red, green and blue, in's alpha as it is.
inline void encodeGammaPlanes(const float* in, float* out, int count) {
    for (int p = 0; p < 3; ++p) encodeGammaRun(in + p * kSpanPixels, out + p * kSpanPixels, count);
    std::copy_n(in + 3 * kSpanPixels, count, out + 3 * kSpanPixels);
}

// out: gam of a premultiplied colour's red, green and blue over its alpha, the alpha as it is.
inline void encodeUnpremultipliedGammaPlanes(const float* in, float* out, int count) {
    const float* alpha = in + 3 * kSpanPixels;
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < count; ++i) out[p * kSpanPixels + i] = in[p * kSpanPixels + i] / alpha[i];
        encodeGammaRun(out + p * kSpanPixels, out + p * kSpanPixels, count);
    }
    std::copy_n(alpha, count, out + 3 * kSpanPixels);
}

// lin of planes' red, green and blue, in place.
inline void decodeGammaPlanes(float* planes, int count) {
    for (int p = 0; p < 3; ++p) decodeGammaRun(planes + p * kSpanPixels, planes + p * kSpanPixels, count);
}

// out's pixel i becomes in's wherever keeps(i): a kernel's select of its first image, made last.
template <class Keeps>
inline void keepPixels(const float* in, float* out, int count, Keeps keeps) {
    for (int i = 0; i < count; ++i) {
        const bool keep = keeps(i);
        for (int p = 0; p < 4; ++p)
            out[p * kSpanPixels + i] = keep ? in[p * kSpanPixels + i] : out[p * kSpanPixels + i];
    }
}

// The call with other inputs: the planes a span form made for the kernel it hands the span to.
inline ColorSpanCall withInputs(const ColorSpanCall& call, const float* const* in) {
    ColorSpanCall c = call;
    c.in = in;
    return c;
}

// Pixel i of a span's planes.
inline sample_t planesAt(const float* planes, int i) {
    return sample_t{{planes[i], planes[kSpanPixels + i], planes[2 * kSpanPixels + i], planes[3 * kSpanPixels + i]}};
}

}  // namespace velmora::kernels
