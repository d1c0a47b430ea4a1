// Arbitrary text to the edit-settings reader (files, presets, pasted settings): no crash, and
// what it reads is finite (it encodes) and already within the slider ranges (clamping again
// changes nothing).

#include "edit/EditSettings.h"
#include "edit/SettingsRanges.h"
#include "util/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = json::decode<EditSettings>(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings) return 0;
    if (!json::encode(*settings)) __builtin_trap();
    if (!(clampedToRanges(*settings) == *settings)) __builtin_trap();
    return 0;
}
