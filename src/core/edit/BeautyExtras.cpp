/*
 * Holds the fixed tables behind the portrait sliders: contour multipliers, the shared list of
 * face-proportion fields and the skin finish looks.
 */
#include "edit/BeautyExtras.h"

#include "util/JsonFields.h"

namespace velmora {

const std::array<BeautyExtras::ContourStyle, 7>& BeautyExtras::contourStyles() {
    // Rows are shadow, highlight. The stored contourStyle is not clamped, so a caller must check
    // it against 0…6 before indexing.
    static constexpr std::array<ContourStyle, 7> styles{{
        {1.0, 1.0},
        {1.0, 0.6},
        {0.6, 1.0},
        {1.0, 1.15},
        {0.45, 0.45},
        {1.25, 0.3},
        {0.3, 1.25},
    }};
    return styles;
}

// Member pointers let callers read or write the same fields on any instance; scaledFace and
// hasFaceWarps both walk this list, so an added field reaches both.
const std::array<double BeautyExtras::*, 10>& BeautyExtras::faceShapeExtras() {
    static constexpr std::array<double BeautyExtras::*, 10> fields{
        &BeautyExtras::eyeDistance,    &BeautyExtras::eyeHeight,    &BeautyExtras::eyeTilt,
        &BeautyExtras::noseLength,     &BeautyExtras::noseBridge,   &BeautyExtras::mouthWidth,
        &BeautyExtras::foreheadHeight, &BeautyExtras::faceSymmetry, &BeautyExtras::doubleChin,
        &BeautyExtras::jawDefine,
    };
    return fields;
}

std::optional<SkinFinishLook> SkinFinishLook::of(std::int64_t skinFinish) {
    switch (skinFinish) {
    case 1: return SkinFinishLook{-0.65, 0.15, 0.55, 0};
    case 2: return SkinFinishLook{0.3, 0.1, 0.15, 0};
    case 3: return SkinFinishLook{0.55, 0, 0, 0.65};
    default: return std::nullopt;
    }
}

void to_json(json::Json& j, const BeautyExtras& e) { json::writeFields(j, e); }

void from_json(const json::Json& j, BeautyExtras& e) { json::readFields(j, e); }

}  // namespace velmora
