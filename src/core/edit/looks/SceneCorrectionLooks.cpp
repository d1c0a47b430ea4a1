/*
 * Appends the correction looks 501 to 512 to the caller's list, under the quick-fix category. The
 * helper add builds the sliders from a Tone row first and then runs the optional colour step,
 * which here sets HSL bands, noise reduction or sharpness. Rows are mostly zeros, so a fix moves a
 * few sliders and leaves the rest of the picture alone.
 */
#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

// Quick-fix scene looks: one step against a cast, a dark or backlit exposure, haze or softness.
// Tone rows: temperature, tint, exposure, contrast, highlights, shadows, whites, blacks, texture, clarity,
// dehaze, vibrance, saturation, vignette.
namespace velmora::looks {

void appendCorrectionSceneLooks(std::vector<Preset>& looks) {
    const auto add = [&](int number, const char* title, const Tone& tone, void (*colour)(BasicAdjustments&) = nullptr) {
        BasicAdjustments basic = toned(tone);
        if (colour) colour(basic);
        looks.push_back(
            builtInLook(number, localized(title), std::move(basic), Preset::Kind::Color, Preset::fixCategory()));
    };
    add(501, QT_TRANSLATE_NOOP("Velmora", "Sửa ám xanh"), {18, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Temperature -24 cools the whole picture; the step also lowers bands 1 and 2, where lamp
    // light tends to leave too much colour.
    add(502, QT_TRANSLATE_NOOP("Velmora", "Sửa ám vàng đèn"), {-24, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        [](BasicAdjustments& b) { b.hslSaturation = {0, -8, -10, 0, 0, 0, 0, 0}; });
    // Tint 16 works against green, and 504 uses -14 for the opposite cast. Both also weaken the
    // bands of the cast itself: 3 here, 6 and 7 there.
    add(503, QT_TRANSLATE_NOOP("Velmora", "Sửa ám xanh lá"), {0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        [](BasicAdjustments& b) { b.hslSaturation = {0, 0, 0, -10, 0, 0, 0, 0}; });
    add(504, QT_TRANSLATE_NOOP("Velmora", "Sửa ám hồng tím"), {0, -14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        [](BasicAdjustments& b) { b.hslSaturation = {0, 0, 0, 0, 0, 0, -15, -15}; });
    // Exposure 0.45 and shadows 35 brighten noise along with detail, hence the noise reduction.
    add(505, QT_TRANSLATE_NOOP("Velmora", "Cứu ảnh tối"), {0, 0, 0.45, 0, -10, 35, 0, 6, 0, 0, 0, 0, 0, 0},
        [](BasicAdjustments& b) { b.noiseReduction = 20; });
    add(506, QT_TRANSLATE_NOOP("Velmora", "Cứu ngược sáng"), {0, 0, 0.2, 0, -45, 55, 0, 4, 0, 0, 0, 6, 0, 0});
    add(507, QT_TRANSLATE_NOOP("Velmora", "Giảm cháy sáng"), {0, 0, -0.12, 0, -60, 8, -20, 0, 0, 0, 0, 0, 0, 0});
    add(508, QT_TRANSLATE_NOOP("Velmora", "Trời xanh hơn"), {0, 0, 0, 0, -15, 0, 0, 0, 0, 0, 6, 0, 0, 0},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 0, 0, 0, 10, 25, 0, 0};
            // Darkening bands 4 and 5 deepens the sky; more saturation alone would make it
            // stronger but not deeper.
            b.hslLuminance = {0, 0, 0, 0, -6, -15, 0, 0};
        });
    add(509, QT_TRANSLATE_NOOP("Velmora", "Bớt mù khói"), {0, 0, 0, 6, -10, 0, 0, -6, 0, 0, 25, 6, 0, 0});
    add(510, QT_TRANSLATE_NOOP("Velmora", "Da bớt vàng"), {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, -4, 0, 0, 0, 0, 0, 0};
            b.hslSaturation = {0, -10, -12, 0, 0, 0, 0, 0};
            b.hslLuminance = {0, 4, 0, 0, 0, 0, 0, 0};
        });
    // Shadows rise by 18, yet blacks -4 keep the darkest, noisiest tones down, and clarity -4
    // avoids sharpening the grain. Noise reduction is twice that of 505.
    add(511, QT_TRANSLATE_NOOP("Velmora", "Đêm bớt nhiễu"), {0, 0, 0, 0, -20, 18, 0, -4, 0, -4, 0, 0, 0, 0},
        [](BasicAdjustments& b) { b.noiseReduction = 40; });
    // Texture and clarity raise local contrast, and sharpness, which has no place in a Tone row,
    // is set in the step.
    add(512, QT_TRANSLATE_NOOP("Velmora", "Nét hơn"), {0, 0, 0, 0, 0, 0, 0, 0, 18, 10, 0, 0, 0, 0},
        [](BasicAdjustments& b) { b.sharpness = 30; });
}

}  // namespace velmora::looks
