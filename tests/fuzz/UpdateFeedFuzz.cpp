// Arbitrary text as the update feed's document (read once its signature checks out, but a key
// may leak and a signed feed of an older build may be wrong): no crash, and a version that reads
// compares with any version without trusting its numbers.

#include "shell/UpdateFeed.h"
#include "shell/Updates.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto release = readUpdateFeed(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!release) return 0;
    if (Updates::isNewer(release->version, release->version)) __builtin_trap();
    (void)Updates::isNewer(release->version, "0.1.0");
    (void)Updates::isNewer("0.1.0", release->version);
    return 0;
}
