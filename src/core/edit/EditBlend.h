#pragma once

#include "util/Json.h"

namespace velmora::blending {

// Mixes two JSON trees value by value at amount t (the rule behind EditSettings::blend).
json::Json mix(const json::Json& x, const json::Json& y, double t);

}  // namespace velmora::blending
