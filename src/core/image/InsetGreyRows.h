#pragma once

#include "image/GreySourceNode.h"

namespace velmora {

// The rows of an inset whose outer image is one colour over the area read and whose inner image is
// grey values in memory (a held mask inside black): that colour round the rectangle, the grey values
// inside it. A colour chain reads them span by span instead of a frame of the inset first.
class InsetGreyRows final : public RowSourceNode {
public:
    // `grey` covers `rect` (whole pixels) and outlives this; `extent` holds both.
    InsetGreyRows(const GreySourceNode& grey, const Rect& rect, float4 outside, const Rect& extent)
        : m_grey(grey), m_rect(rect), m_outside(outside), m_extent(extent) {}
    std::string name() const override { return "insetGreyRows"; }
    Rect extent() const override { return m_extent; }
    void readRow(int x, int y, int count, float4* out) const override;
    void readPlanes(int x, int y, int count, float* planes) const override;

private:
    // The columns of row y in [x, x + count) inside the rectangle: [begin, end), empty when none.
    std::pair<int, int> inside(int x, int y, int count) const;

    const GreySourceNode& m_grey;
    Rect m_rect;
    float4 m_outside;
    Rect m_extent;
};

}  // namespace velmora
