#pragma once

namespace velmora::ui {

// What the three slots of a workspace toolbar measure: the leading group's minimum and ideal
// widths, the centre's ideal width, and the trailing content's ideal width in its full and in its
// icon-only arrangement.
struct BarMeasures {
    double width = 0;  // of the whole bar
    double leadingMinimum = 0;
    double leadingIdeal = 0;
    double centre = 0;
    double trailingFull = 0;
    double trailingCompact = 0;
};

struct BarPlacement {
    double leadingWidth = 0;
    double centreX = 0;
    double trailingX = 0;
    double trailingWidth = 0;
    bool trailingCompact = false;  // the full arrangement did not fit its room
};

inline constexpr double kBarSlotGap = 14;
inline constexpr double kBarDefaultWidth = 1000;  // the width a bar reports without a proposal

// The centre sits in the middle of the whole bar unless that brings it within `kBarSlotGap` of
// either group; the leading group gives up width first (down to its minimum), then the trailing
// group, which switches to icon-only labels once the full ones no longer fit.
BarPlacement placeBar(const BarMeasures& m);

}  // namespace velmora::ui
