// The white-balance picker's two inversions: the slider gain model for non-RAW photos, and a
// grid search over the RAW temperature-and-tint filter, evaluated exactly as the render applies it.

#include "render/EditRenderer.h"

#include "image/Render.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Color = EditRenderer::Color;

double luminance(const Color& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

constexpr double kMinKelvin = 2000, kMaxKelvin = 50000;
constexpr double kMaxTint = 150;

// One pass of the search: the log-spaced half-width of its temperatures and its tint step.
struct Pass {
    double logHalfWidth;
    double tintStep;
};
// Pass 1 spans 2000…12000 K (half-width ln 6 / 2) and the whole tint range in steps of 15; each
// later pass narrows both by six around the best so far.
constexpr Pass kPasses[3] = {
    {0.8958797346140275, 15},
    {0.1493132891023379, 2.5},
    {0.024885548183722985, 4.166666666666667 / 10},
};
constexpr double kFirstLogCentre = 8.49678219415611;  // ln √(2000 · 12000)
constexpr int kHalfSteps = 10;                        // 21 × 21 candidates per pass

// What "CITemperatureAndTint" makes of mid-grey for one white balance, floored so that the
// logarithms stay finite.
class FilterProbe {
public:
    explicit FilterProbe(const whitebalance::TemperatureTint& asShot)
        : m_target{float(asShot.temperature), float(asShot.tint)} {}

    Color gains(double temperature, double tint) const {
        const Image out = m_probe.applyingFilter(
            "CITemperatureAndTint",
            {{"inputNeutral", float2{float(temperature), float(tint)}}, {"inputTargetNeutral", m_target}});
        const float4 c = render(out, {0, 0, 1, 1}).at(0, 0);
        return {std::max(double(c.r), 0.00001), std::max(double(c.g), 0.00001), std::max(double(c.b), 0.00001)};
    }

private:
    Image m_probe = Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 1, 1});
    float2 m_target;
};

}  // namespace

EditRenderer::SliderWhiteBalance EditRenderer::whiteBalance(const Color& p, double temperature, double tint,
                                                            const std::optional<Color>& towards) {
    const Gains g = whiteBalanceGains(temperature, tint).value_or(Gains{});
    const double y = luminance(p);
    const Color t = towards.value_or(Color{y, y, y});
    // The gains that would have made p look like t; the luminance normalisation cancels in the
    // ratios below.
    const double r = t.r * g.r / p.r, gg = t.g * g.g / p.g, b = t.b * g.b / p.b;
    const double q = r / b;
    double a = ((q - 1) / (q + 1)) / 0.22;
    a = (a < -1 || std::isnan(a)) ? -1 : std::min(a, 1.0);
    const double n = (1 - (gg / r) * (1 + 0.22 * a)) / 0.16;
    const double tintOut = (n < -1 || std::isnan(n)) ? -100 : 100 * std::min(n, 1.0);
    return {std::round(100 * a), std::round(tintOut)};
}

whitebalance::TemperatureTint EditRenderer::whiteBalance(const Color& p, const whitebalance::TemperatureTint& current,
                                                         const whitebalance::TemperatureTint& asShot,
                                                         const std::optional<Color>& towards) {
    const FilterProbe probe(asShot);
    const Color c = probe.gains(current.temperature, current.tint);
    const Color t = towards.value_or(Color{1, 1, 1});
    // The chroma, as log ratios to green, that the picked colour needs.
    const double wantU = std::log(t.r * c.r / p.r) - std::log(t.g * c.g / p.g);
    const double wantV = std::log(t.b * c.b / p.b) - std::log(t.g * c.g / p.g);
    const auto error = [&](double temperature, double tint) {
        const Color g = probe.gains(temperature, tint);
        const double du = std::log(g.r / g.g) - wantU, dv = std::log(g.b / g.g) - wantV;
        return du * du + dv * dv;
    };

    double bestTemperature = current.temperature, bestTint = current.tint;
    double bestError = error(bestTemperature, bestTint);
    double logCentre = kFirstLogCentre, tintCentre = 0;
    for (const Pass& pass : kPasses) {
        for (int i = -kHalfSteps; i <= kHalfSteps; ++i) {
            const double temperature =
                std::clamp(std::exp(logCentre + i * pass.logHalfWidth / kHalfSteps), kMinKelvin, kMaxKelvin);
            for (int j = -kHalfSteps; j <= kHalfSteps; ++j) {
                const double tint = std::clamp(tintCentre + j * pass.tintStep, -kMaxTint, kMaxTint);
                const double e = error(temperature, tint);
                if (e < bestError)
                    bestError = e, bestTemperature = temperature, bestTint = tint;  // ties keep the earlier
            }
        }
        logCentre = std::log(bestTemperature);
        tintCentre = bestTint;
    }
    return {10 * std::round(bestTemperature / 10), std::round(bestTint)};
}

}  // namespace velmora
