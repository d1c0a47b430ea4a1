/*
 * Decides whether a local adjustment has any effect, resets it, converts it to the global
 * adjustment type and reads or writes it as JSON. One table of slider members drives both the
 * effect test and the reset, with exposure handled beside it. Reading also upgrades documents
 * without a component list by building one mask from their older fields.
 */
#include "edit/LocalAdjustment.h"

#include "util/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// The one component of a document from the single-mask era.
MaskComponent legacyMask(const json::Json& j, const Uuid& adjustmentId) {
    MaskComponent mask(json::value(j, "area", MaskComponent::Kind::Subject));
    // Derived from the adjustment, so the same document always converts to the same mask.
    mask.id = Uuid::nameBased(adjustmentId, "legacy mask");
    if (mask.kind == MaskComponent::Kind::Radial) {
        json::read(j, "centerX", mask.centerX);
        json::read(j, "centerY", mask.centerY);
        json::read(j, "radiusX", mask.radiusX);
        json::read(j, "radiusY", mask.radiusY);
        json::read(j, "feather", mask.feather);
    } else if (mask.kind == MaskComponent::Kind::Linear) {
        const double theta = json::value(j, "angle", 90.0) * std::numbers::pi / 180;
        const double position = json::value(j, "position", 0.35);
        // The minimum width keeps the two ends of the gradient apart.
        const double width = std::max(0.01, json::value(j, "width", 0.3));
        // Stretching the unit direction makes the gradient span the whole image at any angle.
        const double k = std::fabs(std::sin(theta)) + std::fabs(std::cos(theta));
        // The minus sign makes 90 degrees point towards smaller y. With the defaults (90, 0.35,
        // 0.3) the direction is (0, -1), so the ends lie at y1 = 0.65 and y0 = 0.35, both at x =
        // 0.5. At 45 degrees the stretched direction is (1, -1), running from corner to corner.
        const double dx = std::cos(theta) * k;
        const double dy = -std::sin(theta) * k;
        mask.x1 = 0.5 + dx * (position - 0.5);
        mask.y1 = 0.5 + dy * (position - 0.5);
        mask.x0 = mask.x1 + dx * width;
        mask.y0 = mask.y1 + dy * width;
    }
    return mask;
}

}  // namespace

// A slider left out of this table would be ignored by hasAdjustments and survive resetAdjustments.
// Exposure is absent because it uses a finer scale.
const std::array<LocalAdjustment::Slider, 14>& LocalAdjustment::adjustmentKeys() {
    using L = LocalAdjustment;
    static constexpr std::array<Slider, 14> keys{{
        {"contrast", &L::contrast},
        {"highlights", &L::highlights},
        {"shadows", &L::shadows},
        {"whites", &L::whites},
        {"blacks", &L::blacks},
        {"temperature", &L::temperature},
        {"tint", &L::tint},
        {"vibrance", &L::vibrance},
        {"saturation", &L::saturation},
        {"texture", &L::texture},
        {"clarity", &L::clarity},
        {"dehaze", &L::dehaze},
        {"sharpness", &L::sharpness},
        {"noise", &L::noise},
    }};
    return keys;
}

bool LocalAdjustment::hasAdjustments() const {
    // Exposure counts from 0.005 upwards in size, the other sliders from 0.5; negative values
    // count too.
    if (std::fabs(exposure * 100) > 0.5) return true;
    const auto& keys = adjustmentKeys();
    return std::any_of(keys.begin(), keys.end(), [this](const Slider& s) { return std::fabs(this->*s.field) > 0.5; });
}

bool LocalAdjustment::isActive() const { return !hidden && amount > 0.005 && !components.empty() && hasAdjustments(); }

void LocalAdjustment::resetAdjustments() {
    exposure = 0;
    for (const auto& slider : adjustmentKeys()) this->*slider.field = 0;
}

// Sharpness and noise are not carried over, and `amount` is not multiplied in.
BasicAdjustments LocalAdjustment::basic() const {
    BasicAdjustments b;
    b.autoTone = false;
    b.temperature = temperature;
    b.tint = tint;
    b.exposure = exposure;
    b.contrast = contrast;
    b.highlights = highlights;
    b.shadows = shadows;
    b.whites = whites;
    b.blacks = blacks;
    b.texture = texture;
    b.clarity = clarity;
    b.dehaze = dehaze;
    b.vibrance = vibrance;
    b.saturation = saturation;
    return b;
}

MaskComponent::Kind LocalAdjustment::area() const {
    return components.empty() ? MaskComponent::Kind::Subject : components.front().kind;
}

// A name that is set wins even when it is empty; otherwise the first component's kind names the
// adjustment.
std::string LocalAdjustment::title() const { return name ? *name : MaskComponent::title(area()); }

void to_json(json::Json& j, const LocalAdjustment& a) { json::writeFields(j, a); }

void from_json(const json::Json& j, LocalAdjustment& a) {
    json::readFields(j, a);
    // Must follow readFields, since the mask's id is derived from the adjustment's id. An
    // explicitly empty list takes this path too, so reading always ends with at least one
    // component.
    if (a.components.empty()) a.components = {legacyMask(j, a.id)};
}

}  // namespace velmora
