#pragma once

#include "edit/BasicAdjustments.h"
#include "util/Json.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

// The one sanitising step where edit settings enter the model (files, presets, pasted settings,
// the catalog): every number is brought into its slider's range, or, for values without a
// slider, into a range that keeps every render stage finite and every buffer small. Settings
// from outside may hold anything; renders only ever see these ranges.

// The JSON form of an edit document, read in place: every number of a known group clamped,
// every list cut to a length no real edit reaches, values nested deeper than any field left out;
// other keys as they were.
json::Json clampedToRanges(const json::Json& document);

// The most elements the list at `path` ("local", "local.components.strokes.points", …) keeps.
std::size_t mostElements(std::string_view path);

// One number of an edit document as that clamping leaves it: `path` names its keys from the
// document's top, joined by "." ("basic.exposure"). The number must be finite.
double clampedToRange(std::string_view path, double value);

// The scale of a slider on one number of the edit document (or on each number of a list, as the
// colour bands): its ends and its step. A slider may show less than the clamp allows (the crop's
// scale shows 50…150 of 10…400).
struct SliderRange {
    double from = 0;
    double to = 100;
    double step = 1;
    friend bool operator==(const SliderRange&, const SliderRange&) = default;
};

// The scale of the sliders on a group's or a person's multipliers of the portrait work, shown in
// percent of the standard: none of it up to half again as much.
inline constexpr SliderRange kProfileSlider{0, 150, 1};

// The slider scale of the field at `path` ("basic.exposure"); none when no slider shows it.
std::optional<SliderRange> sliderRangeOf(std::string_view path);

struct EditSettings;

// The same on a document already in memory (a non-finite value becomes its field's default);
// defined with the document in EditSettings.cpp.
EditSettings clampedToRanges(const EditSettings& settings);
// The same for the global adjustments alone, as an XMP preset gives them.
BasicAdjustments clampedToRanges(const BasicAdjustments& basic);

}  // namespace velmora
