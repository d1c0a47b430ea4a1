#pragma once

#include "edit/Preset.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The groups the preset panels list presets in, in the order they are listed.
enum class PresetGroup { Mine, Downloaded, Imported, Fix, Film, Color, Style, Basic };

inline constexpr std::array kPresetGroups{PresetGroup::Mine,  PresetGroup::Downloaded, PresetGroup::Imported,
                                          PresetGroup::Fix,   PresetGroup::Film,       PresetGroup::Color,
                                          PresetGroup::Style, PresetGroup::Basic};

// "mine", "downloaded", ...: the group's identity.
std::string_view rawValue(PresetGroup group);
// The Vietnamese title, the key of its translation.
const char* titleKey(PresetGroup group);
std::string title(PresetGroup group);
// Own presets, downloaded and imported ones that are more than a LUT, and the built-in presets
// by their category (plain text equality with the four category names; none: basic). A built-in
// preset of any other category, and a LUT-only preset, belong to no group.
bool contains(PresetGroup group, const Preset& preset);

struct ShownGroup {
    PresetGroup group;
    std::vector<Preset> presets;  // in the order of the given list
    friend bool operator==(const ShownGroup&, const ShownGroup&) = default;
};
// The groups that hold at least one of the presets, in group order.
std::vector<ShownGroup> shownGroups(const std::vector<Preset>& presets);

}  // namespace velmora
