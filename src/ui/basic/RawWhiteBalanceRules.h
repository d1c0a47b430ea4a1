#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/BasicAdjustments.h"

#include <string>

namespace velmora::ui {

// The white balance of a RAW photo in kelvin and tint, where an absent value means as shot.
namespace RawWhiteBalanceRules {

using AsShot = PhotoAnalysis::AsShot;

// The mode menu's label: "Tự động" or "Như lúc chụp" without a stored temperature, else the
// as-shot values, the first matching preset, or "Tùy chỉnh". Localised.
std::string modeName(const BasicAdjustments& basic, const AsShot& asShot);
// The menu entry of a preset: "Đèn sợi đốt  (2850K)".
std::string presetEntry(const BasicAdjustments::WhiteBalancePreset& preset);

// What the menu entries and sliders store. Every slider move leaves both values explicit.
BasicAdjustments asShotMode(BasicAdjustments basic, const AsShot& asShot);
BasicAdjustments automaticMode(BasicAdjustments basic);
BasicAdjustments presetMode(BasicAdjustments basic, const BasicAdjustments::WhiteBalancePreset& preset);
BasicAdjustments withTemperature(BasicAdjustments basic, double kelvin, const AsShot& asShot);
BasicAdjustments withTint(BasicAdjustments basic, double tint, const AsShot& asShot);

// The shown values: the stored one, else the as-shot one.
double shownTemperature(const BasicAdjustments& basic, const AsShot& asShot);
double shownTint(const BasicAdjustments& basic, const AsShot& asShot);

}  // namespace RawWhiteBalanceRules
}  // namespace velmora::ui
