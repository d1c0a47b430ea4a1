// Arbitrary text to the catalog reader: no crash, and a catalog it reads (with whatever records
// it had to leave out) encodes again and reads back with every record kept.

#include "library/CatalogFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = decodeCatalog(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded) return 0;
    const auto text = encodeCatalog(decoded->file);
    if (!text) __builtin_trap();
    const auto again = decodeCatalog(*text);
    if (!again || !again->skipped.empty() || again->file.photos.size() != decoded->file.photos.size()) __builtin_trap();
    return 0;
}
