#pragma once

#include "edit/BasicExtras.h"
#include "edit/ToneCurve.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Global tone and colour of one photo. Sliders in percent (−100…100 for two-sided ones),
// exposure in EV, RAW white balance in kelvin. Stores any value; clamps nothing.
struct BasicAdjustments {
    bool autoTone = true;
    double temperature = 0;
    double tint = 0;
    std::optional<double> rawTemperature;  // kelvin; absent means as shot
    std::optional<double> rawTint;         // absent means as shot
    double exposure = 0;                   // EV
    double contrast = 0;
    double highlights = 0;
    double shadows = 0;
    double whites = 0;
    double blacks = 0;
    double texture = 0;
    double clarity = 0;
    double dehaze = 0;
    double vibrance = 0;
    double saturation = 0;
    std::vector<double> hslHue = std::vector<double>(8, 0.0);  // bands in hslNames order
    std::vector<double> hslSaturation = std::vector<double>(8, 0.0);
    std::vector<double> hslLuminance = std::vector<double>(8, 0.0);
    Curve curveMaster = ToneCurve::identity();
    Curve curveRed = ToneCurve::identity();
    Curve curveGreen = ToneCurve::identity();
    Curve curveBlue = ToneCurve::identity();
    double sharpness = 0;       // 0…100
    double noiseReduction = 0;  // 0…100
    double vignette = 0;
    BasicExtras extra;

    // True when any of the four curves is not the identity.
    bool hasCurves() const;

    struct WhiteBalancePreset {
        std::string name;  // localised, except "Flash"
        double temperature = 0;
        double tint = 0;
    };
    // The eight HSL band names, localised on first use: red … magenta.
    static const std::vector<std::string>& hslNames();
    static const std::vector<WhiteBalancePreset>& rawWhiteBalancePresets();

    // Every field with its stored key, once, in declaration order: the JSON coding (both
    // directions) and the work-status wording walk it.
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("autoTone", &BasicAdjustments::autoTone);
        visit("temperature", &BasicAdjustments::temperature);
        visit("tint", &BasicAdjustments::tint);
        visit("rawTemperature", &BasicAdjustments::rawTemperature);
        visit("rawTint", &BasicAdjustments::rawTint);
        visit("exposure", &BasicAdjustments::exposure);
        visit("contrast", &BasicAdjustments::contrast);
        visit("highlights", &BasicAdjustments::highlights);
        visit("shadows", &BasicAdjustments::shadows);
        visit("whites", &BasicAdjustments::whites);
        visit("blacks", &BasicAdjustments::blacks);
        visit("texture", &BasicAdjustments::texture);
        visit("clarity", &BasicAdjustments::clarity);
        visit("dehaze", &BasicAdjustments::dehaze);
        visit("vibrance", &BasicAdjustments::vibrance);
        visit("saturation", &BasicAdjustments::saturation);
        visit("hslHue", &BasicAdjustments::hslHue);
        visit("hslSaturation", &BasicAdjustments::hslSaturation);
        visit("hslLuminance", &BasicAdjustments::hslLuminance);
        visit("curveMaster", &BasicAdjustments::curveMaster);
        visit("curveRed", &BasicAdjustments::curveRed);
        visit("curveGreen", &BasicAdjustments::curveGreen);
        visit("curveBlue", &BasicAdjustments::curveBlue);
        visit("sharpness", &BasicAdjustments::sharpness);
        visit("noiseReduction", &BasicAdjustments::noiseReduction);
        visit("vignette", &BasicAdjustments::vignette);
        visit("extra", &BasicAdjustments::extra);
    }

    friend bool operator==(const BasicAdjustments&, const BasicAdjustments&) = default;
};

void to_json(json::Json&, const BasicAdjustments&);
void from_json(const json::Json&, BasicAdjustments&);

}  // namespace velmora
