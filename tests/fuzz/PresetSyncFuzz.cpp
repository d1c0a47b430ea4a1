// Arbitrary bodies as the account's preset and LUT records (lists, a saved preset, a LUT file),
// and a preset list that decodes merged into the user's presets: no crash, every record encodes
// again, the merge leaves one preset per id, and a second merge of the same records changes
// nothing.

#include "FuzzRecords.h"
#include "presets/PresetMerge.h"
#include "presets/PresetRecords.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

using namespace velmora;

namespace {

// A user preset the records may name (its id in either case), one built-in, one of its own.
std::vector<Preset> localPresets() {
    return {
        Preset(*Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF"), "Mine", EditSettings{}, false, {}, {}, Date{1000}),
        Preset(*Uuid::parse("00000000-0000-4000-8000-000000000001"), "Built in", EditSettings{}, true)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::decodesAndEncodes<RemotePreset>(text);
    fuzz::decodesAndEncodes<SavedPreset>(text);
    fuzz::decodesAndEncodes<PresetUpload>(text);
    fuzz::decodesAndEncodes<RemoteLUTList>(text);
    fuzz::decodesAndEncodes<RemoteLUTFile>(text);
    fuzz::decodesAndEncodes<RemoteLUTReply>(text);
    const auto list = json::decode<RemotePresetList>(text);
    if (!list) return 0;
    if (!json::encode(*list)) __builtin_trap();
    std::vector<Preset> presets = localPresets();
    const PresetTombstones tombstones{{"6F9619FF-8B86-D011-B42D-00C04FC964FF", 500.0}};
    const PresetMergeOutcome first = mergePresets(presets, list->presets, tombstones);
    std::set<std::string> keys;
    for (const Preset& preset : presets) {
        if (!preset.builtIn && !keys.insert(presetKey(preset.id.string())).second) __builtin_trap();
        if (!json::encode(preset)) __builtin_trap();
    }
    for (const Preset& upload : first.uploads)
        if (!json::encode(uploadOf(upload))) __builtin_trap();
    const PresetMergeOutcome second = mergePresets(presets, list->presets, tombstones);
    if (second.presetsChanged) __builtin_trap();
    return 0;
}
