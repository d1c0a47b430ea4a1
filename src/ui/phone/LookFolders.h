#pragma once

#include "edit/Preset.h"
#include "presets/LUTChoices.h"

#include <string>
#include <vector>

namespace velmora::ui {

// A folder of the looks panel's chip row: its stored key, its title (a translation key) and symbol.
struct LookFolder {
    std::string key;
    const char* title;
    const char* icon;
    friend bool operator==(const LookFolder& a, const LookFolder& b) { return a.key == b.key; }
};

// The user defaults keeping each mode's folder.
inline constexpr const char* kPresetGroupKey = "presetGroup";
inline constexpr const char* kLUTGroupKey = "lutGroup";

// Mine, downloaded, community and imported, then every built-in group holding a preset.
std::vector<LookFolder> presetFolders(const std::vector<Preset>& presets);
// Built in, own, downloaded and community, and "Trong preset" while a LUT sits only inside a preset.
std::vector<LookFolder> lutFolders(const std::vector<LUTChoice>& choices);
// The stored folder when the list has it, else the list's first (the stored key stays).
std::string shownFolder(const std::string& stored, const std::vector<LookFolder>& folders);
// A preset downloaded from the community store.
bool fromCommunity(const Preset& preset);

}  // namespace velmora::ui
