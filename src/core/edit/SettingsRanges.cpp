#include "edit/SettingsRanges.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace velmora {
namespace {

struct Range {
    std::string_view path;  // object keys joined by "."; lists add nothing; "x.*" covers x's own fields
    double low;
    double high;
};

// Anything without a rule of its own: far above every slider, yet products of a few such values
// stay finite in float and no size derived from one overflows.
constexpr Range kUnlisted{"", -10'000, 10'000};

constexpr Range kRanges[] = {
    {"basic.temperature", -100, 100},
    {"basic.tint", -100, 100},
    {"basic.rawTemperature", 2000, 12000},
    {"basic.rawTint", -150, 150},
    {"basic.exposure", -4, 4},
    {"basic.*", -100, 100},  // contrast … vignette, the HSL bands
    {"basic.curveMaster.*", 0, 1},
    {"basic.curveRed.*", 0, 1},
    {"basic.curveGreen.*", 0, 1},
    {"basic.curveBlue.*", 0, 1},
    {"basic.extra.*", -100, 100},  // percent
    {"basic.extra.shadowsHue", 0, 360},
    {"basic.extra.midHue", 0, 360},
    {"basic.extra.highHue", 0, 360},
    {"basic.extra.globalHue", 0, 360},
    {"basic.extra.profileAmount", 0, 200},  // percent, up to twice the profile
    {"basic.extra.sharpenRadius", 0.5, 3},  // a factor on the stage's base radius: blur buffers grow with it
    {"basic.extra.sharpenDetail", 0, 100},
    {"basic.extra.noiseDetail", 0, 100},
    {"basic.extra.grainSize", 0, 100},
    {"basic.extra.points.hue", 0, 1},
    {"basic.extra.points.sat", 0, 1},
    {"basic.extra.points.lum", 0, 1},
    {"basic.extra.lut.amount", 0, 100},
    {"beauty.*", -1, 1},  // fractions; two-sided ones −1…1
    // Per-group and per-person multipliers and placed records: small, not sliders.
    {"beauty.groupProfiles.*", -10, 10},
    {"beauty.personProfiles.*", -10, 10},
    {"beauty.bodyGroups.*", -10, 10},
    {"beauty.bodyPeople.*", -10, 10},
    {"beauty.faceTags.*", -10, 10},
    {"beauty.extra.aiSkin.*", -10, 10},
    {"beauty.extra.*", -1, 1},
    {"beauty.extra.aiSkin.style", 0, 1000},
    {"beauty.lipTint", 0, 1},
    {"beauty.blushTint", 0, 1},
    {"beauty.extra.toneTarget", 0, 1},
    {"beauty.extra.lensColor", 0, 1},
    {"beauty.extra.eyeShadowTint", 0, 1},
    {"beauty.extra.hairColor", 0, 1},
    // Style numbers index tables of looks; lookups check them, so only keep them small.
    {"beauty.extra.skinFinish", 0, 1000},
    {"beauty.extra.catchlight", 0, 1000},
    {"beauty.extra.contourStyle", 0, 1000},
    {"beauty.extra.makeupLook", 0, 1000},
    {"beauty.extra.blushStyle", 0, 1000},
    {"beauty.extra.browStyle", 0, 1000},
    {"beauty.extra.linerStyle", 0, 1000},
    {"background.*", 0, 1},  // clean, blur, feather, sky: strength sliders over fractions
    {"background.skyStyle", 0, 1000},
    {"background.skyAI.*", kUnlisted.low, kUnlisted.high},  // a placed result and its style number
    {"background.color", 0, 1},
    {"local.exposure", -4, 4},
    {"local.*", -100, 100},
    {"local.amount", 0, 1},
    {"local.angle", -360, 360},                             // the gradient of an older document, in degrees
    {"local.feather", 0, 1},                                // the radial mask of an older document
    {"local.components.*", kUnlisted.low, kUnlisted.high},  // mask shapes and brush paths
    // Soft edges: fractions the mask blurs grow with.
    {"local.components.feather", 0, 1},
    {"local.components.lumFeather", 0, 1},
    {"local.components.range", 0, 1},
    {"local.components.strokes.feather", 0, 1},
    {"local.components.strokes.flow", 0, 1},
    // The heal brush's largest size, a fraction of the photo's width. The stage blurs the spot's
    // surroundings at 0.7 × its radius, at a cost that grows with the radius: a spot as wide as
    // the photo would take minutes.
    {"manual.heal.radius", 0, 0.08},
    {"manual.heal.feather", 0, 1},
    {"manual.heal.opacity", 0, 1},
    {"manual.liquify.radius", 0, 1},  // a fraction of the photo: warp buffers grow with it
    {"crop.*", 0, 1},                 // the crop rectangle, fractions of the photo
    {"crop.vertical", -100, 100},
    {"crop.horizontal", -100, 100},
    {"crop.stretch", -100, 100},
    {"crop.offsetX", -100, 100},
    {"crop.offsetY", -100, 100},
    {"crop.scale", 10, 400},  // percent: the transformed picture's extent grows with it
    {"crop.aspect", 0.01, 100},
    {"crop.quarterTurns", 0, 3},
    {"crop.angle", -45, 45},
};

// The sliders' scales. Where a slider shows less than its clamp, edits from outside (files,
// presets) may still hold the rest.
struct Slider {
    std::string_view path;
    SliderRange range;
};

constexpr Slider kSliders[] = {
    {"basic.temperature", {-100, 100, 1}},
    {"basic.tint", {-100, 100, 1}},
    {"basic.exposure", {-4, 4, 0.05}},
    {"basic.contrast", {-100, 100, 1}},
    {"basic.highlights", {-100, 100, 1}},
    {"basic.shadows", {-100, 100, 1}},
    {"basic.whites", {-100, 100, 1}},
    {"basic.blacks", {-100, 100, 1}},
    {"basic.texture", {-100, 100, 1}},
    {"basic.clarity", {-100, 100, 1}},
    {"basic.dehaze", {-100, 100, 1}},
    {"basic.vibrance", {-100, 100, 1}},
    {"basic.saturation", {-100, 100, 1}},
    {"basic.vignette", {-100, 100, 1}},
    {"basic.hslHue", {-100, 100, 1}},
    {"basic.hslSaturation", {-100, 100, 1}},
    {"basic.hslLuminance", {-100, 100, 1}},
    {"basic.sharpness", {0, 100, 1}},
    {"basic.noiseReduction", {0, 100, 1}},
    {"basic.rawTemperature", {2000, 12000, 50}},
    {"basic.rawTint", {-150, 150, 1}},
    {"basic.extra.sharpenRadius", {0.5, 3, 0.1}},
    {"basic.extra.sharpenDetail", {0, 100, 1}},
    {"basic.extra.sharpenMasking", {0, 100, 1}},
    {"basic.extra.noiseDetail", {0, 100, 1}},
    {"basic.extra.colorNoise", {0, 100, 1}},
    {"basic.extra.vignetteMidpoint", {0, 100, 1}},
    {"basic.extra.vignetteFeather", {0, 100, 1}},
    {"basic.extra.vignetteHighlights", {0, 100, 1}},
    {"basic.extra.glow", {0, 100, 1}},
    {"basic.extra.halation", {0, 100, 1}},
    {"basic.extra.grain", {0, 100, 1}},
    {"basic.extra.grainSize", {0, 100, 1}},
    {"basic.extra.grainRoughness", {0, 100, 1}},
    {"basic.extra.defringe", {0, 100, 1}},
    {"basic.extra.lensVignetteMidpoint", {0, 100, 1}},
    {"basic.extra.gradeBlend", {0, 100, 1}},
    {"basic.extra.flash", {0, 100, 1}},
    {"basic.extra.sun", {0, 100, 1}},
    {"basic.extra.shadow", {0, 100, 1}},
    {"basic.extra.vignetteRoundness", {-100, 100, 1}},
    {"basic.extra.distortion", {-100, 100, 1}},
    {"basic.extra.lensVignette", {-100, 100, 1}},
    {"basic.extra.grayMix", {-100, 100, 1}},
    {"basic.extra.gradeBalance", {-100, 100, 1}},
    {"basic.extra.shadowTint", {-100, 100, 1}},
    {"basic.extra.profileAmount", {0, 200, 1}},
    {"basic.extra.lut.amount", {0, 100, 1}},
    {"basic.extra.shadowsHue", {0, 360, 1}},
    {"basic.extra.midHue", {0, 360, 1}},
    {"basic.extra.highHue", {0, 360, 1}},
    {"basic.extra.globalHue", {0, 360, 1}},
    {"basic.extra.shadowsSat", {0, 100, 1}},
    {"basic.extra.midSat", {0, 100, 1}},
    {"basic.extra.highSat", {0, 100, 1}},
    {"basic.extra.globalSat", {0, 100, 1}},
    {"basic.extra.shadowsLum", {-100, 100, 1}},
    {"basic.extra.midLum", {-100, 100, 1}},
    {"basic.extra.highLum", {-100, 100, 1}},
    {"basic.extra.globalLum", {-100, 100, 1}},
    {"basic.extra.redHue", {-100, 100, 1}},
    {"basic.extra.redSat", {-100, 100, 1}},
    {"basic.extra.greenHue", {-100, 100, 1}},
    {"basic.extra.greenSat", {-100, 100, 1}},
    {"basic.extra.blueHue", {-100, 100, 1}},
    {"basic.extra.blueSat", {-100, 100, 1}},
    {"crop.angle", {-45, 45, 0.1}},
    {"crop.vertical", {-100, 100, 1}},
    {"crop.horizontal", {-100, 100, 1}},
    {"crop.stretch", {-100, 100, 1}},
    {"crop.offsetX", {-100, 100, 1}},
    {"crop.offsetY", {-100, 100, 1}},
    {"crop.scale", {50, 150, 1}},
    {"basic.extra.points.hueShift", {-100, 100, 1}},
    {"basic.extra.points.satShift", {-100, 100, 1}},
    {"basic.extra.points.lumShift", {-100, 100, 1}},
    {"basic.extra.points.range", {0, 100, 1}},
};

// The most elements a list may keep: far beyond any real edit (a busy portrait has a few dozen
// strokes of a few hundred points), small enough that decoding and rendering the rest stay quick.
struct Count {
    std::string_view path;  // the list's key path, as for ranges
    std::size_t most;
};

constexpr Count kCounts[] = {
    {"local", 256},
    {"local.components", 64},
    {"local.components.strokes", 2'000},
    {"local.components.strokes.points", 20'000},
    {"local.components.samples", 256},
    {"manual.heal", 2'000},
    {"manual.heal.path", 20'000},
    {"manual.liquify", 2'000},
    {"manual.liquify.points", 20'000},
    {"basic.curveMaster", 64},
    {"basic.curveRed", 64},
    {"basic.curveGreen", 64},
    {"basic.curveBlue", 64},
    {"basic.extra.points", 64},
};
// Any other list: the HSL bands, tints, person profiles, placed areas.
constexpr std::size_t kUnlistedCount = 1'000;
// All list elements of one document together, so many lists each under its cap still stay small.
constexpr std::size_t kMostElements = 2'000'000;
// No field lies deeper than a brush point (document, local, adjustment, components, component,
// strokes, stroke, points, point); anything below this is no field and is left out.
constexpr int kDeepestField = 16;

const Range* find(std::string_view path) {
    for (const Range& range : kRanges)
        if (range.path == path) return &range;
    return nullptr;
}

// The exact rule, else that of the nearest enclosing group.
const Range& rangeOf(const std::string& path) {
    if (const Range* exact = find(path)) return *exact;
    for (std::size_t dot = path.rfind('.'); dot != std::string::npos && dot > 0; dot = path.rfind('.', dot - 1))
        if (const Range* group = find(path.substr(0, dot) + ".*")) return *group;
    return kUnlisted;
}

bool isRuledGroup(std::string_view key) {
    for (const Range& range : kRanges)
        if (range.path.substr(0, range.path.find('.')) == key) return true;
    return false;
}

// The clamped copy of `value`, read in place: numbers into their ranges, lists to their counts.
class Clamp {
public:
    json::Json operator()(const json::Json& value, const std::string& path, int depth = 1) {
        if (value.is_object()) {
            if (depth > kDeepestField) return nullptr;
            json::Json object = json::Json::object();
            for (const auto& [key, child] : value.items()) object[key] = (*this)(child, path + "." + key, depth + 1);
            return object;
        }
        if (value.is_array()) {
            if (depth > kDeepestField) return nullptr;
            json::Json array = json::Json::array();
            const std::size_t kept = std::min({value.size(), mostElements(path), kMostElements - m_elements});
            m_elements += kept;
            for (std::size_t i = 0; i < kept; ++i) array.push_back((*this)(value[i], path, depth + 1));
            return array;
        }
        if (value.is_number()) {
            const Range& range = rangeOf(path);
            const double number = value.get<double>();
            if (!std::isfinite(number)) return nullptr;  // tolerant reads take null as the default
            if (number < range.low || number > range.high)
                return json::writeReal(std::clamp(number, range.low, range.high));
        }
        return value;
    }

private:
    std::size_t m_elements = 0;
};

}  // namespace

std::size_t mostElements(std::string_view path) {
    for (const Count& count : kCounts)
        if (count.path == path) return count.most;
    return kUnlistedCount;
}

json::Json clampedToRanges(const json::Json& document) {
    if (!document.is_object()) return document;
    Clamp clamp;
    json::Json clamped = json::Json::object();
    // Keys the ranges do not know are kept as they are, not walked.
    for (const auto& [key, value] : document.items()) clamped[key] = isRuledGroup(key) ? clamp(value, key, 2) : value;
    return clamped;
}

double clampedToRange(std::string_view path, double value) {
    const Range& range = rangeOf(std::string(path));
    return std::clamp(value, range.low, range.high);
}

std::optional<SliderRange> sliderRangeOf(std::string_view path) {
    for (const Slider& slider : kSliders)
        if (slider.path == path) return slider.range;
    return std::nullopt;
}

BasicAdjustments clampedToRanges(const BasicAdjustments& basic) {
    const json::ReplacingNonFinite nulls;
    const auto document = json::toJson(basic);
    BasicAdjustments clamped;
    if (!document) return clamped;
    from_json(Clamp()(*document, "basic", 2), clamped);
    return clamped;
}

}  // namespace velmora
