#pragma once

#include "edit/LiquifyStroke.h"
#include "io/RgbImage.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// One healed, cloned or removed spot, or a brushed area. Positions are normalised photo
// coordinates; the radius is a fraction of the photo width.
struct HealSpot {
    enum class Mode { Heal, Clone, AI };

    Uuid id = Uuid::random();
    double x = 0.5;  // centre; the centroid of the brushed points for an area
    double y = 0.5;
    double radius = 0.02;
    double sourceX = 0.5;  // centre of the source area
    double sourceY = 0.5;
    double feather = 0.5;
    double opacity = 1.0;
    Mode mode = Mode::Heal;
    std::vector<LiquifyStroke::Point> path;  // brush path as offsets from (x, y); empty for a circle

    // The area in photo coordinates: the centre alone, or every path offset moved to the centre.
    std::vector<LiquifyStroke::Point> points() const;

    // Where a new spot copies from: the nearby patch whose surroundings match the spot's in colour
    // and whose own texture is quiet, searched in `picture` (the photo's proxy). Never fails:
    // a fixed position to the right of the spot when the search cannot run or finds nothing.
    static LiquifyStroke::Point autoSource(const RgbImage& picture, double x, double y, double radius);
    // The same for a brushed area: `path` in absolute photo coordinates (the spot's points), its
    // centre (cx, cy); the result is the centre shifted so the path lands on the source area.
    static LiquifyStroke::Point autoSource(const RgbImage& picture, const std::vector<LiquifyStroke::Point>& path,
                                           double radius, double cx, double cy);

    static const std::array<Mode, 3>& allModes();
    static std::string title(Mode);  // localised
    static std::string_view icon(Mode);

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &HealSpot::id, fields::derivedId);
        visit("x", &HealSpot::x);
        visit("y", &HealSpot::y);
        visit("radius", &HealSpot::radius);
        visit("sourceX", &HealSpot::sourceX);
        visit("sourceY", &HealSpot::sourceY);
        visit("feather", &HealSpot::feather);
        visit("opacity", &HealSpot::opacity);
        visit("mode", &HealSpot::mode);
        visit("path", &HealSpot::path);
    }

    friend bool operator==(const HealSpot&, const HealSpot&) = default;
};

constexpr auto enumStrings(HealSpot::Mode) {
    return std::array{std::pair{HealSpot::Mode::Heal, std::string_view("heal")},
                      std::pair{HealSpot::Mode::Clone, std::string_view("clone")},
                      std::pair{HealSpot::Mode::AI, std::string_view("ai")}};
}

void to_json(json::Json&, const HealSpot&);
void from_json(const json::Json&, HealSpot&);

}  // namespace velmora
