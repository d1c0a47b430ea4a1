#pragma once

#include "image/Rect.h"
#include "image/TableIndex.h"
#include "image/VectorTypes.h"
#include "util/SpareMemory.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace velmora {

// Pixels of a whole-pixel rectangle, rows bottom-up: row 0 is the row at y = rect.minY().
// A view reads them; outside its rectangle it reads clear (0, 0, 0, 0), as Core-style images do
// outside their extent.
struct PixelView {
    const float4* data = nullptr;
    Rect rect;
    std::ptrdiff_t stride = 0;  // in pixels

    int x0() const { return int(rect.x); }
    int y0() const { return int(rect.y); }
    int width() const { return int(rect.width); }
    int height() const { return int(rect.height); }
    // The pixel at working-space column x of row y; both must lie inside rect.
    const float4* row(int y) const { return data + (y - y0()) * stride - x0(); }
    float4 at(int x, int y) const {
        if (x < x0() || y < y0() || x >= x0() + width() || y >= y0() + height()) return {0, 0, 0, 0};
        return row(y)[x];
    }
    // Bilinear read at a working-space point; pixel centres sit at .5. Inline: kernels that read
    // around a pixel call it for every tap.
    float4 sample(float2 p) const {
        const float fx = p.x - 0.5f, fy = p.y - 0.5f;
        const int x = pixelFloor(fx), y = pixelFloor(fy);
        const float tx = fx - float(x), ty = fy - float(y);
        // All four neighbours inside (nearly every read): two row pointers, no bounds check per tap.
        if (x >= x0() && y >= y0() && x + 1 < x0() + width() && y + 1 < y0() + height()) {
            const float4* r0 = row(y);
            const float4* r1 = r0 + stride;
            return mix(mix(r0[x], r0[x + 1], tx), mix(r1[x], r1[x + 1], tx), ty);
        }
        const float4 bottom = mix(at(x, y), at(x + 1, y), tx);
        const float4 top = mix(at(x, y + 1), at(x + 1, y + 1), tx);
        return mix(bottom, top, ty);
    }
};

struct PixelSpan {
    float4* data = nullptr;
    Rect rect;
    std::ptrdiff_t stride = 0;

    int x0() const { return int(rect.x); }
    int y0() const { return int(rect.y); }
    int width() const { return int(rect.width); }
    int height() const { return int(rect.height); }
    float4* row(int y) const { return data + (y - y0()) * stride - x0(); }
    PixelView view() const { return {data, rect, stride}; }
    // The part of this span over `r`, which must lie inside rect.
    PixelSpan sub(const Rect& r) const;
    void fill(float4 value) const;
    // Every pixel from `from` at the same place (`from` covers rect), in row bands: a held
    // checkpoint or the photo round one is copied megapixels at a time.
    void copyFrom(const PixelView& from) const;
    // Clears everything outside `keep` (a whole-pixel rectangle inside rect).
    void clearOutside(const Rect& keep) const;
};

// The whole-pixel bounds of the pixels whose first channel is not at most zero (a mask's lit
// pixels, NaN counted lit); absent when there are none.
std::optional<Rect> litBounds(const PixelView& view);

// Whether every value of the first `channels` channels is a number of magnitude at most `bound`
// (NaN never is).
bool valuesWithin(const PixelView& view, int channels, float bound);

// Owns the pixels of a whole-pixel rectangle. Memory is not initialised: renders write every pixel.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(const Rect& rect);

    const Rect& rect() const { return m_rect; }
    int width() const { return int(m_rect.width); }
    int height() const { return int(m_rect.height); }
    PixelSpan span() { return {m_data.as<float4>(), m_rect, std::ptrdiff_t(m_rect.width)}; }
    PixelView view() const { return {m_data.as<float4>(), m_rect, std::ptrdiff_t(m_rect.width)}; }
    float4 at(int x, int y) const { return view().at(x, y); }
    float4& operator()(int x, int y) { return span().row(y)[x]; }

private:
    Rect m_rect;
    spares::Lent m_data;  // a spare block when one fits; a spare again when dropped
};

}  // namespace velmora
