/*
 * Decides which groups of the extra adjustments are active, and maps profile numbers to
 * enumerators and titles. The tests share the threshold kSet, so slider residue near zero does not
 * switch a group on.
 */
#include "edit/BasicExtras.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

#include <cmath>
#include <initializer_list>

namespace velmora {
namespace {

constexpr double kSet = 0.5;  // a slider counts as set when its magnitude exceeds this

// Compares magnitudes, so −3 counts as set; exactly 0.5 does not.
bool anySet(std::initializer_list<double> values) {
    for (double v : values)
        if (std::fabs(v) > kSet) return true;
    return false;
}

}  // namespace

void to_json(json::Json& j, const PointColor& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, PointColor& p) { json::readFields(j, p); }

// Compares with the known profiles instead of casting, so 8 or −1 gives nullopt rather than an
// unnamed enumerator.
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

// A non-zero number without a Profile also passes: 12 at amount 100 gives true.
bool BasicExtras::hasProfile() const { return profile != 0 && profileAmount > kSet; }

// Hues, gradeBlend and gradeBalance are left out: shadowsHue 200 with every saturation and
// luminance at 0 gives false.
bool BasicExtras::hasGrading() const {
    return anySet({shadowsSat, shadowsLum, midSat, midLum, highSat, highLum, globalSat, globalLum});
}

// Hues do count here, unlike in hasGrading: redHue −10 alone gives true.
bool BasicExtras::hasCalibration() const {
    return anySet({shadowTint, redHue, redSat, greenHue, greenSat, blueHue, blueSat});
}

// An effect needs both a style and a strength: flash 80 with flashStyle 0 is inactive. Strengths
// are compared without fabs, so negative ones count as off.
bool BasicExtras::hasLightEffects() const {
    return (flashStyle != 0 && flash > kSet) || (sunStyle != 0 && sun > kSet) || (shadowStyle != 0 && shadow > kSet);
}

void to_json(json::Json& j, const BasicExtras& e) { json::writeFields(j, e); }

void from_json(const json::Json& j, BasicExtras& e) { json::readFields(j, e); }

}  // namespace velmora
