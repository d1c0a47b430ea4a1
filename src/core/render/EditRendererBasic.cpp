// Basic tone and colour: white balance, the tone stage with its edge-aware local brightness,
// local contrast, dehaze, colour, HSL and the tone curves. Every stage checks its own gate, so
// neutral sliders build nothing.

#include "render/EditRenderer.h"

#include "image/Filters.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Entries per tone-curve table: linear interpolation between them stays within 1e-6 of the curve.
constexpr int kCurveTableSize = 4096;

bool isSet(double slider) { return std::fabs(slider) > 0.5; }

float value(const std::vector<double>& list, std::size_t i) { return i < list.size() ? float(list[i] / 100) : 0.0f; }

// Bands 0–3 and 4–7 of an HSL list as two vectors; a short list reads as 0 beyond its end.
std::pair<float4, float4> bandVectors(const std::vector<double>& list) {
    return {{value(list, 0), value(list, 1), value(list, 2), value(list, 3)},
            {value(list, 4), value(list, 5), value(list, 6), value(list, 7)}};
}

bool anySet(const std::vector<double>& list) { return std::any_of(list.begin(), list.end(), isSet); }

// The RAW white balance the user picked, when it differs from the as-shot one the decoder used.
std::optional<float2> pickedRawWhite(const BasicAdjustments& basic, const PhotoAnalysis::AsShot& asShot) {
    double temperature = asShot.temperature, tint = asShot.tint;
    if (basic.rawTemperature) temperature = *basic.rawTemperature, tint = basic.rawTint.value_or(asShot.tint);
    else if (basic.rawTint) tint = *basic.rawTint;
    else return std::nullopt;
    if (std::fabs(temperature - asShot.temperature) > 1 || std::fabs(tint - asShot.tint) > 0.1)
        return float2{float(temperature), float(tint)};
    return std::nullopt;
}

}  // namespace

Image EditRenderer::applyBasic(const Image& image, const BasicAdjustments& basic,
                               const std::optional<PhotoAnalysis::AsShot>& rawAsShot, double headroom, bool sceneLinear,
                               const std::optional<MaskTone>& masks,
                               const std::function<Image(const Image&)>& afterTone) const {
    const Rect E = image.extent();
    const double S = std::max(E.width, E.height);
    Image current = image;

    if (rawAsShot)
        if (const auto picked = pickedRawWhite(basic, *rawAsShot))
            current = current.applyingFilter(
                "CITemperatureAndTint",
                {{"inputNeutral", *picked},
                 {"inputTargetNeutral", float2{float(rawAsShot->temperature), float(rawAsShot->tint)}}});
    if (const auto gains = whiteBalanceGains(basic.temperature, basic.tint))
        current = current.applyingFilter("CIColorMatrix", {{"inputRVector", float4{float(gains->r), 0, 0, 0}},
                                                           {"inputGVector", float4{0, float(gains->g), 0, 0}},
                                                           {"inputBVector", float4{0, 0, float(gains->b), 0}}});
    if (masks) {
        for (const auto& [mask, gains] : masks->gains) current = current.applyColor("gainMasked", {mask, gains});
        if (masks->gainMap) current = current.applyColor("gainMap", {*masks->gainMap});
    }

    // The tone stage.
    const double X = std::exp2(basic.exposure);
    const double liftGain = masks ? std::exp2(masks->lift) : 1.0;
    const double top = headroom * X;
    const bool highlightsShadows =
        isSet(basic.highlights) || isSet(basic.shadows) || (masks && masks->hasHighlightsShadows);
    const bool toneStage = sceneLinear || liftGain * top > 1.002 || highlightsShadows || masks ||
                           std::fabs(basic.exposure * 100) > 0.5 || isSet(basic.contrast) || isSet(basic.whites) ||
                           isSet(basic.blacks);
    if (toneStage) {
        const Image black = Image::constant({0, 0, 0, 1}).cropped(E);
        const Image m1 = masks ? masks->m1 : black, m2 = masks ? masks->m2 : black;
        const float raw = sceneLinear ? 1.0f : 0.0f;
        // Without highlights, shadows and masks the kernel multiplies what the guide gives by zero:
        // a constant guide then spares a second read of the image.
        const bool guideUnread = !masks && basic.highlights == 0 && basic.shadows == 0;
        Image guide = guideUnread ? black : current;
        if (highlightsShadows) {
            // A guided filter of gamma luminance on itself: each side of an edge keeps its own level.
            const Image moments = current.applyColor("toneMoments", {m1, X, raw});
            const Image coefficients = lowResBlur(moments, 0.015 * S, E).applyColor("toneCoef", {0.01f});
            guide = lowResBlur(coefficients, 0.015 * S, E);
        }
        const float4 p1{float(X), float(basic.contrast / 100), float(basic.highlights / 100),
                        float(basic.shadows / 100)};
        const float4 p2{float(basic.whites / 100), float(basic.blacks / 100), float(top), raw};
        current = current.applyColor("basicTone", {guide, m1, m2, p1, p2});
    }
    if (afterTone) current = afterTone(current).cropped(E);
    current = applyCalibrationAndProfile(current, basic.extra);

    if (isSet(basic.texture)) {
        const Image blur = current.clampedToExtent()
                               .applyingFilter("CIGaussianBlur", {{"inputRadius", std::max(1.0, 0.0012 * S)}})
                               .cropped(E);
        current = current.applyColor("localContrast", {blur, float(basic.texture / 100 * 1.2), 0.0f});
    }
    if (isSet(basic.clarity))
        current = current.applyColor("localContrast",
                                     {lowResBlur(current, 0.01 * S, E), float(basic.clarity / 100 * 0.8), 1.0f});
    if (isSet(basic.dehaze)) {
        const Image haze = lowResBlur(current.applyColor("minChannel"), 0.02 * S, E);
        current = current.applyColor("dehaze", {haze, float(basic.dehaze / 100)});
    }
    if (isSet(basic.vibrance)) current = current.applyingFilter("CIVibrance", {{"inputAmount", basic.vibrance / 100}});
    if (isSet(basic.saturation))
        current = current.applyingFilter("CIColorControls", {{"inputSaturation", 1 + basic.saturation / 100}});
    if (anySet(basic.hslHue) || anySet(basic.hslSaturation) || anySet(basic.hslLuminance)) {
        const auto [h0, h1] = bandVectors(basic.hslHue);
        const auto [s0, s1] = bandVectors(basic.hslSaturation);
        const auto [l0, l1] = bandVectors(basic.hslLuminance);
        current = current.applyColor("hslAdjust", {h0, h1, s0, s1, l0, l1});
    }
    if (basic.hasCurves()) current = current.applyingFilter("CIColorCurves", {{"inputCurvesData", curveTables(basic)}});
    return applyGrading(current.cropped(E), basic.extra).cropped(E);
}

Image EditRenderer::curveTables(const BasicAdjustments& basic) const {
    std::array<Curve, 4> curves{basic.curveMaster, basic.curveRed, basic.curveGreen, basic.curveBlue};
    std::lock_guard lock(m_curveLock);
    if (m_curveCache && m_curveCache->curves == curves) return m_curveCache->data;

    std::vector<float> master(kCurveTableSize);
    for (int i = 0; i < kCurveTableSize; ++i)
        master[i] = float(ToneCurve::evaluate(curves[0], double(i) / (kCurveTableSize - 1)));
    // A channel curve on the diagonal (or empty) takes the master table as it is.
    std::array<std::vector<float>, 3> channel{master, master, master};
    for (int c = 0; c < 3; ++c) {
        const Curve& curve = curves[std::size_t(c) + 1];
        if (std::none_of(curve.begin(), curve.end(), [](const CurvePoint& p) { return std::fabs(p.x - p.y) >= 0.001; }))
            continue;
        for (int i = 0; i < kCurveTableSize; ++i) channel[c][i] = float(ToneCurve::evaluate(curve, master[i]));
    }
    PixelBuffer table(Rect{0, 0, kCurveTableSize, 1});
    for (int i = 0; i < kCurveTableSize; ++i) table(i, 0) = {channel[0][i], channel[1][i], channel[2][i], 1};
    m_curveCache = CurveTables{std::move(curves), Image::fromPixels(std::move(table))};
    return m_curveCache->data;
}

}  // namespace velmora
