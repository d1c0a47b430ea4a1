#pragma once

#include "edit/BasicExtras.h"
#include "edit/ToneCurve.h"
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
    template <class Self, class Visit>
    static void forEachField(Self& b, Visit&& visit) {
        visit("autoTone", b.autoTone);
        visit("temperature", b.temperature);
        visit("tint", b.tint);
        visit("rawTemperature", b.rawTemperature);
        visit("rawTint", b.rawTint);
        visit("exposure", b.exposure);
        visit("contrast", b.contrast);
        visit("highlights", b.highlights);
        visit("shadows", b.shadows);
        visit("whites", b.whites);
        visit("blacks", b.blacks);
        visit("texture", b.texture);
        visit("clarity", b.clarity);
        visit("dehaze", b.dehaze);
        visit("vibrance", b.vibrance);
        visit("saturation", b.saturation);
        visit("hslHue", b.hslHue);
        visit("hslSaturation", b.hslSaturation);
        visit("hslLuminance", b.hslLuminance);
        visit("curveMaster", b.curveMaster);
        visit("curveRed", b.curveRed);
        visit("curveGreen", b.curveGreen);
        visit("curveBlue", b.curveBlue);
        visit("sharpness", b.sharpness);
        visit("noiseReduction", b.noiseReduction);
        visit("vignette", b.vignette);
        visit("extra", b.extra);
    }

    friend bool operator==(const BasicAdjustments&, const BasicAdjustments&) = default;
};

void to_json(json::Json&, const BasicAdjustments&);
void from_json(const json::Json&, BasicAdjustments&);

}  // namespace velmora
