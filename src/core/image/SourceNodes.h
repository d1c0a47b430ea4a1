#pragma once

#include "image/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

class PixelSourceNode final : public Node {
public:
    explicit PixelSourceNode(PixelBuffer pixels) : m_pixels(std::move(pixels)) {}
    std::string name() const override { return "pixels"; }
    Rect extent() const override { return m_pixels.rect(); }
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    std::optional<PixelView> view(const Rect& rect) const override;
    // The pixels of `image` to write over, when it is such a source that nothing else holds:
    // `image` is left empty then. None otherwise, with `image` left as it was.
    static std::optional<PixelBuffer> take(Image& image);

private:
    PixelBuffer m_pixels;
};

// Pixels someone else owns, read in place: they must stay alive and unchanged for as long as
// anything may render the node.
class PixelViewNode final : public Node {
public:
    explicit PixelViewNode(const PixelView& pixels) : m_pixels(pixels) {}
    std::string name() const override { return "pixels"; }
    Rect extent() const override { return m_pixels.rect; }
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    std::optional<PixelView> view(const Rect& rect) const override;

private:
    PixelView m_pixels;
};

// Rounds every value to the nearest half float and back: the pixels a HalfPixelSourceNode of them
// would give, kept as floats so later renders read them in place.
void roundToHalfPrecision(PixelSpan pixels);
// The same for `count` values into `rounded` (which may be `values`).
void roundToHalfPrecision(const float* values, float* rounded, int count);
// Copies `from`'s pixels over dst.rect into dst, rounded so: one pass instead of a copy and then
// a rounding of it.
void copyRoundedToHalfPrecision(PixelSpan dst, const PixelView& from);

// A source whose pixels are made as they are read (converted from a compact store), a row at a
// time: a colour chain reads it span by span instead of rendering it into memory first.
class RowSourceNode : public Node {
public:
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const final;
    // The `count` pixels from (x, y), inside the extent, as floats. Safe from several threads.
    virtual void readRow(int x, int y, int count, float4* out) const = 0;
    // The same pixels, count ≤ kSpanPixels, into a colour span's planes (image/KernelAdapter.h),
    // as a colour chain reads them: readRow's values, through a row of floats unless a source
    // writes planes itself.
    virtual void readPlanes(int x, int y, int count, float* planes) const;
};

// Stops the program when `count` pixels do not fit a span: readPlanes writes into span-sized
// buffers, and a larger request would write past them.
void requireSpanPixels(int count);

// Materialised pixels, stored as half floats (half the memory of the working format).
class HalfPixelSourceNode final : public RowSourceNode {
public:
    explicit HalfPixelSourceNode(const PixelBuffer& pixels);
    std::string name() const override { return "halfPixels"; }
    Rect extent() const override { return m_rect; }
    void readRow(int x, int y, int count, float4* out) const override;

private:
    Rect m_rect;
    std::unique_ptr<std::uint16_t[]> m_halves;  // 4 per pixel, rows bottom-up; every one written
};

class ConstantNode final : public Node {
public:
    explicit ConstantNode(float4 colour) : m_colour(colour) {}
    std::string name() const override { return "constantColor"; }
    Rect extent() const override { return Rect::infinite(); }
    NodeParams params() const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    std::optional<float4> uniformColour(const Rect&) const override { return m_colour; }

private:
    float4 m_colour;
};

}  // namespace velmora
