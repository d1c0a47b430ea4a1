#pragma once

#include "edit/LUTRef.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One picked colour and the shift applied to pixels near it. Identified by `id`.
struct PointColor {
    Uuid id = Uuid::random();
    double hue = 0;       // 0…1, one turn = 1
    double sat = 0;       // 0…1
    double lum = 0;       // 0…1, HSV value of the gamma-encoded colour
    double hueShift = 0;  // percent, −100…100
    double satShift = 0;
    double lumShift = 0;
    double range = 50;  // percent, how far around the picked colour the shift reaches

    PointColor() = default;
    // A point for a picked colour: a new id, no shift, the standard range.
    PointColor(double hue, double sat, double lum) : hue(hue), sat(sat), lum(lum) {}

    // A point without a readable id keeps the new id it was made with; inside BasicExtras the
    // list reader replaces that by a stable one.
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &PointColor::id);
        visit("hue", &PointColor::hue);
        visit("sat", &PointColor::sat);
        visit("lum", &PointColor::lum);
        visit("hueShift", &PointColor::hueShift);
        visit("satShift", &PointColor::satShift);
        visit("lumShift", &PointColor::lumShift);
        visit("range", &PointColor::range);
    }

    friend bool operator==(const PointColor&, const PointColor&) = default;
};

void to_json(json::Json&, const PointColor&);
void from_json(const json::Json&, PointColor&);

// The colour profiles, stored in BasicExtras::profile by number.
enum class Profile : std::int64_t {
    Standard = 0,
    Portrait = 1,
    Vivid = 2,
    Landscape = 3,
    Neutral = 4,
    Monochrome = 5,
    MonoContrast = 6,
    WarmFilm = 7,
};

inline constexpr std::array kProfiles{Profile::Standard, Profile::Portrait,   Profile::Vivid,        Profile::Landscape,
                                      Profile::Neutral,  Profile::Monochrome, Profile::MonoContrast, Profile::WarmFilm};

// The profile of a stored number; none outside 0…7.
std::optional<Profile> profileFromRaw(std::int64_t raw);
std::string title(Profile);  // localised display title
bool isMonochrome(Profile);

// The second half of the global adjustments: profile and its grey mix, colour grading,
// point colours, calibration, detail and finishing, light effects, LUT and lens corrections.
// Percent sliders (0…100, or −100…100 where negative means something), grading hues in
// degrees. Stores any value; clamps nothing.
struct BasicExtras {
    std::int64_t profile = 0;  // a Profile number; others are kept and render as standard
    double profileAmount = 100;
    std::vector<double> grayMix = std::vector<double>(8, 0.0);  // bands in the HSL band order
    double shadowsHue = 0;
    double shadowsSat = 0;
    double shadowsLum = 0;
    double midHue = 0;
    double midSat = 0;
    double midLum = 0;
    double highHue = 0;
    double highSat = 0;
    double highLum = 0;
    double globalHue = 0;
    double globalSat = 0;
    double globalLum = 0;
    double gradeBlend = 50;
    double gradeBalance = 0;
    std::vector<PointColor> points;  // in picking order
    double shadowTint = 0;           // positive toward magenta, negative toward green
    double redHue = 0;
    double redSat = 0;
    double greenHue = 0;
    double greenSat = 0;
    double blueHue = 0;
    double blueSat = 0;
    double sharpenRadius = 1.0;  // factor on the stage's base radius
    double sharpenDetail = 25;
    double sharpenMasking = 0;
    double noiseDetail = 50;
    double colorNoise = 0;
    double vignetteMidpoint = 50;
    double vignetteRoundness = 0;
    double vignetteFeather = 50;
    double vignetteHighlights = 0;
    double grain = 0;
    double grainSize = 25;
    double grainRoughness = 50;
    double glow = 0;
    double halation = 0;
    std::int64_t flashStyle = 0;  // index into the flash styles; 0 none
    double flash = 0;
    std::int64_t sunStyle = 0;
    double sun = 0;
    std::int64_t shadowStyle = 0;
    double shadow = 0;
    std::optional<LUTRef> lut;
    double distortion = 0;  // positive corrects barrel, negative pincushion
    double defringe = 0;
    double lensVignette = 0;  // positive brightens the corners
    double lensVignetteMidpoint = 50;

    // Tests the render stages use to skip work; a slider counts as set above 0.5.
    bool hasProfile() const;
    bool hasGrading() const;
    bool hasCalibration() const;
    bool hasLightEffects() const;

    // Every field with its stored key, once, in declaration order: the JSON coding (both
    // directions) and the work-status wording walk it.
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("profile", &BasicExtras::profile);
        visit("profileAmount", &BasicExtras::profileAmount);
        visit("grayMix", &BasicExtras::grayMix);
        visit("shadowsHue", &BasicExtras::shadowsHue);
        visit("shadowsSat", &BasicExtras::shadowsSat);
        visit("shadowsLum", &BasicExtras::shadowsLum);
        visit("midHue", &BasicExtras::midHue);
        visit("midSat", &BasicExtras::midSat);
        visit("midLum", &BasicExtras::midLum);
        visit("highHue", &BasicExtras::highHue);
        visit("highSat", &BasicExtras::highSat);
        visit("highLum", &BasicExtras::highLum);
        visit("globalHue", &BasicExtras::globalHue);
        visit("globalSat", &BasicExtras::globalSat);
        visit("globalLum", &BasicExtras::globalLum);
        visit("gradeBlend", &BasicExtras::gradeBlend);
        visit("gradeBalance", &BasicExtras::gradeBalance);
        visit("points", &BasicExtras::points, fields::identifiedElements);
        visit("shadowTint", &BasicExtras::shadowTint);
        visit("redHue", &BasicExtras::redHue);
        visit("redSat", &BasicExtras::redSat);
        visit("greenHue", &BasicExtras::greenHue);
        visit("greenSat", &BasicExtras::greenSat);
        visit("blueHue", &BasicExtras::blueHue);
        visit("blueSat", &BasicExtras::blueSat);
        visit("sharpenRadius", &BasicExtras::sharpenRadius);
        visit("sharpenDetail", &BasicExtras::sharpenDetail);
        visit("sharpenMasking", &BasicExtras::sharpenMasking);
        visit("noiseDetail", &BasicExtras::noiseDetail);
        visit("colorNoise", &BasicExtras::colorNoise);
        visit("vignetteMidpoint", &BasicExtras::vignetteMidpoint);
        visit("vignetteRoundness", &BasicExtras::vignetteRoundness);
        visit("vignetteFeather", &BasicExtras::vignetteFeather);
        visit("vignetteHighlights", &BasicExtras::vignetteHighlights);
        visit("grain", &BasicExtras::grain);
        visit("grainSize", &BasicExtras::grainSize);
        visit("grainRoughness", &BasicExtras::grainRoughness);
        visit("glow", &BasicExtras::glow);
        visit("halation", &BasicExtras::halation);
        visit("flashStyle", &BasicExtras::flashStyle);
        visit("flash", &BasicExtras::flash);
        visit("sunStyle", &BasicExtras::sunStyle);
        visit("sun", &BasicExtras::sun);
        visit("shadowStyle", &BasicExtras::shadowStyle);
        visit("shadow", &BasicExtras::shadow);
        visit("lut", &BasicExtras::lut);
        visit("distortion", &BasicExtras::distortion);
        visit("defringe", &BasicExtras::defringe);
        visit("lensVignette", &BasicExtras::lensVignette);
        visit("lensVignetteMidpoint", &BasicExtras::lensVignetteMidpoint);
    }

    friend bool operator==(const BasicExtras&, const BasicExtras&) = default;
};

void to_json(json::Json&, const BasicExtras&);
void from_json(const json::Json&, BasicExtras&);

}  // namespace velmora
