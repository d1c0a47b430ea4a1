#pragma once

#include "image/Rect.h"
#include "render/RendererContext.h"
#include "util/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// `--test-detail image`: renders the photo with a fixed edit (tone and geometry) through the
// preview engine's two paths, the preview from the proxy and the full-resolution detail of one
// area, and compares them for the edited and the before render. Prints the measurement line,
// then "PASS" (exit 0: both differences below 6 and the detail more than twice as sharp across
// the area) or "FAIL" (exit 1).
int runTestDetail(const std::vector<std::string>& arguments);

// The mean absolute difference per colour channel (0…255) between `area` of the preview-sized
// `preview` (unit coordinates, y up) and the whole of `detail` scaled to that size; none when the
// area holds no pixel of the preview.
std::optional<double> areaDifference(const Bitmap& preview, const Bitmap& detail, const RectD& area);

}  // namespace velmora
