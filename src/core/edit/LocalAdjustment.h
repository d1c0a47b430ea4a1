#pragma once

#include "edit/BasicAdjustments.h"
#include "edit/MaskComponent.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One masked correction: a mask built from components, and sliders applied inside it. The
// sliders share the units of the global fields of the same name; 0 means no change.
struct LocalAdjustment {
    Uuid id = Uuid::random();
    std::optional<std::string> name;        // absent: the title of the first mask kind is shown
    std::vector<MaskComponent> components;  // applied in list order
    bool invert = false;                    // inverts the mask of all components together
    double amount = 1.0;                    // overall strength
    bool hidden = false;                    // switched off by the user: kept, not rendered
    double exposure = 0;
    double contrast = 0;
    double highlights = 0;
    double shadows = 0;
    double whites = 0;
    double blacks = 0;
    double temperature = 0;
    double tint = 0;
    double vibrance = 0;
    double saturation = 0;
    double texture = 0;
    double clarity = 0;
    double dehaze = 0;
    double sharpness = 0;
    double noise = 0;

    struct Slider {
        std::string_view key;
        double LocalAdjustment::*field;
    };
    // The slider fields other than `exposure`, in order.
    static const std::array<Slider, 14>& adjustmentKeys();

    LocalAdjustment() = default;
    // A new adjustment whose mask is one added component of the given kind.
    explicit LocalAdjustment(MaskComponent::Kind area) : components{MaskComponent(area)} {}

    bool isActive() const;
    bool hasAdjustments() const;
    // Sets every slider to 0; the mask, name, amount, invert and hidden stay.
    void resetAdjustments();
    // The sliders as global adjustments (automatic tone off), so the local stage reuses the
    // global tone and colour code. `sharpness` and `noise` are not carried over.
    BasicAdjustments basic() const;
    // The kind of the first component; subject when there is none.
    MaskComponent::Kind area() const;
    std::string title() const;

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &LocalAdjustment::id, fields::derivedId);
        visit("name", &LocalAdjustment::name);
        visit("components", &LocalAdjustment::components, fields::identifiedElements);
        visit("invert", &LocalAdjustment::invert);
        visit("amount", &LocalAdjustment::amount);
        visit("hidden", &LocalAdjustment::hidden);
        visit("exposure", &LocalAdjustment::exposure);
        for (const Slider& slider : adjustmentKeys()) visit(slider.key, slider.field);
    }

    friend bool operator==(const LocalAdjustment&, const LocalAdjustment&) = default;
};

void to_json(json::Json&, const LocalAdjustment&);
// Documents written before masks had components carried one mask in flat keys ("area",
// "angle", "position", "width", "centerX", "centerY", "radiusX", "radiusY", "feather"); an
// adjustment read without components gets that mask as its one component.
void from_json(const json::Json&, LocalAdjustment&);

}  // namespace velmora
