#pragma once

#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Positions are fractions of the photo (x of the width, y of the height, origin top left, y down).

// An oriented slimming band.
struct SlimArea {
    Uuid id = Uuid::random();
    double x = 0.5;  // centre
    double y = 0.5;
    double halfWidth = 0.07;   // across the band
    double halfLength = 0.12;  // along the band
    double angle = 0;          // radians
    double amount = 0;         // positive narrows what lies inside the band

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &SlimArea::id, fields::derivedId);
        visit("x", &SlimArea::x);
        visit("y", &SlimArea::y);
        visit("halfWidth", &SlimArea::halfWidth);
        visit("halfLength", &SlimArea::halfLength);
        visit("angle", &SlimArea::angle);
        visit("amount", &SlimArea::amount);
    }

    friend bool operator==(const SlimArea&, const SlimArea&) = default;
};

// A circle of the photo enlarged (positive amount) or shrunk (negative).
struct ZoomArea {
    Uuid id = Uuid::random();
    double x = 0.5;  // centre
    double y = 0.5;
    double radius = 0.12;
    double amount = 0;

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &ZoomArea::id, fields::derivedId);
        visit("x", &ZoomArea::x);
        visit("y", &ZoomArea::y);
        visit("radius", &ZoomArea::radius);
        visit("amount", &ZoomArea::amount);
    }

    friend bool operator==(const ZoomArea&, const ZoomArea&) = default;
};

// Lengthens (or, with a negative amount, shortens) the horizontal band between `top` and
// `bottom`, meant for the legs; the parts above and below give up the space.
struct HeightStretch {
    double top = 0.45;
    double bottom = 0.85;
    double amount = 0;      // signed strength
    bool lockHead = false;  // keep everything above the band in place
    bool keepFace = true;   // move the head rigidly instead of squeezing it; false when stored without it

    bool isOn() const;
    // The vertical source position to sample for output row y (0 top, 1 bottom); headTop is
    // the top of the main person's head in the same units, when known.
    double source(double y, std::optional<double> headTop = {}) const;

    // Stored values older than the switch move the head with the rest.
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("top", &HeightStretch::top);
        visit("bottom", &HeightStretch::bottom);
        visit("amount", &HeightStretch::amount);
        visit("lockHead", &HeightStretch::lockHead);
        visit("keepFace", &HeightStretch::keepFace, fields::missingAs(false));
    }

    friend bool operator==(const HeightStretch&, const HeightStretch&) = default;
};

void to_json(json::Json&, const SlimArea&);
void from_json(const json::Json&, SlimArea&);
void to_json(json::Json&, const ZoomArea&);
void from_json(const json::Json&, ZoomArea&);
void to_json(json::Json&, const HeightStretch&);
void from_json(const json::Json&, HeightStretch&);

// The styles of the light-effect tools, localised on first use; index 0 means no effect.
namespace LightEffect {
const std::vector<std::string>& flashStyles();
const std::vector<std::string>& sunStyles();
const std::vector<std::string>& shadowStyles();
}  // namespace LightEffect

// The styles of sky replacement, and per style the red, green, blue factors that tint the
// scene under the new sky.
namespace SkyStyle {
const std::vector<std::string>& titles();
const std::vector<std::array<double, 3>>& sceneTint();
}  // namespace SkyStyle

}  // namespace velmora
