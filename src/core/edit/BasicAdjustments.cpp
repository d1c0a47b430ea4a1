/*
 * Tells whether a tone curve departs from the identity, supplies two preset tables for display,
 * and codes the adjustments as JSON through the struct's field list. Both tables are built at
 * their first call and then shared by reference.
 */
#include "edit/BasicAdjustments.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

namespace velmora {

bool BasicAdjustments::hasCurves() const {
    return !ToneCurve::isIdentity(curveMaster) || !ToneCurve::isIdentity(curveRed) ||
           !ToneCurve::isIdentity(curveGreen) || !ToneCurve::isIdentity(curveBlue);
}

const std::vector<std::string>& BasicAdjustments::hslNames() {
    // Position is the link to the sliders: entry 2, yellow, names element 2 of hslHue,
    // hslSaturation and hslLuminance, so reordering would mislabel them.
    static const std::vector<std::string> names{
        localized(QT_TRANSLATE_NOOP("Velmora", "Đỏ")),        localized(QT_TRANSLATE_NOOP("Velmora", "Cam")),
        localized(QT_TRANSLATE_NOOP("Velmora", "Vàng")),      localized(QT_TRANSLATE_NOOP("Velmora", "Xanh lá")),
        localized(QT_TRANSLATE_NOOP("Velmora", "Xanh ngọc")), localized(QT_TRANSLATE_NOOP("Velmora", "Xanh dương")),
        localized(QT_TRANSLATE_NOOP("Velmora", "Tím")),       localized(QT_TRANSLATE_NOOP("Velmora", "Hồng")),
    };
    return names;
}

const std::vector<BasicAdjustments::WhiteBalancePreset>& BasicAdjustments::rawWhiteBalancePresets() {
    // Rows are name, kelvin, tint. Sunlight and Flash share 5500 and differ in tint, 10 against 0,
    // so temperature alone does not identify a preset.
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

void to_json(json::Json& j, const BasicAdjustments& b) { json::writeFields(j, b); }

void from_json(const json::Json& j, BasicAdjustments& b) { json::readFields(j, b); }

}  // namespace velmora
