// Arbitrary text as a packed ".cube" file (base64 of raw DEFLATE), as shared payloads and the
// account's LUT files carry it: no crash, nothing inflates past the limit, what unpacks packs
// and unpacks again to itself, and a file's lattice size is read without trusting it.

#include "presets/PackedLUT.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto unpacked = packed::unpack(text)) {
        if (unpacked->size() >= packed::kInflateLimit) __builtin_trap();
        const auto again = packed::pack(*unpacked);
        if (!again) __builtin_trap();
        const auto back = packed::unpack(*again);
        if (!back || *back != *unpacked) __builtin_trap();
        (void)packed::plausibleLUT(*unpacked);
    }
    (void)packed::lutSize(text);
    (void)packed::plausibleLUT(text);
    return 0;
}
