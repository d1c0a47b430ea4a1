// Measuring a photo's colour, matching it to a goal colour, and the clipping warning overlay.

#include "render/EditRenderer.h"

#include "image/AreaReduce.h"
#include "render/BitmapImage.h"

#include <cmath>

namespace velmora {

namespace {

using Color = EditRenderer::Color;

// A 4096 × 2048 photo is scaled by 0.125 to 512 × 256 before measuring; smaller photos keep their
// size.
constexpr double kMeasureSide = 512;

double luminance(const Color& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// The central part of each face (44 % × 50 % of its box), or the frame's central 60 % × 60 %.
std::vector<RectD> measuredRegions(const PhotoAnalysis& analysis) {
    std::vector<RectD> regions;
    for (const PhotoAnalysis::Face& face : analysis.faces) {
        const RectD& b = face.bounds;
        regions.push_back({b.x + 0.28 * b.width, b.y + 0.25 * b.height, 0.44 * b.width, 0.5 * b.height});
    }
    if (regions.empty()) regions.push_back({0.2, 0.2, 0.6, 0.6});
    return regions;
}

}  // namespace

// Renders the photo with its edits at reduced size and averages linear RGB over the measured
// regions. Pixels where two face regions overlap count twice. The result is empty when the render
// fails, is 4 pixels or less on a side, or no region holds a pixel.
std::optional<EditRenderer::Color> EditRenderer::measuredColor(const Image& source, const PhotoAnalysis& analysis,
                                                               const EditSettings& settings) const {
    // The whole frame, so the analysis's face boxes fall where they were found.
    EditSettings uncropped = settings;
    uncropped.crop = CropSettings{};
    const Rect extent = source.extent();
    const double s = std::min(kMeasureSide / std::max(extent.width, extent.height), 1.0);
    const Image small = s < 1 ? scaledDown(source, s, s) : source;
    const Image rendered = render(small, analysis, uncropped);
    const Rect rect = rendered.extent().integral();
    if (!(rect.width > 4 && rect.height > 4) || rect.isInfinite()) return std::nullopt;

    const int width = int(rect.width), height = int(rect.height);
    std::vector<float4> pixels(std::size_t(width) * std::size_t(height));
    // A failed render measures nothing: zeros would read as a black photo and drive matching wild.
    if (!m_context.render(rendered, rect, pixels.data(), std::ptrdiff_t(width) * 16, PixelFormat::RGBAf,
                          ColorSpace::extendedLinearSRGB))
        return std::nullopt;

    double r = 0, g = 0, b = 0;
    std::int64_t count = 0;
    for (const RectD& region : measuredRegions(analysis)) {
        const int x0 = std::max(0, int(region.x * width)), x1 = std::min(width, int(region.maxX() * width));
        // Regions count y from the bottom, the buffer's rows from the top. With 200 rows, a region
        // at y 0.5 of height 0.25 covers rows 50 to 99.
        const int top = std::max(0, int((1 - region.maxY()) * height));  // rows counted from the top
        const int bottom = std::min(height, int((1 - region.y) * height));
        for (int y = top; y < bottom; ++y)
            for (int x = x0; x < x1; ++x) {
                const float4& p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                r += p.r, g += p.g, b += p.b;
                ++count;
            }
    }
    if (count == 0) return std::nullopt;
    const double n = double(count);
    // Extended-range averages can be zero or negative; the floor keeps the luminance positive for
    // the ratios and logarithm in matchColor.
    return Color{std::max(r / n, 0.0001), std::max(g / n, 0.0001), std::max(b / n, 0.0001)};
}

// Each round sets white balance first, then exposure, because new white balance also changes the
// luminance that exposure has to correct. The input settings stay untouched; the changes go into a
// copy. The goal's luminance is a divisor, so it must be above zero.
EditSettings EditRenderer::matchColor(const Image& source, const PhotoAnalysis& analysis, const EditSettings& settings,
                                      bool isRAW, const Color& goal) const {
    const double goalLuminance = luminance(goal);
    EditSettings out = settings;
    BasicAdjustments& basic = out.basic;
    // The second round starts from the first one's result and corrects the colour shift its
    // exposure change left behind.
    for (int round = 0; round < 2; ++round) {
        const auto measured = measuredColor(source, analysis, out);
        // A failed first measurement returns the settings as they came; later failures keep what
        // has been set so far.
        if (!measured) break;
        // The goal brought to the measured luminance: white balance moves colour, exposure light.
        const double k = luminance(*measured) / goalLuminance;
        const Color towards{goal.r * k, goal.g * k, goal.b * k};
        // RAW photos change the decoder-side temperature and tint, starting from the as-shot
        // values where none is picked. Other photos change the ordinary sliders.
        if (isRAW && analysis.rawAsShot) {
            const whitebalance::TemperatureTint asShot{analysis.rawAsShot->temperature, analysis.rawAsShot->tint};
            const whitebalance::TemperatureTint current{basic.rawTemperature.value_or(asShot.temperature),
                                                        basic.rawTint.value_or(asShot.tint)};
            const auto found = whiteBalance(*measured, current, asShot, towards);
            basic.rawTemperature = found.temperature;
            basic.rawTint = found.tint;
        } else {
            const auto found = whiteBalance(*measured, basic.temperature, basic.tint, towards);
            basic.temperature = found.temperature;
            basic.tint = found.tint;
        }
        const auto balanced = measuredColor(source, analysis, out);
        if (!balanced) break;
        // The missing stops are added to the exposure already in the render: goal 0.4, measured
        // 0.2 and exposure 0.5 give 1 + 0.5 = 1.5.
        const double ev = std::log2(goalLuminance / std::max(0.0001, luminance(*balanced))) + basic.exposure;
        // Limited to ±4 stops and rounded to hundredths; NaN also ends at −4.
        basic.exposure = (ev < -4 || std::isnan(ev)) ? -4 : std::round(100 * std::min(ev, 4.0)) / 100;
    }
    return out;
}

// The overlay has the extent of the working image, and there is none when the bitmap gives no
// working image.
std::optional<Bitmap> EditRenderer::clippingOverlay(const Bitmap& display) const {
    const auto image = workingImage(display);
    if (!image) return std::nullopt;
    const Image warning = image->applyColor("clipWarning");
    return m_context.createBitmap(warning, image->extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
}

}  // namespace velmora
