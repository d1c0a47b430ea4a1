#pragma once

#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// One liquify brush stroke. Positions are normalised photo coordinates (origin top left, y
// down); the radius is a fraction of the photo width.
struct LiquifyStroke {
    enum class Mode { Push, Bloat, Pucker, TwirlRight, TwirlLeft, Smooth, Restore };

    // A normalised position, or an offset inside a heal spot's path. Read strictly.
    struct Point {
        double x = 0;
        double y = 0;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("x", &Point::x);
            visit("y", &Point::y);
        }

        friend bool operator==(const Point&, const Point&) = default;
    };

    static constexpr double pressureScale = 0.3;

    Uuid id = Uuid::random();
    Mode mode = Mode::Push;
    double radius = 0.08;
    double pressure = 0.5;      // multiplies the weight of every dab
    double density = 0.5;       // hardness: falloff exponent 0.5 + 3 × density clamped to 0…1
    std::vector<Point> points;  // the brush path in painting order

    static const std::array<Mode, 7>& allModes();
    static std::string title(Mode);  // localised
    static std::string_view icon(Mode);
    // False only for push, which moves pixels along the brush's motion and so does nothing
    // under a resting brush.
    static bool actsInPlace(Mode mode) { return mode != Mode::Push; }

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &LiquifyStroke::id, fields::derivedId);
        visit("mode", &LiquifyStroke::mode);
        visit("radius", &LiquifyStroke::radius);
        visit("pressure", &LiquifyStroke::pressure);
        visit("density", &LiquifyStroke::density);
        visit("points", &LiquifyStroke::points);
    }

    friend bool operator==(const LiquifyStroke&, const LiquifyStroke&) = default;
};

constexpr auto enumStrings(LiquifyStroke::Mode) {
    using M = LiquifyStroke::Mode;
    return std::array{std::pair{M::Push, std::string_view("push")},
                      std::pair{M::Bloat, std::string_view("bloat")},
                      std::pair{M::Pucker, std::string_view("pucker")},
                      std::pair{M::TwirlRight, std::string_view("twirlRight")},
                      std::pair{M::TwirlLeft, std::string_view("twirlLeft")},
                      std::pair{M::Smooth, std::string_view("smooth")},
                      std::pair{M::Restore, std::string_view("restore")}};
}

void to_json(json::Json&, const LiquifyStroke::Point&);
void from_json(const json::Json&, LiquifyStroke::Point&);
void to_json(json::Json&, const LiquifyStroke&);
void from_json(const json::Json&, LiquifyStroke&);

}  // namespace velmora

template <>
struct std::hash<velmora::LiquifyStroke::Point> {
    std::size_t operator()(const velmora::LiquifyStroke::Point& p) const noexcept;
};
