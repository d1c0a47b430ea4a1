#include "edit/BasicAdjustments.h"

#include "util/Localized.h"

namespace velmora {

bool BasicAdjustments::hasCurves() const {
    return !ToneCurve::isIdentity(curveMaster) || !ToneCurve::isIdentity(curveRed) ||
           !ToneCurve::isIdentity(curveGreen) || !ToneCurve::isIdentity(curveBlue);
}

const std::vector<std::string>& BasicAdjustments::hslNames() {
    static const std::vector<std::string> names{
        localized(QT_TRANSLATE_NOOP("Velmora", "Đỏ")),        localized(QT_TRANSLATE_NOOP("Velmora", "Cam")),
        localized(QT_TRANSLATE_NOOP("Velmora", "Vàng")),      localized(QT_TRANSLATE_NOOP("Velmora", "Xanh lá")),
        localized(QT_TRANSLATE_NOOP("Velmora", "Xanh ngọc")), localized(QT_TRANSLATE_NOOP("Velmora", "Xanh dương")),
        localized(QT_TRANSLATE_NOOP("Velmora", "Tím")),       localized(QT_TRANSLATE_NOOP("Velmora", "Hồng")),
    };
    return names;
}

const std::vector<BasicAdjustments::WhiteBalancePreset>& BasicAdjustments::rawWhiteBalancePresets() {
    static const std::vector<WhiteBalancePreset> presets{
        {localized(QT_TRANSLATE_NOOP("Velmora", "Ánh nắng")), 5500, 10},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Trời mây")), 6500, 10},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Bóng râm")), 7500, 10},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Đèn sợi đốt")), 2850, 0},
        {localized(QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang")), 3800, 21},
        {"Flash", 5500, 0},
    };
    return presets;
}

void to_json(json::Json& j, const BasicAdjustments& b) {
    json::write(j, "autoTone", b.autoTone);
    json::write(j, "temperature", b.temperature);
    json::write(j, "tint", b.tint);
    json::write(j, "rawTemperature", b.rawTemperature);
    json::write(j, "rawTint", b.rawTint);
    json::write(j, "exposure", b.exposure);
    json::write(j, "contrast", b.contrast);
    json::write(j, "highlights", b.highlights);
    json::write(j, "shadows", b.shadows);
    json::write(j, "whites", b.whites);
    json::write(j, "blacks", b.blacks);
    json::write(j, "texture", b.texture);
    json::write(j, "clarity", b.clarity);
    json::write(j, "dehaze", b.dehaze);
    json::write(j, "vibrance", b.vibrance);
    json::write(j, "saturation", b.saturation);
    json::write(j, "hslHue", b.hslHue);
    json::write(j, "hslSaturation", b.hslSaturation);
    json::write(j, "hslLuminance", b.hslLuminance);
    json::write(j, "curveMaster", b.curveMaster);
    json::write(j, "curveRed", b.curveRed);
    json::write(j, "curveGreen", b.curveGreen);
    json::write(j, "curveBlue", b.curveBlue);
    json::write(j, "sharpness", b.sharpness);
    json::write(j, "noiseReduction", b.noiseReduction);
    json::write(j, "vignette", b.vignette);
    json::write(j, "extra", b.extra);
}

void from_json(const json::Json& j, BasicAdjustments& b) {
    json::read(j, "autoTone", b.autoTone);
    json::read(j, "temperature", b.temperature);
    json::read(j, "tint", b.tint);
    json::read(j, "rawTemperature", b.rawTemperature);
    json::read(j, "rawTint", b.rawTint);
    json::read(j, "exposure", b.exposure);
    json::read(j, "contrast", b.contrast);
    json::read(j, "highlights", b.highlights);
    json::read(j, "shadows", b.shadows);
    json::read(j, "whites", b.whites);
    json::read(j, "blacks", b.blacks);
    json::read(j, "texture", b.texture);
    json::read(j, "clarity", b.clarity);
    json::read(j, "dehaze", b.dehaze);
    json::read(j, "vibrance", b.vibrance);
    json::read(j, "saturation", b.saturation);
    json::read(j, "hslHue", b.hslHue);
    json::read(j, "hslSaturation", b.hslSaturation);
    json::read(j, "hslLuminance", b.hslLuminance);
    json::read(j, "curveMaster", b.curveMaster);
    json::read(j, "curveRed", b.curveRed);
    json::read(j, "curveGreen", b.curveGreen);
    json::read(j, "curveBlue", b.curveBlue);
    json::read(j, "sharpness", b.sharpness);
    json::read(j, "noiseReduction", b.noiseReduction);
    json::read(j, "vignette", b.vignette);
    json::read(j, "extra", b.extra);
}

}  // namespace velmora
