#pragma once

#include "edit/EditSettings.h"
#include "edit/SettingsField.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace velmora {

// The reset button of one inspector section: a change of a document in place. Fields the
// section does not name keep their values.
struct SectionReset {
    std::function<void(EditSettings&)> reset;

    // Sets each field to its value in the neutral document, in list order.
    static SectionReset fields(std::initializer_list<std::string_view> paths);
    // The twelve body sliders, in the order copy, sync and the body reset use them.
    static const std::vector<SettingsField>& bodyPaths();
    // The sixteen vignette, grain and light-effect fields (the LUT is not one of them).
    static void copyEffects(const EditSettings& from, EditSettings& to);
    static bool sameEffects(const EditSettings& a, const EditSettings& b);

    static const SectionReset& whiteBalance();
    static const SectionReset& tone();
    static const SectionReset& presence();
    static const SectionReset& hsl();
    static const SectionReset& curves();
    static const SectionReset& detail();
    static const SectionReset& effects();
    static const SectionReset& lut();
    static const SectionReset& profile();
    static const SectionReset& grading();
    static const SectionReset& colorMixer();
    static const SectionReset& calibration();
    static const SectionReset& lens();
    static const SectionReset& groups();
    static const SectionReset& skin();
    static const SectionReset& face();
    static const SectionReset& body();
    static const SectionReset& clothes();
    static const SectionReset& beautyBasic();
    static const SectionReset& faceBlemishes();
    static const SectionReset& skinAll();
    static const SectionReset& faceShape();
    static const SectionReset& teeth();
    static const SectionReset& eyes();
    static const SectionReset& makeupAll();
    static const SectionReset& hair();
    static const SectionReset& background();
    static const SectionReset& sky();
    static const SectionReset& backdropClean();
};

}  // namespace velmora
