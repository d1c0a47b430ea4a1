#pragma once

// Pixel helpers for tests of the image graph and the kernels (header-only: the test binaries that
// include it link velmora_core).

#include "image/Image.h"
#include "image/Render.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

namespace velmora {

inline void PrintTo(const float4& p, std::ostream* os) {
    *os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}
inline void PrintTo(const float2& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

}  // namespace velmora

namespace velmora::test {

MATCHER_P2(Float4NearMatcher, want, tolerance, "") {
    const float4 w = want;
    const float d[4] = {arg.r - w.r, arg.g - w.g, arg.b - w.b, arg.a - w.a};
    for (float v : d)
        if (!(std::fabs(v) <= tolerance)) {
            *result_listener << "differs by (" << d[0] << ", " << d[1] << ", " << d[2] << ", " << d[3] << ")";
            return false;
        }
    return true;
}

// Every channel within `tolerance` of `want`.
inline auto Float4Near(float4 want, float tolerance) { return Float4NearMatcher(want, tolerance); }

// The sRGB transfer curve in doubles, as tests compute what a kernel should give.
inline double srgbEncode(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }
inline double srgbDecode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// A photo-like fixture over `rect`: smooth gradients, fine detail, a hard edge and values above 1
// (RAW headroom), with alpha 1.
inline PixelBuffer photoPixels(const Rect& rect) {
    PixelBuffer b(rect);
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            const float u = float(x - rect.x) / float(rect.width), v = float(y - rect.y) / float(rect.height);
            const float detail = 0.15f * std::sin(float(x) * 0.9f) * std::cos(float(y) * 0.7f);
            const float edge = (x - int(rect.x)) * 3 > int(rect.width) * 2 ? 0.6f : 0.0f;
            b(x, y) = {0.05f + 1.3f * u * v + detail + edge, 0.4f * (1 - u) + 0.2f * v + detail,
                       0.3f + 0.5f * v * v - edge * 0.3f, 1};
        }
    return b;
}

inline Image photo(const Rect& rect) { return Image::fromPixels(photoPixels(rect)); }

// Renders `rect` as separate tiles of `side` pixels, as strip and tile output does.
inline PixelBuffer renderTiled(const Image& image, const Rect& rect, int side) {
    PixelBuffer whole(rect);
    for (double y = rect.y; y < rect.maxY(); y += side)
        for (double x = rect.x; x < rect.maxX(); x += side) {
            const Rect tile = Rect{x, y, double(side), double(side)}.intersected(rect);
            PixelSpan span = whole.span().sub(tile);
            renderInto(image, span);
        }
    return whole;
}

// The position of the first pixel where two buffers of one rectangle differ in any bit. Whole rows
// are compared first: test files build without optimisation, and a call per pixel would cost
// seconds over a photo-sized buffer.
inline std::string firstDifference(const PixelBuffer& a, const PixelBuffer& b) {
    const int x0 = int(a.rect().x), x1 = int(a.rect().maxX());
    const PixelView va = a.view(), vb = b.view();
    for (int y = int(a.rect().y); y < int(a.rect().maxY()); ++y) {
        const float4 *ra = va.row(y), *rb = vb.row(y);
        if (std::memcmp(ra + x0, rb + x0, sizeof(float4) * std::size_t(x1 - x0)) == 0) continue;
        for (int x = x0; x < x1; ++x)
            if (std::memcmp(ra + x, rb + x, sizeof(float4)) != 0)
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
    return "";
}

// How many pixels of `a` differ in any bit from those of `b` (one rectangle).
inline int differingPixels(const PixelBuffer& a, const PixelBuffer& b) {
    const int x0 = int(a.rect().x), x1 = int(a.rect().maxX());
    const PixelView va = a.view(), vb = b.view();
    int count = 0;
    for (int y = int(a.rect().y); y < int(a.rect().maxY()); ++y) {
        const float4 *ra = va.row(y), *rb = vb.row(y);
        if (std::memcmp(ra + x0, rb + x0, sizeof(float4) * std::size_t(x1 - x0)) == 0) continue;
        for (int x = x0; x < x1; ++x) count += std::memcmp(ra + x, rb + x, sizeof(float4)) != 0;
    }
    return count;
}

}  // namespace velmora::test
