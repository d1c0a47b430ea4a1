/*
 * Appends forty full looks, numbered 401 to 440 without a gap, to a list the caller owns. Each
 * entry starts as one tone row and one retouch row, which become a colour settings object and a
 * beauty settings object; an optional function then changes fields the rows do not carry, and the
 * finished pair is stored as a preset. The entries share no state, so changing one row affects
 * that look alone, while their order in the code is their order in the list.
 */
#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

// People and occasion scene looks: a colour treatment plus a full retouch treatment.
// Tone rows: temperature, tint, exposure, contrast, highlights, shadows, whites, blacks, texture, clarity,
// dehaze, vibrance, saturation, vignette. Retouch rows: blemish, redness, dark circles, eye bags, crow's
// feet, forehead lines, smile lines, skin smoothing, skin texture, even tone, shine, eye brightening,
// teeth whitening, leg lengthening, height lengthening, stray hair.
namespace velmora::looks {

// Entries go after whatever the list already holds and nothing is cleared or checked for
// duplicates, so a second call on the same list would add numbers 401 to 440 again.
void appendPeopleSceneLooks(std::vector<Preset>& looks) {
    // Takes the extra step as a plain function pointer, so a lambda passed here must capture
    // nothing; one that captures would not convert and would not compile. Leaving the argument out
    // gives null, and the look then consists of its two rows alone. The title arrives as the
    // untranslated literal, because QT_TRANSLATE_NOOP only marks text for extraction and returns
    // it unchanged.
    const auto add = [&](int number, const char* title, const Tone& tone, const Retouch& retouch,
                         void (*further)(BasicAdjustments&, BeautySettings&) = nullptr) {
        BasicAdjustments basic = toned(tone);
        BeautySettings beauty = retouched(retouch);
        // Runs after both rows are converted and before the look is built: an assignment in the
        // function replaces whatever the conversion put in that field, and a change made any later
        // would miss the stored preset.
        if (further) further(basic, beauty);
        // The title is looked up here, at run time, from the literal marked at the call. The
        // colour settings are moved out, so they must not be read after this statement.
        looks.push_back(builtInLook(number, localized(title), std::move(basic), Preset::Kind::Full,
                                    Preset::styleCategory(), beauty));
    };
    // Values bind by position, so two swapped numbers still compile and only show in the picture.
    // Here 3.2 is temperature, 0.05 exposure, 4 contrast, -22 highlights, 14 shadows and 16
    // vibrance. The retouch rows keep two ratios throughout: crow's feet equal eye bags, with
    // forehead and smile lines at 0.8 of them (0.35 gives 0.28), and leg lengthening is 1.2 times
    // height lengthening (0.1 gives 0.12). Keep them in step when tuning one value.
    add(401, QT_TRANSLATE_NOOP("Velmora", "Kỷ yếu"), {3.2, 0, 0.05, 4, -22, 14, 0, 0, 0, 0, 0, 16, 0, 0},
        {0.8, 0.25, 0.5, 0.35, 0.35, 0.28, 0.28, 0.27, 0.85, 0.3, 0.3, 0.3, 0.35, 0.12, 0.1, 0.5});
    // Both lengthening amounts are 0, so this look asks for no change to body proportions; it has
    // no extra function that could add any.
    add(402, QT_TRANSLATE_NOOP("Velmora", "Ảnh hồ sơ"), {0, 0, 0, 6, -15, 10, 0, 0, 0, 2, 0, 0, -6.4, 0},
        {0.8, 0.3, 0.5, 0.4, 0.4, 0.32, 0.32, 0.21, 0.9, 0.25, 0.5, 0.3, 0.3, 0, 0, 0.4});
    add(403, QT_TRANSLATE_NOOP("Velmora", "Chân dung studio"), {0, 0, 0, 8, -18, 10, 4, 0, 0, 0, 0, 9.6, 0, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.3, 0.85, 0.25, 0.3, 0.35, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments&, BeautySettings& s) {
            // These two fields have no place in the retouch row, which is why they are set here.
            // The colour parameter is left unnamed because this function does not use it.
            s.faceLight = 0.15;
            s.contour = 0.15;
        });
    add(404, QT_TRANSLATE_NOOP("Velmora", "Cô dâu"), {6.4, 0, 0.06, -2, -28, 14, 0, 0, 0, 0, 0, 12.8, 0, 0},
        {0.9, 0.35, 0.5, 0.6, 0.6, 0.48, 0.48, 0.39, 0.85, 0.3, 0.3, 0.35, 0.3, 0.12, 0.1, 0.6},
        [](BasicAdjustments& b, BeautySettings& s) {
            // The assignment replaces all eight slots at once, so the zeros must be written out to
            // keep the 4.8 in the second slot. The same slot order applies to the hue, saturation
            // and luminance lists in the other looks.
            b.hslLuminance = {0, 4.8, 0, 0, 0, 0, 0, 0};
            s.skinBrighten = 0.05;
            s.lipColor = 0.2;
            s.blush = 0.15;
            s.extra.gloss = 0.2;
            s.extra.hairShine = 0.2;
        });
    // The coolest temperature in this group, -12.8, is paired with a positive tint of 3.2 and
    // slightly reduced saturation.
    add(405, QT_TRANSLATE_NOOP("Velmora", "Tiệc cưới trong nhà"),
        {-12.8, 3.2, 0, 6, -30, 18, 0, -4, 0, 0, 0, 12.8, -3.2, 0},
        {0.85, 0.25, 0.55, 0.5, 0.5, 0.4, 0.4, 0.33, 0.85, 0.25, 0.5, 0.3, 0.3, 0.15, 0.125, 0.4},
        [](BasicAdjustments&, BeautySettings& s) { s.clothesSmooth = 0.3; });
    add(406, QT_TRANSLATE_NOOP("Velmora", "Pre-wedding ngoài trời"),
        {16, 4.8, 0, 4, -28, 12, 0, 0, 0, 0, 0, 19.2, 0, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.33, 0.85, 0.25, 0.3, 0.3, 0.3, 0.21, 0.175, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            // Hue and saturation are both shifted by -19.2 in the fourth slot only, leaving the
            // other seven at 0.
            b.hslHue = {0, 0, 0, -19.2, 0, 0, 0, 0};
            b.hslSaturation = {0, 0, 0, -19.2, 0, 0, 0, 0};
            // Hue and saturation of this tint are set together in each look that uses it: the hue
            // picks the colour, the saturation its strength. The tint comes on top of the
            // temperature of 16 in the tone row.
            b.extra.highHue = 40;
            b.extra.highSat = 16;
            s.faceSlim = 0.1;
            s.waistSlim = 0.15;
            s.armSlim = 0.1;
            s.clothesSmooth = 0.35;
            s.extra.hairShine = 0.2;
        });
    add(407, QT_TRANSLATE_NOOP("Velmora", "Áo dài"), {6.4, 3.2, 0.04, -4, -24, 14, 0, 0, 0, 0, 0, 12.8, -6.4, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.33, 0.85, 0.25, 0.3, 0.3, 0.3, 0.18, 0.15, 0.6},
        [](BasicAdjustments& b, BeautySettings& s) {
            // The fourth slot loses 24 of saturation here and gains 9.6 of luminance on the next
            // line, so the two lists must keep their values in the same position to act on the
            // same colours.
            b.hslSaturation = {0, 0, 0, -24, 0, 0, 0, 0};
            b.hslLuminance = {0, 0, 0, 9.6, 0, 0, 0, 0};
            // Points run from input to output: black rises to 0.03, the middle to 0.52 and white
            // drops to 0.98, so the output spans 0.95 of the full range.
            b.curveMaster = curve({{0, 0.03}, {0.5, 0.52}, {1, 0.98}});
            s.lipColor = 0.2;
            s.blush = 0.12;
            s.waistSlim = 0.12;
            s.clothesSmooth = 0.5;
            s.extra.hairSmooth = 0.3;
        });
    // Eye bags, all three line corrections, teeth whitening and both lengthening amounts are 0,
    // and smoothing is only 0.12. Look 421 uses the same retouch row except for even tone, 0.25
    // there against 0.2 here.
    add(408, QT_TRANSLATE_NOOP("Velmora", "Em bé"), {9.6, 0, 0.06, -6, -20, 14, 0, 0, 0, 0, 0, 6.4, -6.4, 0},
        {0.6, 0.3, 0.2, 0, 0, 0, 0, 0.12, 0.9, 0.2, 0.3, 0.1, 0, 0, 0, 0.4});
    add(409, QT_TRANSLATE_NOOP("Velmora", "Gia đình"), {6.4, 0, 0, 4, -20, 12, 0, 0, 0, 0, 0, 12.8, 0, 0},
        {0.75, 0.25, 0.5, 0.35, 0.35, 0.28, 0.28, 0.21, 0.85, 0.25, 0.3, 0.3, 0.3, 0.09, 0.075, 0.4});
    add(410, QT_TRANSLATE_NOOP("Velmora", "Tạp chí thời trang"),
        {-3.2, 0, 0, 16, -20, 6, 0, -8, 0, 6, 0, 6.4, -16, -12},
        {0.85, 0.25, 0.5, 0.45, 0.45, 0.36, 0.36, 0.27, 0.85, 0.25, 0.3, 0.35, 0.3, 0.24, 0.2, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            // Only the second slot is reduced, on top of the overall saturation of -16 from the
            // tone row.
            b.hslSaturation = {0, -9.6, 0, 0, 0, 0, 0, 0};
            s.faceLight = 0.2;
            s.contour = 0.3;
            s.faceSlim = 0.12;
            s.jawSlim = 0.12;
            s.lipColor = 0.25;
            s.browDarken = 0.15;
            s.waistSlim = 0.2;
        });
    // Both lengthening amounts are 0, and the function below sets face and arm slimming but no
    // waist slimming, unlike looks 406 and 407.
    add(411, QT_TRANSLATE_NOOP("Velmora", "Mẹ bầu"), {12.8, 4.8, 0.05, -6, -24, 16, 0, 0, 0, 0, 0, 9.6, 0, 0},
        {0.8, 0.25, 0.5, 0.4, 0.4, 0.32, 0.32, 0.3, 0.85, 0.25, 0.3, 0.3, 0.3, 0, 0, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.extra.highHue = 35;
            b.extra.highSat = 12.8;
            s.skinBrighten = 0.04;
            s.faceSlim = 0.05;
            s.blush = 0.1;
            s.armSlim = 0.1;
        });
    add(412, QT_TRANSLATE_NOOP("Velmora", "Tiệc đêm"), {-6.4, 6.4, 0, 14, -32, 18, 0, -8, 0, 0, 0, 16, 0, -15},
        {0.8, 0.25, 0.6, 0.45, 0.45, 0.36, 0.36, 0.3, 0.85, 0.25, 0.6, 0.35, 0.3, 0.15, 0.125, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            // The last two slots are raised by 24 and 19.2 while the overall saturation stays at
            // 0, so the boost is limited to those colours.
            b.hslSaturation = {0, 0, 0, 0, 0, 0, 24, 19.2};
            s.contour = 0.2;
        });
    add(413, QT_TRANSLATE_NOOP("Velmora", "Selfie trong trẻo"),
        {-3.2, 4.8, 0.08, -4, -24, 16, 0, 0, 0, 0, 0, 12.8, 0, 0},
        {0.85, 0.25, 0.6, 0.5, 0.5, 0.4, 0.4, 0.36, 0.85, 0.25, 0.3, 0.3, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.hslLuminance = {0, 8, 0, 0, 0, 0, 0, 0};
            // White stays at 1 while black rises to 0.02 and the middle to 0.53, which brightens
            // the midtones without dulling the brightest point.
            b.curveMaster = curve({{0, 0.02}, {0.5, 0.53}, {1, 1}});
            s.skinBrighten = 0.06;
            s.faceSlim = 0.12;
            s.jawSlim = 0.1;
            s.noseSlim = 0.08;
            s.eyeEnlarge = 0.08;
            s.lipColor = 0.2;
            s.blush = 0.12;
        });
    add(414, QT_TRANSLATE_NOOP("Velmora", "Nam lịch lãm"), {-3.2, 0, 0, 14, -18, 8, 0, 0, 6, 10, 0, 0, -16, -10},
        {0.75, 0.25, 0.45, 0.25, 0.25, 0.2, 0.2, 0.12, 0.95, 0.25, 0.5, 0.15, 0.2, 0, 0, 0.4});
    add(415, QT_TRANSLATE_NOOP("Velmora", "Ông bà"), {6.4, 0, 0, 6, -18, 12, 0, 0, 0, 0, 0, 9.6, 0, 0},
        {0.6, 0.25, 0.3, 0.2, 0.2, 0.16, 0.16, 0.12, 0.95, 0.2, 0.3, 0.3, 0.2, 0, 0, 0.4});
    // Contrast 18, texture 12, clarity 16 and dehaze 6 add up in the same direction, while shine
    // reduction is 0.2, the lowest in this group.
    add(416, QT_TRANSLATE_NOOP("Velmora", "Thể hình"), {0, 0, 0, 18, -20, 8, 0, -10, 12, 16, 6, 9.6, -9.6, -14},
        {0.7, 0.25, 0.5, 0.2, 0.2, 0.16, 0.16, 0.12, 0.95, 0.25, 0.2, 0.3, 0.3, 0, 0, 0.4});
    add(417, QT_TRANSLATE_NOOP("Velmora", "Chụp tập thể"), {0, 0, 0.04, 2, -28, 22, 0, 0, 0, 0, 0, 9.6, 0, 0},
        {0.7, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.18, 0.85, 0.25, 0.3, 0.2, 0.25, 0, 0, 0.4});
    add(418, QT_TRANSLATE_NOOP("Velmora", "Ảnh lớp"), {3.2, 0, 0.05, 4, -24, 18, 0, 0, 0, 0, 0, 12.8, 0, 0},
        {0.75, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.21, 0.85, 0.25, 0.3, 0.3, 0.3, 0, 0, 0.4});
    add(419, QT_TRANSLATE_NOOP("Velmora", "Hội nghị sự kiện"), {-6.4, 0, 0, 8, -26, 16, 0, 0, 0, 4, 0, 0, -6.4, 0},
        {0.7, 0.25, 0.5, 0.35, 0.35, 0.28, 0.28, 0.18, 0.85, 0.25, 0.5, 0.3, 0.3, 0, 0, 0.4});
    add(420, QT_TRANSLATE_NOOP("Velmora", "Sinh nhật"), {9.6, 0, 0.05, 6, -22, 14, 0, 0, 0, 0, 0, 22.4, 0, 0},
        {0.8, 0.25, 0.5, 0.35, 0.35, 0.28, 0.28, 0.24, 0.85, 0.25, 0.3, 0.3, 0.3, 0.09, 0.075, 0.4},
        [](BasicAdjustments& b, BeautySettings&) { b.hslSaturation = {12.8, 0, 0, 0, 0, 0, 0, 12.8}; });
    add(421, QT_TRANSLATE_NOOP("Velmora", "Thôi nôi"), {9.6, 0, 0.06, -4, -20, 14, 0, 0, 0, 0, 0, 9.6, -3.2, 0},
        {0.6, 0.3, 0.2, 0, 0, 0, 0, 0.12, 0.9, 0.25, 0.3, 0.1, 0, 0, 0, 0.4});
    add(422, QT_TRANSLATE_NOOP("Velmora", "Đám hỏi"), {12.8, 0, 0, 6, -24, 14, 0, 0, 0, 0, 0, 19.2, 0, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.33, 0.85, 0.25, 0.3, 0.3, 0.3, 0.15, 0.125, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            // Saturation rises by 16 and luminance falls by 4.8 in the same first slot, making
            // those colours stronger and darker together.
            b.hslSaturation = {16, 0, 0, 0, 0, 0, 0, 0};
            b.hslLuminance = {-4.8, 0, 0, 0, 0, 0, 0, 0};
            s.lipColor = 0.25;
            s.blush = 0.15;
            s.clothesSmooth = 0.4;
            s.extra.hairShine = 0.2;
        });
    add(423, QT_TRANSLATE_NOOP("Velmora", "Chân dung mộng mơ"),
        {0, 9.6, 0.08, -12, -28, 18, 0, 0, 0, -10, 0, 0, -9.6, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.36, 0.85, 0.25, 0.3, 0.3, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.hslLuminance = {0, 8, 0, 16, 0, 0, 0, 0};
            // The widest lift among these curves: black goes to 0.06 and white to 0.97, leaving a
            // span of 0.91, on top of a contrast of -12 in the tone row.
            b.curveMaster = curve({{0, 0.06}, {0.5, 0.55}, {1, 0.97}});
            b.extra.highHue = 330;
            b.extra.highSat = 12.8;
            s.skinBrighten = 0.06;
            s.lipColor = 0.2;
            s.blush = 0.15;
            s.extra.gloss = 0.25;
        });
    add(424, QT_TRANSLATE_NOOP("Velmora", "Nàng thơ"), {9.6, 3.2, 0.05, -8, -26, 16, 0, 0, 0, 0, 0, 0, -16, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.33, 0.85, 0.25, 0.3, 0.3, 0.3, 0.15, 0.125, 0.6},
        [](BasicAdjustments& b, BeautySettings& s) {
            // The -40 applies to the fourth slot alone and adds to the overall saturation of -16,
            // so raising only the tone row would still leave those colours muted.
            b.hslSaturation = {0, 0, 0, -40, 0, 0, 0, 0};
            b.hslLuminance = {0, 6.4, 0, 0, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.05}, {0.5, 0.53}, {1, 0.97}});
            b.extra.highHue = 40;
            b.extra.highSat = 12.8;
            s.faceSlim = 0.08;
            s.lipColor = 0.15;
            s.blush = 0.12;
            s.extra.hairSmooth = 0.3;
        });
    add(425, QT_TRANSLATE_NOOP("Velmora", "Cặp đôi"), {12.8, 4.8, 0, 4, -24, 14, 0, 0, 0, 0, 0, 16, 0, 0},
        {0.8, 0.25, 0.5, 0.4, 0.4, 0.32, 0.32, 0.27, 0.85, 0.25, 0.3, 0.3, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments& b, BeautySettings&) {
            b.extra.highHue = 35;
            b.extra.highSat = 16;
        });
    add(426, QT_TRANSLATE_NOOP("Velmora", "Hẹn hò cafe"), {16, 4.8, 0.03, -4, -18, 14, 0, 0, 0, 0, 0, 0, -9.6, -10},
        {0.8, 0.25, 0.5, 0.4, 0.4, 0.32, 0.32, 0.27, 0.85, 0.25, 0.3, 0.3, 0.3, 0.09, 0.075, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.hslSaturation = {0, 0, 0, -40, 0, 0, 0, 0};
            b.extra.highHue = 35;
            b.extra.highSat = 16;
            s.lipColor = 0.15;
            s.blush = 0.1;
        });
    add(427, QT_TRANSLATE_NOOP("Velmora", "Idol Hàn"), {-6.4, 6.4, 0.08, -6, -26, 18, 0, 0, 0, 0, 0, 0, -9.6, 0},
        {0.9, 0.25, 0.6, 0.55, 0.55, 0.44, 0.44, 0.39, 0.85, 0.25, 0.3, 0.3, 0.3, 0.18, 0.15, 0.6},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.hslSaturation = {0, -9.6, 0, 0, 0, 0, 0, 0};
            b.hslLuminance = {0, 9.6, 0, 0, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.03}, {0.5, 0.54}, {1, 1}});
            // The face shaping and makeup amounts here are each higher than in look 413, for
            // example 0.15 against 0.12 for face slimming; keep that order if this look is to
            // remain the stronger one.
            s.skinBrighten = 0.07;
            s.faceSlim = 0.15;
            s.jawSlim = 0.15;
            s.noseSlim = 0.1;
            s.eyeEnlarge = 0.1;
            s.lipColor = 0.25;
            s.blush = 0.15;
            s.extra.gloss = 0.3;
        });
    add(428, QT_TRANSLATE_NOOP("Velmora", "Thời trang đường phố"),
        {0, 0, 0, 14, -20, 8, 0, -6, 0, 8, 0, 9.6, -12.8, -10},
        {0.7, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.18, 0.85, 0.25, 0.3, 0.3, 0.3, 0.21, 0.175, 0.4},
        [](BasicAdjustments&, BeautySettings& s) { s.waistSlim = 0.12; });
    add(429, QT_TRANSLATE_NOOP("Velmora", "Học sinh áo dài"), {3.2, 0, 0.06, -4, -22, 16, 0, 0, 0, 0, 0, 9.6, -6.4, 0},
        {0.8, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.24, 0.85, 0.25, 0.3, 0.3, 0.25, 0.09, 0.075, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            // Same luminance list and clothes smoothing as look 407, but without its curve, waist
            // slimming or saturation change.
            b.hslLuminance = {0, 0, 0, 9.6, 0, 0, 0, 0};
            s.clothesSmooth = 0.5;
        });
    add(430, QT_TRANSLATE_NOOP("Velmora", "Doanh nhân"), {-3.2, 0, 0, 10, -18, 8, 0, 0, 0, 6, 0, 0, -12.8, 0},
        {0.8, 0.25, 0.5, 0.4, 0.4, 0.32, 0.32, 0.18, 0.9, 0.25, 0.55, 0.3, 0.3, 0, 0, 0.4});
    add(431, QT_TRANSLATE_NOOP("Velmora", "Livestream bán hàng"), {3.2, 0, 0.1, -4, -20, 18, 0, 0, 0, 0, 0, 12.8, 0, 0},
        {0.9, 0.25, 0.6, 0.55, 0.55, 0.44, 0.44, 0.39, 0.85, 0.25, 0.3, 0.35, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments&, BeautySettings& s) {
            s.skinBrighten = 0.07;
            s.faceSlim = 0.12;
            s.lipColor = 0.25;
        });
    add(432, QT_TRANSLATE_NOOP("Velmora", "Chân dung đèn đường"),
        {16, 3.2, 0, 12, -32, 16, 0, -8, 0, 0, 0, 9.6, 0, -16},
        {0.8, 0.25, 0.5, 0.45, 0.45, 0.36, 0.36, 0.3, 0.85, 0.25, 0.5, 0.3, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments& b, BeautySettings&) {
            // The one look here that tints through the shadows pair; hue 200 works against the
            // temperature of 16 that the tone row applies.
            b.extra.shadowsHue = 200;
            b.extra.shadowsSat = 16;
        });
    // Saturation of -100 in the tone row removes the colour, so the function adjusts luminance by
    // slot and leaves the hue and saturation lists alone.
    add(433, QT_TRANSLATE_NOOP("Velmora", "Chân dung đen trắng"), {0, 0, 0, 22, -20, 10, 0, 0, 0, 6, 0, 0, -100, -14},
        {0.8, 0.25, 0.5, 0.4, 0.4, 0.32, 0.32, 0.21, 0.9, 0.25, 0.3, 0.3, 0.3, 0.06, 0.05, 0.4},
        [](BasicAdjustments& b, BeautySettings&) { b.hslLuminance = {9.6, 12.8, 0, 0, 0, 0, 0, 0}; });
    add(434, QT_TRANSLATE_NOOP("Velmora", "Sân khấu biểu diễn"), {0, 0, 0, 14, -40, 14, 0, -10, 0, 6, 8, 12.8, 0, -12},
        {0.75, 0.25, 0.5, 0.35, 0.35, 0.28, 0.28, 0.24, 0.85, 0.25, 0.55, 0.3, 0.3, 0.12, 0.1, 0.4});
    add(435, QT_TRANSLATE_NOOP("Velmora", "Du lịch bạn bè"), {9.6, 0, 0, 8, -24, 14, 0, 0, 0, 0, 0, 24, 0, 0},
        {0.75, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.21, 0.85, 0.25, 0.3, 0.3, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments& b, BeautySettings&) { b.hslSaturation = {0, 0, 0, 0, 19.2, 16, 0, 0}; });
    add(436, QT_TRANSLATE_NOOP("Velmora", "Cosplay"), {0, 0, 0, 12, -22, 12, 0, 0, 0, 4, 0, 22.4, 6.4, 0},
        {0.85, 0.25, 0.5, 0.5, 0.5, 0.4, 0.4, 0.36, 0.85, 0.25, 0.3, 0.35, 0.3, 0.15, 0.125, 0.4},
        [](BasicAdjustments&, BeautySettings& s) {
            s.faceSlim = 0.12;
            s.eyeEnlarge = 0.1;
            s.lipColor = 0.2;
        });
    add(437, QT_TRANSLATE_NOOP("Velmora", "Tốt nghiệp"), {6.4, 0, 0.05, 4, -24, 14, 0, 0, 0, 0, 0, 16, 0, 0},
        {0.8, 0.25, 0.5, 0.35, 0.35, 0.28, 0.28, 0.27, 0.85, 0.25, 0.3, 0.3, 0.35, 0.12, 0.1, 0.4});
    // Shadows at 30 are the highest in this group and highlights fall by 30 as well, narrowing the
    // range from both ends; the function then adds face light of 0.25.
    add(438, QT_TRANSLATE_NOOP("Velmora", "Chân dung ngược sáng"),
        {12.8, 4.8, 0.08, -6, -30, 30, 0, 0, 0, 0, -6, 12.8, 0, 0},
        {0.8, 0.25, 0.5, 0.45, 0.45, 0.36, 0.36, 0.3, 0.85, 0.25, 0.3, 0.3, 0.3, 0.12, 0.1, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.extra.highHue = 40;
            b.extra.highSat = 19.2;
            s.faceLight = 0.25;
        });
    add(439, QT_TRANSLATE_NOOP("Velmora", "Sinh viên năng động"), {3.2, 0, 0.04, 8, -22, 12, 0, 0, 0, 0, 0, 22.4, 0, 0},
        {0.75, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.21, 0.85, 0.25, 0.3, 0.3, 0.3, 0.12, 0.1, 0.4});
    // Both lengthening amounts are 0 here too, and the function sets no slimming fields, so the
    // look requests no reshaping of either person.
    add(440, QT_TRANSLATE_NOOP("Velmora", "Mẹ & bé"), {12.8, 3.2, 0.06, -6, -22, 16, 0, 0, 0, 0, 0, 6.4, -3.2, 0},
        {0.75, 0.25, 0.5, 0.3, 0.3, 0.24, 0.24, 0.21, 0.85, 0.25, 0.3, 0.3, 0.3, 0, 0, 0.4},
        [](BasicAdjustments& b, BeautySettings& s) {
            b.extra.highHue = 35;
            b.extra.highSat = 12.8;
            s.skinBrighten = 0.03;
            s.blush = 0.08;
        });
}

}  // namespace velmora::looks
