/*
 * Pure arithmetic that settles the trailing arrangement first, then the leading width, and finally
 * fits the centre between them.
 */
#include "workspace/BarPlacement.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

BarPlacement placeBar(const BarMeasures& m) {
    const double g = kBarSlotGap;
    double trailingRoom = m.width - m.leadingMinimum - m.centre - 2 * g;
    if (!(trailingRoom >= 0)) trailingRoom = 0;  // also catches NaN

    BarPlacement p;
    p.trailingCompact = m.trailingFull > trailingRoom;
    const double offered = p.trailingCompact ? m.trailingCompact : m.trailingFull;
    p.trailingWidth = std::min(offered, m.trailingFull);
    p.leadingWidth = std::max(m.leadingMinimum, std::min(m.width - p.trailingWidth - m.centre - 2 * g, m.leadingIdeal));
    p.trailingX = m.width - p.trailingWidth;
    // With width 1000, leading 300, centre 200 and trailing 400, the true middle is x = 400, but
    // the gap before trailingX 600 caps it at 386. If both limits clash, the leading one wins.
    p.centreX = std::max(p.leadingWidth + g, std::min(p.trailingX - g - m.centre, m.width / 2 - m.centre / 2));
    return p;
}

}  // namespace velmora::ui
