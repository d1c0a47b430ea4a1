#pragma once

#include "edit/LUTRef.h"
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
    template <class Self, class Visit>
    static void forEachField(Self& e, Visit&& visit) {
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
        visit("points", e.points);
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

    friend bool operator==(const BasicExtras&, const BasicExtras&) = default;
};

void to_json(json::Json&, const BasicExtras&);
void from_json(const json::Json&, BasicExtras&);

}  // namespace velmora
