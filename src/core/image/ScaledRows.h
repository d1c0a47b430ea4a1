#pragma once

#include "image/PixelBuffer.h"
#include "image/Image.h"

#include <vector>

namespace velmora {

// The pixels of a scale and a shift of `source` (an inverse transform with no turn or shear), any
// run of any row at a time: the source column of each output column is worked out once, with the
// very arithmetic of Affine::apply and of PixelView::sample, so a run equals the same pixels of a
// whole render. Taps with both neighbours inside read two rows directly; the others (the border)
// go through sample, which reads clear outside. Read-only once made: threads share one.
class ScaledRows {
public:
    // Output columns x0 … x0 + width − 1.
    ScaledRows(const PixelView& source, const Affine& inverse, int x0, int width);

    // Pixels x … x + count − 1 of output row y into out; the columns lie within those given.
    void row(int y, int x, int count, float4* out) const;

private:
    struct Tap {
        float at;  // source coordinate
        int index;
        float weight;
        bool inside;
    };
    static Tap tap(float at, int first, int count);

    PixelView m_source;
    Affine m_inverse;
    int m_x0;
    std::vector<Tap> m_columns;
};

}  // namespace velmora
