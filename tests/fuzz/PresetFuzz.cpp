// Arbitrary text as a preset (a user preset, one from the community store or an import) and as
// pasted settings (the edit clipboard's document): no crash, and what reads is finite (it
// encodes), already within the slider ranges, and reads back as itself.

#include "edit/Preset.h"
#include "edit/SettingsRanges.h"
#include "library/EditClipboard.h"
#include "util/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto preset = json::decode<Preset>(text)) {
        const auto encoded = json::encode(*preset);
        if (!encoded) __builtin_trap();
        if (!(clampedToRanges(preset->settings) == preset->settings)) __builtin_trap();
        const auto again = json::decode<Preset>(*encoded);
        if (!again || !(again->settings == preset->settings)) __builtin_trap();
    }
    if (const auto presets = json::decode<std::vector<Preset>>(text))
        for (const Preset& preset : *presets)
            if (!json::encode(preset)) __builtin_trap();
    if (const auto pasted = json::decode<EditClipboard::Entry>(text)) {
        if (!json::encode(*pasted)) __builtin_trap();
        if (!(clampedToRanges(pasted->settings) == pasted->settings)) __builtin_trap();
    }
    return 0;
}
