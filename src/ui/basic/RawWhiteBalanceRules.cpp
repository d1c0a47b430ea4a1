/*
 * Translates between a RAW photo's stored temperature and tint and what the white balance controls
 * show. The functions are stateless: the mode and slider functions take the adjustments by value
 * and return the changed copy, so the caller has to store the result. The naming and shown-value
 * functions read those same two optionals and fall back to the as-shot values.
 */
#include "basic/RawWhiteBalanceRules.h"

#include "util/Localized.h"

#include <QtGlobal>

#include <cmath>

namespace velmora::ui::RawWhiteBalanceRules {
namespace {

// Strict tolerances absorb rounding: 2850.6 K still matches 2850, while 2851 does not, and a tint
// exactly 0.5 away is already a mismatch.
bool matches(double temperature, double tint, double wantTemperature, double wantTint) {
    return std::fabs(temperature - wantTemperature) < 1 && std::fabs(tint - wantTint) < 0.5;
}

}  // namespace

std::string modeName(const BasicAdjustments& basic, const AsShot& asShot) {
    if (!basic.rawTemperature)
        return localized(basic.autoTone ? QT_TRANSLATE_NOOP("Velmora", "Tự động")
                                        : QT_TRANSLATE_NOOP("Velmora", "Như lúc chụp"));
    const double t = *basic.rawTemperature;
    const double u = basic.rawTint.value_or(asShot.tint);
    // Tested ahead of the presets, so a preset that coincides with the as-shot values is labelled
    // as shot.
    if (matches(t, u, asShot.temperature, asShot.tint)) return localized(QT_TRANSLATE_NOOP("Velmora", "Như lúc chụp"));
    for (const auto& preset : BasicAdjustments::rawWhiteBalancePresets())
        if (matches(t, u, preset.temperature, preset.tint)) return preset.name;
    return localized(QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh"));
}

std::string presetEntry(const BasicAdjustments::WhiteBalancePreset& preset) {
    // The integer cast drops the decimals std::to_string would print for a double: 2850.0 gives
    // "2850K".
    return preset.name + "  (" + std::to_string(static_cast<long long>(preset.temperature)) + "K)";
}

BasicAdjustments asShotMode(BasicAdjustments basic, const AsShot& asShot) {
    basic.rawTemperature = asShot.temperature;
    basic.rawTint = asShot.tint;
    return basic;
}

BasicAdjustments automaticMode(BasicAdjustments basic) {
    basic.rawTemperature.reset();
    basic.rawTint.reset();
    // With the temperature cleared, this flag is what makes modeName choose the automatic label.
    basic.autoTone = true;
    return basic;
}

BasicAdjustments presetMode(BasicAdjustments basic, const BasicAdjustments::WhiteBalancePreset& preset) {
    basic.rawTemperature = preset.temperature;
    basic.rawTint = preset.tint;
    return basic;
}

BasicAdjustments withTemperature(BasicAdjustments basic, double kelvin, const AsShot& asShot) {
    basic.rawTemperature = kelvin;
    if (!basic.rawTint) basic.rawTint = asShot.tint;
    return basic;
}

BasicAdjustments withTint(BasicAdjustments basic, double tint, const AsShot& asShot) {
    basic.rawTint = tint;
    if (!basic.rawTemperature) basic.rawTemperature = asShot.temperature;
    return basic;
}

double shownTemperature(const BasicAdjustments& basic, const AsShot& asShot) {
    return basic.rawTemperature.value_or(asShot.temperature);
}

double shownTint(const BasicAdjustments& basic, const AsShot& asShot) { return basic.rawTint.value_or(asShot.tint); }

}  // namespace velmora::ui::RawWhiteBalanceRules
