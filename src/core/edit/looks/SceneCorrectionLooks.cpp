#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

// Quick-fix scene looks: one step against a cast, a dark or backlit exposure, haze or softness.
namespace velmora::looks {

void appendCorrectionSceneLooks(std::vector<Preset>& looks) {
    const auto add = [&](int number, const char* title, void (*set)(BasicAdjustments&)) {
        BasicAdjustments basic;
        set(basic);
        looks.push_back(builtInLook(number, localized(title), std::move(basic), Preset::Kind::Color,
                                    Preset::fixCategory()));
    };
    add(501, QT_TRANSLATE_NOOP("Velmora", "Sửa ám xanh"), [](BasicAdjustments& b) {
        b.temperature = 18;
        b.tint = 4;
    });
    add(502, QT_TRANSLATE_NOOP("Velmora", "Sửa ám vàng đèn"), [](BasicAdjustments& b) {
        b.temperature = -24;
        b.tint = 3;
        b.hslSaturation = {0, -8, -10, 0, 0, 0, 0, 0};
    });
    add(503, QT_TRANSLATE_NOOP("Velmora", "Sửa ám xanh lá"), [](BasicAdjustments& b) {
        b.tint = 16;
        b.hslSaturation = {0, 0, 0, -10, 0, 0, 0, 0};
    });
    add(504, QT_TRANSLATE_NOOP("Velmora", "Sửa ám hồng tím"), [](BasicAdjustments& b) {
        b.tint = -14;
        b.hslSaturation = {0, 0, 0, 0, 0, 0, -15, -15};
    });
    add(505, QT_TRANSLATE_NOOP("Velmora", "Cứu ảnh tối"), [](BasicAdjustments& b) {
        b.exposure = 0.45;
        b.highlights = -10;
        b.shadows = 35;
        b.blacks = 6;
        b.noiseReduction = 20;
    });
    add(506, QT_TRANSLATE_NOOP("Velmora", "Cứu ngược sáng"), [](BasicAdjustments& b) {
        b.exposure = 0.2;
        b.highlights = -45;
        b.shadows = 55;
        b.blacks = 4;
        b.vibrance = 6;
    });
    add(507, QT_TRANSLATE_NOOP("Velmora", "Giảm cháy sáng"), [](BasicAdjustments& b) {
        b.exposure = -0.12;
        b.highlights = -60;
        b.shadows = 8;
        b.whites = -20;
    });
    add(508, QT_TRANSLATE_NOOP("Velmora", "Trời xanh hơn"), [](BasicAdjustments& b) {
        b.highlights = -15;
        b.dehaze = 6;
        b.hslSaturation = {0, 0, 0, 0, 10, 25, 0, 0};
        b.hslLuminance = {0, 0, 0, 0, -6, -15, 0, 0};
    });
    add(509, QT_TRANSLATE_NOOP("Velmora", "Bớt mù khói"), [](BasicAdjustments& b) {
        b.contrast = 6;
        b.highlights = -10;
        b.blacks = -6;
        b.dehaze = 25;
        b.vibrance = 6;
    });
    add(510, QT_TRANSLATE_NOOP("Velmora", "Da bớt vàng"), [](BasicAdjustments& b) {
        b.tint = 3;
        b.hslHue = {0, -4, 0, 0, 0, 0, 0, 0};
        b.hslSaturation = {0, -10, -12, 0, 0, 0, 0, 0};
        b.hslLuminance = {0, 4, 0, 0, 0, 0, 0, 0};
    });
    add(511, QT_TRANSLATE_NOOP("Velmora", "Đêm bớt nhiễu"), [](BasicAdjustments& b) {
        b.highlights = -20;
        b.shadows = 18;
        b.blacks = -4;
        b.clarity = -4;
        b.noiseReduction = 40;
    });
    add(512, QT_TRANSLATE_NOOP("Velmora", "Nét hơn"), [](BasicAdjustments& b) {
        b.texture = 18;
        b.clarity = 10;
        b.sharpness = 30;
    });
}

}  // namespace velmora::looks
