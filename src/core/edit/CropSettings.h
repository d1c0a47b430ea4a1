#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <cstdint>
#include <optional>

namespace velmora {

// Crop, straightening, flips, perspective and quarter turns of a photo. The rectangle is in
// fractions of the uncropped picture (origin top left); nothing is clamped but `quarterTurns`.
struct CropSettings {
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
    double angle = 0;  // degrees; positive turns the picture clockwise
    bool flipH = false;
    bool flipV = false;
    std::optional<double> aspect;   // width ÷ height the crop tool holds; absent = free; not rendered
    double vertical = 0;            // perspective, percent; ±100 is a virtual tilt of 25°
    double horizontal = 0;          // percent; ±100 is 25°
    double stretch = 0;             // percent: width × 2^(stretch/200), height ÷ the same
    double scale = 100;             // percent
    double offsetX = 0;             // percent of a quarter of the image width
    double offsetY = 0;             // percent of a quarter of the image height
    bool constrain = true;          // zoom a turned picture so no empty corner shows
    std::int64_t quarterTurns = 0;  // whole 90° clockwise turns, 0…3, applied last

    bool hasRect() const;
    // Perspective, stretch, scale or offset moved; angle, flips and turns do not count.
    bool hasTransform() const;
    // Nothing to render; `aspect` and `constrain` do not count.
    bool isIdentity() const;
    // Adds n signed quarter turns, keeping the count in 0…3.
    void turn(std::int64_t n);
    // Back to no perspective, stretch, scale or offset; the rest stays.
    void resetTransform();

    // Every field with its stored key, once; turns read keep their two lowest bits (from_json).
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("x", &CropSettings::x);
        visit("y", &CropSettings::y);
        visit("width", &CropSettings::width);
        visit("height", &CropSettings::height);
        visit("angle", &CropSettings::angle);
        visit("flipH", &CropSettings::flipH);
        visit("flipV", &CropSettings::flipV);
        visit("aspect", &CropSettings::aspect);
        visit("vertical", &CropSettings::vertical);
        visit("horizontal", &CropSettings::horizontal);
        visit("stretch", &CropSettings::stretch);
        visit("scale", &CropSettings::scale);
        visit("offsetX", &CropSettings::offsetX);
        visit("offsetY", &CropSettings::offsetY);
        visit("constrain", &CropSettings::constrain);
        visit("quarterTurns", &CropSettings::quarterTurns);
    }

    friend bool operator==(const CropSettings&, const CropSettings&) = default;
};

void to_json(json::Json&, const CropSettings&);
void from_json(const json::Json&, CropSettings&);

}  // namespace velmora
