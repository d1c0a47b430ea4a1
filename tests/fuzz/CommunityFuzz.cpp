// Arbitrary bodies as the community store's replies (a page of items, one item, a like) and as
// the payloads its items carry (a shared preset, a shared LUT, the LUT inside a preset): no
// crash, every record that decodes encodes again, and a payload's settings are as sharing
// cleans them.

#include "FuzzRecords.h"
#include "presets/CommunityAPI.h"
#include "presets/CommunityItem.h"
#include "presets/SharedPayloads.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::decodesAndEncodes<CommunityAPI::Page>(text);
    fuzz::decodesAndEncodes<CommunityItem>(text);
    fuzz::decodesAndEncodes<CommunityAPI::LikeState>(text);
    fuzz::decodesAndEncodes<CommunityAPI::NewItem>(text);
    fuzz::decodesAndEncodes<SharedLUT>(text);
    fuzz::decodesAndEncodes<SharedLUTPayload>(text);
    if (const auto payload = json::decode<SharedPresetPayload>(text)) {
        if (!json::encode(*payload)) __builtin_trap();
        if (!json::encode(forSharing(payload->settings))) __builtin_trap();
    }
    return 0;
}
