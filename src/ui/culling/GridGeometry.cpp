/*
 * Computes the grid's column count and cell height from widths in points.
 */
#include "culling/GridGeometry.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

int gridColumnCount(double width, double cellSize) {
    // The negated test also catches a NaN cell size.
    if (!(cellSize > 0) || !std::isfinite(width)) return 1;
    // The added spacing makes up for the last cell having no gap after it: width 500 with cells of
    // 100 gives 486 / 110, so 4.
    const double fit = std::floor((width - 2 * kGridPadding + kGridSpacing) / (cellSize + kGridSpacing));
    return fit < 1 ? 1 : int(std::min(fit, 10'000.0));
}

double photoCellHeight(double cellSize) { return cellSize * 0.82 + 20; }

}  // namespace velmora::ui
