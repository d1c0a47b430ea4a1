#include "render/ExportStrips.h"

#include <algorithm>

namespace velmora {

int exportStripRows(int rowsLeft, int width, bool encodedBeside) {
    if (rowsLeft <= 0) return 0;
    const int most = std::max(16, kExportStripPixels / std::max(width, 1));
    if (!encodedBeside) return std::min(rowsLeft, most);
    const int least = std::min(most, kExportLeastStripRows);
    const int half = rowsLeft - rowsLeft / 2;
    return std::min(rowsLeft, std::clamp(half, least, most));
}

}  // namespace velmora
