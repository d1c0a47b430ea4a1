/*
 * Draws a small float copy of the image, counts its pixels into bins, turns the counts into shares
 * of all pixels and finally scales the bins by their peaks. The dark share is read between the
 * last two steps, while the bins still hold shares. Every way out before the count returns an
 * empty reading.
 */
#include "library/PreviewHistogram.h"

#include "render/stages/GPUGate.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double kMeasureSide = 384;
constexpr float kMinimumPeak = 0.000001f;

// Truncation picks the bin and the clamp holds the ends: 0.5 gives bin 32, 1.0 gives 64 and lands
// in 63, and negative values land in 0.
int binOf(float encoded) { return std::clamp(int(encoded * Histogram::kBins), 0, Histogram::kBins - 1); }

// Starting from kMinimumPeak keeps the divisor above zero when the inner bins are all empty, as
// for a purely black picture.
float peakOf(std::initializer_list<const std::array<float, Histogram::kBins>*> channels) {
    float peak = kMinimumPeak;
    for (const auto* channel : channels)
        peak = std::max(peak, *std::max_element(channel->begin() + 1, channel->end() - 1));
    return peak;
}

void divide(std::array<float, Histogram::kBins>& channel, float peak) {
    for (float& value : channel) value = std::min(value / peak, 1.0f);
}

}  // namespace

HistogramReading measureHistogram(const Image& image, const RenderContext& context) {
    if (GPUGate::isBackground()) return {};
    const Rect e = image.extent();
    if (e.isEmpty() || e.isInfinite()) return {};
    // A 6000 x 4000 image gets scale 0.064 and is measured at 384 x 256; a smaller one is not
    // enlarged.
    const double scale = std::min(1.0, kMeasureSide / std::max(e.width, e.height));
    const Image small = scale < 1 ? image.transformed(Affine::scale(scale, scale)) : image;
    // Whole pixels only: a partly covered edge row would count as darker values.
    const Rect s = small.extent();
    const Rect area{std::ceil(s.x), std::ceil(s.y), std::floor(s.maxX()) - std::ceil(s.x),
                    std::floor(s.maxY()) - std::ceil(s.y)};
    const auto pixels = context.createBitmap(small, area, PixelFormat::RGBAf, ColorSpace::sRGB);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return {};

    Histogram h;
    for (int y = 0; y < pixels->height; ++y) {
        const float* p = reinterpret_cast<const float*>(pixels->row(y));
        for (int x = 0; x < pixels->width; ++x, p += 4) {
            h.r[std::size_t(binOf(p[0]))] += 1;
            h.g[std::size_t(binOf(p[1]))] += 1;
            h.b[std::size_t(binOf(p[2]))] += 1;
            h.l[std::size_t(binOf(0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]))] += 1;
        }
    }
    const float count = float(pixels->width) * float(pixels->height);
    for (auto* channel : {&h.r, &h.g, &h.b, &h.l})
        for (float& value : *channel) value /= count;
    // Has to come before divide, which rescales the bins: first-bin shares of 0.30, 0.20 and 0.25
    // give 0.20.
    const double blackShare = std::min({h.r[0], h.g[0], h.b[0]});
    const float colourPeak = peakOf({&h.r, &h.g, &h.b});
    const float lumaPeak = peakOf({&h.l});
    for (auto* channel : {&h.r, &h.g, &h.b}) divide(*channel, colourPeak);
    divide(h.l, lumaPeak);
    return {h, blackShare};
}

}  // namespace velmora
