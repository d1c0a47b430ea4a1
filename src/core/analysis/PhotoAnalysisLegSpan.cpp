/*
 * Estimates ankle and hip heights from the joints found, filling gaps from the knees, shoulders
 * and the person's bottom edge, or gives nothing when the legs cannot be placed.
 */
#include "analysis/PhotoAnalysis.h"

#include <algorithm>
#include <initializer_list>

namespace velmora {

std::optional<PhotoAnalysis::LegSpan> PhotoAnalysis::legSpan() const {
    // The mean height of the named joints that were found.
    const auto y = [this](std::initializer_list<const char*> names) -> std::optional<double> {
        double sum = 0;
        int count = 0;
        for (const char* name : names)
            if (const auto it = joints.find(name); it != joints.end()) sum += it->second.y, ++count;
        if (count == 0) return std::nullopt;
        return sum / count;
    };
    const auto s = y({"leftShoulder", "rightShoulder", "neck"});
    const auto k = y({"leftKnee", "rightKnee"});
    // A missing bottom edge becomes 0, which the estimate without knees rejects.
    const double b = std::max(personBottom.value_or(0), 0.0);
    auto hip = y({"leftHip", "rightHip", "root"});
    if (!hip) {
        if (!s || !k || *s <= *k) return std::nullopt;
        // Shoulders at 0.8 and knees at 0.3 put the hip at 0.535.
        hip = *k + 0.47 * (*s - *k);
    }
    auto ankle = y({"leftAnkle", "rightAnkle"});
    if (!ankle) {
        if (k && *hip > *k + 0.03) {
            // Shins about as long as thighs, but never below the person's bottom edge.
            const double d = *hip - *k, e = *k - 0.95 * d;
            // Hip 0.5 and knee 0.3 give e = 0.11, so a bottom edge above 0.23 leaves too little
            // room for shins.
            if (e < b - 0.6 * d) return std::nullopt;
            ankle = std::max(b, e);
        } else {
            // At the picture's lower border the legs may be cut off, so that edge cannot stand for
            // the feet.
            if (!s || !(b > 0.01) || *hip - b < 1.3 * (*s - *hip)) return std::nullopt;
            ankle = b + 0.04 * (*hip - b);
        }
    }
    if (!(*hip > *ankle + 0.1)) return std::nullopt;
    return LegSpan{*ankle, *hip};
}

}  // namespace velmora
