#pragma once

#include "image/SourceNodes.h"
#include "util/SpareMemory.h"

namespace velmora {

// Pixels that are all (v, v, v, alpha), stored as one float each: a quarter of the working format's
// memory, read back to the bit. What a mask materialised at full resolution holds (alpha 1), or a
// blur of one made for a colour chain (alpha that of a blurred constant).
class GreySourceNode final : public RowSourceNode {
public:
    // Uninitialised pixels over a finite whole-pixel rectangle; store() or rowToFill() fills them.
    explicit GreySourceNode(const Rect& rect, float alpha = 1.0f);
    std::string name() const override { return "greyPixels"; }
    Rect extent() const override { return m_rect; }
    void readRow(int x, int y, int count, float4* out) const override;
    void readPlanes(int x, int y, int count, float* planes) const override;

    // Keeps the pixels of `from` (inside the extent) when every one is (v, v, v, alpha) bit for bit
    // (-0 and NaN payloads included); false, with the rows partly written, when one is not.
    // Before the node is read; rows of separate calls may be stored from several threads.
    bool store(const PixelView& from);
    // The values of row y (inside the extent), from the extent's left edge.
    const float* values(int y) const { return row(y); }
    // Row y's values (inside the extent), from the extent's left edge, to be written before the
    // node is read; rows may be filled from several threads.
    float* rowToFill(int y) { return row(y); }

private:
    float* row(int y) const {
        return m_values.as<float>() + std::size_t(y - int(m_rect.y)) * std::size_t(m_rect.width);
    }

    Rect m_rect;
    float m_alpha;
    spares::Lent m_values;  // rows bottom-up
};

}  // namespace velmora
