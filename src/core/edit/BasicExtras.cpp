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

// Every field but `points` with its JSON key, once, for both directions of the coding.
template <class Extras, class Visit>
void forEachPlainField(Extras& e, Visit&& visit) {
    visit("profile", e.profile);
    visit("profileAmount", e.profileAmount);
    visit("grayMix", e.grayMix);
    visit("shadowsHue", e.shadowsHue);
    visit("shadowsSat", e.shadowsSat);
    visit("shadowsLum", e.shadowsLum);
    visit("midHue", e.midHue);
    visit("midSat", e.midSat);
    visit("midLum", e.midLum);
    visit("highHue", e.highHue);
    visit("highSat", e.highSat);
    visit("highLum", e.highLum);
    visit("globalHue", e.globalHue);
    visit("globalSat", e.globalSat);
    visit("globalLum", e.globalLum);
    visit("gradeBlend", e.gradeBlend);
    visit("gradeBalance", e.gradeBalance);
    visit("shadowTint", e.shadowTint);
    visit("redHue", e.redHue);
    visit("redSat", e.redSat);
    visit("greenHue", e.greenHue);
    visit("greenSat", e.greenSat);
    visit("blueHue", e.blueHue);
    visit("blueSat", e.blueSat);
    visit("sharpenRadius", e.sharpenRadius);
    visit("sharpenDetail", e.sharpenDetail);
    visit("sharpenMasking", e.sharpenMasking);
    visit("noiseDetail", e.noiseDetail);
    visit("colorNoise", e.colorNoise);
    visit("vignetteMidpoint", e.vignetteMidpoint);
    visit("vignetteRoundness", e.vignetteRoundness);
    visit("vignetteFeather", e.vignetteFeather);
    visit("vignetteHighlights", e.vignetteHighlights);
    visit("grain", e.grain);
    visit("grainSize", e.grainSize);
    visit("grainRoughness", e.grainRoughness);
    visit("glow", e.glow);
    visit("halation", e.halation);
    visit("flashStyle", e.flashStyle);
    visit("flash", e.flash);
    visit("sunStyle", e.sunStyle);
    visit("sun", e.sun);
    visit("shadowStyle", e.shadowStyle);
    visit("shadow", e.shadow);
    visit("lut", e.lut);
    visit("distortion", e.distortion);
    visit("defringe", e.defringe);
    visit("lensVignette", e.lensVignette);
    visit("lensVignetteMidpoint", e.lensVignetteMidpoint);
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
    forEachPlainField(e, [&j](std::string_view key, const auto& field) { json::write(j, key, field); });
    json::write(j, "points", e.points);
}

void from_json(const json::Json& j, BasicExtras& e) {
    forEachPlainField(e, [&j](std::string_view key, auto& field) { json::read(j, key, field); });
    json::readIdentified(j, "points", e.points);
}

}  // namespace velmora
