/*
 * Checks the short text WorkStatus::changes makes from two sets of edit settings. Each case alters
 * a copy of the defaults, and the names expected for the difference, or no value, are compared
 * with the result.
 */
#include "library/WorkStatus.h"

#include <gmock/gmock.h>

#include <functional>

namespace velmora {
namespace {

TEST(WorkStatus, NamesWhatChanged) {
    const struct {
        const char* why;
        std::function<void(EditSettings&)> change;
        std::optional<std::string> want;
    } cases[] = {
        {"exposure", [](EditSettings& s) { s.basic.exposure = 1; }, "Phơi sáng"},
        {"beauty field", [](EditSettings& s) { s.beauty.blemish = 0.9; }, "Xoá mụn"},
        {"beauty extra", [](EditSettings& s) { s.beauty.extra.jawBone = 0.5; }, "Gọn xương hàm"},
        {"basic before beauty",
         [](EditSettings& s) {
             // Beauty is set first, yet the shadows name is expected first: the order of names
             // does not follow the order of edits.
             s.beauty.skinSmooth = 0.8;
             s.basic.shadows = 30;
         },
         "Vùng tối, Làm mịn da"},
        {"crop", [](EditSettings& s) { s.crop.angle = 3; }, "Cắt & xoay"},
        {"nothing", [](EditSettings&) {}, std::nullopt},
        {"one name for two fields",
         [](EditSettings& s) {
             // Two changed fields share a name, which appears once and adds no "+1".
             s.basic.temperature = 5;
             s.basic.rawTemperature = 5000;
         },
         "Nhiệt độ"},
        {"basic field without a name", [](EditSettings& s) { s.basic.extra.glow = 10; }, "Điều chỉnh"},
        {"beauty field without a name", [](EditSettings& s) { s.beauty.bodyPeople = {{}}; }, "Làm đẹp"},
        {"three names",
         [](EditSettings& s) {
             // Two names are spelled out and the rest counted: 3 - 2 gives "+1".
             s.basic.exposure = 1;
             s.basic.contrast = 10;
             s.manual.heal = {HealSpot{}};
         },
         "Phơi sáng, Tương phản +1"},
        {"five names",
         [](EditSettings& s) {
             // Five names leave 5 - 2 = 3 uncounted by name, hence "+3", even with changes spread
             // over several groups of settings.
             s.basic.exposure = 1;
             s.basic.contrast = 10;
             s.basic.extra.lut = LUTRef{"x", "X", 100};
             s.local = {LocalAdjustment{}};
             s.background.clean = 0.5;
         },
         "Phơi sáng, Tương phản +3"},
        {"height switch", [](EditSettings& s) { s.manual.height.keepFace = !s.manual.height.keepFace; }, "Chiều cao"},
        {"preset source only", [](EditSettings& s) { s.presetSource = "imported"; }, std::nullopt},
    };
    const EditSettings base;
    for (const auto& c : cases) {
        // A fresh copy per case keeps one case's edits out of the next.
        EditSettings changed = base;
        c.change(changed);
        EXPECT_EQ(WorkStatus::changes(base, changed), c.want) << c.why;
    }
}

}  // namespace
}  // namespace velmora
