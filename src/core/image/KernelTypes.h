#pragma once

// Parameter types of kernel functions, named as in the GPU kernel dialect they come from:
// `sample_t` is an input image's colour at the point being computed (colour kernels), `sampler`
// reads an input anywhere (general kernels), `destination` is the working-space point being
// computed, the centre (i + 0.5, j + 0.5) of pixel (i, j).

#include "image/PixelBuffer.h"
#include "image/VectorTypes.h"

namespace velmora {

struct sample_t : float4 {};

class sampler {
public:
    sampler() = default;
    explicit sampler(const PixelView& pixels) : m_pixels(&pixels) {}
    // Bilinear, working-space coordinates; clear outside what was rendered of the input.
    float4 sample(float2 p) const { return m_pixels->sample(p); }
    // The pixel at column x of row y; clear outside what was rendered of the input.
    float4 at(int x, int y) const { return m_pixels->at(x, y); }

private:
    const PixelView* m_pixels = nullptr;
};

struct destination {
    float2 point;
    float2 coord() const { return point; }
};

}  // namespace velmora
