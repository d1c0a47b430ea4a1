#pragma once

#include "image/PixelBuffer.h"
#include "image/Image.h"

#include <optional>
#include <vector>

namespace velmora {

// The pixels of a scale and a shift of `source` (an inverse transform with no turn or shear), any
// run of any row at a time: the source column of each output column is worked out once, with the
// very arithmetic of Affine::apply and of PixelView::sample, so a run equals the same pixels of a
// whole render. Taps with both neighbours inside read two rows directly; the others (the border)
// go through sample, which reads clear outside. Read-only once made: threads share one.
//
// The source may also be two stored images put together, as an inset shows them: `inner` over its
// rectangle, `outer` around it. Each tap then reads the one that shows there, so the two are
// never copied into one frame first.
class ScaledRows {
public:
    // Output columns x0 … x0 + width − 1.
    ScaledRows(const PixelView& source, const Affine& inverse, int x0, int width);
    // `outer` over the whole region read, `inner` over the part of it the inset's rectangle covers.
    ScaledRows(const PixelView& outer, const PixelView& inner, const Affine& inverse, int x0, int width);

    // Pixels x … x + count − 1 of output row y into out; the columns lie within those given.
    void row(int y, int x, int count, float4* out) const;

private:
    struct Tap {
        float at;  // source coordinate
        int index;
        float weight;
        bool inside;
        bool innerLow = false, innerHigh = false;  // whether index, index + 1 lie in the inner's span
    };
    static Tap tap(float at, int first, int count);
    float4 at(int x, int y) const;  // the source pixel, clear outside the region
    float4 sample(float2 p) const;  // PixelView::sample over the source

    PixelView m_source;
    std::optional<PixelView> m_inner;
    Affine m_inverse;
    int m_x0;
    std::vector<Tap> m_columns;
};

}  // namespace velmora
