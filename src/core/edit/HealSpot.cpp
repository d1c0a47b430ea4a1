#include "edit/HealSpot.h"

#include "util/IdentifiedList.h"
#include "util/Localized.h"

namespace velmora {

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

void to_json(json::Json& j, const HealSpot& s) {
    json::write(j, "id", s.id);
    json::write(j, "x", s.x);
    json::write(j, "y", s.y);
    json::write(j, "radius", s.radius);
    json::write(j, "sourceX", s.sourceX);
    json::write(j, "sourceY", s.sourceY);
    json::write(j, "feather", s.feather);
    json::write(j, "opacity", s.opacity);
    json::write(j, "mode", s.mode);
    json::write(j, "path", s.path);
}

void from_json(const json::Json& j, HealSpot& s) {
    s.id = json::readId(j);
    json::read(j, "x", s.x);
    json::read(j, "y", s.y);
    json::read(j, "radius", s.radius);
    json::read(j, "sourceX", s.sourceX);
    json::read(j, "sourceY", s.sourceY);
    json::read(j, "feather", s.feather);
    json::read(j, "opacity", s.opacity);
    json::read(j, "mode", s.mode);
    json::read(j, "path", s.path);
}

}  // namespace velmora
