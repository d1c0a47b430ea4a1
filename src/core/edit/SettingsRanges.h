#pragma once

#include "edit/BasicAdjustments.h"
#include "util/Json.h"

namespace velmora {

// The one sanitising step where edit settings enter the model (files, presets, pasted settings,
// the catalog): every number is brought into its slider's range, or, for values without a
// slider, into a range that keeps every render stage finite and every buffer small. Settings
// from outside may hold anything; renders only ever see these ranges.

// The JSON form of an edit document with every number clamped in place; non-numbers untouched.
json::Json clampedToRanges(json::Json document);

struct EditSettings;

// The same on a document already in memory (a non-finite value becomes its field's default);
// defined with the document in EditSettings.cpp.
EditSettings clampedToRanges(const EditSettings& settings);
// The same for the global adjustments alone, as an XMP preset gives them.
BasicAdjustments clampedToRanges(const BasicAdjustments& basic);

}  // namespace velmora
