// Arbitrary text to the XMP preset reader: no crash, and what it reads is finite (it encodes) and
// already within the slider ranges (clamping again changes nothing).

#include "edit/SettingsRanges.h"
#include "edit/XMPPreset.h"
#include "edit/XMPReport.h"
#include "util/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto preset = XMPPreset::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!preset) return 0;
    if (!json::encode(preset->basic)) __builtin_trap();
    if (!(clampedToRanges(preset->basic) == preset->basic)) __builtin_trap();
    (void)XMPPreset::report(*preset);
    return 0;
}
