#pragma once

#include "edit/XMPPreset.h"

#include <string>

namespace velmora::XMPPreset {

// The inspection report of one parsed preset: name and auto tone, the values that differ from
// the defaults, the HSL hue and saturation lists, the master curve in levels and the skipped keys.
// Every line ends with a newline.
std::string report(const Result& result);

}  // namespace velmora::XMPPreset
