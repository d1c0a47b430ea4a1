// The fuzz targets' plain entry point in the normal build, `velmora_fuzz_replay <target> <inputs>…`:
// every file of the folders (and files) named after the target goes once through that target's
// entry point, in name order. A fault stops the run as it would stop the fuzzer; the count of
// inputs shows that a corpus was there at all.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ReplayTargets.h"

#include <cstring>

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_regular_file(place)) inputs.push_back(place);
    else if (std::filesystem::is_directory(place))
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    const velmora::fuzz::ReplayTarget* target = nullptr;
    for (const auto& candidate : velmora::fuzz::kReplayTargets)
        if (argc > 1 && std::strcmp(candidate.name, argv[1]) == 0) target = &candidate;
    if (target == nullptr) {
        std::fprintf(stderr, "usage: velmora_fuzz_replay <target> <inputs>...; targets:");
        for (const auto& candidate : velmora::fuzz::kReplayTargets) std::fprintf(stderr, " %s", candidate.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        const auto inputs = inputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "no inputs in %s\n", argv[i]);
            return 1;
        }
        for (const auto& input : inputs) {
            std::ifstream file(input, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            if (!file.good() && !file.eof()) {
                std::fprintf(stderr, "cannot read %s\n", input.c_str());
                return 1;
            }
            target->testOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed\n", replayed);
    return 0;
}
