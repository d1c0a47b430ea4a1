// Arbitrary text as the upload engine's queue file ("nimbra-queue.json"), which a crash may cut
// short and anyone with the user's rights may change: no crash, and a state that reads writes
// again and reads back as itself (a save after a load keeps every job).

#include "delivery/UploadQueueRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto state = decodeQueueFile(text);
    if (!state) return 0;
    const auto encoded = encodeQueueFile(*state);
    if (!encoded) __builtin_trap();
    const auto again = decodeQueueFile(*encoded);
    if (!again || !(*again == *state)) __builtin_trap();
    for (const UploadJob& job : state->queue) (void)uploadStem(job.name), (void)job.isVideo();
    return 0;
}
