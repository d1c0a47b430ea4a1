#pragma once

// The two passes of a separable Gaussian blur over rows of pixels. An output value is the centre
// weight times the centre, then for each distance k, nearest first, plus w[k] times the sum of its
// two neighbours: the same sum in the same order for every pixel and every form below, so each
// form gives the same bits wherever a tile or band starts.

#include "image/VectorTypes.h"

namespace velmora::gaussian {

struct Passes {
    // One output row of a vertical strip, columns s <= x < e; rows[i] is input row y + i for
    // -r <= i <= r.
    void (*across)(const float4* const* rows, int s, int e, const float* w, int r, float4* out);
    // Four output rows y … y + 3 of a vertical strip; rows[i] is input row y + i for
    // -r <= i <= r + 3, out[j] output row y + j.
    void (*across4)(const float4* const* rows, int s, int e, const float* w, int r, float4* const* out);
    // The horizontal pass of one row, outputs x0 <= x < x1; row[x - r] … row[x1 - 1 + r] are read.
    void (*along)(const float4* row, int x0, int x1, const float* w, int r, float4* out);
};

// The fastest form this processor runs.
const Passes& passes();
// The form written with vector extensions alone, which every processor runs: the others are
// checked against it.
const Passes& portablePasses();

// The same passes over one channel, rows of floats: each output is the same sum in the same order
// as that channel's in the passes above, so the bits are theirs.
struct GreyPasses {
    // One output row of a vertical strip, columns s <= x < e; rows[i] is input row y + i for
    // -r <= i <= r.
    void (*across)(const float* const* rows, int s, int e, const float* w, int r, float* out);
    // The horizontal pass of one row, outputs x0 <= x < x1; row[x - r] … row[x1 - 1 + r] are read.
    void (*along)(const float* row, int x0, int x1, const float* w, int r, float* out);
};

const GreyPasses& greyPasses();
const GreyPasses& portableGreyPasses();

// Copies the red channel of pixels [0, n) into reds; whether every one of them is grey (red,
// green and blue the very same bits) with alpha's bits those of `alpha`.
bool greyReds(const float4* pixels, int n, float alpha, float* reds);
// Pixel x of [0, n) is {v, v, v, alpha} for v = values[x].
void greyPixels(const float* values, int n, float alpha, float4* pixels);

}  // namespace velmora::gaussian
