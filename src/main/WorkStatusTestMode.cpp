/*
 * Applies small edits to default settings and compares the text that describes the change with a
 * fixed expectation. Each case gets a line, and the exit code sums them up. The preset and
 * unedited lines printed afterwards are for reading only and do not affect the result.
 */
#include "WorkStatusTestMode.h"

#include "edit/Preset.h"
#include "library/WorkStatus.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace velmora {
namespace {

struct Case {
    const char* name;
    std::function<void(EditSettings&)> change;
    // Empty means that no description at all is expected, which differs from an empty text.
    std::optional<std::string> expected;
};

std::string shown(const std::optional<std::string>& summary) { return summary.value_or("nil"); }

}  // namespace

int runWorkStatusTest(const std::vector<std::string>&) {
    const Case cases[] = {
        {"exposure", [](EditSettings& s) { s.basic.exposure = 1.0; }, "Phơi sáng"},
        {"blemish", [](EditSettings& s) { s.beauty.blemish = 0.9; }, "Xoá mụn"},
        {"jaw bone (extra)", [](EditSettings& s) { s.beauty.extra.jawBone = 0.5; }, "Gọn xương hàm"},
        {"two",
         [](EditSettings& s) {
             // Two changes check the separator and the order as well: the tone change is named
             // before the beauty one.
             s.basic.shadows = 30.0;
             s.beauty.skinSmooth = 0.8;
         },
         "Vùng tối, Làm mịn da"},
        {"crop", [](EditSettings& s) { s.crop.angle = 3.0; }, "Cắt & xoay"},
        {"none", [](EditSettings&) {}, std::nullopt},
    };
    const EditSettings base;
    bool passed = true;
    for (const Case& c : cases) {
        // A fresh copy for each case, so no edit carries over into the next.
        EditSettings changed = base;
        c.change(changed);
        const auto summary = WorkStatus::changes(base, changed);
        const bool matched = summary == c.expected;
        // A failure is remembered but does not stop the loop, so the remaining cases are still
        // printed.
        passed = passed && matched;
        std::printf("%s %s → %s\n", matched ? "ok  " : "FAIL", c.name, shown(summary).c_str());
    }
    const auto& presets = Preset::builtIns();
    // Fewer than three built-in presets, or none, simply give fewer lines.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, presets.size()); ++i)
        std::printf("mở ảnh có preset %s → %s\n", presets[i].name.c_str(),
                    shown(WorkStatus::changes(EditSettings::neutral(), presets[i].settings)).c_str());
    std::printf("mở ảnh chưa chỉnh → %s\n",
                shown(WorkStatus::changes(EditSettings::neutral(), EditSettings::neutral())).c_str());
    std::printf("%s\n", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}

}  // namespace velmora
