/*
 * Sizes each strip from the rows done and left, keeping no state between calls.
 */
#include "render/ExportStrips.h"

#include <algorithm>

namespace velmora {

// A width of 0 counts as 1, so nothing divides by zero.
int exportStripMostRows(int width) { return std::max(16, kExportStripPixels / std::max(width, 1)); }

int exportStripRows(int rowsDone, int rowsLeft, int width, StripLayout layout) {
    if (rowsLeft <= 0) return 0;
    const int most = exportStripMostRows(width);
    if (layout == StripLayout::Whole) return std::min(rowsLeft, most);
    const int least = std::min(most, kExportLeastStripRows);
    const int grown = layout == StripLayout::GrowingThenShrinking ? std::max(least, rowsDone) : most;
    const int half = rowsLeft - rowsLeft / 2;
    // Growing, 4000 rows at width 6000 start 64, 64, 128, 256, 512, 666.
    return std::min(rowsLeft, std::clamp(std::min(half, grown), least, most));
}

}  // namespace velmora
