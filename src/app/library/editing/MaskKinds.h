#pragma once

#include "edit/LocalAdjustment.h"
#include "edit/MaskComponent.h"
#include "util/Geometry.h"

#include <array>
#include <string>

namespace velmora {

struct PhotoAnalysis;

// The kinds the mask menus offer first, in menu order; the people kinds follow in their own menu.
// `Skin` is in neither: masks of it made earlier are shown, no new ones are offered.
const std::array<MaskComponent::Kind, 8>& maskMainKinds();

// Whether a mask of the kind can be made for a photo with this analysis (none: not analysed yet).
// Drawn kinds and luminance need nothing; sky needs an analysis; the rest need their region.
bool maskKindAvailable(MaskComponent::Kind kind, const PhotoAnalysis* analysis);

// One line telling how a mask is composed: "Bầu trời − Cọ · chưa chỉnh". The first component
// carries no sign; later ones "+", "−" or "∩" by their operation.
std::string maskSubtitle(const LocalAdjustment& mask);

// A gradient drawn by a drag from `start` to `current` (normalised photo points). Each call
// rewrites the geometry from these two points alone, so nothing accumulates between events.
void drawLinear(MaskComponent& component, PointD start, PointD current);
// The press point is the centre; radii are the distances along each axis, at least 0.01. Feather
// and the other fields stay.
void drawRadial(MaskComponent& component, PointD start, PointD current);

// The smallest radius a radial gradient keeps, as a fraction of the photo's side.
inline constexpr double kMinRadialRadius = 0.01;

}  // namespace velmora
