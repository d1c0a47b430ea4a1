#pragma once

#include <optional>

namespace velmora::ui {

// The estimated progress of one photo from its elapsed seconds alone: without an expected
// duration it rises towards 0.9 and never gets there; with one it follows it (an estimate under
// half a second counts as half a second) and stops at 0.95. A start in the future counts as 0.
double photoBarFraction(double elapsedSeconds, std::optional<double> expectedSeconds);

}  // namespace velmora::ui
