// Arbitrary bytes as "live-test.json", the state the upload self-test leaves for its next run (a
// session token and an album): no crash, and a state that reads writes again and reads back as
// itself.

#include "FuzzFile.h"
#include "LiveTestRecords.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::scratchFile("-live-test.json");
    static const std::filesystem::path copy = fuzz::scratchFile("-live-test-again.json");
    fuzz::writeScratchAt(file, data, size);
    const auto state = livetest::readState(file);
    if (!state) return 0;
    if (!livetest::writeState(copy, *state)) __builtin_trap();
    const auto again = livetest::readState(copy);
    if (!again || !(*again == *state)) __builtin_trap();
    return 0;
}
