/*
 * Tells whether the hand-made retouch layer holds anything and whether it moves pixels, and hands
 * its JSON conversion to the shared field helpers.
 */
#include "edit/ManualRetouch.h"

#include "util/JsonFields.h"

#include <algorithm>
#include <cmath>

namespace velmora {

bool ManualRetouch::isEmpty() const {
    return heal.empty() && liquify.empty() && slim.empty() && !height.isOn() && zoom.empty();
}

bool ManualRetouch::warps() const {
    // Magnitude decides, so an amount of -0.3 warps while 0.004 does not.
    const auto moves = [](const auto& area) { return std::fabs(area.amount) > 0.005; };
    return !liquify.empty() || std::any_of(slim.begin(), slim.end(), moves) || height.isOn() ||
           std::any_of(zoom.begin(), zoom.end(), moves);
}

void to_json(json::Json& j, const ManualRetouch& m) { json::writeFields(j, m); }

void from_json(const json::Json& j, ManualRetouch& m) { json::readFields(j, m); }

}  // namespace velmora
