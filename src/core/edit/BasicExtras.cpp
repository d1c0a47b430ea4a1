#include "edit/BasicExtras.h"

#include "util/IdentifiedList.h"
#include "util/Localized.h"

#include <cmath>
#include <initializer_list>

namespace velmora {
namespace {

constexpr double kSet = 0.5;  // a slider counts as set when its magnitude exceeds this

bool anySet(std::initializer_list<double> values) {
    for (double v : values)
        if (std::fabs(v) > kSet) return true;
    return false;
}

}  // namespace

void to_json(json::Json& j, const PointColor& p) {
    json::write(j, "id", p.id);
    json::write(j, "hue", p.hue);
    json::write(j, "sat", p.sat);
    json::write(j, "lum", p.lum);
    json::write(j, "hueShift", p.hueShift);
    json::write(j, "satShift", p.satShift);
    json::write(j, "lumShift", p.lumShift);
    json::write(j, "range", p.range);
}

// A point without a readable id keeps the new id it was made with; inside BasicExtras the
// list reader replaces that by a stable one.
void from_json(const json::Json& j, PointColor& p) {
    json::read(j, "id", p.id);
    json::read(j, "hue", p.hue);
    json::read(j, "sat", p.sat);
    json::read(j, "lum", p.lum);
    json::read(j, "hueShift", p.hueShift);
    json::read(j, "satShift", p.satShift);
    json::read(j, "lumShift", p.lumShift);
    json::read(j, "range", p.range);
}

std::optional<Profile> profileFromRaw(std::int64_t raw) {
    for (Profile profile : kProfiles)
        if (std::int64_t(profile) == raw) return profile;
    return std::nullopt;
}

std::string title(Profile profile) {
    switch (profile) {
    case Profile::Standard: return localized(QT_TRANSLATE_NOOP("Velmora", "Màu chuẩn"));
    case Profile::Portrait: return localized(QT_TRANSLATE_NOOP("Velmora", "Chân dung"));
    case Profile::Vivid: return localized(QT_TRANSLATE_NOOP("Velmora", "Rực rỡ"));
    case Profile::Landscape: return localized(QT_TRANSLATE_NOOP("Velmora", "Phong cảnh"));
    case Profile::Neutral: return localized(QT_TRANSLATE_NOOP("Velmora", "Trung tính (phẳng)"));
    case Profile::Monochrome: return localized(QT_TRANSLATE_NOOP("Velmora", "Đen trắng"));
    case Profile::MonoContrast: return localized(QT_TRANSLATE_NOOP("Velmora", "Đen trắng tương phản"));
    case Profile::WarmFilm: return localized(QT_TRANSLATE_NOOP("Velmora", "Film ấm"));
    }
    return {};
}

bool isMonochrome(Profile profile) { return profile == Profile::Monochrome || profile == Profile::MonoContrast; }

bool BasicExtras::hasProfile() const { return profile != 0 && profileAmount > kSet; }

bool BasicExtras::hasGrading() const {
    return anySet({shadowsSat, shadowsLum, midSat, midLum, highSat, highLum, globalSat, globalLum});
}

bool BasicExtras::hasCalibration() const {
    return anySet({shadowTint, redHue, redSat, greenHue, greenSat, blueHue, blueSat});
}

bool BasicExtras::hasLightEffects() const {
    return (flashStyle != 0 && flash > kSet) || (sunStyle != 0 && sun > kSet) || (shadowStyle != 0 && shadow > kSet);
}

void to_json(json::Json& j, const BasicExtras& e) {
    BasicExtras::forEachField(e, [&j](std::string_view key, const auto& field) { json::write(j, key, field); });
}

void from_json(const json::Json& j, BasicExtras& e) {
    BasicExtras::forEachField(e, [&j](std::string_view key, auto& field) {
        // Picked colours are read one by one, keeping the readable ones.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::vector<PointColor>>)
            json::readIdentified(j, key, field);
        else json::read(j, key, field);
    });
}

}  // namespace velmora
