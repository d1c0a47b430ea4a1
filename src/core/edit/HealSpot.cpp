/*
 * Places a spot's brush path in the photo, names its modes and codes it to and from JSON.
 */
#include "edit/HealSpot.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

namespace velmora {

// Offsets are relative to the centre, so changing x and y moves the whole area: offset (0.1, -0.2)
// at centre (0.5, 0.5) gives (0.6, 0.3). The result is never empty.
std::vector<LiquifyStroke::Point> HealSpot::points() const {
    if (path.empty()) return {{x, y}};
    std::vector<LiquifyStroke::Point> area;
    area.reserve(path.size());
    for (const auto& offset : path) area.push_back({offset.x + x, offset.y + y});
    return area;
}

const std::array<HealSpot::Mode, 3>& HealSpot::allModes() {
    static constexpr std::array<Mode, 3> modes{Mode::Heal, Mode::Clone, Mode::AI};
    return modes;
}

std::string HealSpot::title(Mode mode) {
    switch (mode) {
    case Mode::Heal: return localized(QT_TRANSLATE_NOOP("Velmora", "Vá"));
    case Mode::Clone: return localized(QT_TRANSLATE_NOOP("Velmora", "Nhân bản"));
    case Mode::AI: return localized(QT_TRANSLATE_NOOP("Velmora", "Xoá AI"));
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

std::string_view HealSpot::icon(Mode mode) {
    switch (mode) {
    case Mode::Heal: return "bandage";
    case Mode::Clone: return "square.on.square";
    case Mode::AI: return "wand.and.stars";
    }
    return {};
}

void to_json(json::Json& j, const HealSpot& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, HealSpot& s) { json::readFields(j, s); }

}  // namespace velmora
