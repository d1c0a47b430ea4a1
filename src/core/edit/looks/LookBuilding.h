#pragma once

#include "edit/Preset.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Shared by the built-in look families only.
namespace velmora::looks {

// The points as given: no sorting, clamping or checks.
Curve curve(std::initializer_list<CurvePoint> points);
// Eight HSL band values from {band, value} pairs; bands left out are 0, bands outside 0…7 are ignored.
std::vector<double> bands(std::initializer_list<std::pair<int, double>> values);

// A built-in look over the default document: `basic` replaced and, for portrait looks, `beauty`.
Preset builtInLook(int number, std::string name, BasicAdjustments basic, Preset::Kind kind,
                   const std::string& category, const BeautySettings& beauty = {});

void appendColorSceneLooks(std::vector<Preset>& looks);
void appendCorrectionSceneLooks(std::vector<Preset>& looks);
void appendPeopleSceneLooks(std::vector<Preset>& looks);

}  // namespace velmora::looks
