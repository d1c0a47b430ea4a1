#pragma once

// What connects the community store to the user's library: downloading an item into the user
// presets (once: a second download finds its preset and sends nothing), saving shared presets
// and LUTs as user presets without duplicates, and applying a shared LUT to the photo being
// edited. Main thread; the saves report through the navigation's status line.

#include "edit/Preset.h"
#include "presets/CommunityItem.h"
#include "presets/SharedPayloads.h"
#include "service/Api.h"

#include <qcoro/qcorotask.h>

#include <map>
#include <optional>
#include <string>

namespace velmora {

class Editing;
class Navigation;
class PresetUse;
class SelectionState;

namespace community {

// Which community item became which user preset (its id as upper-case text), kept under this
// key of the user presets' store.
inline constexpr const char* kDownloadsKey = "communityDownloads";

struct Saved {
    std::string name;
    bool added = false;
};

// The user preset an item became: the recorded one, else a downloaded preset of the item's title.
std::optional<Preset> downloaded(const PresetUse& presets, const CommunityItem& item);
// Fetches the item, saves its payload as a user preset and counts the download (only when a
// preset was added); an item already downloaded returns its preset at once.
// Cancelled when either part goes meanwhile.
QCoro::Task<tl::expected<Preset, API::Error>> download(PresetUse& presets, Navigation& navigation, CommunityItem item,
                                                       std::optional<std::string> token);
Saved saveCommunityPreset(PresetUse& presets, Navigation& navigation, const SharedPresetPayload& payload,
                          const std::string& title, const std::optional<std::string>& communityID);
Saved saveCommunityLUT(PresetUse& presets, Navigation& navigation, const SharedLUTPayload& payload,
                       const std::string& title, const std::optional<std::string>& communityID);
// Applies the payload's LUT to the current photo at the strength it has; false when the LUT does
// not unpack or is no LUT.
bool applyCommunityLUT(const SelectionState& selection, Editing& editing, const SharedLUTPayload& payload);

// The title, else the title followed by " (2)", " (3)", ... : the first no preset is named.
std::string uniqueName(const std::vector<Preset>& presets, const std::string& title);

}  // namespace community
}  // namespace velmora
