#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// One point of a tone curve; both levels nominally in 0…1. Read strictly.
struct CurvePoint {
    double x = 0;
    double y = 0;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("x", &CurvePoint::x);
        visit("y", &CurvePoint::y);
    }

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

void to_json(json::Json&, const CurvePoint&);
void from_json(const json::Json&, CurvePoint&);

using Curve = std::vector<CurvePoint>;

namespace ToneCurve {

struct NamedCurve {
    std::string name;  // localised
    Curve points;
};

const Curve& identity();
// The curve editor's presets, names localised on first use.
const std::vector<NamedCurve>& presets();

// Every point within 0.001 of the diagonal; an empty curve counts as identity.
bool isIdentity(const Curve& points);
// Monotone cubic Hermite interpolation (Fritsch–Carlson), clamped to 0…1 between the ends.
double evaluate(const Curve& points, double x);

}  // namespace ToneCurve
}  // namespace velmora

template <>
struct std::hash<velmora::CurvePoint> {
    std::size_t operator()(const velmora::CurvePoint& p) const noexcept {
        // +0.0 folds -0 into 0 so equal points hash alike.
        const std::size_t hx = std::hash<double>{}(p.x + 0.0);
        return hx ^ (std::hash<double>{}(p.y + 0.0) + 0x9E3779B97F4A7C15ull + (hx << 6) + (hx >> 2));
    }
};
