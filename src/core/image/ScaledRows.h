#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"

#include <cstdint>
#include <vector>

namespace velmora {

// The pixels of a scale and a shift of `source` (an inverse transform with no turn or shear), any
// run of any row at a time: the source column of each output column is worked out once, with the
// very arithmetic of Affine::apply and of PixelView::sample, so a run equals the same pixels of a
// whole render. Taps with both neighbours inside read two rows directly; the others (the border)
// go through sample, which reads clear outside. Read-only once made: threads share one.
//
// The source may also be stored images stacked as insets show them: each tap reads the first of
// them that holds its pixel, so they are never copied into one frame first.
class ScaledRows {
public:
    static constexpr int kMaxLayers = 16;

    // Output columns x0 … x0 + width − 1.
    ScaledRows(const PixelView& source, const Affine& inverse, int x0, int width);
    // The source over `region` made of `layers` (at most kMaxLayers), topmost first: together
    // they cover the region.
    ScaledRows(const Rect& region, const std::vector<PixelView>& layers, const Affine& inverse, int x0, int width);

    // Pixels x … x + count − 1 of output row y into out; the columns lie within those given.
    void row(int y, int x, int count, float4* out) const;
    // Every column of rows y0 … y1 − 1 into dst, as row() gives them. Scaled up, a pair of source
    // rows serves several output rows: each source row's blend along the columns is kept for them.
    void rows(int y0, int y1, PixelSpan dst) const;

    // One thread's reads of the rows in planes, as a colour chain takes them: spans of at most
    // kSpanPixels (channel c of pixel i at planes[c * kSpanPixels + i]) at the same columns row
    // after row. Scaled up, a pair of source rows serves several output rows: the blend along each
    // source row is kept per span, and a later row between the same two only blends across them.
    // The same bits as row().
    class PlaneReader {
    public:
        explicit PlaneReader(const ScaledRows& rows);
        void row(int y, int x, int count, float* planes);

    private:
        // A source row blended along the columns of one span, in planes.
        struct Along {
            int sourceRow = 0;
            bool made = false;
            std::vector<float> planes;
        };
        struct Span {
            int x = 0, count = 0;
            Along rows[2];
            std::vector<int> border;  // its columns without both neighbours inside: sampled
        };
        const float* along(Span& span, int sourceRow, const Along* held);

        const ScaledRows& m_rows;
        bool m_keeps;  // a scale up of one source: blends along rows are kept
        std::vector<Span> m_spans;
        std::vector<float4> m_pixels;
    };

private:
    struct Tap {
        float at;  // source coordinate
        int index;
        float weight;
        bool inside;
        std::uint16_t low = 0, high = 0;  // the layers whose columns hold index and index + 1
    };
    static Tap tap(float at, int first, int count);
    // Columns from `first` on, four at a time while all four are inside, from source rows r0 and
    // r1 at weight wy between them; returns the first column it has not written.
    static int blendInside(const float4* r0, const float4* r1, const Tap* columns, int first, int count, float wy,
                           float4* out);
    static int blendInsideAvx2(const float4* r0, const float4* r1, const Tap* columns, int first, int count, float wy,
                               float4* out);
    using BlendInside = int (*)(const float4*, const float4*, const Tap*, int, int, float, float4*);
    static BlendInside wideBlend();  // the widest form the processor runs; none without AVX2
    // The same along one source row alone.
    static int alongInside(const float4* r0, const Tap* columns, int first, int count, float4* out);
    static int alongInsideAvx2(const float4* r0, const Tap* columns, int first, int count, float4* out);
    using AlongInside = int (*)(const float4*, const Tap*, int, int, float4*);
    static AlongInside wideAlong();
    std::uint16_t rowsHolding(int y) const;
    float4 at(int x, int y) const;  // the source pixel, clear outside the region
    float4 sample(float2 p) const;  // PixelView::sample over the source
    void layeredRow(const Tap& r, const Tap* columns, int count, float4* out) const;

    PixelView m_source;               // the one source; with layers, only its rectangle (the region)
    std::vector<PixelView> m_layers;  // topmost first
    Affine m_inverse;
    int m_x0;
    std::vector<Tap> m_columns;
};

}  // namespace velmora
