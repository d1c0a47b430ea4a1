/*
 * Appends the colour scene looks 301 to 348 to the caller's list. The local helper add turns a
 * Tone row into slider values, lets an optional colour step set HSL bands, curves and split toning
 * on top, and wraps the result as a Color preset in the colour category. Looks land in the list in
 * the order of the calls, behind whatever it already holds, so moving a call moves the look.
 * Calling the function twice on one list appends the looks twice.
 */
#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

// Colour scene looks: moods, seasons, places and subjects, in list order.
// Tone rows: temperature, tint, exposure, contrast, highlights, shadows, whites, blacks, texture, clarity,
// dehaze, vibrance, saturation, vignette.
namespace velmora::looks {

void appendColorSceneLooks(std::vector<Preset>& looks) {
    // The colour step is a plain function pointer, so a lambda passed here must not capture
    // anything; what it needs has to be written inside it. Leaving it out gives a look made of
    // tone sliders alone, as with 310, 324, 343 and 345.
    const auto add = [&](int number, const char* title, const Tone& tone, void (*colour)(BasicAdjustments&) = nullptr) {
        BasicAdjustments basic = toned(tone);
        // Runs after toned, so a colour step works on the finished sliders and could override
        // them. The other way round, toned would build a new object and the colour values would be
        // lost.
        if (colour) colour(basic);
        // The title is translated now, when the list is built. QT_TRANSLATE_NOOP at the calls
        // leaves the literal unchanged and marks it for Qt's translation tools, which is why the
        // text must stay a literal there.
        looks.push_back(
            builtInLook(number, localized(title), std::move(basic), Preset::Kind::Color, Preset::colorCategory()));
    };
    // The row is matched by position alone: 22.4 is temperature, 6.4 tint, 0.05 exposure, 4
    // contrast, -25 highlights, 14 shadows, and 19.2 in twelfth place is vibrance. A value dropped
    // in the middle shifts the rest to the wrong sliders and still compiles, because missing
    // trailing values become 0.
    add(301, QT_TRANSLATE_NOOP("Velmora", "Nắng sớm"), {22.4, 6.4, 0.05, 4, -25, 14, 0, 0, 0, 0, 0, 19.2, 0, 0},
        [](BasicAdjustments& b) {
            // The position in the list is the band number, so this is the same as bands({{1,
            // -6.4}, {2, -12.8}}). Keep eight entries in a list, zeros included; nothing here
            // checks the length.
            b.hslHue = {0, -6.4, -12.8, 0, 0, 0, 0, 0};
            b.hslSaturation = {0, 6.4, 12.8, -16, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.02}, {0.5, 0.53}, {1, 0.98}});
            b.extra.shadowsHue = 30;
            b.extra.shadowsSat = 6.4;
            b.extra.highHue = 40;
            b.extra.highSat = 19.2;
        });
    add(302, QT_TRANSLATE_NOOP("Velmora", "Hoàng hôn rực"), {28.8, 16, 0, 10, -30, 10, 0, 0, 0, 0, 0, 32, 9.6, -15},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 16, 9.6, 0, 0, 0, 0, 16};
            // Band 1 gains 16 in saturation above; lowering its luminance keeps the glowing colour
            // from washing out.
            b.hslLuminance = {0, -6.4, 0, 0, 0, 0, 0, 0};
            b.extra.shadowsHue = 280;
            b.extra.shadowsSat = 16;
            b.extra.highHue = 25;
            b.extra.highSat = 24;
        });
    add(303, QT_TRANSLATE_NOOP("Velmora", "Biển xanh"), {6.4, 0, 0.06, 8, -28, 12, 6, 0, 0, 4, 6, 28.8, 6.4, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, 0, -12.8, -9.6, 0, 0};
            b.hslSaturation = {0, 6.4, 0, 0, 32, 24, 0, 0};
            // Bands 4 and 5 are both made stronger, but one gets lighter and the other darker, so
            // the two stay distinct: 9.6 against -6.4 is a gap of 16.
            b.hslLuminance = {0, 0, 0, 0, 9.6, -6.4, 0, 0};
        });
    // Clarity -6 and dehaze -8 are negative on purpose: they soften and add haze. The curve below
    // helps by lifting black to 0.06.
    add(304, QT_TRANSLATE_NOOP("Velmora", "Núi sương"), {-12.8, 3.2, 0.04, -10, -20, 20, 0, 0, 0, -6, -8, 0, -16, 0},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 0, 0, -40, 0, -16, 0, 0};
            b.curveMaster = curve({{0, 0.06}, {0.5, 0.52}, {1, 0.96}});
            b.extra.shadowsHue = 210;
            b.extra.shadowsSat = 16;
        });
    add(305, QT_TRANSLATE_NOOP("Velmora", "Rừng xanh"), {-3.2, 0, 0, 12, -20, 6, 0, -6, 0, 6, 0, 9.6, -6.4, -12},
        [](BasicAdjustments& b) {
            // Band 2 follows band 3 in hue, saturation and luminance, by a smaller amount. Foliage
            // usually spans both, and moving band 3 alone would pull neighbouring tones apart.
            b.hslHue = {0, 0, -19.2, -28.8, 0, 0, 0, 0};
            b.hslSaturation = {0, 0, -16, -28.8, 0, 0, 0, 0};
            b.hslLuminance = {0, 6.4, -9.6, -19.2, 0, 0, 0, 0};
            b.extra.shadowsHue = 160;
            b.extra.shadowsSat = 12.8;
        });
    add(306, QT_TRANSLATE_NOOP("Velmora", "Phố đêm neon"), {-16, 12.8, 0, 18, -35, 18, 0, -10, 0, 6, 6, 24, 0, -18},
        [](BasicAdjustments& b) {
            b.hslHue = {0, -6.4, 0, 0, -24, 0, 16, 0};
            // Bands 4 to 7 are pushed by 24 to 32 while band 1 is held back by 8, because vibrance
            // 24 already strengthens colours across the picture.
            b.hslSaturation = {0, -8, 0, 0, 32, 24, 32, 32};
            b.extra.shadowsHue = 200;
            b.extra.shadowsSat = 28.8;
            b.extra.highHue = 320;
            b.extra.highSat = 16;
        });
    add(307, QT_TRANSLATE_NOOP("Velmora", "Cafe ấm"), {16, 4.8, 0.03, -4, -18, 14, 0, 0, 0, 0, 0, 6.4, -9.6, -10},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 0, 0, -40, -16, 0, 0, 0};
            b.hslLuminance = {0, 4.8, 0, 0, 0, 0, 0, 0};
            // Black is lifted to 0.04 and white lowered to 0.97, with the middle raised to 0.52: a
            // soft, slightly faded base for the warm toning below.
            b.curveMaster = curve({{0, 0.04}, {0.5, 0.52}, {1, 0.97}});
            b.extra.shadowsHue = 25;
            b.extra.shadowsSat = 12.8;
            b.extra.highHue = 35;
            b.extra.highSat = 16;
        });
    // Highlights -40 and shadows 30 narrow the gap between window and room, and exposure 0.12
    // brightens the whole. Less saturation in bands 1 and 2 works with the cooler temperature
    // against yellowish walls.
    add(308, QT_TRANSLATE_NOOP("Velmora", "Nội thất sáng"), {-4.8, 0, 0.12, 2, -40, 30, 10, 4, 0, 6, 4, 9.6, -6.4, 0},
        [](BasicAdjustments& b) { b.hslSaturation = {0, -9.6, -12.8, 0, 0, 0, 0, 0}; });
    add(309, QT_TRANSLATE_NOOP("Velmora", "Món ăn"), {12.8, 0, 0.04, 10, -15, 8, 0, 0, 10, 8, 0, 24, 9.6, -10},
        [](BasicAdjustments& b) {
            b.hslSaturation = {12.8, 16, 9.6, 9.6, 0, 0, 0, 0};
            b.hslLuminance = {-4.8, 3.2, 0, 0, 0, 0, 0, 0};
        });
    // No colour step, so no single band of the product's colour is shifted. Whites 18 push the
    // background towards white, while blacks -4 keep the dark parts from fading with it.
    add(310, QT_TRANSLATE_NOOP("Velmora", "Sản phẩm nền trắng"),
        {-3.2, 0, 0.1, 8, -10, 12, 18, -4, 12, 10, 0, 6.4, 0, 0});
    add(311, QT_TRANSLATE_NOOP("Velmora", "Hoa pastel"), {3.2, 9.6, 0.08, -12, -25, 20, 4, 0, 0, 0, 0, 12.8, -12.8, 0},
        [](BasicAdjustments& b) {
            b.hslSaturation = {-9.6, 0, 0, -24, 0, 0, 0, 0};
            b.hslLuminance = {9.6, 0, 0, 12.8, 0, 0, 9.6, 12.8};
            b.curveMaster = curve({{0, 0.06}, {0.5, 0.54}, {1, 0.97}});
            b.extra.highHue = 340;
            b.extra.highSat = 9.6;
        });
    add(312, QT_TRANSLATE_NOOP("Velmora", "Mưa lạnh"), {-22.4, -3.2, -0.04, 6, -20, 8, 0, 0, 0, 4, 0, 0, -28.8, -12},
        [](BasicAdjustments& b) {
            // Band 1 goes up against a global saturation of -28.8, so warm details keep more
            // colour than the cold rest of the scene.
            b.hslSaturation = {0, 9.6, 0, 0, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.04}, {0.5, 0.49}, {1, 0.95}});
            b.extra.shadowsHue = 215;
            b.extra.shadowsSat = 22.4;
        });
    add(313, QT_TRANSLATE_NOOP("Velmora", "Tết đỏ"), {12.8, 6.4, 0, 10, -18, 10, 0, 0, 0, 0, 0, 22.4, 9.6, -8},
        [](BasicAdjustments& b) {
            b.hslHue = {3.2, 0, 0, 0, 0, 0, 0, 0};
            b.hslSaturation = {24, 3.2, 16, 0, 0, 0, 0, 0};
            // Bands 0 and 2 are both strengthened in this look, but red is darkened and yellow
            // lightened by the same 6.4, which sets the two apart.
            b.hslLuminance = {-6.4, 0, 6.4, 0, 0, 0, 0, 0};
            b.extra.highHue = 40;
            b.extra.highSat = 12.8;
        });
    add(314, QT_TRANSLATE_NOOP("Velmora", "Đèn lồng Trung thu"),
        {22.4, 6.4, 0, 12, -30, 16, 0, -8, 0, 0, 0, 19.2, 0, -18}, [](BasicAdjustments& b) {
            b.hslHue = {0, 0, -9.6, 0, 0, 0, 0, 0};
            b.hslSaturation = {0, 16, 16, 0, 0, -16, 0, 0};
            b.extra.shadowsHue = 30;
            b.extra.shadowsSat = 16;
        });
    add(315, QT_TRANSLATE_NOOP("Velmora", "Giáng sinh ấm"), {16, 0, 0, 8, -20, 12, 0, 0, 0, 0, 0, 16, 0, -12},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, -12.8, 0, 0, 0, 0};
            b.hslSaturation = {19.2, 0, 0, 12.8, 0, 0, 0, 0};
            b.hslLuminance = {0, 0, 0, -12.8, 0, 0, 0, 0};
            b.extra.highHue = 40;
            b.extra.highSat = 16;
        });
    add(316, QT_TRANSLATE_NOOP("Velmora", "Tuyết trắng"), {-12.8, 3.2, 0.15, 6, -20, 14, 14, 0, 0, 4, 4, 9.6, -9.6, 0},
        [](BasicAdjustments& b) {
            b.extra.shadowsHue = 210;
            b.extra.shadowsSat = 12.8;
        });
    add(317, QT_TRANSLATE_NOOP("Velmora", "Phim cũ phai"), {9.6, 0, 0, -10, -20, 14, 0, 0, 0, 0, 0, 0, -28.8, -10},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 0, 0, -32, 0, -19.2, 0, 0};
            // The fade sits mainly at the ends. Output runs from 0.1 to 0.92; the outer quarters
            // have slopes of 0.68 and 0.64, while the middle stays near normal with 0.49 over 0.5,
            // or 0.98.
            b.curveMaster = curve({{0, 0.1}, {0.25, 0.27}, {0.75, 0.76}, {1, 0.92}});
            b.extra.shadowsHue = 40;
            b.extra.shadowsSat = 16;
            b.extra.highHue = 50;
            b.extra.highSat = 12.8;
        });
    add(318, QT_TRANSLATE_NOOP("Velmora", "Đen trắng mạnh"), {0, 0, 0, 35, -20, 4, 10, -15, 8, 15, 0, 0, -100, -15},
        [](BasicAdjustments& b) {
            b.hslLuminance = {9.6, 12.8, 0, 0, 0, 0, 0, 0};
            // The middle climbs from 0.2 to 0.82 over an input of 0.5, a slope of 1.24, in
            // addition to contrast 35. Both ends stay fixed, so the curve itself keeps full black
            // and white.
            b.curveMaster = curve({{0, 0}, {0.25, 0.2}, {0.75, 0.82}, {1, 1}});
        });
    add(319, QT_TRANSLATE_NOOP("Velmora", "Đen trắng mềm"), {0, 0, 0, -8, -25, 18, 0, 0, 0, 0, 0, 0, -100, 0},
        [](BasicAdjustments& b) {
            b.hslLuminance = {0, 9.6, 0, 0, 0, 0, 0, 0};
            // The soft counterpart of 318: black is lifted to 0.08 and white lowered to 0.95,
            // which leaves an output range of 0.87.
            b.curveMaster = curve({{0, 0.08}, {0.5, 0.52}, {1, 0.95}});
        });
    add(320, QT_TRANSLATE_NOOP("Velmora", "Hồng mơ màng"), {3.2, 16, 0.06, -8, -24, 16, 0, 0, 0, 0, 0, 9.6, -9.6, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {-9.6, -9.6, 0, 0, 0, 0, 0, 0};
            b.hslSaturation = {0, 0, 0, -32, -16, 0, 0, 0};
            b.hslLuminance = {6.4, 6.4, 0, 0, 0, 0, 0, 9.6};
            b.curveMaster = curve({{0, 0.05}, {0.5, 0.53}, {1, 0.98}});
            b.extra.shadowsHue = 300;
            b.extra.shadowsSat = 9.6;
            b.extra.highHue = 340;
            b.extra.highSat = 16;
        });
    add(321, QT_TRANSLATE_NOOP("Velmora", "Tone nâu"), {19.2, 3.2, 0, 6, -22, 10, 0, 0, 0, 0, 0, 0, -35.2, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, -16, 0, 0, 0, 0, 0};
            // Bands 3 to 5 lose 64 on top of the global -35.2, so greens and blues nearly vanish,
            // while band 1 gains 9.6. With both toning hues warm, at 30 and 40, what remains reads
            // as brown.
            b.hslSaturation = {0, 9.6, 0, -64, -64, -64, 0, 0};
            b.curveMaster = curve({{0, 0.04}, {0.5, 0.5}, {1, 0.96}});
            b.extra.shadowsHue = 30;
            b.extra.shadowsSat = 22.4;
            b.extra.highHue = 40;
            b.extra.highSat = 16;
        });
    add(322, QT_TRANSLATE_NOOP("Velmora", "Xanh rêu"), {3.2, 0, 0, 6, -22, 12, 0, 0, 0, 0, 0, 0, -16, 0},
        [](BasicAdjustments& b) {
            // Bands 2, 3 and 4 turn the same way, with the strongest turn of -40 in the middle
            // one, so the greens move as a group instead of splitting.
            b.hslHue = {0, 0, -24, -40, -16, 0, 0, 0};
            b.hslSaturation = {0, 0, -16, -24, -40, -40, 0, 0};
            b.hslLuminance = {0, 0, 0, -12.8, 0, 0, 0, 0};
            b.extra.shadowsHue = 120;
            b.extra.shadowsSat = 12.8;
            b.extra.highHue = 50;
            b.extra.highSat = 9.6;
        });
    // Highlights -45 and whites -6 hold back spotlights, and blacks -12 keep the dark surroundings
    // deep although shadows are raised by 14.
    add(323, QT_TRANSLATE_NOOP("Velmora", "Sân khấu"), {-3.2, 0, 0, 14, -45, 14, -6, -12, 0, 8, 10, 16, 0, -15},
        [](BasicAdjustments& b) { b.hslSaturation = {0, 0, 0, 0, 0, 16, 16, 16}; });
    add(324, QT_TRANSLATE_NOOP("Velmora", "Thể thao"), {0, 0, 0, 16, -20, 10, 0, -8, 10, 14, 6, 22.4, 6.4, 0});
    // Clarity -12 softens local contrast, and contrast -14 with the raised curve (0.5 to 0.55)
    // gives the pale, bright look.
    add(325, QT_TRANSLATE_NOOP("Velmora", "Mộng mơ"), {6.4, 9.6, 0.08, -14, -30, 20, 0, 0, 0, -12, 0, 9.6, -9.6, 0},
        [](BasicAdjustments& b) {
            b.hslLuminance = {6.4, 6.4, 0, 16, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.06}, {0.5, 0.55}, {1, 0.97}});
            b.extra.shadowsHue = 260;
            b.extra.shadowsSat = 9.6;
            b.extra.highHue = 330;
            b.extra.highSat = 12.8;
        });
    add(326, QT_TRANSLATE_NOOP("Velmora", "Mộng mơ tím"), {-6.4, 19.2, 0, -10, -26, 18, 0, 0, 0, -10, 0, 0, -12.8, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {-9.6, 0, 0, 0, 0, 19.2, 0, 0};
            b.hslSaturation = {0, 0, 0, -40, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.06}, {0.5, 0.53}, {1, 0.96}});
            b.extra.shadowsHue = 270;
            b.extra.shadowsSat = 22.4;
            b.extra.highHue = 320;
            b.extra.highSat = 16;
        });
    add(327, QT_TRANSLATE_NOOP("Velmora", "Điện ảnh cam xanh"), {0, 0, 0, 14, -25, 10, 0, -6, 0, 0, 0, 12.8, -9.6, -12},
        [](BasicAdjustments& b) {
            // Opposite signs draw the cool colours together: band 3 turns up by 32 while bands 4
            // and 5 turn down by 19.2 and 16. Shadows at 195 and highlights at 35 then set teal
            // against orange.
            b.hslHue = {0, -6.4, 0, 32, -19.2, -16, 0, 0};
            b.hslSaturation = {0, 12.8, 0, -40, 24, 19.2, 0, 0};
            b.extra.shadowsHue = 195;
            b.extra.shadowsSat = 28.8;
            b.extra.highHue = 35;
            b.extra.highSat = 19.2;
        });
    add(328, QT_TRANSLATE_NOOP("Velmora", "Retro 90s"), {12.8, 9.6, 0, 6, -15, 10, 0, 0, 0, 0, 0, 0, -9.6, -14},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, -24, 0, 16, 0, 0};
            b.hslSaturation = {16, 0, 0, -16, 0, 0, 0, 0};
            // Here the middle is flattened as well: 0.25 goes to 0.28 and 0.75 to 0.74, a slope of
            // 0.92, which offsets part of contrast 6.
            b.curveMaster = curve({{0, 0.06}, {0.25, 0.28}, {0.75, 0.74}, {1, 0.94}});
        });
    add(329, QT_TRANSLATE_NOOP("Velmora", "Polaroid"), {16, -6.4, 0.04, -6, -20, 12, 0, 0, 0, 0, 0, 0, -16, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, 24, -12.8, 0, 0, 0};
            b.hslSaturation = {0, 0, 0, -24, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.08}, {0.5, 0.52}, {1, 0.93}});
            b.extra.shadowsHue = 180;
            b.extra.shadowsSat = 16;
            b.extra.highHue = 50;
            b.extra.highSat = 16;
        });
    add(330, QT_TRANSLATE_NOOP("Velmora", "Hồng Kông xưa"), {6.4, -9.6, 0, 12, -25, 12, 0, 0, 0, 0, 0, 0, -12.8, -16},
        [](BasicAdjustments& b) {
            b.hslHue = {0, -6.4, 0, 40, -16, 0, 0, 0};
            b.hslSaturation = {9.6, 0, 0, -19.2, 0, 0, 0, 0};
            b.extra.shadowsHue = 170;
            b.extra.shadowsSat = 25.6;
            b.extra.highHue = 40;
            b.extra.highSat = 16;
        });
    add(331, QT_TRANSLATE_NOOP("Velmora", "Nhật trong veo"),
        {-9.6, -3.2, 0.1, -10, -28, 22, 6, 0, 0, 0, 0, 9.6, -19.2, 0}, [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, 22.4, 9.6, 0, 0, 0};
            b.hslLuminance = {0, 6.4, 0, 16, 12.8, 0, 0, 0};
            // Raising the middle to 0.54 and black to 0.05 makes the picture airy, while white
            // stays close to full at 0.98.
            b.curveMaster = curve({{0, 0.05}, {0.5, 0.54}, {1, 0.98}});
        });
    add(332, QT_TRANSLATE_NOOP("Velmora", "Đài Loan nắng"), {12.8, 3.2, 0.05, -4, -26, 16, 0, 0, 0, 0, 0, 16, -6.4, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, -16, 0, 0, 0, 0};
            b.hslSaturation = {0, 9.6, 0, -24, 0, 0, 0, 0};
            b.hslLuminance = {0, 6.4, 0, 9.6, 0, 0, 0, 0};
            b.extra.highHue = 45;
            b.extra.highSat = 16;
        });
    add(333, QT_TRANSLATE_NOOP("Velmora", "Sepia cổ điển"), {0, 0, 0, 8, -18, 10, 0, 0, 0, 0, 0, 0, -100, -14},
        [](BasicAdjustments& b) {
            b.curveMaster = curve({{0, 0.05}, {0.5, 0.5}, {1, 0.95}});
            // Saturation -100 in the row takes out the original colours, and this toning is what
            // gives the picture its single brown tint. It depends on toning being applied after
            // the desaturation; otherwise the result would be plain grey.
            b.extra.shadowsHue = 35;
            b.extra.shadowsSat = 32;
            b.extra.highHue = 40;
            b.extra.highSat = 40;
        });
    add(334, QT_TRANSLATE_NOOP("Velmora", "Kem sữa"), {9.6, 0, 0.08, -12, -24, 18, 0, 0, 0, 0, 0, 0, -22.4, 0},
        [](BasicAdjustments& b) {
            // Bands 3 to 5 get the same cut of 48, so cool colours fade evenly and the cream tone
            // of the highlights leads.
            b.hslSaturation = {0, 0, 0, -48, -48, -48, 0, 0};
            b.hslLuminance = {0, 6.4, 0, 0, 0, 0, 0, 0};
            b.curveMaster = curve({{0, 0.07}, {0.5, 0.54}, {1, 0.96}});
            b.extra.highHue = 45;
            b.extra.highSat = 12.8;
        });
    add(335, QT_TRANSLATE_NOOP("Velmora", "Mùa thu lá vàng"), {16, 0, 0, 8, -20, 10, 0, 0, 0, 0, 0, 19.2, 0, -10},
        [](BasicAdjustments& b) {
            // The turn of -56 moves band 3 far towards its neighbour band 2, so green leaves
            // become yellow. Band 2 is strengthened by 24 below while band 3 loses 16, which hides
            // green that is left over.
            b.hslHue = {0, 0, -12.8, -56, 0, 0, 0, 0};
            b.hslSaturation = {0, 19.2, 24, -16, 0, 0, 0, 0};
            b.hslLuminance = {0, 0, -6.4, 0, 0, 0, 0, 0};
        });
    add(336, QT_TRANSLATE_NOOP("Velmora", "Hoa đào mùa xuân"), {0, 9.6, 0.06, -6, -22, 16, 0, 0, 0, 0, 0, 16, 0, 0},
        [](BasicAdjustments& b) {
            // Bands 0 and 7 are neighbours, as the hue wheel closes on itself. Turning one down by
            // 12.8 and the other up by 9.6 brings both closer to pink.
            b.hslHue = {-12.8, 0, 0, 0, 0, 0, 0, 9.6};
            b.hslSaturation = {16, 0, 0, -16, 0, 0, 0, 19.2};
            b.hslLuminance = {9.6, 0, 0, 0, 0, 0, 0, 12.8};
        });
    add(337, QT_TRANSLATE_NOOP("Velmora", "Hè rực rỡ"), {9.6, 0, 0, 12, -22, 10, 0, 0, 0, 0, 4, 35.2, 9.6, 0},
        [](BasicAdjustments& b) { b.hslSaturation = {0, 0, 16, 0, 24, 19.2, 0, 0}; });
    add(338, QT_TRANSLATE_NOOP("Velmora", "Đồng lúa"), {19.2, 0, 0, 8, -22, 12, 0, 0, 0, 0, 0, 19.2, 0, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, -9.6, -32, 0, 0, 0, 0};
            // Band 2 gains far more than band 3 (24 against 9.6), so the field looks ripe and
            // golden without the greens going dull.
            b.hslSaturation = {0, 0, 24, 9.6, 0, 0, 0, 0};
            b.extra.highHue = 45;
            b.extra.highSat = 16;
        });
    add(339, QT_TRANSLATE_NOOP("Velmora", "Phố cổ vàng"), {19.2, 6.4, 0, 6, -22, 14, 0, 0, 0, 0, 0, 16, 0, -10},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 9.6, 22.4, 0, 0, -16, 0, 0};
            b.hslLuminance = {0, 0, 6.4, 0, 0, 0, 0, 0};
            b.extra.shadowsHue = 30;
            b.extra.shadowsSat = 9.6;
            b.extra.highHue = 40;
            b.extra.highSat = 19.2;
        });
    add(340, QT_TRANSLATE_NOOP("Velmora", "Ánh trăng"), {-32, 6.4, -0.08, 10, -20, 14, 0, 0, 0, 0, 0, 0, -32, -16},
        [](BasicAdjustments& b) {
            // The row cools and desaturates strongly (-32 for both), and this toning puts a
            // controlled blue back into the shadows. Highlights get no toning, so bright spots
            // stay neutral by comparison.
            b.extra.shadowsHue = 220;
            b.extra.shadowsSat = 28.8;
        });
    add(341, QT_TRANSLATE_NOOP("Velmora", "Bình minh tím"), {-3.2, 19.2, 0, 6, -26, 14, 0, 0, 0, 0, 0, 19.2, 0, 0},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 9.6, 0, 0, 0, 0, 24, 24};
            b.extra.shadowsHue = 260;
            b.extra.shadowsSat = 16;
            b.extra.highHue = 330;
            b.extra.highSat = 19.2;
        });
    add(342, QT_TRANSLATE_NOOP("Velmora", "Cyberpunk"), {-19.2, 22.4, 0, 20, -30, 16, 0, -12, 0, 0, 8, 28.8, 0, -18},
        [](BasicAdjustments& b) {
            // Bands 4 and 5 turn away from each other, -32 and 24, which widens the step between
            // cyan and blue or violet light.
            b.hslHue = {0, -12.8, 0, 0, -32, 24, 0, 0};
            b.hslSaturation = {0, -16, 0, 0, 40, 0, 40, 40};
            b.extra.shadowsHue = 210;
            b.extra.shadowsSat = 35.2;
            b.extra.highHue = 315;
            b.extra.highSat = 28.8;
        });
    // A pure range compression: highlights -50 and whites -10 tame harsh sun while shadows rise by
    // 30. Slightly negative clarity and dehaze soften what remains.
    add(343, QT_TRANSLATE_NOOP("Velmora", "Nắng trưa dịu"), {0, 0, 0, -6, -50, 30, -10, 0, 0, -4, -4, 9.6, 0, 0});
    // Global saturation of -48 greys the street, and the added 32 in band 1 lets warm accents
    // stand out.
    add(344, QT_TRANSLATE_NOOP("Velmora", "Phố xám"), {-6.4, 0, 0, 14, -20, 8, 0, 0, 0, 10, 0, 0, -48, -10},
        [](BasicAdjustments& b) { b.hslSaturation = {0, 32, 0, 0, 0, 0, 0, 0}; });
    add(345, QT_TRANSLATE_NOOP("Velmora", "Kiến trúc"), {0, 0, 0, 8, -30, 20, 8, -6, 8, 12, 6, 9.6, -9.6, 0});
    // Highlights -55 and dehaze 16 bring out cloud detail; the colour step then darkens bands 4
    // and 5 by 16 and 32, so blue sky drops behind bright clouds.
    add(346, QT_TRANSLATE_NOOP("Velmora", "Bầu trời kịch tính"), {0, 0, 0, 14, -55, 14, 0, -10, 0, 10, 16, 0, 0, -14},
        [](BasicAdjustments& b) {
            b.hslSaturation = {0, 0, 0, 0, 0, 24, 0, 0};
            b.hslLuminance = {0, 0, 0, 0, -16, -32, 0, 0};
        });
    add(347, QT_TRANSLATE_NOOP("Velmora", "Ánh nến"), {22.4, 6.4, 0, 6, -30, 18, 0, 0, 0, 0, 0, 9.6, -6.4, -18},
        [](BasicAdjustments& b) { b.hslSaturation = {0, 9.6, 0, 0, 0, 0, 0, 0}; });
    add(348, QT_TRANSLATE_NOOP("Velmora", "Nhiệt đới"), {6.4, 0, 0.04, 10, -25, 12, 0, 0, 0, 0, 0, 32, 0, 0},
        [](BasicAdjustments& b) {
            b.hslHue = {0, 0, 0, -16, -16, 0, 0, 0};
            // Bands 3 to 5 are strengthened here and vibrance adds 32 across the picture, so raise
            // these values with care.
            b.hslSaturation = {0, 0, 0, 19.2, 32, 19.2, 0, 0};
            b.hslLuminance = {0, 0, 0, 0, 9.6, 0, 0, 0};
        });
}

}  // namespace velmora::looks
