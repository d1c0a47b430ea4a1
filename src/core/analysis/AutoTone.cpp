/*
 * Derives a photo's automatic correction: an exposure shift, a white balance where no face was
 * found, and a list of filters to follow them. computeAutoTone drives the rest in a fixed order.
 * It corrects colour first, measures brightness on the corrected picture, and exposes that picture
 * before autoAdjustmentFilters looks at its tones, so each step is judged on the result of the one
 * before. Red-eye correction depends on the faces alone and is put in front of the other filters.
 */
#include "analysis/AutoTone.h"

#include "analysis/MaskStatistics.h"
#include "image/Filters.h"
#include "image/Render.h"

#include <algorithm>
#include <cmath>

namespace velmora::PhotoAnalyzer {

namespace {

// The Rec. 709 weights, valid for linear values only.
double luminance(const RGBA& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// Green against magenta: how far green sits above the mean of red and blue, in log units.
double greenMagenta(const RGBA& c) {
    // The floor keeps the logarithm finite for black or negative channels.
    const auto ln = [](double v) { return std::log(std::max(v, 0.0001)); };
    return ln(c.g) - (ln(c.r) + ln(c.b)) / 2;
}

// The tint goes with the source neutral, and the target's tint is zero.
Image temperatureAndTint(const Image& image, double neutral, double tint, double target) {
    return image.applyingFilter("CITemperatureAndTint", {{"inputNeutral", float2{float(neutral), float(tint)}},
                                                         {"inputTargetNeutral", float2{float(target), 0}}});
}

}  // namespace

std::optional<PhotoAnalysis::AutoTone::Filter> redEyeFilter(const std::vector<PhotoAnalysis::Face>& faces, double W,
                                                            double H) {
    FilterParams params;
    int count = 0;
    // Radii are fractions of the longer side, while outline widths are fractions of W.
    const double side = std::max(W, H);
    for (const auto& face : faces)
        for (const auto& [point, outline] :
             {std::pair{&face.leftEye, &face.leftEyePts}, std::pair{&face.rightEye, &face.rightEyePts}}) {
            if (!*point) continue;
            // The eye's own outline width where the mesh has it, else the face's measured one.
            double width = face.eyeWidth;
            if (outline->size() >= 2) {
                // The outline's points come in no assumed order, so its width is taken between the
                // leftmost and rightmost.
                const auto [lo, hi] = std::minmax_element(outline->begin(), outline->end(),
                                                          [](const PointD& a, const PointD& b) { return a.x < b.x; });
                width = hi->x - lo->x;
            }
            // The iris spans about half the outline's width: the red reflex fills at most that.
            const double radius = 0.28 * width * W / side;
            // Eyes under one pixel in radius are skipped. On a 1000 × 2000 image an eye 0.1 wide
            // gives 0.014, or 28 pixels. The negated test also turns away a radius that is not a
            // number.
            if (!(radius > 0) || side * radius < 1) continue;
            // The number advances only for eyes that are kept and runs on across faces, so the
            // names have no gaps.
            params.insert_or_assign("inputEye" + std::to_string(count++),
                                    KernelArg(float4{float((*point)->x), float((*point)->y), float(radius), 0}));
        }
    if (count == 0) return std::nullopt;
    return PhotoAnalysis::AutoTone::Filter{"CIRedEyeCorrection", std::move(params)};
}

std::vector<PhotoAnalysis::AutoTone::Filter> autoAdjustmentFilters(const Image& exposed) {
    const Rect e = exposed.extent();
    if (e.isEmpty() || e.isInfinite()) return {};
    // Measured on a proxy of at most 256 pixels: percentiles and means need no more.
    const double scale = 256 / std::max(e.width, e.height);
    // Only ever shrinks: 4000 × 3000 becomes 256 × 192, and a smaller picture is measured as it
    // is.
    const Image proxy =
        scale < 1 ? exposed.applyingFilter("CILanczosScaleTransform", {{"inputScale", float(scale)}}) : exposed;
    const PixelBuffer pixels = render(proxy, proxy.extent().integral());
    std::vector<float> luma;
    double saturation = 0;
    const PixelView v = pixels.view();
    for (int y = v.y0(); y < v.y0() + v.height(); ++y)
        for (int x = v.x0(); x < v.x0() + v.width(); ++x) {
            const float4 c = v.row(y)[x];
            // Brings linear values close to display encoding; the thresholds for black, white and
            // saturation below are on that scale.
            const auto g = [](float c) { return std::pow(std::max(c, 0.0f), 1 / 2.2f); };
            const float r = g(c.r), gg = g(c.g), b = g(c.b);
            luma.push_back(0.299f * r + 0.587f * gg + 0.114f * b);
            // Saturation is the gap between the strongest and weakest channel, averaged over the
            // pixels after the loop.
            saturation += std::max({r, gg, b}) - std::min({r, gg, b});
        }
    if (luma.empty()) return {};
    saturation /= double(luma.size());
    const auto percentile = [&](double q) {
        // Of 49152 values, 0.005 picks index 245; the minimum keeps the index inside the vector.
        // nth_element reorders `luma`, which does no harm as only the set of values matters by
        // now.
        const auto at = luma.begin() + std::ptrdiff_t(std::min(luma.size() - 1, std::size_t(q * double(luma.size()))));
        std::nth_element(luma.begin(), at, luma.end());
        return double(*at);
    };
    // The clamps keep black at or below 0.5 and white at or above it, so their difference cannot
    // be negative.
    const double black = std::clamp(percentile(0.005), 0.0, 0.5), white = std::clamp(percentile(0.995), 0.5, 1.0);

    std::vector<PhotoAnalysis::AutoTone::Filter> filters;
    if ((black > 0.02 || white < 0.95) && white - black > 0.1) {  // a flat picture has nothing to stretch
        // Half of the stretch that takes the darkest and brightest half-percent to black and white.
        FilterParams curve;
        // With black 0.1 and white 0.9, the point at 0.25 would stretch to 0.1875 and is set
        // halfway, at 0.21875.
        for (int i = 0; i <= 4; ++i) {
            const double x = i / 4.0, stretched = std::clamp((x - black) / (white - black), 0.0, 1.0);
            curve.insert_or_assign("inputPoint" + std::to_string(i),
                                   KernelArg(float2{float(x), float(x + 0.5 * (stretched - x))}));
        }
        filters.push_back({"CIToneCurve", std::move(curve)});
    }
    // A mean of 0.18 gives an amount of 0.2; the cap of 0.5 is reached at 0.03 and below.
    if (saturation < 0.28)
        filters.push_back({"CIVibrance", {{"inputAmount", float(std::min(0.5, (0.28 - saturation) * 2))}}});
    return filters;
}

std::optional<double> mccamyTemperature(double x, double y) {
    // The formula divides by this distance. For x = 0.3127 and y = 0.329, n is about 0.135 and the
    // result about 6505 K.
    const double pole = 0.1858 - y;
    if (std::abs(pole) < 1e-6) return std::nullopt;
    const double n = (x - 0.332) / pole;
    const double cct = 449 * n * n * n + 3525 * n * n + 6823.3 * n + 5520.33;
    if (!std::isfinite(cct)) return std::nullopt;
    return std::clamp(cct, 2000.0, 12000.0);
}

PhotoAnalysis::AutoTone computeAutoTone(const Image& working, const std::vector<PhotoAnalysis::Face>& faces) {
    PhotoAnalysis::AutoTone tone;
    const Rect extent = working.extent();
    const double W = extent.width, H = extent.height;
    Image toCorrect = working;
    double measured = 0, target = 0;

    if (!faces.empty()) {
        // Among faces of equal width the first one stays.
        const PhotoAnalysis::Face* widest = &faces[0];
        for (const auto& face : faces)
            if (face.bounds.width > widest->bounds.width) widest = &face;
        const RectD& b = widest->bounds;
        const double x = b.x * double(int(W)), y = b.y * double(int(H)), w = b.width * double(int(W)),
                     h = b.height * double(int(H));
        // Averages the middle 60 percent of the box in each direction, leaving out its margins,
        // where hair and background fall. The floor of 0.005 keeps the division and logarithm for
        // the exposure finite.
        measured = std::max(0.005, luminance(averageColor(working, Rect{x + 0.2 * w, y + 0.2 * h, 0.6 * w, 0.6 * h})));
        target = 0.3;  // skin sits brighter than the scene's middle grey
    } else {
        // Rendered once: the scale reads the whole picture, and every measurement below reads it.
        const Image scaled =
            working.applyingFilter("CILanczosScaleTransform", {{"inputScale", float(96 / std::max(W, H))}});
        const Image small = Image::fromPixels(render(scaled, scaled.extent()));
        const RGBA c = averageColor(small, small.extent());
        // Linear sRGB to CIE XYZ, from which the chromaticity x, y follows.
        const double X = 0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b;
        const double Y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        const double Z = 0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b;
        const double K = X + Y + Z;
        // In a nearly black picture the ratios mean nothing; without a temperature the white
        // balance stays unset and exposure is measured on the untouched image.
        const auto cct = K > 0.001 ? mccamyTemperature(X / K, Y / K) : std::nullopt;
        if (cct) {
            const auto gamma = [](double v) { return std::pow(std::max(v, 0.0), 1 / 2.2); };
            const double gr = gamma(c.r), gg = gamma(c.g), gb = gamma(c.b);
            const double spread = std::max({gr, gg, gb}) - std::min({gr, gg, gb});
            // Colourful scenes are often coloured on purpose: trust the estimate less.
            double t = *cct < 4800 ? (spread - 0.25) / 0.2 : (spread - 0.08) / 0.14;
            t = std::clamp(t, 0.0, 1.0);
            // A smooth fall from 1 to 0. At 5500 K a spread of 0.15 gives t = 0.5 and confidence
            // 0.5, so the target moves 325 K towards 6500, to 5825. Below 4800 K the fall starts
            // at a wider spread, since warm light spreads the channels by itself.
            const double confidence = 1 - t * t * (3 - 2 * t);
            const double targetKelvin = *cct + (6500 - *cct) * 0.65 * confidence;

            // A quarter of the green-magenta cast left after the temperature change is what the
            // tint search aims to keep.
            const double base =
                0.25 * greenMagenta(averageColor(temperatureAndTint(small, *cct, 0, targetKelvin), small.extent()));
            double keptTint = -80, keptDistance = 0;
            for (int i = 0; i <= 16; ++i) {
                const double candidate = -80 + 10 * i;
                const double d =
                    std::abs(greenMagenta(averageColor(temperatureAndTint(small, *cct, candidate, targetKelvin),
                                                       small.extent())) -
                             base);
                // The first candidate seeds the search; on a tie the lower tint stays.
                if (i == 0 || d < keptDistance) keptTint = candidate, keptDistance = d;
            }
            // A kept tint of 40 at confidence 0.5 is applied as 16.
            const double tint = confidence * 0.8 * keptTint;
            tone.whiteBalance = PhotoAnalysis::AutoTone::WhiteBalance{*cct, tint, targetKelvin};
            toCorrect = temperatureAndTint(working, *cct, tint, targetKelvin);
        }
        // Measured after the white balance, which itself changes luminance.
        measured = std::max(0.005, luminance(averageColor(toCorrect, extent)));
        target = 0.18;
    }

    // Moves 60 percent of the way in stops, at most one stop: a scene at 0.09 gets +0.6, and one
    // at 0.045 would get 1.2 and is held to 1.
    tone.ev = std::clamp(0.6 * std::log2(target / measured), -1.0, 1.0);
    const Image exposed = toCorrect.applyingFilter("CIExposureAdjust", {{"inputEV", float(tone.ev)}});
    tone.filters = autoAdjustmentFilters(exposed);
    if (auto redEye = redEyeFilter(faces, W, H)) tone.filters.insert(tone.filters.begin(), std::move(*redEye));
    // The same longer side that the red-eye radii are fractions of.
    tone.referenceSide = std::max(W, H);
    return tone;
}

}  // namespace velmora::PhotoAnalyzer
