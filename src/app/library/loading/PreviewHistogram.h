#pragma once

#include "image/Image.h"
#include "render/RendererContext.h"

#include <array>
#include <optional>

namespace velmora {

// The canvas histogram: 64 equal bins of the sRGB-encoded values, dark first, for red, green,
// blue and Rec. 709 luma. Colour bins are divided by the highest colour bin and luma bins by the
// highest luma bin (both ignoring the two end bins, which clipping fills), capped at 1.
struct Histogram {
    static constexpr int kBins = 64;
    std::array<float, kBins> r{}, g{}, b{}, l{};
    friend bool operator==(const Histogram&, const Histogram&) = default;
};

struct HistogramReading {
    std::optional<Histogram> histogram;
    double blackShare = 0;  // the share of pixels in the darkest bin of all three channels
};

// Measured on a copy of at most 384 pixels on its long side; no histogram while the render gate
// is closed (the application in the background).
HistogramReading measureHistogram(const Image& image, const RenderContext& context);

}  // namespace velmora
