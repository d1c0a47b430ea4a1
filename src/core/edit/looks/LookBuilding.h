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
Preset builtInLook(int number, std::string name, BasicAdjustments basic, Preset::Kind kind, const std::string& category,
                   const BeautySettings& beauty = {});

// The tone and presence sliders of a scene look, in the order of its table row; 0 keeps the default.
struct Tone {
    double temperature, tint, exposure, contrast, highlights, shadows, whites, blacks, texture, clarity, dehaze,
        vibrance, saturation, vignette;
};
BasicAdjustments toned(const Tone& tone);

// The sixteen retouch strengths every people and occasion look sets, in the order of its table row.
struct Retouch {
    double blemish, redness, darkCircles, eyeBags, crowsFeet, foreheadLines, smileLines, skinSmooth, skinTexture,
        evenTone, shine, eyeBrighten, teethWhiten, legLengthen, heightLengthen, strayHair;
};
BeautySettings retouched(const Retouch& retouch);

void appendColorSceneLooks(std::vector<Preset>& looks);
void appendCorrectionSceneLooks(std::vector<Preset>& looks);
void appendPeopleSceneLooks(std::vector<Preset>& looks);

}  // namespace velmora::looks
