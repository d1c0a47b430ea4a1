// Measuring a photo's colour, matching it to a goal colour, and the clipping warning overlay.

#include "render/EditRenderer.h"

#include "image/Srgb.h"

#include <cmath>
#include <cstring>

namespace velmora {

namespace {

using Color = EditRenderer::Color;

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

double srgbDecode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// A rendered bitmap back as working pixels at the origin: encoded integer formats are decoded with
// the sRGB curve (the warning's thresholds sit where every display curve is nearly 0 or 1).
std::optional<Image> workingImage(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || !bitmap.bytes) return std::nullopt;
    if (bitmap.format == PixelFormat::RGBAh) {
        auto copy = Bitmap::allocate(bitmap.width, bitmap.height, bitmap.format, bitmap.colorSpace);
        if (!copy) return std::nullopt;
        for (int y = 0; y < bitmap.height; ++y)
            std::memcpy(copy->bytes.get() + std::size_t(y) * copy->rowBytes, bitmap.row(y), std::size_t(bitmap.width) * 8);
        return imageFromHalfBitmap(std::move(*copy), 0, 0, "bitmap");
    }
    const bool encoded = bitmap.colorSpace && *bitmap.colorSpace != ColorSpace::extendedLinearSRGB;
    const auto level = [encoded](double v) { return float(encoded ? srgbDecode(v) : v); };
    const auto& table8 = srgbToLinearTable();
    PixelBuffer pixels(Rect{0, 0, double(bitmap.width), double(bitmap.height)});
    for (int row = 0; row < bitmap.height; ++row) {
        float4* out = pixels.span().row(bitmap.height - 1 - row);  // bitmap rows run top first
        const std::uint8_t* in = bitmap.row(row);
        for (int x = 0; x < bitmap.width; ++x) {
            float c[4];
            for (int k = 0; k < 4; ++k) {
                if (bitmap.format == PixelFormat::RGBA8) {
                    const std::uint8_t v = in[4 * x + k];
                    c[k] = k < 3 && encoded ? table8[v] : v / 255.0f;
                } else if (bitmap.format == PixelFormat::RGBA16) {
                    std::uint16_t v;
                    std::memcpy(&v, in + 2 * (4 * x + k), 2);
                    c[k] = k < 3 ? level(v / 65535.0) : v / 65535.0f;
                } else {
                    std::memcpy(&c[k], in + 4 * (4 * x + k), 4);
                }
            }
            out[x] = {c[0], c[1], c[2], c[3]};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

}  // namespace

std::optional<EditRenderer::Color> EditRenderer::measuredColor(const Image& source, const PhotoAnalysis& analysis,
                                                               const EditSettings& settings) const {
    // The whole frame, so the analysis's face boxes fall where they were found.
    EditSettings uncropped = settings;
    uncropped.crop = CropSettings{};
    const Rect extent = source.extent();
    const double s = std::min(kMeasureSide / std::max(extent.width, extent.height), 1.0);
    const Image small = s < 1 ? source.transformed(Affine::scale(s, s)) : source;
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
    return Color{std::max(r / n, 0.0001), std::max(g / n, 0.0001), std::max(b / n, 0.0001)};
}

EditSettings EditRenderer::matchColor(const Image& source, const PhotoAnalysis& analysis, const EditSettings& settings,
                                      bool isRAW, const Color& goal) const {
    const double goalLuminance = luminance(goal);
    EditSettings out = settings;
    BasicAdjustments& basic = out.basic;
    for (int round = 0; round < 2; ++round) {
        const auto measured = measuredColor(source, analysis, out);
        if (!measured) break;
        // The goal brought to the measured luminance: white balance moves colour, exposure light.
        const double k = luminance(*measured) / goalLuminance;
        const Color towards{goal.r * k, goal.g * k, goal.b * k};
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
        const double ev = std::log2(goalLuminance / std::max(0.0001, luminance(*balanced))) + basic.exposure;
        basic.exposure = (ev < -4 || std::isnan(ev)) ? -4 : std::round(100 * std::min(ev, 4.0)) / 100;
    }
    return out;
}

std::optional<Bitmap> EditRenderer::clippingOverlay(const Bitmap& display) const {
    const auto image = workingImage(display);
    if (!image) return std::nullopt;
    const Image warning = image->applyColor("clipWarning");
    return m_context.createBitmap(warning, image->extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
}

}  // namespace velmora
